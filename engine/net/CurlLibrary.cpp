/*
 * Loads libcurl at run time and binds its functions into pointers that callers reach through the
 * object. Open loads, binds and then initialises, in that order; a failure at any step returns
 * null and drops the half-built object.
 */
#include "engine/net/CurlLibrary.h"

namespace eng {

std::unique_ptr<CurlLibrary> CurlLibrary::Open(const std::string& file, std::string& error) {
    std::unique_ptr<CurlLibrary> curl(new CurlLibrary);
    curl->library_ = SharedLibrary::Open(file, error);
    if (!curl->library_ || !curl->BindAll(error)) return nullptr;
    if (curl->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        error = "cannot initialise " + file;
        return nullptr;
    }
    // Set only once global_init has succeeded, so dropping the object on the early returns above
    // does not call global_cleanup, whose pointer may still be null.
    curl->initialised_ = true;
    return curl;
}

const CurlLibrary* CurlLibrary::Shared(std::string& error) {
    return OpenShared<CurlLibrary>("libcurl.so.4", "no network: ", error);
}

CurlLibrary::~CurlLibrary() {
    // The body runs before library_ is destroyed, so the function is still loaded when it is
    // called.
    if (initialised_) global_cleanup();
}

bool CurlLibrary::BindAll(std::string& error) {
    const SharedLibrary& lib = *library_;
    return lib.Bind(global_init, "curl_global_init", error) &&
           lib.Bind(global_cleanup, "curl_global_cleanup", error) && lib.Bind(easy_init, "curl_easy_init", error) &&
           lib.Bind(easy_cleanup, "curl_easy_cleanup", error) && lib.Bind(easy_setopt, "curl_easy_setopt", error) &&
           lib.Bind(easy_perform, "curl_easy_perform", error) && lib.Bind(easy_getinfo, "curl_easy_getinfo", error) &&
           lib.Bind(easy_strerror, "curl_easy_strerror", error) &&
           lib.Bind(slist_append, "curl_slist_append", error) && lib.Bind(slist_free_all, "curl_slist_free_all", error);
}

}  // namespace eng
