#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace eng {

class Runtime;

// Outcome of one request. ok: the server answered with a 2xx status; otherwise error says why.
struct HttpResult {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};

// A request in flight; result is set on the main thread when it ends.
struct HttpPending {
    std::optional<HttpResult> result;
    bool done() const { return result.has_value(); }
};

// HTTP GET over libcurl (opened at the first request). Each request runs on a worker thread; its result comes back
// on the main thread through the runtime's dispatcher. Failures come back as error text.
// A runtime service: HttpClient::Of(runtime) makes it on first use.
class HttpClient {
public:
    struct Options {
        long connectTimeoutMs = 3000;
        long totalTimeoutMs = 5000;
        size_t maxBodyBytes = 1 << 20;
    };

    explicit HttpClient(Runtime& runtime) : runtime_(runtime) {}
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    static HttpClient& Of(Runtime& runtime);

    Options& options() { return options_; }

    // headers: "Name: value" lines. done runs on the main thread.
    void Get(const std::string& url, std::vector<std::string> headers, std::function<void(HttpResult)> done);
    // The same, with the result stored in the returned record (poll done() from a routine).
    std::shared_ptr<HttpPending> Get(const std::string& url, std::vector<std::string> headers = {});

    // Runs on the calling thread; used by the workers.
    static HttpResult Fetch(const std::string& url, const std::vector<std::string>& headers, const Options& options,
                            const std::atomic<bool>* cancel = nullptr);

private:
    void Reap();

    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    Runtime& runtime_;
    Options options_;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::vector<Worker> workers_;
};

// Percent-encodes every byte outside the unreserved set (letters, digits, "-._~").
std::string PercentEncode(std::string_view text);

// Opens an address in the desktop's browser; the address is passed as one argument, no shell.
bool OpenUrl(const std::string& url);

}  // namespace eng
