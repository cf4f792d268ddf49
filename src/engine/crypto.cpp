/*
 * Wraps OpenSSL and the system's random source for strings that serve as byte buffers. Output
 * strings are made large enough first and filled in place; decoding and encryption then cut them
 * to the length really written. Require turns a failed call into a CryptoError, so no
 * half-finished result is returned.
 */
#include "engine/crypto.h"

#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <memory>
#include <span>

namespace korvane {
namespace {

constexpr std::size_t GuidSize = 16;

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
  return static_cast<int>(bytes.size());
}

void Require(bool holds, const char* failure) {
  if (!holds) throw CryptoError(failure);
}

}  // namespace

// Not OpenSSL's generator: every launch needs a GUID, and starting OpenSSL takes milliseconds.
std::string RandomBytes(std::size_t count) {
  std::string bytes(count, 0);
  // getentropy refuses more than 256 bytes at once, which ends in the exception and not in a
  // shorter string.
  Require(getentropy(bytes.data(), count) == 0, "no random bytes");
  return bytes;
}

std::string NewGuid() {
  std::string random = RandomBytes(GuidSize);
  const std::span bytes(Out(random), GuidSize);
  // Keeps the low four bits and sets the high ones to 4: 0xAB becomes 0x4B, so the 13th digit is
  // 4.
  bytes[6] = (bytes[6] & 0x0F) | 0x40;  // the version
  bytes[8] = (bytes[8] & 0x3F) | 0x80;  // the variant
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string FromBase64(std::string_view text) {
  // Four characters decode to three bytes, so the text's own length is always room enough.
  std::string bytes(text.size(), 0);
  const int decoded = EVP_DecodeBlock(Out(bytes), In(text), Length(text));
  // OpenSSL decodes the padding too, as zeros.
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // Malformed text gives -1, which fails here as well. "YQ==" decodes to 3 bytes, and taking off 2
  // for the padding leaves the single byte "a".
  Require(decoded >= padding, "not base64");
  bytes.resize(decoded - padding);
  return bytes;
}

std::string EncryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view plain) {
  // OpenSSL takes bare pointers and reads 32 and 16 bytes from them, so shorter strings would be
  // read past their ends.
  Require(key.size() == AesKeySize && iv.size() == AesBlockSize, "wrong length of key or vector");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one more block is enough. 20 plain bytes give a body of 16 and
  // a tail of 16, 32 in all.
  std::string cipher(plain.size() + AesBlockSize, 0);
  int body = 0;
  int tail = 0;
  Require(context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv)) &&
              EVP_EncryptUpdate(context.get(), Out(cipher), &body, In(plain), Length(plain)) &&
              EVP_EncryptFinal_ex(context.get(), Out(cipher) + body, &tail),
          "encryption failed");
  cipher.resize(body + tail);
  return cipher;
}

std::string HmacSha256(std::string_view key, std::string_view message) {
  std::string mac(SHA256_DIGEST_LENGTH, 0);
  // The length is not asked for, because SHA-256 always gives 32 bytes.
  Require(HMAC(EVP_sha256(), key.data(), Length(key), In(message), message.size(), Out(mac), nullptr), "HMAC failed");
  return mac;
}

}  // namespace korvane
