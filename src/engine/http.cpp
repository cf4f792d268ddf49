/*
 * Carries out one HTTPS request through libcurl and turns the outcome into an HttpAnswer. The
 * constructor hands the request to a task, which runs Perform with a stop token. Perform prepares
 * an easy handle, and Transfer drives it through a multi handle, whose wait can be interrupted.
 * The request's body, the headers and the receiving buffer are lent to curl by pointer, so they
 * have to stay in place until Transfer returns.
 */
#include "engine/http.h"

#include <memory>

#include "engine/curl.h"
#include "engine/log.h"

namespace korvane {
namespace {

constexpr long MaxRedirects = 5;
// curl wakes earlier whenever it has something to do.
constexpr int LongestPollMilliseconds = 1000;

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
using Headers = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

struct Received {
  std::size_t limit = 0;
  std::string text;
};

std::size_t Receive(char* data, std::size_t /*one*/, std::size_t length, void* target) {
  auto& received = *static_cast<Received*>(target);
  // The text never grows past the limit, so the subtraction cannot wrap around. With a limit of 10
  // and 8 bytes held, 2 more fit, while 3 end the transfer with an error.
  if (length > received.limit - received.text.size()) return CURL_WRITEFUNC_ERROR;
  received.text.append(data, length);
  return length;
}

void SetConnection(const Curl& curl, CURL* easy, const HttpRequest& request) {
  curl.easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
  curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Otherwise giving up waits for a name lookup that is still under way.
  curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  if (request.trustedCertificates.empty()) return;
  std::string pem = request.trustedCertificates;
  // CURL_BLOB_COPY makes curl keep its own copy, since `pem` is gone when this function returns.
  curl_blob certificates{pem.data(), pem.size(), CURL_BLOB_COPY};
  curl.easy_setopt(easy, CURLOPT_CAINFO_BLOB, &certificates);
  // Without this, curl could also trust the certificates in its default directory.
  curl.easy_setopt(easy, CURLOPT_CAPATH, nullptr);
}

// The headers must outlive the transfer.
Headers SetMethod(const Curl& curl, CURL* easy, const HttpRequest& request) {
  Headers headers(nullptr, curl.slist_free_all);
  if (request.body) {
    headers.reset(curl.slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
    curl.easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
    curl.easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
    // With an explicit size the body may contain zero bytes. An empty body is still a POST.
    curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
  } else {
    // Not for a POST: it would go on as a GET, whose success says nothing about the body.
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
  }
  return headers;
}

// Like curl_easy_perform, but a stop request ends it at once.
bool Transfer(const Curl& curl, CURL* easy, const std::stop_token& stop) {
  const Multi multi(curl.multi_init(), curl.multi_cleanup);
  if (!multi || curl.multi_add_handle(multi.get(), easy) != CURLM_OK) return false;
  // A stop that falls between the loop's check and its poll is not lost: the wakeup makes that
  // poll return at once. Declared after `multi`, the callback is gone before the handle is freed.
  const std::stop_callback wake(stop, [&] { curl.multi_wakeup(multi.get()); });
  int running = 0;
  while (!stop.stop_requested() && curl.multi_perform(multi.get(), &running) == CURLM_OK && running) {
    if (curl.multi_poll(multi.get(), nullptr, 0, LongestPollMilliseconds, nullptr) != CURLM_OK) break;
  }
  int unread = 0;
  // Null if the loop ended before the transfer did. It points into curl's memory, so it is read
  // before the handle is removed.
  const CURLMsg* outcome = curl.multi_info_read(multi.get(), &unread);
  const bool complete = outcome && outcome->msg == CURLMSG_DONE && outcome->data.result == CURLE_OK;
  curl.multi_remove_handle(multi.get(), easy);
  return complete;
}

HttpAnswer Perform(const HttpRequest& request, const std::stop_token& stop) {
  const Curl curl;
  if (!curl.library) {
    LogWarning("No network: libcurl is not installed");
    return {};
  }
  const Easy easy(curl.easy_init(), curl.easy_cleanup);
  if (!easy) return {};
  SetConnection(curl, easy.get(), request);
  const Headers headers = SetMethod(curl, easy.get(), request);
  Received received{.limit = request.longestAnswer};
  curl.easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Receive);
  curl.easy_setopt(easy.get(), CURLOPT_WRITEDATA, &received);

  const bool complete = Transfer(curl, easy.get(), stop);
  long status = 0;
  curl.easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  // The status alone is not enough: an answer that breaks off or exceeds the limit may carry 200
  // and still fails.
  return {complete && status / 100 == 2, static_cast<int>(status), std::move(received.text)};
}

}  // namespace

HttpCall::HttpCall(HttpRequest request)
    : task([request = std::move(request)](const std::stop_token& stop) { return Perform(request, stop); }) {}

}  // namespace korvane
