/*
 * Connects the language screen to the Localization service: waking reads the files and marks the
 * language in force, and a tap selects another, stores its index and moves the mark.
 */
#include "game/shell/language_system.h"

#include "engine/core/declare.h"
#include "engine/ui/text.h"
#include "game/shell/localization.h"
#include "game/shell/shell_records.h"

namespace game {

void LanguageSystem::OnWake() {
    Service<Localization>().ReadLocalizationFiles();
    Service<Localization>().RestoreLanguage();
    // The screen opens with the language in force marked, not only after a tap.
    SetHighlight(Service<Localization>().SelectedLanguage());
}

void LanguageSystem::SetHighlight(int slot) {
    constexpr Color kChosen = Color::Bytes(158, 254, 2);
    // Repaints every caption, so the one marked before falls back to the default colour. An index
    // that no button has leaves none marked.
    for (const Handle<LanguageOption>& option : Owner().GetAllInChildren<LanguageOption>())
        option->Owner().GetInChildren<Text>()->color = option->languageID == slot ? kChosen : Color{};
}

void LanguageOption::SetLanguage() {
    // The index is both applied and stored, and LS must be set for the mark to move.
    Service<Localization>().SelectLanguage(languageID);
    kSelectedLanguage(Stores()).Set(languageID);
    LS->SetHighlight(languageID);
}

Routine LanguageSwitcher::ChangeLanguage(float waitTime) {
    co_await Seconds(waitTime);
    Service<Localization>().RestoreLanguage();
}

RC_COMPONENT(LanguageSystem) {
    RC_OPERATIONS(SetHighlight);
}

RC_COMPONENT(LanguageOption) {
    RC_FIELDS(languageID, LS);
    RC_OPERATIONS(SetLanguage);
}

RC_COMPONENT(LanguageSwitcher) {
    RC_OPERATIONS(ChangeLanguage);
}

}  // namespace game
