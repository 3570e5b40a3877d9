/*
 * Turns a whole save in memory into a SQLite file and back, and proves on reading that nothing in
 * it has changed. Writing encodes each value as a type letter and text, enciphers it if its store
 * is obscured, and ends with a seal row holding the cipher key and a digest of the full image.
 * Reading takes the same path backwards and recomputes the digest, so both directions must encode
 * alike. A file that fails a check reads as nothing, while one of a newer format throws. The seal
 * is written last, in the transaction that holds the rows.
 */
#include "engine/storage/save_database.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "engine/cipher/cipher.h"
#include "engine/database/database.h"

namespace engine {
namespace {

constexpr std::array kStores{StoreKind::Obscured, StoreKind::Plain, StoreKind::Saves};
/// A value's text begins with the letter at its variant's index.
constexpr std::string_view kTypeLetters = "ifs";

// The variant's index picks the letter: the int 10 becomes "i10", the float 2.5 "f2.5" and the
// text QuickFight "sQuickFight". Floats are written in the shortest form that parses back to the
// same value, which the digest needs, as it is taken again from decoded values.
std::string Encode(const StoredValue& value) {
    return std::visit([&](const auto& held) { return fmt::format("{}{}", kTypeLetters[value.index()], held); }, value);
}

template <class Number>
std::optional<StoredValue> DecodeNumber(std::string_view text) {
    Number number{};
    if (std::from_chars(text.begin(), text.end(), number).ec != std::errc()) return std::nullopt;
    return number;
}

std::optional<StoredValue> Decode(std::string_view text) {
    if (text.starts_with('i')) return DecodeNumber<int>(text.substr(1));
    if (text.starts_with('f')) return DecodeNumber<float>(text.substr(1));
    if (text.starts_with('s')) return std::string(text.substr(1));
    return std::nullopt;
}

// The type letter is enciphered with the value, and Base64 makes the result fit a text column.
std::string Conceal(const SaveImage& image, StoreKind store, const StoredValue& value) {
    return store == StoreKind::Obscured ? ToBase64(Encipher(image.cipherKey, Encode(value))) : Encode(value);
}

// Undoes the steps of Conceal in reverse order. A result of nothing makes ReadImage give up the
// whole save.
std::optional<StoredValue> Reveal(const SaveImage& image, StoreKind store, std::string_view text) {
    if (store != StoreKind::Obscured) return Decode(text);
    return Decode(Decipher(image.cipherKey, FromBase64(text).value_or("")).value_or(""));
}

// Covers the values before enciphering, in the map's sorted order, so the order in which rows were
// written to the file has no effect. The sizes of key and value stand before them because the two
// are joined without a gap: "ab" with "i1" and "abi" with "1" would otherwise give the same text.
std::string Digest(const SaveImage& image, int format) {
    std::string content = format > 1 ? fmt::format("format {} ", format) : "";
    content += image.cipherKey;
    for (const auto& [key, row] : image.rows) {
        const std::string value = Encode(row.value);
        fmt::format_to(std::back_inserter(content), "{} {} {} {} {}{}", StoreName(key.first), row.order,
                       key.second.size(), value.size(), key.second, value);
    }
    return ToHex(Sha256(content));
}

/// The tables of a save, as this game creates them.
std::vector<std::string> TableStatements() {
    std::vector<std::string> statements{
        "CREATE TABLE seal (id INTEGER PRIMARY KEY, cipher_key TEXT, digest TEXT, format INTEGER)"};
    for (const StoreKind store : kStores)
        statements.push_back(fmt::format(
            "CREATE TABLE {} (key TEXT PRIMARY KEY, position INTEGER, value TEXT) WITHOUT ROWID", StoreName(store)));
    return statements;
}

/// Whether the file's schema is the one that `TableStatements` makes, and nothing besides. A damaged one can still read
/// well, yet a write would go astray: a seal that has lost its key takes a second row beside the first.
bool HasOwnTables(Database& database) {
    std::vector<std::string> found;
    for (Statement rows = database.Query("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL"); rows.Step();)
        found.push_back(rows.Text(0));
    // Sorted on both sides, since only the set of statements matters and not the order in which
    // SQLite lists them.
    std::vector<std::string> expected = TableStatements();
    std::ranges::sort(found);
    std::ranges::sort(expected);
    return found == expected;
}

// A changed key that the image no longer holds was deleted, so its row goes; any other is inserted
// or overwritten whole. The store's name is put into the statement's text because SQL cannot bind
// a table name, while key and value are bound.
void WriteRow(Database& database, const SaveImage& image, const SaveRowKey& key) {
    const auto& [store, name] = key;
    const auto found = image.rows.find(key);
    if (found == image.rows.end()) {
        database.Query(fmt::format("DELETE FROM {} WHERE key = ?", StoreName(store)), name).Step();
        return;
    }
    const auto& [value, order] = found->second;
    database
        .Query(fmt::format("REPLACE INTO {} VALUES (?, ?, ?)", StoreName(store)), name, order,
               Conceal(image, store, value))
        .Step();
}

// Must come after the rows, inside an open transaction. The fixed id 1 makes each seal replace the
// one before it.
void SealAndCommit(Database& database, const SaveImage& image) {
    database
        .Query("REPLACE INTO seal VALUES (1, ?, ?, ?)", ToBase64(image.cipherKey), Digest(image, kSaveFormat),
               kSaveFormat)
        .Step();
    database.Run("COMMIT");
}

std::optional<SaveImage> ReadImage(Database& database) {
    Statement check = database.Query("PRAGMA quick_check(1)");
    if (!check.Step() || check.Text(0) != "ok") return std::nullopt;

    Statement stamp = database.Query("PRAGMA user_version");
    stamp.Step();
    // SQLite reports 0 for a file that was never stamped, which counts as format 1.
    const int format = std::max<int>(1, static_cast<int>(stamp.Integer(0)));
    Statement seal = database.Query(format == 1 ? "SELECT cipher_key, digest, 1 FROM seal"
                                                : "SELECT cipher_key, digest, format FROM seal");
    // Header and seal must agree before the format is believed: a header of 3 over a seal of 2 is
    // damage, and only 3 in both means a newer game. This comes before the stores are read, as a
    // newer format may lay them out differently.
    if (!seal.Step() || seal.Integer(2) != format) return std::nullopt;
    if (format > kSaveFormat)
        throw NewerSaveError(
            fmt::format("it was written by a newer game, in format {}; this one reads up to {}", format, kSaveFormat));
    SaveImage image{.cipherKey = FromBase64(seal.Text(0)).value_or(""), .format = format};
    if (image.cipherKey.size() != kCipherKeySize) return std::nullopt;

    for (const StoreKind store : kStores) {
        Statement rows = database.Query(fmt::format("SELECT key, position, value FROM {}", StoreName(store)));
        while (rows.Step()) {
            std::optional<StoredValue> value = Reveal(image, store, rows.Text(2));
            if (!value) return std::nullopt;
            image.rows[{store, rows.Text(0)}] = {std::move(*value), rows.Integer(1)};
        }
    }
    // Uses the format of the file, not kSaveFormat, because the digest was made under that one.
    if (Digest(image, format) != seal.Text(1)) return std::nullopt;
    return image;
}

}  // namespace

std::optional<SaveImage> ReadSave(const std::filesystem::path& file) {
    try {
        Database database(file, Database::IfMissing::Fail);
        return ReadImage(database);
    } catch (const DatabaseError& error) {
        // Only damage becomes an empty result. Other database errors, and NewerSaveError, which is
        // no DatabaseError, reach the caller.
        if (error.damaged) return std::nullopt;
        throw;
    }
}

bool TakesWrites(const std::filesystem::path& file) {
    Database database(file, Database::IfMissing::Fail);
    // The header is read, and its verdict known, with the first statement.
    database.Query("SELECT count(*) FROM seal").Step();
    if (database.ReadOnly()) return false;
    // An older format's tables are not this one's; such a save is written anew whole on its first write.
    Statement stamp = database.Query("PRAGMA user_version");
    return !stamp.Step() || stamp.Integer(0) < kSaveFormat || HasOwnTables(database);
}

void CreateSave(const std::filesystem::path& file, const SaveImage& image) {
    std::filesystem::remove(file);
    Database database(file, Database::IfMissing::Create);
    // With no journal SQLite cannot roll back, so a failure here may leave a broken file. That is
    // why the caller writes to a draft and renames it.
    database.Run(fmt::format("PRAGMA journal_mode = OFF; BEGIN; PRAGMA user_version = {}", kSaveFormat));
    for (const std::string& statement : TableStatements()) database.Run(statement);
    for (const auto& [key, row] : image.rows) WriteRow(database, image, key);
    SealAndCommit(database, image);
}

// The new digest covers all of `image`, so `changed` must name every row in which the file differs
// from it; a row left out would make the next ReadSave find damage.
void UpdateSave(const std::filesystem::path& file, const SaveImage& image, const std::set<SaveRowKey>& changed) {
    Database database(file, Database::IfMissing::Fail);
    database.Run("BEGIN IMMEDIATE");
    for (const SaveRowKey& key : changed) WriteRow(database, image, key);
    SealAndCommit(database, image);
}

std::filesystem::path JournalOf(const std::filesystem::path& file) {
    return file.string() + "-journal";
}

}  // namespace engine
