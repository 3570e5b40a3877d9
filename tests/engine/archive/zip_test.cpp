/*
 * Checks the ZIP reader against the project's own writer, against deflated members built here with
 * zlib, and against damaged input. The writer stores members unpacked, so the deflated archives
 * are made by rewriting the headers of a stored one. ReadZip takes a bound on the unpacked bytes
 * and answers with entries or nothing; the fuzz runs feed it mutated archives and hold whatever it
 * accepts to that bound.
 */
#include "engine/archive/zip.h"

#include <gmock/gmock.h>
#include <zlib.h>

#include "support/mutator.h"

namespace engine {
namespace {

/// An archive of one member packed the way most tools pack: deflated.
std::string DeflatedArchive(const std::string& name, const std::string& bytes) {
    // Room for the worst case, so that a single deflate call with Z_FINISH can complete the
    // stream.
    std::string packed(compressBound(static_cast<uLong>(bytes.size())) + 64, '\0');
    z_stream stream{};
    // Negative window bits give a raw deflate stream without zlib's header and checksum, which is
    // the form a ZIP member holds.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    // The stored form, with the method and the packed size changed in both headers.
    std::string archive = WriteZip({{name, bytes}});
    const std::size_t central = archive.find("PK\x01\x02");
    // Sets the method to 8, deflate, and writes the packed size as four bytes, lowest first. The
    // checksum and the unpacked size stay as written, since they describe the unpacked bytes.
    const auto patch = [&](std::size_t header, std::size_t methodAt, std::size_t packedAt) {
        archive[header + methodAt] = 8;
        for (int i = 0; i < 4; ++i)
            archive[header + packedAt + i] = static_cast<char>((packed.size() >> (8 * i)) & 0xff);
    };
    // The same two fields lie two bytes further on in the central header than in the local one.
    patch(central, 10, 20);
    patch(0, 8, 18);
    // Keeps the 30 fixed bytes of the local header and the name, and puts the packed bytes where
    // the stored ones were.
    std::string local = archive.substr(0, 30 + name.size()) + packed;
    std::string directory = archive.substr(central);
    const std::size_t end = directory.find("PK\x05\x06");
    const auto offset = static_cast<std::uint32_t>(local.size());
    // The end record gives the directory's offset at byte 16, and the directory has moved because
    // the packed data has another length.
    for (int i = 0; i < 4; ++i) directory[end + 16 + i] = static_cast<char>((offset >> (8 * i)) & 0xff);
    return local + directory;
}

TEST(Zip, ReadsWhatItWroteAndWhatOthersDeflated) {
    std::vector<ZipEntry> entries(2);
    entries[0].name = "Sequences/";
    entries[1].name = "Sequences/Seq0.png";
    entries[1].bytes.assign(3000, 'x');
    // A different last byte shows up a member that is cut short or filled by repetition.
    entries[1].bytes.back() = '!';
    const std::optional<std::vector<ZipEntry>> read = ReadZip(WriteZip(entries), 1 << 20);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_TRUE((*read)[0].IsFolder());
    EXPECT_EQ((*read)[1].bytes, entries[1].bytes);

    const std::string text(5000, 'a');
    const auto deflated = ReadZip(DeflatedArchive("a.txt", text), 1 << 20);
    ASSERT_TRUE(deflated);
    EXPECT_EQ(deflated->at(0).bytes, text);
}

TEST(Zip, RefusesADamagedArchiveOrOneThatUnpacksTooLarge) {
    const std::string archive = WriteZip({{"a.txt", "hello"}, {"b.txt", "world"}});
    // Each member of 5 bytes fits into 9, but the two together make 10, so the bound must hold for
    // the sum.
    EXPECT_FALSE(ReadZip(archive, 9));
    EXPECT_FALSE(ReadZip(archive.substr(0, archive.size() - 30), 1 << 20));
    EXPECT_FALSE(ReadZip("not an archive at all", 1 << 20));
    std::string flipped = archive;
    // The length stays the same, so the damage shows in the checksum alone.
    flipped[flipped.find("hello")] = 'j';
    EXPECT_FALSE(ReadZip(flipped, 1 << 20));
    // A deflated member that claims more than it holds, as an archive bomb would.
    std::string bomb = DeflatedArchive("a.txt", std::string(100, 'a'));
    const std::size_t central = bomb.find("PK\x01\x02");
    // Changes the third byte of the unpacked size in the central header: 100 becomes 0x7f0064,
    // about 8.3 million, far above the bound of 1 << 20.
    bomb[central + 24 + 2] = 0x7f;
    EXPECT_FALSE(ReadZip(bomb, 1 << 20));
}

/// Damaged archives, as a download may arrive: reading never goes out of bounds (the sanitize preset tells), and what
/// it answers stays within the bound it was given.
void ReadDamagedArchives(std::uint64_t seed, int rounds) {
    constexpr std::size_t kMostBytes = 1 << 16;
    std::string text(5000, 'a');
    text.back() = 'b';
    // One stored archive with a folder and one deflated archive take turns, so both ways of
    // reading meet damage.
    const std::string seeds[] = {WriteZip({{"Sequences/", ""}, {"Sequences/Seq0.png", std::string(700, 'x')}}),
                                 DeflatedArchive("a.txt", text)};
    Mutator mutator(seed);
    for (int round = 0; round < rounds; ++round) {
        const std::string archive = mutator.Mutate(seeds[round % std::size(seeds)]);
        // Refusing a damaged archive is a correct answer; the bound is checked when one is
        // accepted.
        if (const std::optional<std::vector<ZipEntry>> entries = ReadZip(archive, kMostBytes)) {
            std::size_t total = 0;
            for (const ZipEntry& entry : *entries) total += entry.bytes.size();
            ASSERT_LE(total, kMostBytes) << round;
        }
    }
}

TEST(ZipFuzz, AShortRunOfDamagedArchivesReadsWithinBounds) {
    ReadDamagedArchives(1, 2000);
}

class LongZipFuzz : public testing::TestWithParam<int> {};
// The parameters 0 to 3 become the seeds 100 to 103, apart from the short run's seed 1.
INSTANTIATE_TEST_SUITE_P(, LongZipFuzz, testing::Range(0, 4));

// The prefix keeps these 200,000 rounds out of an ordinary run; GoogleTest runs them when told to
// include disabled tests.
TEST_P(LongZipFuzz, DISABLED_DamagedArchivesReadWithinBounds) {
    ReadDamagedArchives(100 + GetParam(), 50000);
}

}  // namespace
}  // namespace engine
