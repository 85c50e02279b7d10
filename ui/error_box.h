#pragma once
// The application's default error handling: an error that a handler raises
// ends the handler and is shown in a modal message box; the window goes on.

#include <QString>

#include <exception>
#include <string>

class QWidget;

namespace zantrel::ui {

// The default application title: the executable's file name without its
// folder, cut at its first full stop, every letter after the first in lower
// case ("/usr/bin/zantrel" gives "zantrel", "C:/ZANTREL.EXE" gives "Zantrel").
QString DefaultApplicationTitle(const QString& executablePath);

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
    } catch (const std::exception& error) {
        ShowErrorBox(window, error.what());
    } catch (...) {
        ShowErrorBox(window, "Unknown error");
    }
}

}  // namespace zantrel::ui
