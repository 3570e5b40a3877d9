#pragma once

#include <string>
#include <string_view>

namespace game {

/// Whether, and under which key text, the preference and JSON helpers encipher what they store.
struct Secrecy {
    std::string Conceal(std::string_view text) const;
    std::string Reveal(std::string_view stored) const;

    bool encrypted = false;
    std::string customKey;
};

/// Texts enciphered into Base64. An empty `customKey` stands for this device's identifier.
namespace EncryptExtensions {

std::string GetKey(std::string_view encryptionKey);
std::string Encrypt(std::string_view input, std::string_view customKey = {});
/// A step error when the input is empty, not Base64, or enciphered under another key.
std::string Decrypt(std::string_view input, std::string_view customKey = {});

}  // namespace EncryptExtensions
}  // namespace game
