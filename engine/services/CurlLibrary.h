#pragma once
// CurlLibrary: libcurl, opened on the first download instead of at program start. Linked in,
// libcurl and the thirty libraries it pulls in cost every run several milliseconds of loading,
// and most runs download nothing. These are the functions WebRequest calls.
#include <curl/curl.h>

#include <string>

namespace eng {

struct CurlLibrary {
    // The library, loaded and set up once per process on the first call. Null when it cannot be
    // loaded, with the cause in `why`.
    static const CurlLibrary* load(std::string& why);

    decltype(&::curl_global_init) globalInit = nullptr;
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_multi_init) multiInit = nullptr;
    decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&::curl_multi_perform) multiPerform = nullptr;
    decltype(&::curl_multi_poll) multiPoll = nullptr;
    decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&::curl_multi_cleanup) multiCleanup = nullptr;
};

}  // namespace eng
