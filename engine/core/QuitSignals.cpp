#include "engine/core/QuitSignals.h"

#include <initializer_list>

namespace eng {

namespace {

// Written by the handler, so it must be a plain flag at namespace scope.
volatile std::sig_atomic_t quitRaised = 0;

void OnQuitSignal(int) { quitRaised = 1; }

}  // namespace

QuitSignals::QuitSignals() {
    quitRaised = 0;
    Install(term_);
    Install(interrupt_);
}

void QuitSignals::Install(Replaced& r) {
    struct sigaction current {};
    if (sigaction(r.signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction quit {};
    quit.sa_handler = OnQuitSignal;
    sigemptyset(&quit.sa_mask);
    quit.sa_flags = SA_RESTART;  // the save's writes go on
    r.installed = sigaction(r.signal, &quit, &r.previous) == 0;
}

QuitSignals::~QuitSignals() {
    for (Replaced* r : {&term_, &interrupt_}) {
        if (r->installed) sigaction(r->signal, &r->previous, nullptr);
    }
}

bool QuitSignals::Raised() const { return quitRaised != 0; }

}  // namespace eng
