/*
 * Builds and shows the error box: a title made from the executable's name, and a message cut to a
 * bounded length with break points added so that the box stays a bounded size. Both go into a
 * modal critical box with one OK button.
 */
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
    // A name that begins with a surrogate pair keeps both halves of its first character; only what
    // follows is lowered, so "ZANTREL" gives "Zantrel".
    const qsizetype first = name.front().isHighSurrogate() && name.size() > 1 ? 2 : 1;
    return name.left(first) + name.mid(first).toLower();
}

QString ErrorBoxShownText(const QString& text) {
    constexpr qsizetype kLongest = 1024, kHead = 640, kTail = 320, kLongestRun = 40;
    const QString shortened =
        text.size() > kLongest ? text.left(kHead) + QChar(0x2026) + text.right(kTail) : text;
    QString shown;
    // At most one break is added per 40 characters, so this reserve covers the result.
    shown.reserve(shortened.size() + shortened.size() / kLongestRun);
    qsizetype run = 0;
    for (qsizetype i = 0; i < shortened.size(); ++i) {
        const QChar c = shortened.at(i);
        shown.append(c);
        // Counts the non-blank characters since the last blank or added break; the 40th such
        // character gets a break after it.
        run = c.isSpace() ? 0 : run + 1;
        const bool insidePair = c.isHighSurrogate();
        // No break goes between the halves of a surrogate pair or after the last character; the
        // run keeps counting, so the break follows the low surrogate instead.
        if (run >= kLongestRun && !insidePair && i + 1 < shortened.size()) {
            shown.append(QChar(0x200B));
            run = 0;
        }
    }
    return shown;
}

void ShowErrorBox(QWidget* parent, const std::string& message) {
    QMessageBox box(QMessageBox::Critical, DefaultApplicationTitle(QCoreApplication::applicationFilePath()),
                    ErrorBoxShownText(QString::fromStdString(ErrorBoxText(message))), QMessageBox::Ok, parent);
    // The message may quote what the user typed: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    ExecModal(box);
}

}  // namespace zantrel::ui
