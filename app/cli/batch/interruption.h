#pragma once
// Ctrl-C (SIGINT) and SIGTERM during a batch run: the handler removes the
// temporary report files being written and raises a flag that the run polls
// between chunks and rows, so that it can end its summary honestly. A second
// signal ends the program at once (the handler is reset after the first).

namespace zantrel::cli {

// Installs the handlers for SIGINT and SIGTERM while it lives; the previous
// dispositions come back when it ends. The flag starts lowered.
class TInterruptHandlers {
public:
    TInterruptHandlers();
    ~TInterruptHandlers();
    TInterruptHandlers(const TInterruptHandlers&) = delete;
    TInterruptHandlers& operator=(const TInterruptHandlers&) = delete;
};

// The signal that interrupted the run, or 0.
int InterruptSignal();

// Raises or lowers the flag by hand, as a signal would (tests).
void SetInterruptSignal(int signal);

// "SIGINT", "SIGTERM".
const char* SignalName(int signal);

// A temporary file that the handler removes should a signal arrive while it
// exists; Release() once it is renamed into place or removed. The table of
// such files is fixed in size (one per writing thread is all a run needs);
// when it is full the file goes unregistered.
class TPendingFile {
public:
    TPendingFile(int directory, const char* name);
    ~TPendingFile() { Release(); }
    TPendingFile(const TPendingFile&) = delete;
    TPendingFile& operator=(const TPendingFile&) = delete;
    void Release();

private:
    int slot_ = -1;
};

}  // namespace zantrel::cli
