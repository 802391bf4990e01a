/*
 * Holds the release functions in a function-local list, built on first use, and runs them from the
 * back.
 */
#include "framework/core/Singleton.h"

std::vector<std::function<void()>>& SingletonRegistry::Releases() {
    static std::vector<std::function<void()>> releases;
    return releases;
}

void SingletonRegistry::Register(std::function<void()> release) { Releases().push_back(std::move(release)); }

void SingletonRegistry::ResetAll() {
    auto& list = Releases();
    while (!list.empty()) {
        auto release = std::move(list.back());
        // Removed before it runs, so a release may itself register another singleton, which is
        // then released next.
        list.pop_back();
        release();
    }
}
