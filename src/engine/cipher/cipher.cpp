/*
 * Wraps OpenSSL's digest, random bytes, AES and Base64 in functions that take and return strings
 * of bytes. Encipher and Decipher share RunAes, which differs only by direction; the first puts
 * the initialisation vector before the ciphertext and the second cuts it off again. Unusable input
 * to Decipher or FromBase64 yields nothing, while a key of the wrong size throws.
 */
#include "engine/cipher/cipher.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t kBlockSize = 16;

// OpenSSL takes 0 for deciphering and 1 for enciphering, so the order matters.
enum Direction { kDecipher, kEncipher };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::optional<std::string> RunAes(Direction direction, std::string_view key, std::string_view vector,
                                  std::string_view input) {
    // OpenSSL gets only a pointer to the key and would read 32 bytes whatever its size.
    if (key.size() != kCipherKeySize) throw std::invalid_argument("a cipher key has 32 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds up to one block: 16 bytes of input become 32, and 20 become 32 as well.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(vector), direction) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail))
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(In(bytes), bytes.size(), Out(digest));
    return digest;
}

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("no secure random source");
    return bytes;
}

std::string Encipher(std::string_view key, std::string_view plain) {
    const std::string vector = SecureRandomBytes(kBlockSize);
    return vector + RunAes(kEncipher, key, vector, plain).value();
}

std::optional<std::string> Decipher(std::string_view key, std::string_view enciphered) {
    // The vector takes one block, and even an empty text enciphers to a full block of padding.
    if (enciphered.size() < 2 * kBlockSize) return std::nullopt;
    return RunAes(kDecipher, key, enciphered.substr(0, kBlockSize), enciphered.substr(kBlockSize));
}

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes begun take 4 characters, and OpenSSL adds a terminating zero: 5 bytes need 8 +
    // 1. The resize drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Everything from the first character outside the alphabet on, or nothing. A "=" in the middle
    // brings the characters after it along and is refused below.
    const std::string_view padding = text.substr(std::min(text.find_first_not_of(kAlphabet), text.size()));
    if (text.size() % 4 != 0 || !(padding.empty() || padding == "=" || padding == "==")) return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size())) < 0) return std::nullopt;
    // OpenSSL decodes padding as zero bytes and counts them: 8 characters ending in "==" give 6
    // bytes, of which 4 are kept.
    return bytes.substr(0, bytes.size() - padding.size());
}

std::string ToHex(std::string_view bytes) {
    // The bytes are read as unsigned, so that each gives two digits: 10 and 255 become "0aff".
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

}  // namespace engine
