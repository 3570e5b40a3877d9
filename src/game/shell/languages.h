#pragma once

#include <array>
#include <string_view>

namespace game {

/// The names of the language files. The stored language is an index into this list, so its order is fixed.
inline constexpr std::array<std::string_view, 14> kLanguages{
    "English",    "Chinese", "Dutch",   "French",  "German",    "Indonesian", "Japanese",
    "Portuguese", "Russian", "Serbian", "Spanish", "Ukrainian", "w_Korean",   "w_Turkish",
};

/// The baked files: the keys, and one file for each language with the same lines translated.
inline constexpr std::string_view kLocalizationFolder = "LocalizationFiles/";
inline constexpr std::string_view kLocalizationKeyFile = "Meta";
inline constexpr std::string_view kLocalizationExtension = ".txt";
/// Stands for a line break in all of them.
inline constexpr std::string_view kLineBreakMark = "<br>";

/// The translators' file of a language, in content/languages/.
inline constexpr std::string_view LanguageSourceName(std::string_view language) {
    return language.substr(language.starts_with("w_") ? 2 : 0);
}

}  // namespace game
