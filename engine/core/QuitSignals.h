#pragma once
#include <csignal>

namespace eng {

// SIGTERM and SIGINT turned into a quit request that the frame loop reads, as SDL does for a
// window: a run without SDL quits on them the same way, with its save. A signal whose action is
// not the default one (someone else's handler, or ignored) is left alone.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();  // puts back the actions it replaced
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Whether one of the signals came since the start.
    bool Raised() const;

private:
    struct Replaced {
        int signal;
        bool installed = false;
        struct sigaction previous {};
    };
    void Install(Replaced& r);

    Replaced term_{SIGTERM};
    Replaced interrupt_{SIGINT};
};

}  // namespace eng
