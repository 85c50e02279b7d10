#include "error_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "errors.h"
#include "modal_dialog.h"

namespace zantrel::ui {

QString DefaultApplicationTitle(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    if (const qsizetype stop = name.indexOf(QLatin1Char('.')); stop >= 0) name.truncate(stop);
    if (name.isEmpty()) return name;
    const qsizetype first = name.front().isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(first) + name.mid(first).toLower();
}

void ShowErrorBox(QWidget* parent, const std::string& message) {
    QMessageBox box(QMessageBox::Critical, DefaultApplicationTitle(QCoreApplication::applicationFilePath()),
                    QString::fromStdString(ErrorBoxText(message)), QMessageBox::Ok, parent);
    // The message may quote what the user typed: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    ExecModal(box);
}

}  // namespace zantrel::ui
