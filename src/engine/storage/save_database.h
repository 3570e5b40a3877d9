#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/storage/store.h"

// The save's file format: one SQLite table for each store, and a digest over all of them that shows any damage.
namespace engine {

using SaveRowKey = std::pair<StoreKind, std::string>;

struct SaveRow {
    StoredValue value;
    std::int64_t order;
};

/// All that a save holds.
struct SaveImage {
    std::string cipherKey;  ///< Made per profile; obscured values are enciphered under it.
    std::map<SaveRowKey, SaveRow> rows;
};

/// Nothing if the file is damaged. Throws DatabaseError if it cannot be read at all.
std::optional<SaveImage> ReadSave(const std::filesystem::path& file);

/// Whether the file takes writes. A header can forbid them while the rest of the file reads well.
bool TakesWrites(const std::filesystem::path& file);

/// Writes a new file, replacing any at that place. The caller renames it once it is whole.
void CreateSave(const std::filesystem::path& file, const SaveImage& image);

/// Brings the rows `changed` of an existing file in line with `image`, all or none.
void UpdateSave(const std::filesystem::path& file, const SaveImage& image, const std::set<SaveRowKey>& changed);

/// Where SQLite keeps what it needs to undo an interrupted update of `file`.
std::filesystem::path JournalOf(const std::filesystem::path& file);

}  // namespace engine
