#include "engine/services/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace eng {

namespace {

// libcurl's binary interface has kept this name since 2006; the dev package links it the same way.
constexpr const char* LibraryName = "libcurl.so.4";

template <typename F>
bool find(void* lib, const char* name, F& out, std::string& why) {
    out = reinterpret_cast<F>(::dlsym(lib, name));
    if (!out) why = std::string(LibraryName) + " has no " + name + " (libcurl 7.66 or later is needed)";
    return out != nullptr;
}

bool bind(void* lib, CurlLibrary& c, std::string& why) {
    return find(lib, "curl_global_init", c.globalInit, why) && find(lib, "curl_easy_init", c.easyInit, why) &&
           find(lib, "curl_easy_setopt", c.easySetopt, why) && find(lib, "curl_easy_getinfo", c.easyGetinfo, why) &&
           find(lib, "curl_easy_strerror", c.easyStrerror, why) && find(lib, "curl_easy_cleanup", c.easyCleanup, why) &&
           find(lib, "curl_multi_init", c.multiInit, why) && find(lib, "curl_multi_add_handle", c.multiAddHandle, why) &&
           find(lib, "curl_multi_remove_handle", c.multiRemoveHandle, why) &&
           find(lib, "curl_multi_perform", c.multiPerform, why) && find(lib, "curl_multi_poll", c.multiPoll, why) &&
           find(lib, "curl_multi_info_read", c.multiInfoRead, why) && find(lib, "curl_multi_cleanup", c.multiCleanup, why);
}

}  // namespace

const CurlLibrary* CurlLibrary::load(std::string& why) {
    static CurlLibrary library;
    static std::string failure;
    static bool loaded = false;
    static std::once_flag once;
    std::call_once(once, [] {
        // Never closed: libcurl's TLS back-end does not take well to being unloaded.
        void* lib = ::dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            const char* cause = ::dlerror();
            failure = std::string("the download library ") + LibraryName + " could not be loaded (" +
                      (cause ? cause : "no cause given") + ")";
            return;
        }
        if (!bind(lib, library, failure)) return;
        // libcurl's process-wide set-up; it must run once before any transfer, in any thread.
        if (library.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            failure = std::string("the download library ") + LibraryName + " could not be set up";
            return;
        }
        loaded = true;
    });
    if (loaded) return &library;
    why = failure;
    return nullptr;
}

}  // namespace eng
