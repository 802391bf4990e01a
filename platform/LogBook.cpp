/*
 * Keeps the latest log lines in a bounded queue, with one mutex guarding every access.
 */
#include "platform/LogBook.h"

void LogBook::Add(std::string line) {
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(line));
    while (lines_.size() > capacity_) lines_.pop_front();
}

size_t LogBook::Count() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
}

// An index past the end gives an empty string.
std::string LogBook::At(size_t index) const {
    std::lock_guard lock(mutex_);
    return index < lines_.size() ? lines_[index] : std::string();
}
