/*
 * Computes the outer top-left corners of the main window and the About dialog from outer sizes:
 * plain integer halving for the first, half-even rounding for the second.
 */
#include "window_placement.h"

#include <algorithm>

#include "extended.h"
#include "rounding.h"

namespace zantrel::ui {

namespace {

// Dividing in TExtended keeps the .5 of an odd difference for RoundHalfEven; a negative difference
// of -3 gives -2.
int HalfRoundedToEven(int difference) { return static_cast<int>(RoundHalfEven(TExtended(difference) / TExtended(2))); }

}  // namespace

QPoint DesktopCentre(const QSize& desktop, const QSize& outer) {
    return {std::max(0, (desktop.width() - outer.width()) / 2), std::max(0, (desktop.height() - outer.height()) / 2)};
}

QPoint AboutBoxPosition(const QRect& mainOuter, const QSize& dialogOuter) {
    return {mainOuter.left() + HalfRoundedToEven(mainOuter.width() - dialogOuter.width()),
            mainOuter.top() + HalfRoundedToEven(mainOuter.height() - dialogOuter.height())};
}

}  // namespace zantrel::ui
