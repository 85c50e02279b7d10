/*
 * Creates the F6, F7 and F8 tool actions on the main window and opens the chain window, the load
 * dialog or the section dialog from them. It also lets the memos list these actions in their
 * context menus. The constructor gives the suggestion boxes their chain menu as well.
 */
#include "window_extras.h"

#include <QAction>
#include <QKeySequence>

#include "chain_window.h"
#include "error_box.h"
#include "main_window.h"
#include "memo_edit.h"
#include "section_dialog.h"
#include "site_load_dialog.h"
#include "suggestion_box_menu.h"

namespace zantrel::ui {

TWindowExtras::TWindowExtras(TForm1& form) : QObject(&form), form_(form) {
    Chain = MakeAction(QStringLiteral("多跨铰接连续梁…"), Qt::Key_F6, &TWindowExtras::ChainClick);
    SiteLoads = MakeAction(QStringLiteral("荷载计算…"), Qt::Key_F7, &TWindowExtras::SiteLoadsClick);
    Section = MakeAction(QStringLiteral("截面…"), Qt::Key_F8, &TWindowExtras::SectionClick);
    OfferChainOnSuggestionBoxes(form);
}

QAction* TWindowExtras::MakeAction(const QString& text, int key, void (TWindowExtras::*handler)()) {
    auto* action = new QAction(text, this);
    // A bare key makes a shortcut with no modifier; WindowShortcut lets it fire only while this
    // window is active.
    action->setShortcut(QKeySequence(key));
    action->setShortcutContext(Qt::WindowShortcut);
    // Added to the window so that the shortcut works wherever the focus is.
    form_.addAction(action);
    connect(action, &QAction::triggered, this,
            [this, handler] { RunHandler(&form_, [this, handler] { (this->*handler)(); }); });
    return action;
}

void TWindowExtras::ExtendMenu(TMemoEdit& memo) const {
    bool first = true;
    for (QAction* action : {Chain, SiteLoads, Section}) {
        // A null action is skipped, and the separator goes in only before the first action
        // present, so no separator is left standing alone.
        if (action == nullptr) continue;
        if (first) {
            auto* separator = new QAction(&memo);
            separator->setSeparator(true);
            memo.AddContextAction(separator);
            first = false;
        }
        memo.AddContextAction(action);
    }
}

void TWindowExtras::ChainClick() { TChainWindow::Open(form_); }

void TWindowExtras::SiteLoadsClick() { ShowSiteLoadDialog(form_); }

void TWindowExtras::SectionClick() { ShowSectionDialog(form_); }

}  // namespace zantrel::ui
