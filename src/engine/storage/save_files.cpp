/*
 * Adds files of tags on top of a flat key store, where a file is no more than the set of keys that
 * begin with its name and the tag separator. Asking for, listing or deleting a file is therefore a
 * search by that prefix, and SaveFile passes its work on to the SaveFiles it points to.
 */
#include <algorithm>
#include <span>

#include "engine/storage/storage.h"

namespace engine {
namespace {

bool NamesTag(std::string_view address) {
    return address.find(kTagSeparator) != std::string_view::npos;
}

// Ending with the separator keeps "run" from also matching the keys of "run2".
std::string TagPrefix(std::string_view file) {
    return std::string(file).append(kTagSeparator);
}

}  // namespace

// Lowers ASCII letters in the file's part alone: "Run.TXT?tag=Best" becomes "run.txt?tag=Best", so
// tags stay case-sensitive. Without a separator the whole address is a file name.
std::string SaveFiles::Canonical(std::string_view address) const {
    std::string canonical(address);
    const std::size_t fileLength = std::min(address.find(kTagSeparator), address.size());
    for (char& letter : std::span(canonical).first(fileLength))
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    return canonical;
}

bool SaveFiles::Has(std::string_view addressOrFile) const {
    return Store::Has(addressOrFile) || (!NamesTag(addressOrFile) && HasKeyWithPrefix(TagPrefix(addressOrFile)));
}

void SaveFiles::Delete(std::string_view addressOrFile) {
    Store::Delete(addressOrFile);
    if (NamesTag(addressOrFile)) return;
    for (const std::string& address : Keys(TagPrefix(addressOrFile))) Store::Delete(address);
}

SaveFile SaveFiles::File(std::string_view name) {
    return {*this, name};
}

std::string SaveFile::Address(std::string_view tag) const {
    return TagPrefix(name).append(tag);
}

std::vector<std::string> SaveFile::Tags() const {
    const std::string prefix = TagPrefix(name);
    std::vector<std::string> tags = saves->Keys(prefix);
    for (std::string& tag : tags) tag.erase(0, prefix.size());
    return tags;
}

void SaveFile::CopyTo(std::string_view other) const {
    // Read first: `other` may be this very file in another letter case.
    std::vector<std::pair<std::string, StoredValue>> values;
    for (const std::string& tag : Tags()) values.emplace_back(tag, *FindValue(tag));

    const SaveFile copy(*saves, other);
    copy.DeleteFile();
    for (auto& [tag, value] : values) copy.SetValue(tag, std::move(value));
}

}  // namespace engine
