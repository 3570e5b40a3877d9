#pragma once

#include "game/core/game_component.h"

namespace engine {
class Text;
}

namespace game {

/// Plays one of the coach's talks, from content/texts/subtitles.yaml, line by line.
class SubtitleManager : public GameComponent {
public:
    Handle<Text> subtitleText;
    Handle<Object> subtitleGO;
    /// The topic. One that does not exist shows nothing.
    std::string subtitleType;

    /// From the first line, also while the talk is under way.
    void StartSubtitles();
    Routine DisplaySubtitles();
    /// Shows `text` as it stands.
    Routine DisplaySubtitle(std::string text, float duration);

private:
    void OnStart() override { StartSubtitles(); }

    RoutineHandle currentCoroutine;
};

}  // namespace game
