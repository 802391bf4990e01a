#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

// The engine's log: three levels, every line handed to every subscriber.
// Lines may come from any thread; subscribers are called under the log's lock.
// A line longer than kMaxLineBytes keeps its start and its end, and says its full size.
class Log {
public:
    using Subscriber = std::function<void(LogLevel, const std::string&)>;
    static constexpr size_t kMaxLineBytes = 2000;
    static constexpr size_t kKeptEndBytes = 200;

    // The text as it is logged: whole, or cut in the middle when too long.
    static std::string Bounded(std::string_view text);

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Returns an id for Unsubscribe.
    static int Subscribe(Subscriber subscriber);
    static void Unsubscribe(int id);

    // Whether lines also go to stderr (on by default).
    static void SetEcho(bool echo);
    // Game time shown on the stderr lines; none when empty.
    static void SetTimeSource(std::function<double()> source);

private:
    struct Entry {
        int id;
        Subscriber fn;
    };
    static std::recursive_mutex& Mutex();
    static std::vector<Entry>& Subscribers();
};

// Collects the lines of its lifetime; handy in tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> Lines() const;
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    int ErrorCount() const;
    void Clear();

private:
    int id_;
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

}  // namespace eng
