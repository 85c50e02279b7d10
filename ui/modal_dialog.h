#pragma once
// Modal display in a nested event loop.

class QDialog;

namespace zantrel::ui {

// Shows a dialog modally, active, and waits until it closes. Then the window it
// belongs to is the active window again, its focus back on the control that
// had it, whether or not a window manager hands the activation back.
int ExecModal(QDialog& dialog);

}  // namespace zantrel::ui
