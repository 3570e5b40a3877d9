#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace devtools {

/// Every English text that players can read, with a place where it stands. The content check fills it. A service.
struct ShownTexts {
    std::map<std::string, std::string> places;
};

/// Those that content/languages/LANGUAGE.yaml does not translate. Throws if there is no such language.
std::map<std::string, std::string> UntranslatedTexts(engine::World& world, std::string_view language);

/// A text as a key of a language file.
std::string AsYamlKey(std::string_view text);

}  // namespace devtools
