/*
 * Opens libcurl at run time and fills a table of its functions by name. Callers get the table only
 * if the library opened, each name was found and global initialisation succeeded; otherwise Get
 * returns null and they must manage without it.
 */
#include "platform/web/curl_library.h"

#include <optional>

#include <dlfcn.h>

namespace platform {
namespace {

std::optional<CurlLibrary> Load() {
  // Never closed: a name lookup that was given up may still be running in it when the program ends.
  void* const library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  // The pointer type is deduced from the field, so each symbol is cast to the signature that
  // curl's header declares.
  const auto find = [library]<class Function>(Function& function, const char* name) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
  };
  CurlLibrary curl{};
  // The chain stops at the first failure, so dlsym is not reached with a null library.
  const bool whole = library != nullptr &&                                  //
                     find(curl.globalInit, "curl_global_init") &&           //
                     find(curl.easyInit, "curl_easy_init") &&               //
                     find(curl.easySetOption, "curl_easy_setopt") &&        //
                     find(curl.easyGetInfo, "curl_easy_getinfo") &&         //
                     find(curl.easyErrorText, "curl_easy_strerror") &&      //
                     find(curl.easyCleanup, "curl_easy_cleanup") &&         //
                     find(curl.multiInit, "curl_multi_init") &&             //
                     find(curl.multiAdd, "curl_multi_add_handle") &&        //
                     find(curl.multiRemove, "curl_multi_remove_handle") &&  //
                     find(curl.multiPerform, "curl_multi_perform") &&       //
                     find(curl.multiPoll, "curl_multi_poll") &&             //
                     find(curl.multiReadInfo, "curl_multi_info_read") &&    //
                     find(curl.multiCleanup, "curl_multi_cleanup");
  return whole && curl.globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK ? std::optional(curl) : std::nullopt;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
  // Initialised once, while other threads that arrive meanwhile wait. A failure is kept too, so
  // later calls don't try again.
  static const std::optional<CurlLibrary> curl = Load();
  return curl ? &*curl : nullptr;
}

}  // namespace platform
