#pragma once

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ranges>
#include <stdexcept>
#include <string>
#include <tuple>

/// Baked records as files. One description of a struct's layout serves both directions: a function `Members(T&)` in
/// its namespace that returns a `std::tie` of what is stored.
namespace engine::binary {

inline void Require(bool condition, std::string_view complaint) {
    if (!condition) throw std::runtime_error(std::string(complaint));
}

/// What begins each baked file: three letters for its kind, then a digit for the version of its layout. Any change to
/// the layout raises the version, so that files of another one are refused by name rather than misread.
struct Signature {
    std::array<char, 3> kind;
    char version;
};

template <class T>
concept Plain = std::is_trivially_copyable_v<T>;

struct Reader {
    std::ifstream file;
    std::uintmax_t left;

    void Bytes(void* data, std::size_t size) {
        Require(size <= left && file.read(static_cast<char*>(data), static_cast<std::streamsize>(size)), "cut short");
        left -= size;
    }
    void Length(auto& sequence) {
        std::uint32_t length = 0;
        Bytes(&length, sizeof length);
        Require(length <= left, "cut short");
        sequence.resize(length);
    }
};

struct Writer {
    std::ofstream file;

    void Bytes(const void* data, std::size_t size) {
        file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    void Length(const auto& sequence) {
        const auto length = static_cast<std::uint32_t>(sequence.size());
        Bytes(&length, sizeof length);
    }
};

template <class T>
void Transfer(auto& stream, T& value) {
    if constexpr (Plain<T>) {
        stream.Bytes(&value, sizeof value);
    } else if constexpr (std::ranges::contiguous_range<T>) {
        stream.Length(value);
        if constexpr (Plain<typename T::value_type>) {
            stream.Bytes(value.data(), value.size() * sizeof(typename T::value_type));
        } else {
            for (auto& element : value) Transfer(stream, element);
        }
    } else {
        std::apply([&](auto&... members) { (Transfer(stream, members), ...); }, Members(value));
    }
}

/// Throws, naming the file, when it cannot be read or `validate` throws.
template <class T>
T Read(const std::filesystem::path& file, Signature signature, void (*validate)(const T&)) try {
    Reader reader{std::ifstream(file, std::ios::binary), std::filesystem::file_size(file)};
    Signature found{};
    Transfer(reader, found);
    Require(found.kind == signature.kind, "not a file of this kind");
    if (found.version != signature.version)
        throw std::runtime_error(
            fmt::format("baked in version {} of its layout, where this game reads version {}: bake the assets again",
                        found.version, signature.version));
    T record;
    Transfer(reader, record);
    validate(record);
    return record;
} catch (const std::exception& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
}

/// Makes the folders on the way. Throws when it cannot write.
template <class T>
void Write(const std::filesystem::path& file, Signature signature, const T& record) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    Writer writer{std::ofstream(file, std::ios::binary)};
    Transfer(writer, signature);
    Transfer(writer, const_cast<T&>(record));  // The writer only reads it.
    Require(writer.file.flush().good(), "cannot write " + file.string());
}

}  // namespace engine::binary
