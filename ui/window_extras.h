#pragma once
// The window's tools beyond the designed form: the continuous mullion's own
// window (多跨铰接连续梁…, F6), the load helper (荷载计算…, F7) and the
// section dialog (截面…, F8). They are offered in the memos' context menu
// and by their shortcuts; no control of the designed window moves for them.
// Each reads the main window's inputs as they stand and writes back through
// its window model (TForm1::ChangeWindowModel), so the fields, the kept
// extra inputs and the project agree.

#include <QObject>

class QAction;

namespace zantrel::ui {

class TForm1;
class TMemoEdit;

class TWindowExtras : public QObject {
    Q_OBJECT

public:
    explicit TWindowExtras(TForm1& form);

    QAction* Chain = nullptr;      // 多跨铰接连续梁…, F6
    QAction* SiteLoads = nullptr;  // 荷载计算…, F7
    QAction* Section = nullptr;    // 截面…, F8

    // Appends the actions, after a separator, to a memo's own menu.
    void ExtendMenu(TMemoEdit& memo) const;

private:
    QAction* MakeAction(const QString& text, int key, void (TWindowExtras::*handler)());
    void ChainClick();
    void SiteLoadsClick();
    void SectionClick();

    TForm1& form_;
};

}  // namespace zantrel::ui
