#include "modal_dialog.h"

#include <QDialog>
#include <QMetaObject>

namespace zantrel::ui {

namespace {

void Activate(QWidget* window) {
    if (window->isVisible() && !window->isActiveWindow()) window->activateWindow();
}

}  // namespace

// A window manager activates a new dialog and, when it closes, the window
// below it; without one (a bare X server) nothing would, and the keyboard
// would stay with a window that takes no input. Asking for both activations
// makes the dialog behave the same everywhere.
int ExecModal(QDialog& dialog) {
    QMetaObject::invokeMethod(
        &dialog, [&dialog] { Activate(&dialog); }, Qt::QueuedConnection);
    const int result = dialog.exec();
    if (QWidget* owner = dialog.parentWidget()) Activate(owner->window());
    return result;
}

}  // namespace zantrel::ui
