/*
 * Shows either one drawing or a message, never both: each Show call clears the other and asks for
 * a repaint, and paintEvent paints a white, framed area with the content inset 6 pixels.
 */
#include "drawing_view.h"

#include <QPainter>

#include "drawing_painter.h"

namespace zantrel::ui {

namespace {

constexpr int kMargin = 6;

}  // namespace

TDrawingView::TDrawingView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(240, 240);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TDrawingView::ShowDrawing(TDrawing drawing) {
    setAccessibleName(QString::fromStdString(drawing.title));
    drawing_ = std::move(drawing);
    // Clearing the message keeps the two states exclusive.
    message_.clear();
    update();
}

void TDrawingView::ShowMessage(const QString& message) {
    drawing_.reset();
    message_ = message;
    setAccessibleName(message);
    update();
}

QSize TDrawingView::sizeHint() const { return {320, 320}; }

void TDrawingView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(palette().color(QPalette::Mid));
    // The -1 keeps the frame's right and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const QRect inside = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (drawing_) {
        PaintDrawing(painter, *drawing_, inside);
    } else {
        // Before either Show call, the message is empty and only the frame is painted.
        painter.setPen(Qt::darkRed);
        painter.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap, message_);
    }
}

}  // namespace zantrel::ui
