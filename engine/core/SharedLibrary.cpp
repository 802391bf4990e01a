#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace eng {

std::unique_ptr<SharedLibrary> SharedLibrary::Open(const std::string& file, std::string& error) {
    // Closing lets go of the handle but leaves the library mapped: what it allocated stays reachable
    // from its globals, and a second open is free.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!handle) {
        const char* reason = dlerror();
        error = reason ? reason : "cannot open " + file;
        return nullptr;
    }
    return std::unique_ptr<SharedLibrary>(new SharedLibrary(handle, file));
}

SharedLibrary::~SharedLibrary() { dlclose(handle_); }

void* SharedLibrary::Symbol(const char* name, std::string& error) const {
    dlerror();
    void* symbol = dlsym(handle_, name);
    if (!symbol) error = file_ + " has no " + name;
    return symbol;
}

}  // namespace eng
