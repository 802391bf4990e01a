#pragma once
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace eng {

// A shared library opened at run time (dlopen), its handle closed when the owner goes (the
// library itself stays mapped). Libraries that only some runs use open on first use, so runs
// without them never load them.
class SharedLibrary {
public:
    // nullptr, and the loader's reason in error, when the library cannot be opened.
    static std::unique_ptr<SharedLibrary> Open(const std::string& file, std::string& error);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    const std::string& file() const { return file_; }

    // Points fn at the library's function of that name; false (and why, in error) when it has none.
    template <typename F>
    bool Bind(F*& fn, const char* name, std::string& error) const {
        fn = reinterpret_cast<F*>(Symbol(name, error));
        return fn != nullptr;
    }

private:
    SharedLibrary(void* handle, std::string file) : handle_(handle), file_(std::move(file)) {}
    void* Symbol(const char* name, std::string& error) const;

    void* handle_;
    std::string file_;
};

// The process's one T (made by T::Open(file, error)), opened on first use from any thread and
// kept until exit; nullptr, and the reason in error (logged once, after what), when it cannot be.
template <typename T>
const T* OpenShared(const std::string& file, const char* what, std::string& error) {
    static std::string failure;
    static const std::unique_ptr<T> shared = [&] {
        std::unique_ptr<T> opened = T::Open(file, failure);
        if (!opened) Log::Error(what + failure);
        return opened;
    }();
    if (!shared) error = failure;
    return shared.get();
}

// The process's T, for code that runs only once T::Shared(error) has opened it: the process stops
// (Shared logged why) if it cannot be.
template <typename T>
const T& SharedOrStop() {
    static const T* const shared = [] {
        std::string error;
        const T* opened = T::Shared(error);
        if (!opened) std::abort();
        return opened;
    }();
    return *shared;
}

}  // namespace eng
