/*
 * Holds back the toolkit's start-up messages while a TToolkitStartGuard lives, and turns a fatal
 * one into a plain explanation on standard error and an immediate exit with kExitNoWindow. The
 * guard's constructor, its destructor and the handler share two file-scope values: the earlier
 * handler and a heap list of held messages. The constructor creates the list before installing the
 * handler. The destructor restores the earlier handler, replays the list in order through
 * qt_message_output, and frees the list.
 */
#include "toolkit_start.h"

#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace zantrel::app {

namespace {

struct THeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<THeldMessage>* heldMessages = nullptr;

constexpr const char* kHowToGetOne =
    "The window needs a desktop session: start zantrel from the desktop's menu or a\n"
    "terminal on the desktop, log in with `ssh -X` to open it on your own screen, or\n"
    "give it a virtual screen with `xvfb-run zantrel`. The same calculations run\n"
    "without a window in zantrel-cli (see zantrel-cli --help).\n";

// True only when the variable exists and is non-empty, so a DISPLAY set to an empty value counts
// as unset.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

void PrintLine(const QString& text) {
    // Trims the toolkit's own surrounding whitespace and indents the line by two spaces, so it
    // sits under "The toolkit reported:".
    const QByteArray line = ("  " + text.trimmed() + '\n').toLocal8Bit();
    std::fputs(line.constData(), stderr);
}

void HoldStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages->append({type, QString::fromUtf8(context.category ? context.category : ""), text});
        return;
    }
    // With none of the three variables set, the message says there is no session at all; if any
    // one is set, the session exists but refused the window.
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM"))
        std::fputs(
            "zantrel: cannot open the window: there is no graphical session here\n"
            "(neither DISPLAY nor WAYLAND_DISPLAY is set).\n",
            stderr);
    else
        std::fputs("zantrel: cannot open the window on this graphical session.\n", stderr);
    std::fputs(kHowToGetOne, stderr);
    std::fputs("The toolkit reported:\n", stderr);
    for (const THeldMessage& held : *heldMessages) PrintLine(held.text);
    // Its closing advice to reinstall the program does not apply.
    PrintLine(text.section(QStringLiteral(" Reinstalling"), 0, 0));
    std::fflush(stderr);
    // _Exit hands no control back to the toolkit and runs no destructors or atexit handlers, so
    // the fatal path never reaches its abort.
    std::_Exit(kExitNoWindow);
}

}  // namespace

TToolkitStartGuard::TToolkitStartGuard() {
    // The list must exist before the handler is installed, because the handler appends to it as
    // soon as any message arrives.
    heldMessages = new QList<THeldMessage>;
    previousHandler = qInstallMessageHandler(HoldStartupMessage);
}

TToolkitStartGuard::~TToolkitStartGuard() {
    // Restoring first sends the replayed messages to the earlier handler rather than back into the
    // list that is about to be deleted.
    qInstallMessageHandler(previousHandler);
    // Started: the held warnings go where they would have gone.
    for (const THeldMessage& held : *heldMessages) {
        const QByteArray category = held.category.toUtf8();
        // An empty category becomes a null pointer again, mirroring the "" stored for a null
        // category when the message was held.
        const QMessageLogContext context(nullptr, 0, nullptr, category.isEmpty() ? nullptr : category.constData());
        qt_message_output(held.type, context, held.text);
    }
    delete heldMessages;
    heldMessages = nullptr;
}

}  // namespace zantrel::app
