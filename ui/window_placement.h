#pragma once
// Where the two windows are put on the screen. All sizes are outer sizes,
// frames and title bars included.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zantrel::ui {

// The main window's outer top-left corner when first shown: centred on the
// desktop that spans all monitors, each half taken by integer division that
// drops the remainder, and never negative.
QPoint DesktopCentre(const QSize& desktop, const QSize& outer);

// The About dialog's outer top-left corner: over the centre of the main window,
// each half-difference rounded to the nearest integer with ties to even, and
// not clamped to the screen (a difference of 319 gives 160, 317 gives 158).
QPoint AboutBoxPosition(const QRect& mainOuter, const QSize& dialogOuter);

}  // namespace zantrel::ui
