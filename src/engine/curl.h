#pragma once

#include <curl/curl.h>
#include <dlfcn.h>

namespace korvane {

// libcurl, loaded when it is first needed and kept from then on. Linked in the usual way, it and the thirty libraries
// behind it would hold up the first picture.
struct Curl {
  // Null if libcurl is not installed, and then nothing below may be called.
  void* library = dlopen("libcurl.so.4", RTLD_LAZY);

#define KORVANE_CURL_FUNCTION(name) \
  decltype(&curl_##name) name = reinterpret_cast<decltype(name)>(dlsym(library, "curl_" #name))
  KORVANE_CURL_FUNCTION(easy_init);
  KORVANE_CURL_FUNCTION(easy_setopt);
  KORVANE_CURL_FUNCTION(easy_getinfo);
  KORVANE_CURL_FUNCTION(easy_cleanup);
  KORVANE_CURL_FUNCTION(multi_init);
  KORVANE_CURL_FUNCTION(multi_add_handle);
  KORVANE_CURL_FUNCTION(multi_perform);
  KORVANE_CURL_FUNCTION(multi_poll);
  KORVANE_CURL_FUNCTION(multi_wakeup);
  KORVANE_CURL_FUNCTION(multi_info_read);
  KORVANE_CURL_FUNCTION(multi_remove_handle);
  KORVANE_CURL_FUNCTION(multi_cleanup);
  KORVANE_CURL_FUNCTION(slist_append);
  KORVANE_CURL_FUNCTION(slist_free_all);
#undef KORVANE_CURL_FUNCTION
};

}  // namespace korvane
