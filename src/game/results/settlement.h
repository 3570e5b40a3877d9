#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/list.h"
#include "engine/storage/storage.h"
#include "game/career/reward_bag.h"
#include "game/core/game_mode.h"
#include "game/events/belt_records.h"
#include "game/results/board_items.h"
#include "game/results/result_records.h"
#include "game/results/reward_rules.h"
#include "game/results/run_completion.h"

namespace engine {
class Resources;
}

/// The settlement of a finished bout: everything that it writes into the stores, done at once, and the receipt that
/// the ending and the win board show.
namespace game {

struct MissionPrefab;

/// What the fight scene knows of a bout that is over.
struct BoutFacts {
    struct Side {
        std::string name;
        float strength = 1.0f;
        int punchesLanded = 0;
        int punchesStarted = 0;
    };
    /// The judges' totals of a bout that went to them.
    struct Decision {
        int player1 = 0;
        int player2 = 0;
    };

    GameMode mode = GameMode::None;
    /// The ending's verdict; a decision is read from its totals instead.
    bool player1Won = false;
    std::optional<Decision> decision;
    /// By a blow or a count; the missions ask.
    bool knockOut = false;
    bool submission = false;
    int markersWon = 0;
    int markersLost = 0;
    /// Player 1's life at the end, and at the start.
    float remainingLife = 0.0f;
    float startingLife = 0.0f;
    bool rivalsBout = false;
    Side player1;
    Side player2;
    /// What title bouts are worth, by category; the first stands in for a category that has no entry.
    engine::List<BeltFighters> titles;

    /// A tie on points goes to player 1.
    bool Won() const { return decision ? decision->player1 >= decision->player2 : player1Won; }
};

/// What the settlement looks up besides the stores.
struct SettlementBooks {
    engine::Resources& resources;
    const std::vector<MissionPrefab>& missions;
};

/// What a bout has earned and changed, as the ending and the board show it.
struct Receipt {
    GameMode mode = GameMode::None;
    bool won = false;
    bool wonOnPoints = false;
    bool wonByKnockOut = false;
    bool wonBySubmission = false;

    /// What the result did to the career or the competition.
    RecordedResult recorded;
    /// The career stage just reached is a milestone, which the whole arena celebrates.
    bool careerMilestone = false;
    /// The celebration set is switched on.
    bool bigCelebration = false;
    /// Which belts the winner wears in the closing scene: a career's or a competition's, a title's of its category,
    /// an online one.
    bool winnersBelt = false;
    std::optional<std::string> championBelt;
    bool onlineBelt = false;

    /// The bag that a career win dropped into a slot, and whether the bout won a bag of buffs.
    std::optional<Rarity> careerBag;
    bool buffBag = false;
    /// The competition was completed: the board shows the champion and the event.
    bool champion = false;
    std::optional<BoardItem> panel;
    /// The run that one loss ends is over with this bout.
    std::optional<RunEnd> runEnded;
    /// Each payment of Gold in turn; the board shows the last.
    std::vector<int> gold;

    /// The landed punches that the bout was paid for, player 2's no more than he started.
    int punches1 = 0;
    int punches2 = 0;
    float points = 0.0f;
    BoutPay pay;
    /// A career bout's earnings, or what a title bout has won or lost: its stake.
    std::optional<int> reputation;
    bool reputationAtStake = false;
    /// A title bout, or an online bout for a belt.
    bool titleBout = false;
    bool seasonPoint = false;
    std::vector<const MissionPrefab*> missions;
    BoardExits exits;
};

/// Writes everything that a finished bout earns and changes: the result in the mode's records, the completion of its
/// competition and its prizes, the career bag, the title and rivals records, Cash, experience, reputation, the season
/// point and the missions. Call it once a bout, in one frame, and keep the receipt: a second call pays again.
Receipt SettleBout(engine::Storage& stores, const SettlementBooks& books, const BoutFacts& facts);

/// Told in the frame in which a bout has been settled, its verdict's. Listeners' writes are stored with the
/// settlement's.
struct BoutSettled {
    BoutFacts facts;
    Receipt receipt;
};

/// Told once the settled result of a bout first shows, in its closing scene or on its board, whichever the player
/// reaches first: the moment to break for an ad.
struct ResultShown {};

}  // namespace game
