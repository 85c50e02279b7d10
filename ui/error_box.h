#pragma once
// The application's default error handling: an error that a handler raises
// ends the handler and is shown in a modal message box; the window goes on.

#include <QString>

#include <exception>
#include <string>

#include "errors.h"

class QWidget;

namespace zantrel::ui {

// The default application title: the executable's file name without its
// folder, cut at its first full stop, every letter after the first in lower
// case ("/usr/bin/zantrel" gives "zantrel", "C:/ZANTREL.EXE" gives "Zantrel").
QString DefaultApplicationTitle(const QString& executablePath);

// The message as the box shows it, so that the box stays on the screen
// whatever a field held: a message of more than 1,024 characters keeps its
// first 640 and last 320 with "…" between them, and a run of more than 40
// characters without a blank gets an invisible break opportunity (U+200B)
// after every 40th, so that the box wraps it instead of growing wider.
//   "'1,4' is not a valid floating point value."  -> unchanged
//   "'" + 300 × "7" + "' is not …"                -> the same, broken every 40
QString ErrorBoxShownText(const QString& text);

// Shows the error box for a message: the default application title, an error
// icon, one OK button and the message with its full stop. Returns when the
// user has closed it.
void ShowErrorBox(QWidget* parent, const std::string& message);

// Runs one event handler of a window. Whatever it raises ends it there and is
// shown in the error box; nothing reaches the event loop.
template <class Handler>
void RunHandler(QWidget* window, Handler&& handler) {
    try {
        handler();
    } catch (const ECalculationError& error) {
        ShowErrorBox(window, error.Message());  // whole, a NUL of a field text included
    } catch (const std::exception& error) {
        ShowErrorBox(window, error.what());
    } catch (...) {
        ShowErrorBox(window, "Unknown error");
    }
}

}  // namespace zantrel::ui
