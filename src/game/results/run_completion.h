#pragma once

#include <optional>

#include "engine/storage/storage.h"
#include "game/results/board_items.h"

namespace game {

/// How a run that one loss ends came to its end: won to the top, or lost at `bout` (from 1) of `bouts`.
struct RunEnd {
    bool won = false;
    int bout = 0;
    int bouts = 0;
};

/// What a bout has done to its competition. The Gold in it is still to be paid.
struct RunProgress {
    bool completed = false;
    bool showsBuffBag = false;
    bool showsBelt = false;
    std::optional<BoardItem> panel;
    /// A play-off's fixed prizes, in the order in which they are won.
    std::vector<int> prizes;
    /// A ladder's or tournament's prize by the Gold table, and the bank that is paid out with it.
    int tablePrize = 0;
    int bank = 0;
    /// Set by the bout that ends a run that one loss ends, as every way out of a lost bout does.
    std::optional<RunEnd> ended;
};

/// Advances the play-offs, ladder or tournament that the bout belongs to, and closes it when it is over. A bout whose
/// stage has been counted already changes nothing. `strength` is player 1's total.
RunProgress AdvanceRun(engine::Storage& stores, GameMode mode, bool won, float strength);

}  // namespace game
