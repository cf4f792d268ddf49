/*
 * Drives the telemetry through launches, pauses and quits, and checks what reaches the disk and
 * the server. Calls on stats fill an open session. More than five minutes away, or a new launch,
 * closes it into the queue, and an upload sends the queue together with the open session. Closed
 * sessions leave the queue once the server has confirmed them. The tests read the queue back from
 * the disk and open the uploaded bodies with OpenSSL alone.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "base/language.h"
#include "launcher.h"
#include "support/player.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

constexpr const char* Endpoint = "/korvane/stats/collect.php";

// What a collecting server does, with none of the game's code.
std::string Unseal(const std::string& body) {
  // The body is a 16-byte vector, the ciphertext, and a 32-byte HMAC-SHA256 over both. With 64
  // bytes of ciphertext it has 112 bytes, of which the first 80 are signed.
  const auto* bytes = reinterpret_cast<const unsigned char*>(body.data());
  const int signedLength = static_cast<int>(body.size()) - 32;
  std::vector<unsigned char> mac(32);
  HMAC(EVP_sha256(), std::string(32, 'M').data(), 32, bytes, signedLength, mac.data(), nullptr);
  EXPECT_TRUE(std::equal(mac.begin(), mac.end(), bytes + signedLength));

  // EVP_DecryptUpdate may write up to a block more than it is given. The body is 48 bytes longer
  // than its ciphertext, which leaves room for that.
  std::vector<unsigned char> plain(body.size());
  int length = 0;
  int tail = 0;
  EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
  EVP_DecryptInit(cipher, EVP_aes_256_cbc(), std::vector<unsigned char>(32, 'E').data(), bytes);
  EVP_DecryptUpdate(cipher, plain.data(), &length, bytes + 16, signedLength - 16);
  // The final call checks the padding and writes the rest behind the first length bytes, so the
  // text is length + tail long.
  EXPECT_TRUE(EVP_DecryptFinal(cipher, plain.data() + length, &tail));
  EVP_CIPHER_CTX_free(cipher);
  return {plain.begin(), plain.begin() + length + tail};
}

template <typename Value>
std::vector<Value> Column(const Json& records, const char* key) {
  std::vector<Value> values;
  for (const Json& record : records) values.push_back(record.at(key));
  return values;
}

// The tests tell sessions apart by their first event.
std::vector<std::string> Names(const Json& sessions) {
  // A session without events gives an empty name instead of an exception, so it still shows up in
  // a comparison.
  std::vector<std::string> names;
  for (const Json& session : sessions) names.push_back(session.value("/e/0/k"_json_pointer, ""));
  return names;
}

class Telemetry : public testing::Test, public Launcher {
 protected:
  // This answer confirms an upload. Tests of failures serve something else in its place.
  Telemetry() { server.Serve(Endpoint, "ok"); }
  // The flag outlives the fixture, so it is put back for the tests that run later in the same
  // process.
  ~Telemetry() override { L::fr = false; }

  void Pass(double seconds) { GetEngine().clock.Idle(seconds); }

  // Time away does not count towards a session or a game. After 300 seconds the session goes on,
  // after 301 the resume closes it and opens another.
  void StayAway(double seconds) {
    stats->OnPause(true);
    Pass(seconds);
    stats->OnPause(false);
  }

  // Leaves a closed session of that name in the queue, unsent.
  void QueueSession(const std::string& name) {
    // Both the pause and the resume could start an upload, so the phone is offline for the whole
    // stay. The former state is put back because some tests are offline from the start.
    const bool online = std::exchange(phone.online, false);
    stats->Event(name);
    StayAway(301);
    phone.online = online;
  }

  // Waits until no scheduled work is left, which includes handling the answer. It also returns
  // when no request was ever made, as the failure cases need.
  void AwaitUpload() {
    AwaitNetwork(*this, [&] { return GetEngine().scheduler.Count() == 0; });
  }

  // Waits only for requests to arrive. While the server holds its answers the work stays pending,
  // and AwaitUpload would not do.
  void AwaitRequests(std::size_t count) {
    AwaitNetwork(*this, [&] { return server.Requests().size() == count; });
  }

  // Read from the disk.
  Json Queue() const { return Json::parse(Preferences(setup.storePath).GetText("statsQueue").value_or("null")); }

  // The answer has been dealt with by the time this returns, so a Queue() read afterwards shows
  // what it removed.
  Json LastBatch() {
    AwaitUpload();
    return Json::parse(Unseal(server.Requests().at(server.Requests().size() - 1).body));
  }
};

TEST_F(Telemetry, UploadsASealedBatchInTheAgreedFormat) {
  Launch();
  L::fr = true;
  sfx->SetHaptics(false);
  // The game starts 1.5 seconds into the session, its "t0". With the 12.25 seconds played below,
  // the session is active for 13.75 and is recorded as 14 whole seconds, the game as 12.
  Pass(1.5);
  stats->GameStart("s", 26, true);
  stats->Dev();
  stats->IntroSkipped();
  stats->Trust(-10);
  for (int i = 0; i < 4; ++i) stats->Piece();
  stats->Swipe();
  // Lines add up, 2 + 3 = 5 in "ln", while "cb" keeps the highest second argument, 3.
  stats->Lines(2, 3);
  stats->Lines(3, 1);
  stats->Saved();
  // A repeated key raises the count of its first record, so "lang" comes once with "n" 2, ahead of
  // "blocky_hit".
  for (const char* key : {"lang", "blocky_hit", "lang"}) stats->Event(key);
  Pass(12.25);
  stats->GameEnd("w", 340);
  stats->OnPause(true);

  const Json batch = LastBatch();
  const std::string id = batch["id"];
  const std::string session = batch["s"][0]["u"];
  EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
  EXPECT_THAT(session, MatchesRegex("[0-9a-f]{16}"));
  const WebServer::Request request = server.Requests().at(0);
  EXPECT_EQ(request.method + " " + request.path, "POST /korvane/stats/collect.php");
  EXPECT_EQ(request.contentType, "application/octet-stream");
  EXPECT_EQ(phone.requests.at(0).timeout, 10s);
  // The text is compared whole, so the order of the fields and the way numbers are written are
  // part of the format. Only the two random ids are taken from the batch itself.
  EXPECT_EQ(Unseal(request.body),
            R"({"v":1,"id":")" + id + R"(","b":7,"dev":"Stand-in 1","os":"Android 14","lang":"fr","snd":1,"hap":0,)" +
                R"("s":[{"u":")" + session + R"(","t":1800000000,"tz":60,"d":14,"g":[{"m":"s","lv":26,"r":"w",)" +
                R"("sc":340,"d":12,"p":4,"sw":1,"ln":5,"cb":3,"sv":1,"rs":1,"sk":1,"bt":1,"dv":1,"t0":1.5}],)" +
                R"("e":[{"k":"lang","n":2},{"k":"blocky_hit","n":1}],"act":13.75}]})");

  // The open session stays queued, and comes again from the next launch under a fresh vector.
  stats->OnQuit();
  Launch();
  EXPECT_EQ(LastBatch()["id"], id);
  EXPECT_EQ(LastBatch()["s"], batch["s"]);
  EXPECT_NE(server.Requests().back().body.substr(0, 16), request.body.substr(0, 16));
  // The new launch closed the session, so this time the confirmed upload does remove it.
  EXPECT_THAT(Queue()["s"], IsEmpty());
}

TEST_F(Telemetry, KeepsTheQueueUntilTheServerSaysOk) {
  Launch();
  QueueSession("kept");
  const WebServer impostor;
  const struct {
    const char* name;
    std::function<void()> arrange;
  } failures[] = {
      {"capitals", [&] { server.Serve(Endpoint, "OK"); }},
      {"a line end", [&] { server.Serve(Endpoint, "ok\n"); }},
      {"an error status", [&] { server.Serve(Endpoint, "ok", 500); }},
      {"an untrusted certificate", [&] { settings.server = impostor.Address(); }},
      {"a key of the wrong length", [&] { settings.statsEncKey = "AAAA"; }},
      {"a build without a server", [&] { settings = {}; }},
      {"no network", [&] { phone.online = false; }},
      {"a time-out", [&] { server.Hold(true), phone.patience = 300ms; }},
  };
  // Each round puts back the settings, the network and the answer, but not the hold or the phone's
  // patience, so the time-out has to stay last. A failure must be arranged before Launch, which
  // hands the settings to the new Stats and starts the upload.
  for (const auto& [name, arrange] : failures) {
    settings = server.Settings();
    phone.online = true;
    server.Serve(Endpoint, "ok");
    arrange();
    Launch();
    AwaitUpload();
    EXPECT_THAT(Names(Queue()["s"]), ElementsAre("kept")) << name;
  }
  EXPECT_THAT(impostor.Requests(), IsEmpty());
  // The three wrong answers, the untrusted certificate and the time-out each cost a request. The
  // bad key, the missing server and the missing network stop the upload before one is made.
  EXPECT_EQ(phone.requests.size(), 5u);
}

TEST_F(Telemetry, StartsANewSessionAfterMoreThanFiveMinutesAway) {
  Launch();
  Pass(10);
  StayAway(300);
  EXPECT_THAT(phone.requests, IsEmpty()) << "an open session with nothing in it is not worth an upload";

  Pass(5);
  stats->GameStart("c", 3, false);
  stats->OnPause(true);
  // A game still running is sent with an empty result. Once the long absence closes the session,
  // the same game counts as abandoned, "a".
  EXPECT_EQ(LastBatch()["s"][0]["g"][0]["r"], "");
  Pass(301);
  stats->OnPause(false);
  const Json sessions = LastBatch()["s"];
  // 10 + 5 seconds in front. The 300 and 301 seconds away are left out.
  EXPECT_THAT(Column<int>(sessions, "d"), ElementsAre(15));
  EXPECT_EQ(sessions[0]["g"][0]["r"], "a");

  Pass(2);
  stats->OnPause(true);
  Pass(100);
  stats->OnQuit();
  EXPECT_EQ(Queue()["cur"]["d"], 2) << "a quit from the background adds nothing";
  EXPECT_NE(Queue()["cur"]["u"], sessions[0]["u"]);
}

TEST_F(Telemetry, RecordsHowEachGameEndedAndHowLongItTook) {
  phone.online = false;
  Launch();
  stats->GameStart("c", 1, false);
  Pass(2.5);
  // Starting a game while another runs ends the first as quit, "q", with score 0.
  stats->GameStart("e1", 0, false);
  Pass(1);
  StayAway(60);
  Pass(2.5);
  stats->Quit(70);
  // No game runs after the quit, so neither this piece nor the end that follows may change the
  // finished record.
  stats->Piece();
  stats->GameEnd("w", 999);
  stats->GameStart("c", 2, false);
  stats->OnPause(true);
  Launch();

  const Json games = Queue()["s"][0]["g"];
  EXPECT_THAT(Column<std::string>(games, "r"), ElementsAre("q", "q", "a"));
  EXPECT_THAT(Column<int>(games, "sc"), ElementsAre(0, 70, 0));
  // Halves go to the even number: 2.5 becomes 2, and 1 + 2.5 = 3.5 becomes 4. The minute away in
  // between is not counted.
  EXPECT_THAT(Column<int>(games, "d"), ElementsAre(2, 4, 0));
  EXPECT_THAT(Column<int>(games, "p"), ElementsAre(0, 0, 0));
}

TEST_F(Telemetry, RecordsNoMoreThanTwoHundredGamesOfASession) {
  phone.online = false;
  Launch();
  for (int level = 1; level <= 201; ++level) stats->GameStart("c", level, false);
  // The 201st game has no record, and its piece must not be credited to the 200th.
  stats->Piece();
  stats->OnPause(true);
  const Json games = Queue()["cur"]["g"];
  EXPECT_EQ(games.size(), 200u);
  EXPECT_EQ(games.back()["lv"], 200);
  EXPECT_EQ(games.back()["p"], 0);
}

TEST_F(Telemetry, RemovesExactlyWhatWasSentWhenAFullQueueMovesOnMeanwhile) {
  Launch();
  for (int i = 0; i < 30; ++i) QueueSession(std::to_string(i));
  server.Hold(true);
  stats->Event("sent while open");
  // The pause sends 30 closed sessions and the open one, 31 in all. The resume then closes the
  // open one, and as the queue holds 30, session "0" drops out.
  StayAway(301);
  AwaitRequests(1);
  QueueSession("never sent");
  EXPECT_EQ(Queue()["s"].size(), 30u);
  EXPECT_EQ(Names(Queue()["s"]).front(), "2");

  server.Hold(false);
  EXPECT_EQ(LastBatch()["s"].size(), 31u);
  // Of the sessions sent closed, "2" to "29" were still queued, 28 in number, and only those go.
  // Removing the first 30 would also take the two that are left here. The one sent while open
  // stays, since it may have grown after it was sent.
  EXPECT_THAT(Names(Queue()["s"]), ElementsAre("sent while open", "never sent"));
}

TEST_F(Telemetry, StoresAndSendsNothingWhileOffAndStartsAfreshWhenOn) {
  Launch();
  stats->Event("before");
  StayAway(1);
  const Json oldId = LastBatch()["id"];
  stats->SetOn(false);

  // Being off is itself stored, so the second round checks the same after a relaunch.
  for (const bool relaunched : {false, true}) {
    if (relaunched) Launch();
    stats->GameStart("c", 1, false);
    stats->Event("unseen");
    stats->GameEnd("w", 10);
    StayAway(400);
    EXPECT_FALSE(stats->On());
    EXPECT_FALSE(Store().GetText("statsId") || Store().GetText("statsQueue"));
    EXPECT_EQ(phone.requests.size(), 1u);
  }

  Pass(50);
  stats->SetOn(true);
  Pass(3);
  stats->Event("after");
  stats->OnPause(true);
  const Json batch = LastBatch();
  EXPECT_NE(batch["id"], oldId);
  EXPECT_THAT(Names(batch["s"]), ElementsAre("after"));
  // The 50 seconds before the switch do not count. The session begins when telemetry is turned on.
  EXPECT_EQ(batch["s"][0]["d"], 3);
}

TEST_F(Telemetry, QuitsWithoutWaitingForASilentServer) {
  Launch();
  QueueSession("unconfirmed");
  server.Hold(true);
  // With no time-out to end the request, a quit that waited for it would never return.
  phone.patience = 0ms;
  stats->OnQuit();
  stats.reset();
  EXPECT_THAT(Names(Queue()["s"]), ElementsAre("unconfirmed"));
}

TEST_F(Telemetry, ReadsWhatItCanOfAStoredQueue) {
  phone.online = false;
  Launch();
  const struct {
    std::string stored;
    std::size_t sessions;
  } cases[] = {
      {R"({"s":[{"u":"a","later":1}],"cur":{"g":[{}]}})", 2},
      {R"({"s":[{"u":"a"}],"cur":null})", 1},
      {R"({"s":[{"u":"a"}],"cur":)", 0},
      {R"({"s":[{"u":"a"},7]})", 0},
      {R"({"s":[{"d":2147483648}]})", 0},
      {R"({"s":[{"d":1e30}]})", 0},
      {R"({"s":[{"act":1e300}]})", 0},
      {R"({"s":[{"act":3.4028235e38}]})", 1},
      {std::string(20'000, '[') + std::string(20'000, ']'), 0},
  };
  // One bad value discards the whole stored queue, not just its own session. 2147483648 is one
  // more than an int holds, and 3.4028235e38 is about the largest float. An unknown field is
  // ignored, and a stored open session with a game in it becomes a closed one.
  for (const auto& [stored, sessions] : cases) {
    Store().SetText("statsQueue", stored);
    Store().Save();
    Launch();
    // Makes the game write back what it understood, so the count is not taken from the text stored
    // above.
    stats->OnPause(true);
    EXPECT_EQ(Queue()["s"].size(), sessions) << stored.substr(0, 60);
  }
}

TEST_F(Telemetry, TheUploadAtTheGamesLaunchNamesThePlayersLanguage) {
  Player player({.systemLanguage = "fr"});
  const auto own = std::make_shared<Phone>(server.Certificate());
  player.device = own;
  player.settings = server.Settings();
  // Leaves a session in the store, so that the relaunch has something to upload.
  player.NewSlot();
  player.GetEngine().SetPaused(player.GetGame(), true);

  L::fr = false;  // as in a new process
  player.Relaunch();
  // The upload is the very first request of the launch, so the language must have been set before
  // it.
  ASSERT_EQ(own->requests.at(0).url, server.Address() + Endpoint);
  EXPECT_EQ(Json::parse(Unseal(own->requests[0].body.value())).at("lang"), "fr");
}

}  // namespace
}  // namespace korvane
