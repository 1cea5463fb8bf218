#pragma once

#include <curl/curl.h>

namespace platform {

/// The functions of libcurl, which is loaded when it is first needed and not with the program: it brings some
/// thirty libraries with it, and most runs never make a request.
struct CurlLibrary {
  /// None when libcurl is missing or too old. Safe from any thread; the first call is slow.
  static const CurlLibrary* Get();

  decltype(&curl_global_init) globalInit;
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_setopt) easySetOption;
  decltype(&curl_easy_getinfo) easyGetInfo;
  decltype(&curl_easy_strerror) easyErrorText;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_add_handle) multiAdd;
  decltype(&curl_multi_remove_handle) multiRemove;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_poll) multiPoll;
  decltype(&curl_multi_info_read) multiReadInfo;
  decltype(&curl_multi_cleanup) multiCleanup;
};

}  // namespace platform
