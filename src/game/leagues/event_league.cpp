#include <algorithm>

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/repeater.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/core/game_component.h"
#include "game/core/game_mode.h"
#include "game/economy/shop.h"
#include "game/fighter/fighter_card.h"
#include "game/fighter/fighter_file.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/fighter_templates.h"
#include "game/leagues/league_records.h"
#include "game/leagues/league_rules.h"
#include "game/moves/moves.h"
#include "game/shell/load_level.h"

namespace game {
namespace {

constexpr std::string_view kEventLeague = "League_Event";
constexpr std::string_view kKeptOutOfEvents = "Oriska";

/// The hired fighter's run file under a rule set: "PARAGON" or "BRAWLING".
engine::SaveFile SeasonFile(engine::Storage& stores, std::string_view fighter, std::string_view rules) {
    return stores.Saves().File(fmt::format("{}_{}_{}.txt", fighter, kEventLeague, rules));
}

bool IsRuleSetName(std::string_view rules) {
    return ParseRuleSet(rules).has_value();
}

}  // namespace

/// The choice of rules for an event league, on the way to hiring.
class EventLeagueSystem : public GameComponent {
public:
    void SetLeagueMode(std::string gameMode) {
        SetGameMode(Stores(), GameMode::League_Event);
        kLeagueMode(Stores()).Set(gameMode);
    }
};

/// Women or men, as each hiring screen offers them.
enum class LeagueType { Female, Male };

/// The hiring screen of the event league: a roster to browse, each fighter's price and special moves, and the hire,
/// which pays and starts the fighter's season. A fighter whose season under the chosen rules is running is taken
/// straight back to it.
class EventLeagueSelection : public GameComponent {
public:
    LeagueType leagueType = LeagueType::Female;
    Handle<Text> hiringPriceText;
    Handle<FighterCard> card;
    Handle<FighterStand> player;
    /// A copy of its pattern for each special move of the fighter on show.
    Handle<Repeater> specialMoveGrid;
    /// Says so when the fighter on show has none of those moves.
    Handle<Object> noSpecials;
    /// Swallows taps while the hire pays and the season loads.
    Handle<Object> loadingPanel;
    Handle<LoadLevel> loader;
    Actions hired;
    Actions notEnoughGold;

    std::string selectedFighter;
    int hiringPrice = 0;

    /// Hands the roster to the browser and resumes a running season under the rules chosen.
    void AddToSelection() {
        shown = eventFighters.empty() ? 0 : std::ssize(eventFighters) - 1;
        Show();
        CheckIfExistingEvent(kLeagueMode(Stores()).Get());
    }

    void CheckIfExistingEvent(std::string eventType) {
        if (!IsRuleSetName(eventType)) return;
        bool found = false;
        for (const FighterStats* fighter : eventFighters) {
            if (!SeasonFile(Stores(), fighter->Name, eventType).Exists()) continue;
            selectedFighter = fighter->Name;
            kHiredFighter(Stores()).Set(fighter->Name);
            found = true;
        }
        if (!found) return;
        loadingPanel->Show();
        loader->LoadLevelFunc(std::string(kEventLeague));
    }

    void SwipeL() { Step(-1); }
    void SwipeR() { Step(1); }

    /// The hire button.
    void StartEvent() {
        if (loadingPanel->ActiveSelf() || eventFighters.empty()) return;
        const FighterStats& fighter = *eventFighters[shown];
        const Offer offer{
            .item = "Hire " + fighter.Name,
            .prices = {{Currency::Gold, hiringPrice}},
            .grant = [&](Storage& stores) { Hire(stores, fighter); },
            .upload = CloudChannel::Fighters,
        };
        const Receipt receipt = Buy(GetWorld(), offer);
        if (receipt.Repeated()) return;
        // The gold shop opens over the fighter on show, who stays for when it closes.
        if (!receipt) return notEnoughGold();
        if (player) player->Owner().Hide();
        hired();
        loadingPanel->Show();
        loader->LoadLevelFunc(std::string(kEventLeague));
    }

private:
    void OnStart() override {
        for (const FighterStats* fighter : AllFighterTemplates(Service<Resources>())) {
            const bool offered = leagueType == LeagueType::Female ? fighter->Female && fighter->Name != kKeptOutOfEvents
                                                                  : !fighter->Female;
            if (offered) eventFighters.push_back(fighter);
        }
    }

    void Step(int step) {
        if (eventFighters.empty()) return;
        const auto count = std::ssize(eventFighters);
        shown = ((shown + step) % count + count) % count;
        Show();
    }

    void Show() {
        if (eventFighters.empty()) return;
        const FighterStats& fighter = *eventFighters[shown];
        selectedFighter = fighter.Name;
        hiringPrice = fighter.hiringPrice;
        hiringPriceText->SetText(hiringPrice == 0 ? std::string(Tr("FREE")) : std::to_string(hiringPrice));
        card->Show(fighter);
        if (player) player->Show(fighter);
        SpecialMoveAdd(fighter);
    }

    /// The specials that are more than a blow: criticals, doubles, signatures and special combos.
    void SpecialMoveAdd(const FighterStats& fighter) {
        const std::vector<Moves>& moves = StandUpMoveTemplates(Service<Resources>());
        std::vector<std::string> pictures;
        for (const std::string& special : fighter.Specials)
            for (const Moves& move : moves)
                if (move.Name == special &&
                    (move.critical || move.instantCritical || move.doubleBool || move.signature || move.specialCombo))
                    pictures.push_back("MoveSprites/" + move.Name);
        specialMoveGrid->Resize(static_cast<int>(pictures.size()));
        if (noSpecials) noSpecials->SetActive(pictures.empty());
        for (int i = 0; i < std::ssize(pictures); ++i) specialMoveGrid->ViewOf<Image>(i).SetPicture(pictures[i]);
    }

    /// Writes the new season of the fighter under the rules chosen, and the fighter's own file.
    void Hire(Storage& stores, const FighterStats& fighter) {
        const std::string rules = kLeagueMode(stores).Get();
        if (IsRuleSetName(rules)) {
            const engine::SaveFile season = SeasonFile(stores, fighter.Name, rules);
            season.DeleteFile();
            season.Set("fighterName", fighter.Name);
            LogInfo("Creating the {} season of {}", rules, fighter.Name);
        }
        SetGameMode(stores, GameMode::League_Event);
        kHiredFighter(stores).Set(fighter.Name);
        FighterFile::Hired(stores, fighter.Name).Write(fighter, kWriteHired);
    }

    std::vector<const FighterStats*> eventFighters;
    int shown = 0;
};

/// The event league's difficulty: asked for on a season's first visit, shown in its colour after.
class LeagueDifficultyPanel : public GameComponent {
public:
    Handle<Text> difficultyText;
    Handle<Object> diffPanel;
    /// The picker's label; its text is what is stored.
    Handle<Text> diffText;

    void SetDifficulty(std::string difficulty) {
        if (std::ranges::find(kDifficulties, difficulty) != kDifficulties.end()) diffText->SetText(difficulty);
    }

    /// Cycles the picker through the six labels.
    void StepDifficulty(int step) {
        const auto at = std::ranges::find(kDifficulties, diffText->text);
        const auto count = std::ssize(kDifficulties);
        const auto index = at == kDifficulties.end() ? 1 : at - kDifficulties.begin();
        diffText->SetText(std::string(kDifficulties[((index + step) % count + count) % count]));
    }

    void ChooseDifficulty() {
        Key().Set(diffText->text);
        ShowChosen(diffText->text);
        diffPanel->Hide();
    }

private:
    void OnStart() override {
        if (!IsEventLeague(CurrentGameMode(Stores()))) return diffPanel->Hide();
        if (!Key().Exists()) return diffPanel->Show();
        diffPanel->Hide();
        ShowChosen(Key().Get());
    }

    engine::Slot<std::string> Key() const {
        return kEventLeagueDifficulty(Stores(), kHiredFighter(Stores()).Get(), kLeagueMode(Stores()).Get());
    }

    void ShowChosen(const std::string& difficulty) {
        difficultyText->SetText(difficulty);
        if (const auto color = DifficultyColor(difficulty)) difficultyText->color = *color;
    }
};

RC_COMPONENT(EventLeagueSystem) {
    RC_OPERATIONS(SetLeagueMode);
}

RC_ENUM(LeagueType, Female, Male);

RC_COMPONENT(EventLeagueSelection) {
    RC_FIELDS(hiringPriceText, card, specialMoveGrid, loadingPanel, loader, hired, notEnoughGold);
    RC_OPTIONAL(leagueType, player, noSpecials);
    RC_OPERATIONS(AddToSelection, CheckIfExistingEvent, SwipeL, SwipeR, StartEvent);
}

RC_COMPONENT(LeagueDifficultyPanel) {
    RC_FIELDS(difficultyText, diffPanel, diffText);
    RC_OPERATIONS(SetDifficulty, StepDifficulty, ChooseDifficulty);
}

}  // namespace game
