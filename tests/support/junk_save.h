#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/storage/save_database.h"

namespace testing_support {

/// What an edited or an old save may hold where another value belongs.
engine::StoredValue JunkValue(engine::Random& random);

/// A screen to open, with the game mode that it reads set first; no mode leaves the stored one.
struct ScreenVisit {
    std::string scene;
    std::string mode;
};

/// Each round damages one to six of the rows of `good` that `damaged` picks, starts the game on the copy and opens
/// `visits` in turn. Returns every failure and logged error, each with the changes that led to it.
std::vector<std::string> FaultsOverJunk(const engine::SaveImage& good,
                                        const std::function<bool(const engine::SaveRowKey&)>& damaged,
                                        const std::vector<ScreenVisit>& visits, std::uint64_t seed, int rounds);

}  // namespace testing_support

using testing_support::FaultsOverJunk;
using testing_support::JunkValue;
using testing_support::ScreenVisit;
