#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace eng {

class Runtime;

// Whether the network can be reached: a runtime service with a probing form for the game
// and a fixed one for tests. Reachable answers at once with the last known state.
class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool Reachable() = 0;
};

// Answers what the test sets.
class FixedReachability : public Reachability {
public:
    explicit FixedReachability(bool reachable = true) : reachable(reachable) {}
    bool Reachable() override { return reachable; }
    bool reachable;
};

// Probes an address over HTTP with a short time-out, off the main thread: any answer from a
// server counts as reachable, a failed connection or name lookup as not. Each Reachable call
// starts a new probe when the last one is older than the refresh period; until the first
// probe has answered the network counts as reachable.
class ProbeReachability : public Reachability, public std::enable_shared_from_this<ProbeReachability> {
public:
    static constexpr const char* kDefaultUrl = "http://example.com/";

    ProbeReachability(Runtime& runtime, std::string url = kDefaultUrl, long timeoutMs = 1500,
                      std::chrono::seconds refresh = std::chrono::seconds(10));
    ~ProbeReachability() override;
    ProbeReachability(const ProbeReachability&) = delete;
    ProbeReachability& operator=(const ProbeReachability&) = delete;
    // Sets the probing form as the runtime's service and starts the first probe.
    static std::shared_ptr<ProbeReachability> Install(Runtime& runtime, std::string url = kDefaultUrl);

    bool Reachable() override;
    void Probe();
    bool probing() const { return probing_; }

private:
    Runtime& runtime_;
    std::string url_;
    long timeoutMs_;
    std::chrono::seconds refresh_;
    bool reachable_ = true;
    bool probing_ = false;
    double lastProbe_ = -1e9;
    std::thread worker_;
};

}  // namespace eng
