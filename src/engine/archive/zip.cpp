/*
 * Reads and writes zip archives held whole in memory. ReadZip searches backwards for the end
 * record, follows it to the central directory, and from each directory entry goes to the member's
 * local header and data. The first thing that does not fit makes it return nothing, rather than
 * the members read so far. WriteZip makes one pass, building the members and the directory side by
 * side and joining them at the end.
 */
#include "engine/archive/zip.h"

#include <zlib.h>

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::size_t kLocalHeaderBytes = 30;
constexpr std::size_t kCentralHeaderBytes = 46;
constexpr std::size_t kEndBytes = 22;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;

/// Little-endian numbers at an offset, or nothing past the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes(bytes) {}

    // Compares by subtraction, because `at + count` could wrap around for large values. The reads
    // below do not check their offset, so a caller must have made sure of the range first.
    bool Has(std::size_t at, std::size_t count) const { return at <= bytes.size() && count <= bytes.size() - at; }
    std::uint32_t U32(std::size_t at) const { return U16(at) | (std::uint32_t{U16(at + 2)} << 16); }
    std::uint16_t U16(std::size_t at) const { return static_cast<std::uint16_t>(Byte(at) | (Byte(at + 1) << 8)); }
    std::string_view Span(std::size_t at, std::size_t count) const { return bytes.substr(at, count); }

private:
    // Without the cast, a byte above 0x7f could be negative and would spill ones into the higher
    // bits when combined.
    std::uint32_t Byte(std::size_t at) const { return static_cast<unsigned char>(bytes[at]); }

    std::string_view bytes;
};

std::uint32_t Crc(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

std::optional<std::string> Inflate(std::string_view packed, std::size_t size) {
    std::string out(size, '\0');
    z_stream stream{};
    // Negative window bits tell zlib to expect a bare deflate stream, which is what a zip holds,
    // without zlib's header and checksum.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    // The buffer has exactly the declared size. A stream with more to give does not reach its end,
    // and one with less fails the comparison.
    const bool whole = result == Z_STREAM_END && stream.total_out == size;
    inflateEnd(&stream);
    return whole ? std::optional(std::move(out)) : std::nullopt;
}

void Put16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xff));
    out.push_back(static_cast<char>((value >> 8) & 0xff));
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

}  // namespace

std::optional<std::vector<ZipEntry>> ReadZip(std::string_view archive, std::size_t mostBytes) {
    const Reader in(archive);
    if (archive.size() < kEndBytes) return std::nullopt;
    // The directory's end is the last record, followed by a comment of at most 64 KiB.
    std::size_t end = archive.size() - kEndBytes;
    // Stops at 0 for an archive shorter than the longest comment, where the subtraction would wrap
    // around.
    const std::size_t lowest = end > 0xffff ? end - 0xffff : 0;
    while (in.U32(end) != kEndOfDirectory) {
        if (end == lowest) return std::nullopt;
        --end;
    }
    const std::size_t count = in.U16(end + 10);
    std::size_t at = in.U32(end + 16);
    std::size_t total = 0;
    std::vector<ZipEntry> entries;
    for (std::size_t i = 0; i < count; ++i) {
        if (!in.Has(at, kCentralHeaderBytes) || in.U32(at) != kCentralHeader) return std::nullopt;
        const std::uint16_t method = in.U16(at + 10);
        const std::uint32_t crc = in.U32(at + 16);
        const std::size_t packedSize = in.U32(at + 20);
        const std::size_t size = in.U32(at + 24);
        const std::size_t nameBytes = in.U16(at + 28);
        // The name, an extra field and a comment of varying lengths follow the fixed part; all
        // three must be passed to reach the next entry.
        const std::size_t skipped = nameBytes + in.U16(at + 30) + in.U16(at + 32);
        const std::size_t local = in.U32(at + 42);
        if (!in.Has(at + kCentralHeaderBytes, skipped)) return std::nullopt;
        ZipEntry entry{.name = std::string(in.Span(at + kCentralHeaderBytes, nameBytes))};
        at += kCentralHeaderBytes + skipped;

        total += size;
        // Judged by the declared size before anything is unpacked, so an archive that claims too
        // much costs no memory. Inflate then holds each member to that size.
        if (total > mostBytes || (method != kStored && method != kDeflated)) return std::nullopt;
        if (!in.Has(local, kLocalHeaderBytes) || in.U32(local) != kLocalHeader) return std::nullopt;
        // The local header has its own lengths for name and extra field, which may differ from the
        // directory's. With a header at 0, a name of 5 bytes and no extra field, the data starts
        // at 35.
        const std::size_t data = local + kLocalHeaderBytes + in.U16(local + 26) + in.U16(local + 28);
        if (!in.Has(data, packedSize)) return std::nullopt;
        const std::string_view packed = in.Span(data, packedSize);
        if (method == kStored) {
            if (packedSize != size) return std::nullopt;
            entry.bytes = packed;
        } else {
            std::optional<std::string> unpacked = Inflate(packed, size);
            if (!unpacked) return std::nullopt;
            entry.bytes = std::move(*unpacked);
        }
        // The checksum is that of the unpacked bytes, so it covers both methods.
        if (Crc(entry.bytes) != crc) return std::nullopt;
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::string WriteZip(const std::vector<ZipEntry>& entries) {
    std::string out;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        const std::uint32_t crc = Crc(entry.bytes);
        const auto size = static_cast<std::uint32_t>(entry.bytes.size());
        // Taken before the header is appended, since the directory must point at the header and
        // not at the data.
        const auto offset = static_cast<std::uint32_t>(out.size());
        Put32(out, kLocalHeader);
        // Version 2.0, no flags, stored, at midnight of the first of January 1980.
        for (const std::uint32_t half : {20u, 0u, 0u, 0u, 33u}) Put16(out, half);
        Put32(out, crc);
        Put32(out, size);
        // Packed and unpacked size are the same for a stored member, here and in the directory.
        Put32(out, size);
        Put16(out, static_cast<std::uint32_t>(entry.name.size()));
        Put16(out, 0);
        out += entry.name;
        out += entry.bytes;

        Put32(directory, kCentralHeader);
        // The date 33 is 1 << 5 | 1: the month above the lowest five bits, the day within them,
        // and a year of 0 counted from 1980.
        for (const std::uint32_t half : {20u, 20u, 0u, 0u, 0u, 33u}) Put16(directory, half);
        Put32(directory, crc);
        Put32(directory, size);
        Put32(directory, size);
        Put16(directory, static_cast<std::uint32_t>(entry.name.size()));
        for (const std::uint32_t half : {0u, 0u, 0u, 0u}) Put16(directory, half);
        Put32(directory, 0);
        Put32(directory, offset);
        directory += entry.name;
    }
    const auto start = static_cast<std::uint32_t>(out.size());
    out += directory;
    Put32(out, kEndOfDirectory);
    for (const std::uint32_t half : {0u, 0u}) Put16(out, half);
    // Once for this disk and once for the whole archive, which are the same in an archive of one
    // part.
    Put16(out, static_cast<std::uint32_t>(entries.size()));
    Put16(out, static_cast<std::uint32_t>(entries.size()));
    Put32(out, static_cast<std::uint32_t>(directory.size()));
    Put32(out, start);
    // With no comment, the end record is the last 22 bytes, where ReadZip looks first.
    Put16(out, 0);
    return out;
}

}  // namespace engine
