#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"

namespace engine {

class World;

/// What a feature's own rule about content sees. The world's scenes are built one at a time and never wake.
struct ContentCheck {
    World& world;
    /// Faults found so far. Add one as "file:line: what" where a `Node` gives the place; throwing adds one too.
    List<std::string> problems;
    /// Lines to print that do not fail the check.
    List<std::string> notes;
};

enum class CheckMoment {
    /// Once for each scene, while it is the world's scene.
    EachScene,
    /// Once, after every template and scene has been loaded.
    End,
};

bool RegisterContentRule(CheckMoment moment, void (*rule)(ContentCheck&));

/// Loads every template and scene and applies the registered rules. The notes list components that no content uses.
ContentCheck CheckContent(World& world);

}  // namespace engine

/// Defines a rule of the content check, with `check` in scope: `RC_CONTENT_RULE(EveryStyleHasACombo, End) { ... }`.
#define RC_CONTENT_RULE(name, moment)                                       \
    static void name(::engine::ContentCheck& check);                        \
    [[maybe_unused]] static const bool kRule##name =                        \
        ::engine::RegisterContentRule(::engine::CheckMoment::moment, name); \
    static void name(::engine::ContentCheck& check)
