#pragma once

#include <string>
#include <string_view>

#include "engine/storage/storage.h"
#include "game/fighter/attributes.h"

namespace game {

struct FighterStats;

/// The counters that other features keep in a fighter's file: `FighterFile(stores, name)[fighter_tag::kBoosts].Get()`.
namespace fighter_tag {
/// The boost armed for the next bout, in percent.
inline constexpr engine::SaveTag<int> kBoosts{"Boosts"};
/// The career fighter's own balances; the wallet reads and changes them.
inline constexpr engine::SaveTag<int> kAbillityPoints{"AbillityPoints"};
inline constexpr engine::SaveTag<int> kTrainingTickets{"TrainingTickets"};
inline constexpr engine::SaveTag<int> kPermanentBoosts{"PermanentBoosts"};
inline constexpr engine::SaveTag<int> kMultiplayerAbillityPoints{"MultiplayerAbillityPoints"};
inline constexpr engine::SaveTag<int> kReputation{"Reputation"};
inline constexpr engine::SaveTag<int> kCareerWins{"Career_Wins"};
inline constexpr engine::SaveTag<int> kCareerLoses{"Career_Loses"};
inline constexpr engine::SaveTag<int> kCareerTotalFights{"Career_TotalFights"};
inline constexpr engine::SaveTag<int> kMultiplayerWins{"Multiplayer_Wins"};
inline constexpr engine::SaveTag<int> kMultiplayerLoses{"Multiplayer_Loses"};
inline constexpr engine::SaveTag<int> kMultiplayerTotalFights{"Multiplayer_TotalFights"};
inline constexpr engine::SaveTag<int> kMultiplayerWinStreak{"Multiplayer_WinStreak"};
inline constexpr engine::SaveTag<int> kIsFinalStageMatch{"isFinalStageMatch"};
inline constexpr engine::SaveTag<std::string> kInjuryLevel{"InjuryLevel"};
inline constexpr engine::SaveTag<float> kInjuryLevelMorph{"InjuryLevelMorph"};
/// Present in every file that a writer has filled.
inline constexpr engine::SaveTag<std::string> kName{"Name"};

// The record that FighterFile reads and writes; the cloud save carries it under the same names.
inline constexpr engine::SaveTag<std::string> kShownName{"ShownName"};
inline constexpr engine::SaveTag<std::string> kSurname{"Surname"};
inline constexpr engine::SaveTag<std::string> kCountryName{"CountryName"};
inline constexpr engine::SaveTag<std::string> kSkinName{"Skin_Name"};
inline constexpr engine::SaveTag<std::string> kNormalMapName{"NormalMap_Name"};
inline constexpr engine::SaveTag<std::string> kSpecularMapName{"SpecularMap_Name"};
inline constexpr engine::SaveTag<std::string> kPrefabMeshName{"Prefab_MeshName"};
inline constexpr engine::SaveTag<std::string> kShortsName{"Shorts_Name"};
inline constexpr engine::SaveTag<std::string> kGlovesName{"Gloves_Name"};
inline constexpr engine::SaveTag<std::string> kHairName{"Hair_Name"};
inline constexpr engine::SaveTag<std::string> kBeardName{"Beard_Name"};
inline constexpr engine::SaveTag<std::string> kEyesName{"Eyes_Name"};
inline constexpr engine::SaveTag<std::string> kTattooName{"Tattoo_Name"};
inline constexpr engine::SaveTag<bool> kPantsBool{"PantsBool"};
inline constexpr engine::SaveTag<int> kHeight{"Height"};
inline constexpr engine::SaveTag<float> kIdleFloat{"IdleFloat"};
inline constexpr engine::SaveTag<std::string> kWeightClass{"weightclass"};
inline constexpr engine::SaveTag<std::string> kFightingStyleName{"fightingStyle"};
inline constexpr engine::SaveTag<int> kFightingStyle{"fightingStyleInt"};
/// The hair's colour as the dresser counts it, and the beard's, which follows it.
inline constexpr engine::SaveTag<int> kHairColor{"ColorEnum"};
inline constexpr engine::SaveTag<int> kBeardColor{"ColorEnum_Beard"};
/// The colour that the player picked.
inline constexpr engine::SaveTag<int> kHairColorChoice{"haircolor"};
/// Body shapes, from 0 to 1; every writer stores the first four.
inline constexpr engine::SaveTag<float> kFat{"Fat"};
inline constexpr engine::SaveTag<float> kMuscle{"Muscle"};
inline constexpr engine::SaveTag<float> kAfro{"Afro"};
inline constexpr engine::SaveTag<float> kChinese{"Chinese"};
inline constexpr engine::SaveTag<float> kSlim{"Slim"};
inline constexpr engine::SaveTag<float> kWhite{"White"};
inline constexpr engine::SaveTag<float> kButterbelly{"Butterbelly"};
inline constexpr engine::SaveTag<float> kDunmore{"Dunmore"};
inline constexpr engine::SaveTag<float> kQuillan{"Quillan"};
inline constexpr engine::SaveTag<float> kQuillan2{"Quillan2"};
inline constexpr engine::SaveTag<float> kVantry{"Vantry"};
}  // namespace fighter_tag

/// A fighter's permanent boost in percent, by save name.
inline constexpr engine::ObscuredKey<int> kPermanentBoost{"PermanentBoost{}"};

/// The shorts name of long trousers on the fighters that the player owns.
inline constexpr std::string_view kTrousersName = "NoShorts";

struct FighterReadOptions {
    /// A shorts name that means long trousers, as the empty name always does.
    std::string_view trousersName;
    /// Sets `QuickFight` and `YourFighter`.
    bool markOwned = true;
};

struct FighterWriteOptions {
    /// False writes a tenth of each attribute: what a fighter who has just been won starts with.
    bool FinalValues = true;
    bool eyes = false;
    bool tattoo = true;
    /// All eleven body shapes instead of fat, muscle and the two ancestries.
    bool allShapes = false;
    /// Also gives the fighter the gloves and shorts that it wears.
    bool gearLists = false;
};

inline constexpr FighterWriteOptions kWriteHired{.eyes = true, .allShapes = true};
inline constexpr FighterWriteOptions kWriteCareerReward{.FinalValues = false, .eyes = true, .gearLists = true};
inline constexpr FighterWriteOptions kWriteBeltReward{
    .FinalValues = false, .eyes = true, .allShapes = true, .gearLists = true};
inline constexpr FighterWriteOptions kWriteStoreFighter{.FinalValues = false, .eyes = true, .allShapes = true};

/// A fighter's save file, with the one reader and the one writer of its record. It need not exist yet.
class FighterFile : public engine::SaveFile {
public:
    FighterFile(engine::Storage& stores, std::string_view saveName);
    /// The file of a fighter hired for an event.
    static FighterFile Hired(engine::Storage& stores, std::string_view saveName);

    using SaveFile::operator[];
    engine::Slot<float> operator[](Attribute attribute) const { return At<float>(AttributeName(attribute)); }

    /// Overwrites the saved fields of `fighter`, which must be a copy of its template. A field whose tag is missing
    /// keeps its value. Derives nothing but `PantsBool`.
    void ReadInto(FighterStats& fighter, const FighterReadOptions& options = {}) const;
    /// Tags that the options leave out, and the counters, stay as they are.
    void Write(const FighterStats& fighter, const FighterWriteOptions& options = {}) const;
    /// Writes a fighter whom the player has just created from `stock`: a beginner with a neutral build.
    void WriteNew(const FighterStats& stock, int hairColor) const;

    BoostPercents Boosts() const;

private:
    FighterFile(engine::Storage& stores, std::string_view prefix, std::string_view saveName);

    engine::Storage* stores;
    std::string saveName;
};

/// What each attribute of a created fighter starts at.
inline constexpr float kNewFighterAttribute = 240.0f;
/// A won fighter starts at its template's attributes divided by this.
inline constexpr float kWonFighterDivisor = 10.0f;

}  // namespace game
