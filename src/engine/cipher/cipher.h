#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Bytes travel as std::string throughout.
namespace engine {

inline constexpr std::size_t kCipherKeySize = 32;

/// The 32-byte digest, which also serves as a cipher key.
std::string Sha256(std::string_view bytes);

/// From the system's secure source, never from a world's seeded one.
std::string SecureRandomBytes(std::size_t count);

/// AES-256 in CBC mode with PKCS#7 padding: a fresh 16-byte initialisation vector followed by the ciphertext.
/// Throws unless `key` has kCipherKeySize bytes.
std::string Encipher(std::string_view key, std::string_view plain);

/// Undoes Encipher; nothing if `enciphered` is too short or its padding is wrong. That catches most wrong keys and
/// most damage, but not all: the cipher does not authenticate.
std::optional<std::string> Decipher(std::string_view key, std::string_view enciphered);

/// The standard alphabet with "=" padding and no line breaks.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

std::string ToHex(std::string_view bytes);

}  // namespace engine
