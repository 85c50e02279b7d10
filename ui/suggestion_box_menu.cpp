/*
 * Builds the context menu of the two multi-span suggestion boxes and opens the chain window from
 * it. Each right click builds a fresh menu with SuggestionBoxMenu, so the menu follows the box's
 * tick at that moment; it is shown only when not empty and is freed when exec returns.
 */
#include "suggestion_box_menu.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>

#include "chain_window.h"
#include "error_box.h"
#include "main_window.h"

namespace zantrel::ui {

std::unique_ptr<QMenu> SuggestionBoxMenu(TForm1& form, QCheckBox& box) {
    auto menu = std::make_unique<QMenu>(&box);
    if (!box.isChecked()) return menu;
    // The model is chosen by which box this is: the once-indeterminate box gives that model, and
    // any other box gives the determinate one.
    const TChainModel model =
        &box == form.OnceIndeterminateBox() ? TChainModel::cmOnceIndeterminate : TChainModel::cmDeterminate;
    QAction* open = menu->addAction(QStringLiteral("多跨铰接连续梁…"));
    QObject::connect(open, &QAction::triggered, &form,
                     [&form, model] { RunHandler(&form, [&form, model] { TChainWindow::Open(form, model); }); });
    return menu;
}

void OfferChainOnSuggestionBoxes(TForm1& form) {
    for (QCheckBox* box : {form.DeterminateBox(), form.OnceIndeterminateBox()}) {
        box->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(box, &QWidget::customContextMenuRequested, box, [&form, box](const QPoint& at) {
            const std::unique_ptr<QMenu> menu = SuggestionBoxMenu(form, *box);
            if (!menu->isEmpty()) menu->exec(box->mapToGlobal(at));
        });
    }
}

}  // namespace zantrel::ui
