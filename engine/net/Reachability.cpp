/*
 * Keeps the last known network state and refreshes it from a worker thread. Probe starts a
 * blocking fetch there; the worker only posts the outcome, and the posted closure updates
 * reachable_ and probing_. Those fields have no lock, so Reachable and Probe belong on the thread
 * that runs the dispatcher.
 */
#include "engine/net/Reachability.h"

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Runtime.h"

namespace eng {

ProbeReachability::ProbeReachability(Runtime& runtime, std::string url, long timeoutMs, std::chrono::seconds refresh)
    : runtime_(runtime), url_(std::move(url)), timeoutMs_(timeoutMs), refresh_(refresh) {}

std::shared_ptr<ProbeReachability> ProbeReachability::Install(Runtime& runtime, std::string url) {
    auto probe = std::make_shared<ProbeReachability>(runtime, std::move(url));
    runtime.Set<Reachability>(probe);
    probe->Probe();
    return probe;
}

bool ProbeReachability::Reachable() {
    if (runtime_.clock().unscaledTime() - lastProbe_ >= static_cast<double>(refresh_.count())) Probe();
    return reachable_;
}

ProbeReachability::~ProbeReachability() {
    if (worker_.joinable()) worker_.join();
}

void ProbeReachability::Probe() {
    if (probing_) return;
    probing_ = true;
    // Counted from the start of a probe. The initial -1e9 makes the first Reachable call probe at
    // once.
    lastProbe_ = runtime_.clock().unscaledTime();
    // probing_ is cleared only by the posted result, so the old worker is about to end. Assigning
    // over a joinable thread would terminate the program.
    if (worker_.joinable()) worker_.join();
    HttpClient::Options options;
    options.connectTimeoutMs = timeoutMs_;
    options.totalTimeoutMs = timeoutMs_ * 2;
    options.maxBodyBytes = 64 * 1024;
    // A strong reference could make the worker the last owner, and the destructor would then join
    // its own thread.
    std::weak_ptr<ProbeReachability> weak = weak_from_this();
    Dispatcher& dispatcher = runtime_.dispatcher();
    worker_ = std::thread([weak, &dispatcher, url = url_, options] {
        HttpResult result = HttpClient::Fetch(url, {}, options);
        dispatcher.Post([weak, result] {
            auto self = weak.lock();
            if (!self) return;
            self->probing_ = false;
            // Any answer from a server means the network is there, whatever its status.
            bool reachable = result.status > 0;
            if (reachable != self->reachable_) {
                Log::Info(reachable ? std::string("network reachable") : "network unreachable: " + result.error);
            }
            self->reachable_ = reachable;
        });
    });
}

}  // namespace eng
