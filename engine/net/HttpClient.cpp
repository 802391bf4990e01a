/*
 * Runs HTTP GET requests on one worker thread each and hands every outcome back as an HttpResult
 * posted to the dispatcher. Get starts a worker, the worker blocks in Fetch, and Fetch drives
 * libcurl with callbacks that gather the body and watch for cancelling. The workers share
 * stopping_ with the client, which is why the destructor must join them all before the members go
 * away. Two helpers at the end encode text for URLs and start the desktop's browser.
 */
#include "engine/net/HttpClient.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/net/CurlLibrary.h"
#include "engine/runtime/Runtime.h"

extern char** environ;

namespace eng {

namespace {

struct Transfer {
    std::string body;
    size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancel = nullptr;
};

// libcurl calls this for each chunk received. The limit is inclusive: with maxBytes 1048576 and
// 1040000 bytes held, a chunk of 16384 would make 1056384, so it is refused whole and nothing of
// it is kept.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->maxBytes) {
        // The abort reaches Fetch as a general write error; this flag lets it report the size
        // instead.
        transfer->tooLarge = true;
        return 0;  // aborts the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// A return other than 0 makes libcurl abort the transfer. With a null cancel flag only the
// time-outs end a request early.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    return transfer->cancel && transfer->cancel->load() ? 1 : 0;
}

struct CurlDeleter {
    const CurlLibrary* lib;
    void operator()(CURL* curl) const { lib->easy_cleanup(curl); }
};
struct SlistDeleter {
    const CurlLibrary* lib;
    void operator()(curl_slist* list) const { lib->slist_free_all(list); }
};

}  // namespace

HttpResult HttpClient::Fetch(const std::string& url, const std::vector<std::string>& headers, const Options& options,
                             const std::atomic<bool>* cancel) {
    HttpResult result;
    const CurlLibrary* lib = CurlLibrary::Shared(result.error);
    if (!lib) return result;
    std::unique_ptr<CURL, CurlDeleter> curl(lib->easy_init(), CurlDeleter{lib});
    if (!curl) {
        result.error = "cannot start a request";
        return result;
    }
    std::unique_ptr<curl_slist, SlistDeleter> list(nullptr, SlistDeleter{lib});
    for (const auto& header : headers) {
        curl_slist* grown = lib->slist_append(list.get(), header.c_str());
        if (!grown) {
            result.error = "cannot add a request header";
            return result;
        }
        // slist_append returns the head of the list, the same pointer once the list has an
        // element. Releasing first keeps reset from freeing the list just extended; when the
        // append fails, the old list is still owned and is freed on return.
        list.release();
        list.reset(grown);
    }
    Transfer transfer;
    transfer.maxBytes = options.maxBodyBytes;
    transfer.cancel = cancel;
    // Starts zeroed, so an empty first byte after a failure means libcurl wrote no detail and the
    // general text for the code is used.
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* h = curl.get();
    // The handle keeps plain pointers to the header list, transfer and errorText, so all three
    // must live until easy_perform returns. Redirects are not followed: a 301 comes back as a
    // status of its own. NOSIGNAL is needed because requests run on several threads, and
    // NOPROGRESS must be 0 or OnProgress is not called.
    auto set = lib->easy_setopt;
    set(h, CURLOPT_URL, url.c_str());
    set(h, CURLOPT_HTTPGET, 1L);
    set(h, CURLOPT_HTTPHEADER, list.get());
    set(h, CURLOPT_NOSIGNAL, 1L);
    set(h, CURLOPT_PROTOCOLS_STR, "http,https");
    set(h, CURLOPT_FOLLOWLOCATION, 0L);
    set(h, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    set(h, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    set(h, CURLOPT_WRITEFUNCTION, OnBody);
    set(h, CURLOPT_WRITEDATA, &transfer);
    set(h, CURLOPT_XFERINFOFUNCTION, OnProgress);
    set(h, CURLOPT_XFERINFODATA, &transfer);
    set(h, CURLOPT_NOPROGRESS, 0L);
    set(h, CURLOPT_ERRORBUFFER, errorText);

    CURLcode code = lib->easy_perform(h);
    // Returning here leaves status at 0, even when the transfer broke off after the headers;
    // ProbeReachability relies on a status above 0 meaning a complete answer.
    if (code != CURLE_OK) {
        if (transfer.tooLarge)
            result.error = "answer larger than " + std::to_string(options.maxBodyBytes) + " bytes";
        else
            result.error = errorText[0] ? errorText : lib->easy_strerror(code);
        return result;
    }
    lib->easy_getinfo(h, CURLINFO_RESPONSE_CODE, &result.status);
    result.body = std::move(transfer.body);
    // A 204 is ok with an empty body; a 404 is not, yet it keeps its status and body for the
    // caller.
    result.ok = result.status >= 200 && result.status < 300;
    if (!result.ok) result.error = "HTTP status " + std::to_string(result.status);
    return result;
}

HttpClient& HttpClient::Of(Runtime& runtime) {
    if (auto* client = runtime.Get<HttpClient>()) return *client;
    return *runtime.Set(std::make_shared<HttpClient>(runtime));
}

HttpClient::~HttpClient() {
    // Set before joining, so running transfers abort at their next progress call and workers drop
    // their results. The workers do not take mutex_, so joining while holding it cannot deadlock.
    stopping_ = true;
    std::lock_guard lock(mutex_);
    for (auto& worker : workers_)
        if (worker.thread.joinable()) worker.thread.join();
}

// Needs mutex_ held. It joins only workers that have raised finished, their last step, so the wait
// is short; ended threads stay in the list until the next Get or the destructor.
void HttpClient::Reap() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (it->finished->load()) {
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

namespace {
// Hosts under ".invalid" never resolve, so placeholder addresses fail without a lookup.
bool IsInvalidHost(const std::string& url) {
    auto scheme = url.find("://");
    if (scheme == std::string::npos) return false;
    auto start = scheme + 3;
    auto end = url.find_first_of(":/?#", start);
    std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const std::string suffix = ".invalid";
    return host == "invalid" ||
           (host.size() > suffix.size() && host.compare(host.size() - suffix.size(), suffix.size(), suffix) == 0);
}
}  // namespace

void HttpClient::Get(const std::string& url, std::vector<std::string> headers, std::function<void(HttpResult)> done) {
    if (IsInvalidHost(url)) {
        HttpResult result;
        result.error = "Could not resolve host: placeholder address " + url;
        // Posted rather than called, so done does not run inside Get on this path either.
        runtime_.dispatcher().Post([done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
        return;
    }
    std::lock_guard lock(mutex_);
    Reap();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    Dispatcher* dispatcher = &runtime_.dispatcher();
    // Copied on the calling thread, so later changes through options() affect only later requests.
    Options options = options_;
    // The worker and its list entry share finished, which must be raised last: Reap takes it as
    // leave to join. A result that arrives once stopping_ is set is dropped and done is not
    // called.
    std::thread thread([this, url, headers = std::move(headers), done = std::move(done), options, dispatcher, finished] {
        HttpResult result = Fetch(url, headers, options, &stopping_);
        if (!stopping_) dispatcher->Post([done, result = std::move(result)]() mutable { done(std::move(result)); });
        *finished = true;
    });
    workers_.push_back({std::move(thread), std::move(finished)});
}

std::shared_ptr<HttpPending> HttpClient::Get(const std::string& url, std::vector<std::string> headers) {
    auto pending = std::make_shared<HttpPending>();
    // The callback holds its own reference, so the record outlives a caller that lets go of it. If
    // the client is destroyed first, result stays empty and done() stays false.
    Get(url, std::move(headers), [pending](HttpResult result) { pending->result = std::move(result); });
    return pending;
}

std::string PercentEncode(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The byte must be unsigned: 0xC3 then splits into 12 and 3 and gives "%C3", where a negative
    // char would index outside the digits. A slash is encoded too, so this suits single parts of a
    // URL, not a whole one.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool OpenUrl(const std::string& url) {
    if (url.empty()) return false;
    std::string program = "xdg-open";
    std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Success means only that the program was started, not that a page opened. The call returns an
    // error number rather than setting errno.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        Log::Error("cannot open the browser for " + url);
        return false;
    }
    // Reap in the background so no zombie stays behind.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace eng
