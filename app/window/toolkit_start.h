#pragma once
// Starting the toolkit where no window can be opened (no DISPLAY or
// WAYLAND_DISPLAY, an X server that refuses the connection, no platform
// plugin installed) ends in a fatal toolkit message, the advice that
// "Reinstalling the application may fix this problem" and an abort with a
// core dump. While a TToolkitStartGuard lives, that failure instead prints
//
//   zantrel: cannot open the window: there is no graphical session here
//   (neither DISPLAY nor WAYLAND_DISPLAY is set).
//   The window needs a desktop session: ... (how to get one)
//   The toolkit reported:
//     qt.qpa.xcb: could not connect to display
//
// on standard error and ends the program with kExitNoWindow. The toolkit's
// warnings during start-up are held back and passed on only when the start
// succeeds, or shown under the plain message when it fails.

namespace zantrel::app {

inline constexpr int kExitNoWindow = 1;

class TToolkitStartGuard {
public:
    TToolkitStartGuard();
    ~TToolkitStartGuard();
    TToolkitStartGuard(const TToolkitStartGuard&) = delete;
    TToolkitStartGuard& operator=(const TToolkitStartGuard&) = delete;
};

}  // namespace zantrel::app
