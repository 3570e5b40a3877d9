/*
 * Takes snapshots of a storage's values and of a file's bytes.
 */
#include "support/stored_values.h"

#include <fstream>
#include <sstream>

namespace testing_support {

StoredValues ValuesOf(engine::Storage& storage) {
    using engine::StoreKind;
    StoredValues values;
    for (const StoreKind kind : {StoreKind::Obscured, StoreKind::Plain, StoreKind::Saves})
        for (const std::string& key : storage.Of(kind).Keys()) values[{kind, key}] = *storage.Of(kind).FindValue(key);
    // Erasing an absent key does nothing, so a storage without that count needs no special case.
    values.erase({StoreKind::Plain, std::string(engine::kBackupsRestoredKey)});
    return values;
}

std::string BytesOf(const std::filesystem::path& file) {
    // A file that cannot be opened inserts no characters, which leaves the text empty.
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

}  // namespace testing_support
