#include "chain_diagram_view.h"

#include <QPainter>

#include "drawing_painter.h"

namespace zantrel::ui {

namespace {

constexpr int kMargin = 6;  // pixels of white round the drawing

}  // namespace

TChainDiagramView::TChainDiagramView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette ground = palette();
    ground.setColor(QPalette::Window, Qt::white);
    setPalette(ground);
    setMinimumSize(300, 340);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TChainDiagramView::SetDrawing(std::optional<TDrawing> drawing) {
    drawing_ = std::move(drawing);
    setAccessibleName(drawing_ ? QString::fromStdString(drawing_->title) : QString());
    update();
}

// The drawing at its own size in points, as pixels of a 96-dpi screen.
QSize TChainDiagramView::sizeHint() const { return {460 + 2 * kMargin, 540 + 2 * kMargin}; }

void TChainDiagramView::paintEvent(QPaintEvent*) {
    if (!drawing_) return;
    QPainter painter(this);
    PaintDrawing(painter, *drawing_, QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin));
}

}  // namespace zantrel::ui
