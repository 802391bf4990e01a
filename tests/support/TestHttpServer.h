/*
 * Serves canned answers to GET requests from a background thread and logs what was asked. The
 * constructor returns once the server is running, so a test can add routes with Route, point its
 * client at Base and then check Requests. Handle runs on the server's threads, so it shares
 * routes_, seen_ and released_ with the test under mutex_.
 */
#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A local HTTP server on 127.0.0.1 with a port of its own. Routes answer with fixed bodies
// and statuses; "hang" routes never answer until the server goes away.
class TestHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool hang = false;
    };
    struct Seen {
        std::string path;
        // The request target as sent, query included, while path leaves the query out.
        std::string target;
        std::map<std::string, std::string> query;
        std::string contentType;
    };

    TestHttpServer() {
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
        // Binding before the thread starts means port_ is set before anything can read it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestHttpServer() {
        {
            // Hanging handlers must be let go before the join, or the server would wait for them
            // forever. The lock ends with this block because they need the mutex to wake.
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        wake_.notify_all();
        server_.stop();
        thread_.join();
    }

    void Route(const std::string& path, Answer answer) {
        std::lock_guard lock(mutex_);
        // Replaces an earlier answer for the same path, even while the server runs.
        routes_[path] = std::move(answer);
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<Seen> Requests() const {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    // A port nothing listens on.
    static std::string ClosedBase() {
        httplib::Server probe;
        int port = probe.bind_to_any_port("127.0.0.1");
        return "http://127.0.0.1:" + std::to_string(port);  // closed when probe goes
    }

private:
    void Handle(const httplib::Request& req, httplib::Response& res) {
        std::unique_lock lock(mutex_);
        Seen seen{req.path, req.target, {}, req.get_header_value("Content-Type")};
        // A repeated key keeps one value: a=1&a=2 leaves a single entry for a.
        for (const auto& [key, value] : req.params) seen.query[key] = value;
        // Logged before the route lookup, so requests that get a 404 or hang show up too.
        seen_.push_back(seen);
        auto it = routes_.find(req.path);
        if (it == routes_.end()) {
            res.status = 404;
            return;
        }
        // A copy, because the wait below gives up the mutex and Route may then replace the entry.
        Answer answer = it->second;
        if (answer.hang) {
            // Waiting unlocks the mutex, so other requests and Route carry on. The flag is checked
            // first, so a request that arrives after the release doesn't sleep.
            wake_.wait(lock, [this] { return released_; });
            return;
        }
        res.status = answer.status;
        res.set_content(answer.body, "text/plain");
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool released_ = false;
    std::map<std::string, Answer> routes_;
    std::vector<Seen> seen_;
};
