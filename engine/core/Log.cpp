/*
 * Cuts each line to size, prints it to stderr if echo is on, and hands it to the subscribers in
 * the order they joined. Write does both under one lock, which also guards the subscriber list and
 * the time source, so lines from different threads do not mix. LogCapture is such a subscriber: it
 * copies lines into its own list, under a mutex of its own.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>

namespace eng {

namespace {
std::atomic<bool> g_echo{true};
int g_nextId = 1;
std::function<double()> g_timeSource;
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "I";
        case LogLevel::Warning: return "W";
        case LogLevel::Error: return "E";
    }
    return "?";
}

std::recursive_mutex& Log::Mutex() {
    // Built on first use, so logging works even during static initialization elsewhere. It is
    // recursive so that a subscriber or the time source can log from inside Write.
    static std::recursive_mutex mutex;
    return mutex;
}

std::vector<Log::Entry>& Log::Subscribers() {
    static std::vector<Entry> subscribers;
    return subscribers;
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

namespace {
// Moves a cut back to the start of a UTF-8 character.
size_t CharStart(std::string_view text, size_t at) {
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}
}  // namespace

std::string Log::Bounded(std::string_view text) {
    if (text.size() <= kMaxLineBytes) return std::string(text);
    std::string note = " [... " + std::to_string(text.size()) + " bytes in all, cut ...] ";
    size_t head = CharStart(text, kMaxLineBytes - kKeptEndBytes - note.size());
    // For 5000 bytes the note takes 34, so the head is 2000 - 200 - 34 = 1766 bytes and the tail
    // starts at 4800. Moving back to a character start can lengthen the tail by a few bytes.
    size_t tail = CharStart(text, text.size() - kKeptEndBytes);
    std::string line(text.substr(0, head));
    line += note;
    line += text.substr(tail);
    return line;
}

void Log::Write(LogLevel level, std::string_view text) {
    std::string line = Bounded(text);
    std::lock_guard lock(Mutex());
    if (g_echo) {
        if (g_timeSource) {
            std::fprintf(stderr, "[%s %.3f] %s\n", LogLevelName(level), g_timeSource(), line.c_str());
        } else {
            std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), line.c_str());
        }
    }
    // The loop walks the list in place, so a subscriber must not subscribe or unsubscribe from
    // within its call.
    for (auto& entry : Subscribers()) entry.fn(level, line);
}

int Log::Subscribe(Subscriber subscriber) {
    std::lock_guard lock(Mutex());
    // Ids only go up, so an old id cannot remove a later subscriber.
    int id = g_nextId++;
    Subscribers().push_back({id, std::move(subscriber)});
    return id;
}

void Log::Unsubscribe(int id) {
    std::lock_guard lock(Mutex());
    auto& subs = Subscribers();
    for (auto it = subs.begin(); it != subs.end(); ++it) {
        if (it->id == id) {
            subs.erase(it);
            return;
        }
    }
}

// The flag is atomic, so it needs no lock.
void Log::SetEcho(bool echo) { g_echo = echo; }

void Log::SetTimeSource(std::function<double()> source) {
    std::lock_guard lock(Mutex());
    g_timeSource = std::move(source);
}

LogCapture::LogCapture() {
    // The callback holds this, which is why a capture cannot be copied.
    id_ = Log::Subscribe([this](LogLevel level, const std::string& text) {
        std::lock_guard lock(mutex_);
        lines_.push_back({level, text});
    });
}

// Unsubscribe waits for the log's lock, so no other thread is still in the callback when the
// members go.
LogCapture::~LogCapture() { Log::Unsubscribe(id_); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& line : lines_) {
        // Counts lines that contain the text, not how often it occurs; empty text matches each
        // line.
        if (line.text.find(text) != std::string::npos) ++n;
    }
    return n;
}

int LogCapture::ErrorCount() const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& line : lines_) {
        if (line.level == LogLevel::Error) ++n;
    }
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace eng
