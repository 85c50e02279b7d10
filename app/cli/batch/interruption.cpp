/*
 * Holds a process-wide record of the first signal and a fixed table of temporary files. On a
 * signal, the handler records it only if none was recorded yet, then unlinks every armed file.
 * TPendingFile claims a free slot by compare-exchange, fills in the directory and name, and only
 * then arms the slot, so the handler never reads a half-written name.
 */
#include "interruption.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace zantrel::cli {

namespace {

std::atomic<int> gSignal{0};

constexpr int kSlots = 256;
constexpr std::size_t kLongestName = 64;

// A slot is Free, being Filled by its owner, or Armed (the handler may remove
// its file). The handler only reads Armed slots and calls unlinkat, which is
// safe in a signal handler.
enum : int { kFree = 0, kFilling = 1, kArmed = 2 };

struct TSlot {
    std::atomic<int> state{kFree};
    int directory = -1;
    char name[kLongestName] = {};
};

TSlot gSlots[kSlots];

void RemovePendingFiles() {
    for (TSlot& slot : gSlots)
        if (slot.state.load() == kArmed) ::unlinkat(slot.directory, slot.name, 0);
}

extern "C" void OnInterrupt(int signal) {
    // The handler saves and restores errno because unlinkat may change it under whatever code the
    // signal interrupted.
    const int savedErrno = errno;
    int expected = 0;
    // The exchange from 0 keeps the first signal; a later one does not replace it.
    gSignal.compare_exchange_strong(expected, signal);
    RemovePendingFiles();
    errno = savedErrno;
}

struct sigaction gPreviousInt;
struct sigaction gPreviousTerm;

}  // namespace

TInterruptHandlers::TInterruptHandlers() {
    gSignal = 0;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = static_cast<int>(SA_RESETHAND);  // a second signal ends the program
    ::sigaction(SIGINT, &action, &gPreviousInt);
    ::sigaction(SIGTERM, &action, &gPreviousTerm);
}

TInterruptHandlers::~TInterruptHandlers() {
    ::sigaction(SIGINT, &gPreviousInt, nullptr);
    ::sigaction(SIGTERM, &gPreviousTerm, nullptr);
}

int InterruptSignal() { return gSignal.load(std::memory_order_relaxed); }

void SetInterruptSignal(int signal) { gSignal = signal; }

const char* SignalName(int signal) {
    switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    default: return "a signal";
    }
}

TPendingFile::TPendingFile(int directory, const char* name) {
    // A name of 64 bytes or more leaves no room for its terminator, so the file is not registered.
    if (std::strlen(name) >= kLongestName) return;
    for (int i = 0; i < kSlots; ++i) {
        int expected = kFree;
        if (!gSlots[i].state.compare_exchange_strong(expected, kFilling)) continue;
        gSlots[i].directory = directory;
        std::strcpy(gSlots[i].name, name);
        gSlots[i].state.store(kArmed);
        slot_ = i;
        return;
    }
}

void TPendingFile::Release() {
    if (slot_ < 0) return;
    // Once freed, the slot can be claimed again by another thread straight away.
    gSlots[slot_].state.store(kFree);
    slot_ = -1;
}

}  // namespace zantrel::cli
