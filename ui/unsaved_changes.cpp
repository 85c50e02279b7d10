/*
 * Asks in a modal warning box whether to save, discard or keep the changes, and maps the clicked
 * button to an answer.
 */
#include "unsaved_changes.h"

#include <QMessageBox>
#include <QPushButton>

namespace zantrel::ui {

TUnsavedAnswer AskAboutUnsavedChanges(QWidget* parent, const QString& projectName) {
    QMessageBox box(parent);
    box.setObjectName(QLatin1String(kUnsavedChangesBoxName));
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(QStringLiteral("Zantrel"));
    // An empty name, meaning a project never saved, gets the generic question.
    box.setText(projectName.isEmpty() ? QStringLiteral("当前项目已修改。是否保存修改？")
                                      : QStringLiteral("项目“%1”已修改。是否保存修改？").arg(projectName));
    QPushButton* save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("不保存"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    // Enter takes 保存, and Esc or closing the box takes 取消. Any other outcome also falls through to
    // Cancel.
    if (box.clickedButton() == save) return TUnsavedAnswer::Save;
    if (box.clickedButton() == discard) return TUnsavedAnswer::Discard;
    return TUnsavedAnswer::Cancel;
}

}  // namespace zantrel::ui
