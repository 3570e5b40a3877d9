// The journey: the career fighter's story, told in chapters of ten bouts, each opened by its cinematic.

#include "engine/core/declare.h"
#include "engine/core/world.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/career/career_records.h"
#include "game/core/bout_keys.h"
#include "game/core/game_component.h"
#include "game/core/game_mode.h"
#include "game/fighter/fighter_templates.h"
#include "game/shell/load_level.h"

namespace game {

/// Shows the career fighter's chapter with its ten bouts, the next one marked, and opens the chapter's story.
class Journey : public GameComponent {
public:
    Handle<Image> background;
    Handle<Image> logo;
    Handle<Image> ring;
    Handle<Text> chapterTitle;
    /// The ten bouts, the first first. Those beyond the stage stay as the screen has them.
    List<Handle<Image>> slots;
    /// By chapter: texture names, titles and colours.
    List<std::string> chapterBackgrounds;
    List<std::string> chapterLogos;
    List<std::string> chapterRings;
    List<std::string> chapterTitles;
    List<Color> chapterSlotColors;
    /// Of the fifth and the tenth bout.
    List<Color> chapterFinalSlotColors;
    Handle<LoadLevel> LL;
    /// Shown while there is no career fighter.
    Handle<Object> noFighter;
    int currentStage = 0;
    int currentChapter = 0;

    void CheckChapter() {
        const std::string& fighter = kCareerFighter(Stores()).Get();
        currentStage = kJourneyStage(Stores(), fighter).Get();
        currentChapter = kJourneyChapter(Stores(), fighter).Get();
        if (!chapterBackgrounds.HasIndex(currentChapter)) return;
        background->SetPicture(chapterBackgrounds[currentChapter]);
        logo->SetPicture(chapterLogos[currentChapter]);
        ring->SetPicture(chapterRings[currentChapter]);
        chapterTitle->SetText(chapterTitles[currentChapter]);
        for (int i = 0; i < std::ssize(slots); ++i) {
            const bool last = i == 4 || i == 9;
            slots[i]->color = (last ? chapterFinalSlotColors : chapterSlotColors)[currentChapter];
            if (currentStage >= i) slots[i]->Owner().Show();
            if (const Handle<Pulse> pulse = slots[i]->Owner().Get<Pulse>()) pulse->SetEnabled(i == currentStage);
        }
    }

    void StartJourney() {
        const std::string& fighter = kCareerFighter(Stores()).Get();
        for (const auto& key : {kJourneyChapter, kJourneyStage, kJourneyWins, kJourneyDefeats})
            key(Stores(), fighter).Set(0);
        Cinematic(0);
    }

    void Cinematic(int ID) {
        kCinematicId(Stores()).Set(ID);
        LL->LoadLevelFunc("CinematicScene");
    }

    /// The story of the chapter on show, if the journey tells one of it.
    void ChapterStory() {
        if (chapterBackgrounds.HasIndex(currentChapter)) Cinematic(currentChapter);
    }

private:
    void OnStart() override {
        // The story casts the career fighter in this mode.
        SetGameMode(Stores(), GameMode::Journey);
        const std::string& fighter = kCareerFighter(Stores()).Get();
        const bool known = !fighter.empty() && FindFighterTemplate(Service<Resources>(), fighter);
        noFighter->SetActive(!known);
        if (!known) return;
        if (kJourneyChapter.File(Stores(), fighter).Exists())
            CheckChapter();
        else
            StartJourney();
    }
};

RC_COMPONENT(Journey) {
    RC_FIELDS(background, logo, ring, chapterTitle, slots, chapterBackgrounds, chapterLogos, chapterRings,
              chapterTitles, chapterSlotColors, chapterFinalSlotColors, LL, noFighter);
    RC_OPERATIONS(CheckChapter, StartJourney, Cinematic, ChapterStory);
}

}  // namespace game
