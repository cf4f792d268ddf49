/*
 * Checks HttpCall against a local TLS server. A call succeeds when a complete answer within the
 * size limit arrives from a server whose certificate holds; otherwise the status tells how far it
 * got.
 */
#include "engine/http.h"

#include <gtest/gtest.h>

#include "base/strings.h"
#include "web/web_server.h"

namespace korvane {
namespace {

TEST(Http, SucceedsOnlyWithAWholeAnswerOverTls) {
  WebServer server;
  server.Serve("/full", std::string(100, 'x'));
  server.Serve("/long", std::string(101, 'x'));
  server.Serve("/moved", "/full", 302);
  server.Serve("/circle", "/circle", 302);
  server.Serve("/escape", "file:///etc/passwd", 302);

  const struct {
    std::string url;
    std::optional<std::string> body;
    bool succeeds;
    int status;
  } cases[] = {
      {server.Address() + "/full", {}, true, 200},
      {server.Address() + "/long", {}, false, 200},
      {server.Address() + "/missing", {}, false, 404},
      {server.Address() + "/moved", {}, true, 200},
      {server.Address() + "/moved", "a body that would be lost", false, 302},
      {server.Address() + "/circle", {}, false, 302},
      {server.Address() + "/escape", {}, false, 302},
      {ReplaceAll(server.Address(), "https", "http") + "/full", {}, false, 0},
  };
  for (const auto& [url, body, succeeds, status] : cases) {
    const HttpAnswer answer =
        HttpCall({.url = url, .body = body, .longestAnswer = 100, .trustedCertificates = server.Certificate()}).Take();
    EXPECT_EQ(answer.succeeded, succeeds) << url;
    EXPECT_EQ(answer.status, status) << url;
    EXPECT_LE(answer.text.size(), 100u) << url;
  }
}

TEST(Http, TellsNothingToAServerThatItCannotVerify) {
  WebServer selfSigned;
  EXPECT_FALSE(HttpCall({.url = selfSigned.Address()}).Take().succeeded);
  // An empty list shows that the call stopped before any request reached the server.
  EXPECT_TRUE(selfSigned.Requests().empty());

  WebServer misnamed("192.0.2.1");
  // This certificate is trusted, so the refusal has to come from the name in it.
  EXPECT_FALSE(HttpCall({.url = misnamed.Address(), .trustedCertificates = misnamed.Certificate()}).Take().succeeded);
  EXPECT_TRUE(misnamed.Requests().empty());
}

}  // namespace
}  // namespace korvane
