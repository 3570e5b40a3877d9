#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/storage.h"
#include "game/fighter/roster.h"
#include "game/timing/timed_slot.h"

namespace game {

/// The launched bout: its stage, once for the results and once for the choice of opponent.
inline constexpr engine::ObscuredKey<int> kSelectedCareerStage{"My_Selected_Opponent_Career_Stage"};
inline constexpr engine::ObscuredKey<int> kCareerOpponentStage{"Current_Career_Opponent_Int"};
/// By fighter: the journey's chapter from 0, the bout within it from 0 to 9, and its bouts won and lost.
inline constexpr engine::SaveKey<int> kJourneyChapter{"{}-Journey.txt?tag=Chapter"};
inline constexpr engine::SaveKey<int> kJourneyStage{"{}-Journey.txt?tag=Stage"};
inline constexpr engine::SaveKey<int> kJourneyWins{"{}-Journey.txt?tag=Wins"};
inline constexpr engine::SaveKey<int> kJourneyDefeats{"{}-Journey.txt?tag=Defeats"};
/// The story cinematic that the cinematic scene plays.
inline constexpr engine::ObscuredKey<int> kCinematicId{"CinematicID"};

/// Absent until the career screen first starts.
inline constexpr engine::ObscuredKey<int> kCareerEnergy{"Current_Career_Energy"};
/// The countdown to the next energy, as a timed slot that keeps only its countdown.
inline constexpr TimedSlotKeys kEnergyTimer{.remaining = {"Career_Energy_RegenTimer"},
                                            .savedAt = {"Career_Energy_StartedRegen"}};
inline constexpr engine::ObscuredKey<bool> kFreeRefillTaken{"Energy_OneTimePanel"};

inline constexpr engine::ObscuredKey<bool> kWelcomePackReceived{"_Reward_WelcomeReceived"};
inline constexpr engine::ObscuredKey<bool> kCareerExplained{"_Tutorial_Career_Explainer"};
inline constexpr engine::ObscuredKey<std::string> kTrainingLocation{"Training_Location"};

/// How far the event at the current gate has come.
enum class EventProgress { NotWon, Won, PackClaimed };

/// One fighter's career. It need not exist yet.
class CareerFile {
public:
    /// The career of the current career fighter.
    explicit CareerFile(engine::Storage& stores) : CareerFile(stores, kCareerFighter(stores).Get()) {}
    CareerFile(engine::Storage& stores, std::string fighter);

    const std::string& Fighter() const { return fighter; }
    bool Exists() const { return file.Exists(); }

    /// Bouts won so far, which is also the index of the next bout. Read it through `ReadStage`.
    engine::Slot<int> Stage() const { return file.At<int>("CareerStage"); }
    /// The stage from 0 to the career's last bout won: a count below or beyond, as a damaged or edited save may hold,
    /// reads as the nearer end, so that no list of bouts, pages, gates or opponents is looked up past its ends.
    int ReadStage() const;
    /// The same, or none before the career begins.
    std::optional<int> FindStage() const;
    /// The next bout's slot and page. The career screen rewrites these three from `Stage` whenever it starts.
    engine::Slot<int> MatchStage() const { return file.At<int>("MatchStage"); }
    engine::Slot<int> RoadMapStage() const { return file.At<int>("RoadMapStage"); }
    engine::Slot<int> BeltFightCounter() const { return file.At<int>("BeltFightCounter"); }

    /// The template name of the opponent of `stage`.
    engine::Slot<std::string> Opponent(int stage) const;
    bool HasOpponents() const { return Opponent(0).Exists(); }
    /// The length of the career when its opponents were last written.
    engine::Slot<int> MaxStages() const { return file.At<int>("Career_Max_Stages"); }
    void WriteOpponents(const std::vector<std::string>& opponents, int maxStages) const;

    /// Set from the tenth win of a page until its event is won; holds ordinary bouts back.
    engine::Slot<bool> PendingEvent() const;
    /// Whether the career stands at a gate whose event is still to be won: the next thing to do is that event, and the
    /// page that it closes is the one the player is on.
    bool WaitsAtGate() const;
    engine::Slot<EventProgress> CompletedEvent() const;
    /// The entry of the reward box that was opened last.
    engine::Slot<int> BoxStage() const;

private:
    engine::Storage* stores;
    std::string fighter;
    engine::SaveFile file;
};

/// Takes one career energy, if there is any.
void SpendCareerEnergy(engine::Storage& stores);

}  // namespace game
