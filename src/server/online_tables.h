#pragma once

#include <array>
#include <span>
#include <string_view>

// The rules of online play that the game and the backend must agree on: the divisions, the stages of the map, the
// belts and the tuning of generated opponents. The backend credits by these tables, whatever a post claims.
namespace server {

struct OnlineDivision {
    std::string_view name;
    /// Steps that it takes to climb out of the division.
    int stepsRequired;
    /// Paid once per account, the first time the division is reached.
    int cash;
    int gold;
    int abilityPoints;
    std::string_view gloves;
    std::string_view shorts;
    /// Silver paid instead when the division's reward was taken before.
    int compensation;
};

inline constexpr std::array<OnlineDivision, 10> kOnlineDivisions{{
    {"Rookie", 3, 500, 5, 20, "", "", 100},
    {"Amateur", 4, 1000, 10, 30, "", "", 200},
    {"Prospect", 5, 1500, 15, 40, "", "", 300},
    {"Journeyman", 5, 2000, 20, 50, "", "", 400},
    {"Contender", 6, 3000, 25, 60, "", "", 500},
    {"Challenger", 7, 4000, 30, 80, "", "", 600},
    {"Elite", 8, 5000, 40, 100, "", "", 800},
    {"Master", 9, 7500, 50, 120, "", "", 1000},
    {"Champion", 10, 10000, 75, 150, "", "", 1500},
    {"Legend", 12, 15000, 100, 200, "", "", 2000},
}};

struct OnlineStage {
    /// The online fighter's overall that unlocks the stage.
    int overall;
    /// Gold paid to enter.
    int fee;
    /// What a won bout pays.
    int gold;
    int abilityPoints;
    int experience;
};

inline constexpr std::array<OnlineStage, 26> kOnlineStages{{
    {0, 0, 5, 2, 10},          {450, 5, 10, 3, 15},       {500, 10, 15, 4, 20},      {550, 15, 20, 5, 25},
    {600, 20, 25, 6, 30},      {650, 25, 30, 7, 35},      {700, 30, 40, 8, 40},      {750, 40, 50, 9, 45},
    {800, 50, 60, 10, 50},     {900, 60, 75, 11, 60},     {1000, 75, 90, 12, 70},    {1100, 90, 110, 13, 80},
    {1200, 100, 125, 14, 90},  {1300, 125, 150, 15, 100}, {1400, 150, 180, 16, 110}, {1500, 175, 210, 17, 120},
    {1600, 200, 240, 18, 130}, {1800, 225, 270, 19, 140}, {2000, 250, 300, 20, 150}, {2200, 300, 360, 22, 165},
    {2400, 350, 420, 24, 180}, {2600, 400, 480, 26, 195}, {2800, 450, 540, 28, 210}, {3000, 500, 600, 30, 225},
    {3500, 600, 720, 33, 250}, {4000, 750, 900, 36, 300},
}};

/// The opponent-strength multiplier of the first and of the last stage; those between lie evenly apart.
inline constexpr float kOnlineStageStrengthMin = 1.0f;
inline constexpr float kOnlineStageStrengthMax = 2.5f;

struct OnlineBelt {
    std::string_view name;
    /// The venue of the belt's bout.
    std::string_view location;
    /// Street rules rather than ring rules.
    bool brawling;
    /// The online reputation that opens the challenge.
    int requiredReputation;
    int gold;
    int cash;
    int reputation;
    int abilityPoints;
};

inline constexpr std::array<OnlineBelt, 6> kOnlineBelts{{
    {"Town Hall Belt", "SmallArena", false, 50, 25, 1000, 40, 20},
    {"Street King Belt", "Bronx", true, 150, 50, 2000, 60, 30},
    {"City Dome Belt", "MediumArena", false, 300, 75, 3000, 80, 40},
    {"Viper Belt", "ViperArena", false, 500, 100, 4000, 100, 50},
    {"Colosseum Belt", "ColosseumArena", true, 800, 150, 6000, 150, 75},
    {"Toro Belt", "ToroArena", false, 1200, 200, 8000, 200, 100},
}};

/// The tuning of the versus screen for generated opponents, as "mp_get_sliders.php" answers it.
struct OnlineSliders {
    float steelWallMin, steelWallMax;
    float ragingBullMin, ragingBullMax;
    float godModeMin, godModeMax;
    float strengthMin, strengthMax;
    float divisionMultiplier;
};

inline constexpr OnlineSliders kOnlineSliders{1.2f, 1.5f, 1.5f, 1.8f, 1.8f, 3.0f, 0.85f, 1.15f, 0.05f};

/// The most that one bout may add to or take from the reputation: a tenth of the most points a bout can score.
inline constexpr int kMostReputationPerBout = 1000;

}  // namespace server
