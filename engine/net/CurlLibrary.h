#pragma once
#include <memory>
#include <string>

#include <curl/curl.h>

#include "engine/core/SharedLibrary.h"

namespace eng {

// The libcurl functions HttpClient fetches with, from the library opened at the first request:
// runs that make none (headless, most tests) never load it and the TLS stack under it.
class CurlLibrary {
public:
    // nullptr, and the reason in error, when the library or one of its functions is missing.
    static std::unique_ptr<CurlLibrary> Open(const std::string& file, std::string& error);
    // The process's library, opened and globally initialised once, on first use from any thread;
    // nullptr (with the reason in error, logged once) when it cannot be.
    static const CurlLibrary* Shared(std::string& error);
    ~CurlLibrary();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_global_cleanup) global_cleanup = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;

private:
    CurlLibrary() = default;
    bool BindAll(std::string& error);

    std::unique_ptr<SharedLibrary> library_;
    bool initialised_ = false;
};

}  // namespace eng
