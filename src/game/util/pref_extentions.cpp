/*
 * Builds the store keys for vectors and collections, and walks over them to test or delete; the
 * typed reads and writes are templates in the header.
 */
#include "game/util/pref_extentions.h"

namespace game {

// Three components leave out the number: "pos" gives `pos_v_x` for 3 and `pos_v2_x` for 2.
// `components` must not exceed 4, the number of letters.
std::string PrefExtentions::AxisKey(const std::string& key, int components, int axis) {
    constexpr std::string_view kAxes = "xyzw";
    return fmt::format("{}_v{}_{}", key, components == 3 ? "" : std::to_string(components), kAxes[axis]);
}

std::string PrefExtentions::EntryKey(const std::string& key, const char* kind, std::size_t index) {
    return fmt::format("{}{}{}", key, kind, index);
}

// One missing component makes the whole vector count as absent.
bool PrefExtentions::HasVector(const std::string& key, int components) const {
    for (int axis = 0; axis < components; ++axis)
        if (!Has(AxisKey(key, components, axis))) return false;
    return true;
}

void PrefExtentions::DeleteVector(const std::string& key, int components) const {
    for (int axis = 0; axis < components; ++axis) Delete(AxisKey(key, components, axis));
}

void PrefExtentions::DeleteEntries(const std::string& key, const char* count,
                                   std::initializer_list<const char*> kinds) const {
    // The count is read as plain text, so an enciphered collection loses only its count.
    for (int i = Parse<int>(store.Get<std::string>(key + count)).value_or(0); i > 0; --i)
        for (const char* kind : kinds) Delete(EntryKey(key, kind, i - 1));
    Delete(key + count);
}

}  // namespace game
