/*
 * Paints a TDrawing with Qt, fitted uniformly into a target rectangle and centred, drawing lines,
 * then circles, then labels, so labels lie on top. Pens and brushes come from the drawing's ink
 * and stroke; the painter's state is saved and restored around the whole drawing.
 */
#include "drawing_painter.h"

#include <algorithm>

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>

namespace zantrel {
namespace {

QPen PenOf(TInk ink, TStroke stroke) {
    QPen pen(QColor(QString::fromLatin1(InkColour(ink))));
    pen.setWidthF(StrokeWidth(stroke));
    pen.setCosmetic(false);
    // Qt measures dash patterns in pen widths, so dividing by the width gives a 4-unit dash and a
    // 2-unit gap in drawing units: at width 0.5 the pattern is {8, 4}.
    if (stroke == TStroke::Dashed) pen.setDashPattern({4 / StrokeWidth(stroke), 2 / StrokeWidth(stroke)});
    return pen;
}

QBrush BrushOf(TInk ink, bool filled) {
    return filled ? QBrush(QColor(QString::fromLatin1(InkFillColour(ink)))) : QBrush(Qt::NoBrush);
}

}  // namespace

void PaintDrawing(QPainter& painter, const TDrawing& drawing, const QRectF& target) {
    // A drawing without a positive size, or an empty target, paints nothing; this also keeps the
    // scale below from dividing by zero.
    if (drawing.width <= 0 || drawing.height <= 0 || target.isEmpty()) return;
    // Example: a 200×100 drawing in a 400×400 target gets scale min(2, 4) = 2, a 400×200 picture
    // with 100 blank above and below.
    const double scale = std::min(target.width() / drawing.width, target.height() / drawing.height);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(target.center().x() - drawing.width * scale / 2,
                      target.center().y() - drawing.height * scale / 2);
    painter.scale(scale, scale);
    for (const TDrawingLine& line : drawing.lines) {
        QPolygonF polygon;
        for (const TDrawingPoint& p : line.points) polygon << QPointF(p.x, p.y);
        painter.setPen(PenOf(line.ink, line.stroke));
        painter.setBrush(BrushOf(line.ink, line.filled));
        // Closed or filled lines are drawn as polygons, joining the last point to the first;
        // others stay open.
        if (line.closed || line.filled)
            painter.drawPolygon(polygon);
        else
            painter.drawPolyline(polygon);
    }
    for (const TDrawingCircle& circle : drawing.circles) {
        painter.setPen(PenOf(circle.ink, TStroke::Thin));
        painter.setBrush(BrushOf(circle.ink, circle.filled));
        painter.drawEllipse(QPointF(circle.centre.x, circle.centre.y), circle.radius, circle.radius);
    }
    QFont font = painter.font();
    for (const TDrawingLabel& label : drawing.labels) {
        // label.size device units before the drawing's scale, as the SVG has it
        font.setPointSizeF(label.size * 72.0 / painter.device()->logicalDpiY());
        painter.setFont(font);
        painter.setPen(QColor(QString::fromLatin1(InkColour(label.ink))));
        const QString text = QString::fromUtf8(label.text.data(), static_cast<qsizetype>(label.text.size()));
        // The advance is measured on the painter's device, and the anchor shifts the start by half
        // (Middle) or all (End) of it.
        const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
        double x = label.at.x;
        if (label.anchor == TAnchor::Middle) x -= width / 2;
        if (label.anchor == TAnchor::End) x -= width;
        painter.drawText(QPointF(x, label.at.y), text);
    }
    painter.restore();
}

}  // namespace zantrel
