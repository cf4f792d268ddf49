/*
 * Sends batches of statistics to the server, one upload at a time. The caller asks IsReady, posts
 * a batch, and later calls TakeConfirmed, which frees the collector for the next one.
 */
#include "services/collector.h"

#include <fmt/format.h>

#include "engine/crypto.h"
#include "engine/device.h"
#include "engine/log.h"
#include "services/server_address.h"

namespace korvane {
namespace {

constexpr std::string_view Endpoint = "stats/collect.php";
constexpr std::chrono::seconds Timeout{10};
constexpr std::string_view StoredAnswer = "ok";

}  // namespace

bool Collector::IsReady() const {
  const bool configured = !settings.server.empty() && !settings.statsEncKey.empty() && !settings.statsMacKey.empty();
  return configured && !upload && device.IsOnline();
}

void Collector::Post(const Stats::Batch& batch, std::vector<std::string> closed) {
  HttpRequest request{
      .url = ServerAddress(settings.server, Endpoint), .timeout = Timeout, .contentType = "application/octet-stream"};
  try {
    request.body = Seal(batch.ToJson());
  } catch (const CryptoError&) {
    // If sealing fails, no upload starts and IsSending stays false.
    return;
  }
  // Taken now, because the request is moved away on the next line.
  const std::size_t length = request.body->size();
  upload = Upload{device.Fetch(std::move(request)), length, std::move(closed)};
}

void Collector::WaitForAnswer(std::chrono::milliseconds limit) const {
  if (upload) upload->call.WaitFor(limit);
}

std::vector<std::string> Collector::TakeConfirmed() {
  if (!upload || !upload->call.IsDone()) return {};
  Upload over = std::move(*upload);
  // Cleared before the answer is judged, so a failed upload does not block the next.
  upload.reset();
  const HttpAnswer answer = over.call.Take();
  LogWarning(fmt::format("Stats: upload of {} bytes -> {}", over.length, answer.status));
  // The sessions count as stored only if the call succeeded and the text is exactly "ok".
  if (!answer.succeeded || answer.text != StoredAnswer) return {};
  return std::move(over.closed);
}

std::string Collector::Seal(std::string_view json) const {
  // A fresh IV for each batch goes in front of the ciphertext, where the receiver can read it.
  const std::string iv = RandomBytes(AesBlockSize);
  const std::string encrypted = iv + EncryptAes256Cbc(FromBase64(settings.statsEncKey), iv, json);
  // The HMAC covers the IV as well as the ciphertext and comes last.
  return encrypted + HmacSha256(FromBase64(settings.statsMacKey), encrypted);
}

}  // namespace korvane
