#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// Ciphers, signatures and chance, over strings of bytes. Whatever fails throws CryptoError.
namespace korvane {

class CryptoError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

inline constexpr std::size_t AesBlockSize = 16;
inline constexpr std::size_t AesKeySize = 32;

// At most 256, from the system's own source.
std::string RandomBytes(std::size_t count);
// A random (version 4) GUID as 32 lower-case hexadecimal digits.
std::string NewGuid();

std::string FromBase64(std::string_view text);
// Padded as in PKCS#7.
std::string EncryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view plain);
std::string HmacSha256(std::string_view key, std::string_view message);

}  // namespace korvane
