#pragma once
// A line drawing painted with Qt: on a widget, a printer or a PDF page, as
// vectors. The drawing is scaled uniformly to fit the target rectangle and
// centred in it; texts keep their size relative to the drawing.

#include <QRectF>

#include "drawing.h"

class QPainter;

namespace zantrel {

void PaintDrawing(QPainter& painter, const TDrawing& drawing, const QRectF& target);

}  // namespace zantrel
