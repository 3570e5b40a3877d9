#pragma once

#include <optional>

#include "engine/storage/storage.h"
#include "game/core/game_mode.h"

namespace game {

/// 1 while a won buff bag waits to be paid.
inline constexpr engine::ObscuredKey<int> kBuffBagPending{"_RewardSlotBUFF"};
/// What the last bout paid, for the double reward to pay again.
inline constexpr engine::ObscuredKey<int> kDoubleCash{"AdPoints_Silver"};
inline constexpr engine::ObscuredKey<int> kDoubleGold{"AdPoints_Gold"};
inline constexpr engine::ObscuredKey<int> kDoubleReputation{"AdPoints_Rep"};

/// What the closing scene should make of a result that has been written.
struct RecordedResult {
    enum class Celebration { None, PlayOffs, Run };

    bool showsBuffBag = false;
    Celebration celebration = Celebration::None;
    /// The career stage that a win has reached.
    std::optional<int> stageReached;
    /// The stage whose belt, if it has one, the winner wears.
    std::optional<int> beltStage;
};

/// Writes a bout's result into the career, league or cup. Ladders, tournaments and league play-offs are only looked
/// at: the win board advances them.
RecordedResult RecordResult(engine::Storage& stores, GameMode mode, bool won);

/// The win board's part of a career bout: it closes a page that has been won and counts the title timers down.
void CloseCareerBout(engine::Storage& stores, bool won);

}  // namespace game
