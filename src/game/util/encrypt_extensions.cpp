/*
 * Enciphers text into Base64 and back, under a key hashed from a caller's text or from the device
 * identifier. `Secrecy` is a switch in front of this: when it is off, text passes through
 * unchanged, so reading needs the same settings as writing.
 */
#include "game/util/encrypt_extensions.h"

#include "engine/cipher/cipher.h"
#include "engine/core/error.h"
#include "engine/platform/machine.h"

namespace game {

std::string Secrecy::Conceal(std::string_view text) const {
    return encrypted ? EncryptExtensions::Encrypt(text, customKey) : std::string(text);
}

std::string Secrecy::Reveal(std::string_view stored) const {
    return encrypted ? EncryptExtensions::Decrypt(stored, customKey) : std::string(stored);
}

namespace EncryptExtensions {
namespace {

std::string CipherKey(std::string_view customKey) {
    // Text enciphered without a custom key can be read back only where `DeviceId` gives the same
    // value.
    return customKey.empty() ? GetKey(engine::DeviceId()) : GetKey(customKey);
}

}  // namespace

std::string GetKey(std::string_view encryptionKey) {
    // SHA-256 gives a key of one length, whatever the length of the text.
    return engine::Sha256(encryptionKey);
}

std::string Encrypt(std::string_view input, std::string_view customKey) {
    return engine::ToBase64(engine::Encipher(CipherKey(customKey), input));
}

std::string Decrypt(std::string_view input, std::string_view customKey) {
    if (input.empty()) engine::Fail("Input cannot be null or empty");
    // Plain text that happens to be valid Base64, such as "abcd", gets past this check and is left
    // to `Decipher`.
    const std::optional<std::string> bytes = engine::FromBase64(input);
    if (!bytes) engine::Fail("You must encrypt the input first. Input is not a valid Base64 string.");
    const std::optional<std::string> plain = engine::Decipher(CipherKey(customKey), *bytes);
    if (!plain) engine::Fail("The input is damaged, or was enciphered with another key.");
    return *plain;
}

}  // namespace EncryptExtensions
}  // namespace game
