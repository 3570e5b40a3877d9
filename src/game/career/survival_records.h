/*
 * Names the save file of a fighter's survival run and the typed tags of the values in it. FileOf
 * picks the file, and a tag then picks the entry.
 */
#pragma once

#include "engine/storage/storage.h"

/// A fighter's survival file.
namespace game::survival {

// The fighter's name is part of the file name, so each name has its own records.
inline engine::SaveFile FileOf(engine::Storage& stores, const std::string& fighter) {
    return stores.Saves().File(fighter + "-Zenom.txt");
}

// These texts identify stored entries; changing one would leave the values already saved under the
// old text unread.
inline constexpr engine::SaveTag<int> kCurrentWave{"CurrentWave"};
inline constexpr engine::SaveTag<int> kWaveHighscore{"WaveHighscore"};
inline constexpr engine::SaveTag<int> kWavesSurvived{"WavesSurvived"};
inline constexpr engine::SaveTag<int> kInfectedKilled{"InfectedKilled"};
inline constexpr engine::SaveTag<int> kMutantsKilled{"MutantsKilled"};
inline constexpr engine::SaveTag<int> kTimesDefeated{"TimesDefeated"};
inline constexpr engine::SaveTag<int> kTokensGathered{"TokensGathered"};
inline constexpr engine::SaveTag<float> kRemainingHealth{"RemainingHealth"};
inline constexpr engine::SaveTag<float> kMaxHealth{"MaxHealth"};

}  // namespace game::survival
