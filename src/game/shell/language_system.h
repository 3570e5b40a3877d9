#pragma once

#include "game/core/game_component.h"

namespace game {

/// Loads the translations and restores the player's language when it wakes.
class LanguageSystem : public GameComponent {
public:
    /// Colours the caption of that language's button, among the buttons below this object.
    void SetHighlight(int slot);

private:
    void OnWake() override;
};

/// One button of the language screen.
class LanguageOption : public GameComponent {
public:
    int languageID = 0;
    Handle<LanguageSystem> LS;

    void SetLanguage();
};

/// Restores the player's language a moment after it wakes, without loading the translations.
class LanguageSwitcher : public GameComponent {
public:
    Routine ChangeLanguage(float waitTime);

private:
    void OnWake() override { Run(ChangeLanguage(1.0f)); }
};

}  // namespace game
