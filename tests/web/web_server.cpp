/*
 * Answers HTTPS requests inside the test process with pages that the test sets, and logs what was
 * asked. The constructor binds a port, starts the listening thread and returns once the server
 * runs. Requests are then answered by `Answer` on the server's threads, which share the pages, the
 * log and the held flag with the test under one mutex. The destructor lets held requests go before
 * it stops the server.
 */
#include "web/web_server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include "support/harness.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using X509Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

constexpr const char* Loopback = "127.0.0.1";
constexpr long Day = 24 * 60 * 60;

X509Certificate SelfSigned(const Key& key, const std::string& address) {
  X509Certificate certificate(X509_new(), X509_free);
  X509* fields = certificate.get();
  X509_set_version(fields, X509_VERSION_3);
  X509_gmtime_adj(X509_getm_notBefore(fields), -Day);
  X509_gmtime_adj(X509_getm_notAfter(fields), Day);
  X509_NAME* name = X509_get_subject_name(fields);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
  X509_set_issuer_name(fields, name);
  // Clients match an address in a URL against this entry, so a `certified` other than `Loopback`
  // makes a certificate that does not fit `Address()`.
  X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str());
  X509_add_ext(fields, names, -1);
  X509_EXTENSION_free(names);
  X509_set_pubkey(fields, key.get());
  // Signing comes last because the signature covers all the fields set above.
  X509_sign(fields, key.get(), EVP_sha256());
  return certificate;
}

}  // namespace

struct WebServer::Site {
  struct Page {
    std::string text;
    int status = 404;
  };

  explicit Site(const std::string& certified) : certificate(SelfSigned(key, certified)) {}

  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Logged before the wait, so that a test can see a request that is still held.
    requests.push_back({request.method, request.path, request.get_header_value("Content-Type"), request.body});
    // Waiting gives up the mutex, so `Serve` and `Hold` can run meanwhile, and a page set during
    // the hold is the one sent.
    released.wait(lock, [&] { return !held; });
    // An unknown path gets a new empty `Page` here, whose default status is 404.
    const Page& page = pages[request.path];
    response.status = page.status;
    response.set_content(page.text, "application/octet-stream");
    if (page.status / 100 == 3) response.set_header("Location", page.text);
  }

  // Members are built in this order: the certificate needs the key, and the server needs both.
  Key key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  X509Certificate certificate;
  httplib::SSLServer server{certificate.get(), key.get()};
  int port = 0;
  std::jthread listener;

  std::mutex mutex;
  std::condition_variable released;
  bool held = false;
  std::map<std::string, Page> pages;
  std::vector<Request> requests;
};

WebServer::WebServer(const std::string& certified) : site(std::make_unique<Site>(certified)) {
  // A developer's proxy cannot reach this server.
  setenv("no_proxy", Loopback, 1);
  const auto answer = std::bind_front(&Site::Answer, site.get());
  site->server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer));
  // The system picks a free port, known before the thread starts; failure gives a negative number.
  site->port = site->server.bind_to_any_port(Loopback);
  if (site->port < 0) throw std::runtime_error("cannot listen on the loopback interface");
  site->listener = std::jthread([this] { site->server.listen_after_bind(); });
  // Stopping a server that has not yet started does nothing.
  while (!site->server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
  // A handler still waiting in `Answer` would keep the listener from finishing, and the join would
  // hang.
  Hold(false);
  site->server.stop();
  site->listener.join();
}

std::string WebServer::Address() const {
  return fmt::format("https://{}:{}", Loopback, site->port);
}

std::string WebServer::Certificate() const {
  const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
  PEM_write_bio_X509(memory.get(), site->certificate.get());
  char* pem = nullptr;
  const long length = BIO_get_mem_data(memory.get(), &pem);
  // The BIO owns the bytes, so they are copied into the string before it is freed.
  return {pem, pem + length};
}

BuildSettings WebServer::Settings() const {
  return {.server = Address(),
          .statsEncKey = "RUVFRUVFRUVFRUVFRUVFRUVFRUVFRUVFRUVFRUVFRUU=",
          .statsMacKey = "TU1NTU1NTU1NTU1NTU1NTU1NTU1NTU1NTU1NTU1NTU0="};
}

void WebServer::Serve(const std::string& path, std::string text, int status) {
  const std::lock_guard lock(site->mutex);
  site->pages[path] = {std::move(text), status};
}

void WebServer::Hold(bool held) {
  const std::lock_guard lock(site->mutex);
  site->held = held;
  site->released.notify_all();
}

std::vector<WebServer::Request> WebServer::Requests() const {
  const std::lock_guard lock(site->mutex);
  return site->requests;
}

void AwaitNetwork(Harness& harness, const std::function<bool()>& done) {
  const auto limit = std::chrono::steady_clock::now() + 30s;
  while (!done()) {
    // Checked only between frames, so a `done` or a frame that blocks is not cut short.
    if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("the network never got there");
    std::this_thread::sleep_for(1ms);
    harness.Frame(0);
  }
}

}  // namespace korvane
