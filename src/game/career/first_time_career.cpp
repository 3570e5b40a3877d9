/*
 * Shows the career screen's one-time panels when the screen starts. FirstTime guards each with a
 * stored flag that it reads and sets in one call, so asking uses the flag up. That is why the
 * other conditions are tested before it.
 */
#include "engine/core/declare.h"
#include "game/career/career_records.h"
#include "game/career/road_map_rules.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"

namespace game {
namespace {

constexpr PlainKey<bool> kWelcomed{"FirstTime_Career"};
constexpr PlainKey<bool> kAskedToRate{"FirstTime_RateIt{}"};
/// By stage and fighter.
constexpr PlainKey<bool> kCelebrated{"FirstTime_Career_{}{}"};

struct RatingPrompt {
    int stage;
    std::string_view keyEnding;
};
// Stages are matched exactly, so a career first seen at stage 6 gets no prompt for 5. The endings
// must differ, because each makes a flag of its own.
constexpr std::array<RatingPrompt, 7> kRatingPrompts{
    {{5, ""}, {15, "1"}, {25, "2"}, {40, "3"}, {50, "4"}, {101, "5"}, {125, "6"}}};

/// True only the first time that it is asked about `flag`.
bool FirstTime(const Slot<bool>& flag) {
    // The old value has to be read before the flag is set, or the answer would always be false.
    const bool first = !flag.Get();
    flag.Set(true);
    return first;
}

}  // namespace

/// What the career screen shows once only: the welcome, the rating prompts and the two championships.
class FirstTimeCareer : public GameComponent {
public:
    Handle<Object> WelcomeBorderGO;
    Handle<Object> RateBannerGO;
    Handle<Object> FirstTimeChampion_100_GO;
    Handle<Object> FirstTImeChampion_130_GO;
    Handle<FighterStand> celebratingFighterGO;
    /// Makes way for either championship.
    Actions celebrating;

private:
    void OnStart() override {
        if (FirstTime(kWelcomed(Stores()))) WelcomeBorderGO->Show();
        const CareerFile career(Stores());
        const int stage = career.ReadStage();
        for (const RatingPrompt& prompt : kRatingPrompts)
            if (stage == prompt.stage && FirstTime(kAskedToRate(Stores(), prompt.keyEnding))) RateBannerGO->Show();

        // Reaching the stage is not enough for a championship: the event's pack must be claimed as
        // well. The welcome and the rating prompts above do not wait for it.
        if (career.CompletedEvent().Get() != EventProgress::PackClaimed) return;
        if (stage == kFirstRingStage) Celebrate(career, *FirstTimeChampion_100_GO);
        if (stage == kCareerBouts) Celebrate(career, *FirstTImeChampion_130_GO);
    }

    void Celebrate(const CareerFile& career, Object& panel) {
        // An unknown fighter leaves before FirstTime, so its celebration is not used up unseen.
        if (!FindFighterTemplate(Service<Resources>(), career.Fighter())) return;
        // The flag is kept by stage and fighter, so another fighter who gets this far has a
        // celebration too.
        if (!FirstTime(kCelebrated(Stores(), career.ReadStage(), career.Fighter()))) return;
        celebrating();
        panel.Show();
        celebratingFighterGO->Show(LoadOwnFighter(GetWorld(), career.Fighter(), {.trousersName = "NoPants"}));
        celebratingFighterGO->ShowBelt();
    }
};

RC_COMPONENT(FirstTimeCareer) {
    RC_FIELDS(WelcomeBorderGO, RateBannerGO, FirstTimeChampion_100_GO, FirstTImeChampion_130_GO, celebratingFighterGO,
              celebrating);
}

}  // namespace game
