#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/build_settings.h"

namespace korvane {

class Harness;

// A real TLS server on the loopback interface, with a certificate that it makes for itself.
class WebServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
  };

  // `certified` is the address that the certificate is made out to.
  explicit WebServer(const std::string& certified = "127.0.0.1");
  ~WebServer();

  std::string Address() const;
  // In PEM form.
  std::string Certificate() const;
  // Those of a build that talks to this server. The keys are 32 times 'E' and 32 times 'M'.
  BuildSettings Settings() const;

  // Any other path is answered with 404. With a 3xx status, `text` is where to go.
  void Serve(const std::string& path, std::string text, int status = 200);
  // While held, requests are received but not answered.
  void Hold(bool held);
  std::vector<Request> Requests() const;

 private:
  struct Site;
  std::unique_ptr<Site> site;
};

// Runs frames that take no game time until `done` holds, since the network keeps real time. Throws if it never does.
void AwaitNetwork(Harness& harness, const std::function<bool()>& done);

}  // namespace korvane
