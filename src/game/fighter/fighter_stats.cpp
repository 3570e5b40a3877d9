/*
 * Derives the dependent fields of a fighter's record, mostly by using an enumerator as the row of
 * a constant table. An enumerator outside its table leaves the derived text or number as it was.
 * Hair and beard share `ColorSwitchInt`, so whichever switch ran last decides the colour that
 * `ColorSwitchFunc` then looks up.
 */
#include "game/fighter/fighter_stats.h"

#include <array>

namespace game {
namespace {

using engine::Color;

// In the order of the `Attribute` enumerators, which index it without a range check.
constexpr std::array kAttributeFields{&FighterStats::Health, &FighterStats::Power, &FighterStats::Speed,
                                      &FighterStats::Stamina, &FighterStats::Defense};

constexpr std::array<std::string_view, 3> kWeightClassNames{"Lightweight", "Middleweight", "Heavyweight"};

struct StyleRow {
    std::string_view name;
    float groundPercentage = 20.0f;
    int groundSteps = 1;
};
// One row per `FightingStyle`, in the same order; rows with a name alone take the defaults of 20
// and 1. The name is also what the style's moves are looked up by.
constexpr std::array kStyles{
    StyleRow{"STANDARD"}, StyleRow{"CLASSIC"},           StyleRow{"FREESTYLE", 60.0f, 3},
    StyleRow{"BRAWLER"},  StyleRow{"BRUISER", 50.0f, 3}, StyleRow{"STING"},
    StyleRow{"FURY"},     StyleRow{"OLD SCHOOL"},
};

/// The order in which specials are generated in a bout; every style has the same.
constexpr std::array kSpecialOrder{"K", "P", "K", "K", "P", "K", "K", "P", "K", "CD"};

// One row per `HairColor`, in the same order. Beards reach only as far as green.
constexpr std::array kHairColors{
    Color::Bytes(211, 167, 120), Color::Bytes(193, 142, 97), Color::Bytes(160, 123, 87), Color::Bytes(100, 75, 50),
    Color::Bytes(62, 35, 20),    Color::Bytes(44, 22, 8),    Color::Bytes(31, 30, 30),   Color::Bytes(90, 15, 15),
    Color::Bytes(181, 63, 63),   Color::Bytes(200, 15, 15),  Color::Bytes(215, 100, 23), Color::Bytes(155, 155, 155),
    Color::Bytes(95, 43, 147),   Color::Bytes(40, 70, 137),  Color::Bytes(103, 160, 50), Color::Bytes(162, 73, 38),
    Color::Bytes(255, 192, 203), Color::Bytes(0, 255, 255),
};

/// The row that a number or an enumerator stands for; null outside the table, as a save file may hold any number.
template <class Row, size_t Count>
const Row* RowOf(const std::array<Row, Count>& table, auto index) {
    // A negative number turns into a huge unsigned one, so the single comparison rejects both
    // ends.
    const auto row = static_cast<size_t>(index);
    return row < Count ? &table[row] : nullptr;
}

}  // namespace

float& FighterStats::operator[](Attribute attribute) {
    return this->*kAttributeFields[static_cast<size_t>(attribute)];
}

float FighterStats::operator[](Attribute attribute) const {
    return this->*kAttributeFields[static_cast<size_t>(attribute)];
}

void FighterStats::ScaleAttributes(float factor) {
    for (Attribute attribute : kAttributes) (*this)[attribute] *= factor;
}

void FighterStats::Weight_Classes() {
    if (const auto* name = RowOf(kWeightClassNames, weightclass)) WeightClassString = *name;
}

void FighterStats::Fighting_Style() {
    FightingStyle_Order_List.clear();
    const StyleRow* style = RowOf(kStyles, fightingStyle);
    // An unknown style leaves the order list empty, while the name and the ground values stay as
    // they were.
    if (!style) return;
    FightingStyle_Order_List.assign(kSpecialOrder.begin(), kSpecialOrder.end());
    FightinStyle_String = style->name;
    GroundPercentage = style->groundPercentage;
    GroundStepsInt = style->groundSteps;
}

void FighterStats::HairColorSwitch() {
    if (RowOf(kHairColors, haircolor)) ColorSwitchInt = static_cast<int>(haircolor);
}

void FighterStats::BeardColorSwitch() {
    // The shift by one skips `Nothing`: a brown beard is 4 here and row 3 in the colour table.
    // `Nothing` leaves the number as it was.
    if (beardColor > BeardColor::Nothing && beardColor <= BeardColor::Green)
        ColorSwitchInt = static_cast<int>(beardColor) - 1;
}

void FighterStats::ColorSwitchFunc() {
    if (const Color* color = RowOf(kHairColors, ColorSwitchInt)) HairColorSetup = *color;
}

void FighterStats::Super_Punches1() {
    constexpr int kIdBeforeFirstSpecial = 99;
    for (SuperPunches1 punch : SuperPunchesEnums) {
        if (punch <= SuperPunches1::None || punch > SuperPunches1::BREAKER) continue;
        // No special has the id that would follow the overhead punches.
        const int gap = punch >= SuperPunches1::SteppingJab ? 1 : 0;
        // `LeftJab_Special` (1) becomes 100 and `RightOverHeadPunch` (14) becomes 113;
        // `SteppingJab` (15) becomes 115, leaving 114 out. Calling this twice appends the ids
        // twice.
        SuperPunchesList.push_back(kIdBeforeFirstSpecial + static_cast<int>(punch) + gap);
    }
}

void FighterStats::Super_Combo1() {
    // Puts `Combo1` at 13 and `Combo15` at 27.
    constexpr int kIdBeforeFirstCombo = 12;
    for (SuperCombo1 combo : SuperCombosEnums)
        if (combo > SuperCombo1::None && combo <= SuperCombo1::Combo15)
            SuperKicksList.push_back(kIdBeforeFirstCombo + static_cast<int>(combo));
}

float StrengthDialReading(float opponentTotal, float playerTotal) {
    constexpr float kEven = 100.0f;
    // An opponent of 900 against a player of 600 reads 150.
    return opponentTotal / playerTotal * kEven;
}

}  // namespace game
