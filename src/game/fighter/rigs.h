#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "game/fighter/fighter_stats.h"

/// Where each body model keeps its material slots and blend shapes. Nothing else knows these numbers.
namespace game {

inline constexpr int kSkinSlot = 0;
inline constexpr int kGlovesSlot = 2;

struct ShapeBinding {
    int index;
    float FighterStats::*weight;
};

struct Rig {
    int eyesSlot = 1;
    /// Absent on a model that comes with its own clothes and hair.
    std::optional<int> shortsSlot;
    std::optional<int> topSlot;
    bool wearsBeard = false;
    std::span<const ShapeBinding> bodyShapes;
    /// Those of the model's separate "Shorts" object.
    std::span<const ShapeBinding> shortsShapes;
};

inline constexpr std::array<ShapeBinding, 13> kMaleShapes{{
    {2, &FighterStats::Fat},
    {3, &FighterStats::Muscle},
    {4, &FighterStats::Afrof},
    {5, &FighterStats::Chinesef},
    {8, &FighterStats::Slim},
    {9, &FighterStats::White},
    {11, &FighterStats::Brask},
    {12, &FighterStats::ButterBelly},
    {13, &FighterStats::Tobrin},
    {14, &FighterStats::Kessic},
    {15, &FighterStats::Quillan},
    {16, &FighterStats::Quillan2},
    {17, &FighterStats::Vantry},
}};

inline constexpr std::array<ShapeBinding, 7> kFemaleShapes{{
    {3, &FighterStats::Chinesef},
    {4, &FighterStats::Fat},
    {5, &FighterStats::Slim},
    {6, &FighterStats::Afrof},
    {7, &FighterStats::Muscle},
    {8, &FighterStats::Mirelle},
    {9, &FighterStats::Mirelle2},
}};

inline constexpr std::array<ShapeBinding, 2> kShortsShapes{{{0, &FighterStats::Fat}, {1, &FighterStats::Muscle}}};

inline constexpr Rig kMaleRig{
    .shortsSlot = 3, .wearsBeard = true, .bodyShapes = kMaleShapes, .shortsShapes = kShortsShapes};
inline constexpr Rig kUnshapedMaleRig{.shortsSlot = 3, .wearsBeard = true};
inline constexpr Rig kFemaleRig{.eyesSlot = 3, .shortsSlot = 1, .topSlot = 4, .bodyShapes = kFemaleShapes};
/// The monsters, the sparring partner and any other model of its own.
inline constexpr Rig kOwnModelRig{};

constexpr const Rig& RigOf(std::string_view meshName) {
    if (meshName == "Base" || meshName == "BasePants") return kMaleRig;
    if (meshName == "BaseFemale") return kFemaleRig;
    return meshName.empty() ? kUnshapedMaleRig : kOwnModelRig;
}

}  // namespace game
