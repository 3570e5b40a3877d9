#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/storage/store.h"

// The save's file format: one SQLite table for each store, and a digest over all of them that shows any damage.
namespace engine {

/// The layout and meaning of the save's file. Raise it with any change to them, and teach ReadSave to bring the older
/// formats up to it. The file's header holds it as the database's user version and the seal holds it again, which tells
/// a file of a newer game from a header that is merely damaged. Format 1 had no stamp.
inline constexpr int kSaveFormat = 2;

/// The file was written by a newer game, which may keep things that this one would lose.
class NewerSaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using SaveRowKey = std::pair<StoreKind, std::string>;

struct SaveRow {
    StoredValue value;
    std::int64_t order;
};

/// All that a save holds.
struct SaveImage {
    std::string cipherKey;  ///< Made per profile; obscured values are enciphered under it.
    std::map<SaveRowKey, SaveRow> rows;
    int format = kSaveFormat;  ///< That of the file that it was read from.
};

/// Nothing if the file is damaged. Throws NewerSaveError for a file of a newer format, and DatabaseError if it cannot
/// be read at all.
std::optional<SaveImage> ReadSave(const std::filesystem::path& file);

/// Whether the file takes writes as this game makes them. A header can forbid them, or a damaged schema lead them
/// astray, while the rest of the file reads well.
bool TakesWrites(const std::filesystem::path& file);

/// Writes a new file, replacing any at that place. The caller renames it once it is whole.
void CreateSave(const std::filesystem::path& file, const SaveImage& image);

/// Brings the rows `changed` of an existing file of this format in line with `image`, all or none.
void UpdateSave(const std::filesystem::path& file, const SaveImage& image, const std::set<SaveRowKey>& changed);

/// Where SQLite keeps what it needs to undo an interrupted update of `file`.
std::filesystem::path JournalOf(const std::filesystem::path& file);

}  // namespace engine
