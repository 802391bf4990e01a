#pragma once
#include <deque>
#include <mutex>
#include <string>

// The log viewer's lines: a bounded ring of the most recent formatted log lines.
// Lines may be added from any thread.
class LogBook {
public:
    explicit LogBook(size_t capacity = 500) : capacity_(capacity) {}

    void Add(std::string line);
    size_t Count() const;
    // The line at index (0 = oldest kept); empty when out of range.
    std::string At(size_t index) const;
    size_t capacity() const { return capacity_; }

private:
    size_t capacity_;
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
};
