/*
 * Answers from two fixed tables what an attack does and how the fighter it fells goes down. One
 * joins attack ids to recipes and serves both the lookup of a single id and the list of known ids,
 * so those two cannot disagree. The other joins ids to knock-out poses and is kept apart from it:
 * it holds ids that have no recipe, such as 37, and an id that it lacks still gets a pose. Both
 * are built on first use and stay unchanged, and a lookup walks the rows from the top, so the
 * first row that holds an id decides.
 */
#include "game/combat/attack_table.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

// The ids of a row share one recipe, so an edit to it changes them all; to change a single attack,
// give it a row of its own.
struct AttackRow {
    std::vector<int> attacks;
    AttackRecipe recipe;
};

// The rows are a function-local static: they are built once, on the first call, and the reference
// stays good until the program ends. Slots may repeat. Attacks 107 and 117 both use slot 35 and
// differ only in their reaction, 7 against 6.
const std::vector<AttackRow>& AttackRows() {
    using enum BodyMark;
    using enum Limb;
    // Names for the recipe's third value. The slot of a `kFixed` row still matters: attack 118
    // takes its stamina cost from slot 41, but its knock-out value is `kFixedKnockOutValue`, 1.5.
    constexpr bool kFixed = true;
    constexpr bool kFromSlot = false;
    // clang-format off
    static const std::vector<AttackRow> rows{
        // ids, {mark, slot, knock-out value, limb, reaction}
        {{1}, {Nose, 1, kFromSlot, LeftHand, 1}},
        {{2}, {LeftEye, 2, kFromSlot, LeftHand, 2}},
        {{3}, {None, 3, kFromSlot, LeftHand, 3}},
        {{4}, {Nose, 4, kFromSlot, RightHand, 1}},
        {{5}, {RightEye, 5, kFromSlot, RightHand, 4}},
        {{6}, {None, 6, kFromSlot, RightHand, 3}},
        {{7}, {LeftBody, 7, kFromSlot, LeftHand, 5}},
        {{8}, {LeftBody, 8, kFromSlot, LeftHand, 6}},
        {{9}, {LeftBody, 9, kFromSlot, LeftHand, 6}},
        {{10}, {RightBody, 10, kFromSlot, RightHand, 40}},
        {{11}, {RightBody, 11, kFromSlot, RightHand, 7}},
        {{12}, {RightBody, 12, kFromSlot, RightHand, 7}},
        {{13}, {None, 13, kFromSlot, LeftHand, 9}},
        {{14}, {None, 14, kFromSlot, RightHand, 7}},
        {{15}, {None, 15, kFromSlot, LeftHand, 12}},
        {{16}, {None, 16, kFromSlot, RightHand, 6}},
        {{17}, {None, 17, kFromSlot, LeftHand, 8}},
        {{18}, {None, 18, kFromSlot, LeftHand, 13}},
        {{19}, {None, 19, kFromSlot, LeftHand, 7}},
        {{20}, {None, 20, kFromSlot, LeftHand, 2}},
        {{21}, {None, 21, kFromSlot, RightHand, 7}},
        {{22}, {None, 22, kFromSlot, RightHand, 7}},
        {{23}, {None, 23, kFromSlot, LeftHand, 11}},
        {{24}, {None, 24, kFromSlot, LeftHand, 8}},
        {{25}, {None, 25, kFromSlot, RightHand, 8}},
        {{26}, {None, 26, kFromSlot, LeftHand, 1}},
        {{27}, {None, 27, kFromSlot, RightHand, 4}},
        {{100}, {Nose, 28, kFromSlot, LeftHand, 10}},
        {{101, 128}, {LeftEye, 29, kFromSlot, LeftHand, 11}},
        {{102}, {None, 30, kFromSlot, LeftHand, 12}},
        {{103}, {Nose, 31, kFromSlot, RightHand, 17}},
        {{104}, {RightEye, 32, kFromSlot, RightHand, 12}},
        {{105}, {None, 33, kFromSlot, RightHand, 10}},
        {{106}, {LeftBody, 34, kFromSlot, LeftHand, 5}},
        {{107}, {LeftBody, 35, kFromSlot, LeftHand, 7}},
        {{108}, {LeftBody, 36, kFromSlot, LeftHand, 6}},
        {{109}, {RightBody, 37, kFromSlot, RightHand, 14}},
        {{110}, {RightBody, 38, kFromSlot, RightHand, 14}},
        {{111}, {RightBody, 39, kFromSlot, RightHand, 7}},
        {{112}, {LeftEye, 40, kFromSlot, LeftHand, 11}},
        {{113}, {RightEye, 41, kFromSlot, RightHand, 12}},
        {{114}, {LeftEye, 42, kFromSlot, RightHand, 12}},
        {{115}, {RightBody, 43, kFromSlot, LeftHand, 10}},
        {{116}, {LeftBody, 44, kFromSlot, RightHand, 10}},
        {{117}, {LeftBody, 35, kFromSlot, LeftHand, 6}},
        {{118}, {None, 41, kFixed, RightLeg, 52}},
        {{119}, {RightEye, 41, kFixed, LeftHand, 53}},
        {{120}, {RightEye, 41, kFixed, RightHand, 53}},
        {{121}, {RightEye, 41, kFixed, RightHand, 10}},
        {{122}, {RightEye, 41, kFixed, RightHand, 11}},
        {{123, 214}, {LeftEye, 42, kFixed, LeftHand, 11}},
        {{124, 129}, {LeftEye, 42, kFixed, RightHand, 42}},
        {{125}, {RightEye, 41, kFixed, LeftHand, 15}},
        {{126, 213}, {RightEye, 41, kFixed, RightHand, 12}},
        {{127, 162, 166, 167}, {LeftEye, 42, kFixed, RightHand, 17}},
        {{130, 161}, {LeftEye, 42, kFixed, RightHand, 40}},
        {{131, 160, 164, 173, 180}, {LeftEye, 42, kFixed, RightHand, 12}},
        {{132, 133}, {RightBody, 38, kFromSlot, RightHand, 17}},
        {{134, 143}, {RightBody, 38, kFromSlot, RightHand, 8}},
        {{135, 191, 199, 250}, {RightBody, 38, kFromSlot, RightHand, 13}},
        {{136, 147}, {RightBody, 38, kFromSlot, LeftHand, 11}},
        {{137}, {RightBody, 38, kFromSlot, LeftHand, 10}},
        {{138}, {RightBody, 38, kFromSlot, RightHand, 40}},
        {{139}, {RightBody, 38, kFromSlot, LeftHand, 15}},
        {{140, 190}, {RightBody, 38, kFromSlot, LeftHand, 13}},
        {{141, 144}, {RightBody, 38, kFromSlot, RightHand, 10}},
        {{142}, {RightBody, 38, kFromSlot, LeftHand, 40}},
        {{145, 148}, {LeftEye, 42, kFixed, RightHand, 41}},
        {{146}, {RightBody, 38, kFromSlot, LeftHand, 42}},
        {{149}, {RightBody, 38, kFromSlot, RightHand, 16}},
        {{150}, {RightBody, 38, kFromSlot, LeftHand, 18}},
        {{151}, {RightBody, 38, kFromSlot, RightHand, 50}},
        {{163}, {LeftEye, 42, kFixed, RightHand, 13}},
        {{165}, {LeftEye, 42, kFixed, LeftHand, 6}},
        {{170}, {LeftEye, 42, kFixed, RightHand, 10}},
        {{171}, {LeftEye, 42, kFixed, LeftHand, 12}},
        {{181}, {LeftEye, 42, kFixed, LeftHand, 8}},
        {{198}, {RightBody, 38, kFromSlot, RightHand, 12}},
        {{212}, {LeftEye, 40, kFixed, LeftHand, 11}},
        {{215}, {RightBody, 43, kFixed, RightHand, 8}},
        {{301}, {LeftEye, 42, kFixed, LeftHand, 10}},
        {{350}, {LeftBody, 44, kFixed, RightHand, 8}},
    };
    // clang-format on
    return rows;
}

struct FallRow {
    int pose;
    std::vector<int> attacks;
};

// Takes the rows' vectors as well as the fixed array in `IsReaction`. It searches from the front,
// so the values need no order.
bool Contains(const auto& values, int value) {
    return std::ranges::find(values, value) != values.end();
}

}  // namespace

// Hands back a copy of the recipe. Attack 128 finds the row it shares with 101: left eye, slot 29,
// left hand, reaction 11. Attack 28 stands in no row, so the result is empty.
std::optional<AttackRecipe> FindAttack(int attack) {
    for (const AttackRow& row : AttackRows())
        if (Contains(row.attacks, attack)) return row.recipe;
    return std::nullopt;
}

std::vector<int> ArmedAttacks() {
    std::vector<int> attacks;
    for (const AttackRow& row : AttackRows()) attacks.insert(attacks.end(), row.attacks.begin(), row.attacks.end());
    // The rows are grouped by recipe, not by id: 214 shares a row with 123 and so is collected
    // before 124. Without the sort the promised rising order would be lost.
    std::ranges::sort(attacks);
    return attacks;
}

// Attack 212 is listed under pose 3 and gives 3; attack 10 is in no list and gets the plain fall,
// 1. An unknown id gets the plain fall too, so the result does not tell whether the attack exists.
int KnockOutPose(int attack) {
    constexpr int kPlainFall = 1;
    static const std::vector<FallRow> falls{
        {2, {1}},
        {3, {2, 37, 101, 112, 120, 122, 128, 171, 211, 212, 214}},
        {4, {5, 20, 27, 29, 30, 33, 34, 35, 38, 39, 42, 102, 113, 149, 160, 198, 213}},
        {5, {3,   4,   6,   15,  22,  70,  72,  100, 103, 105, 114, 115, 116, 119,
             121, 126, 129, 130, 132, 137, 140, 147, 162, 167, 190, 191, 216}},
        {6, {11, 12, 21, 26, 28, 31, 32, 60, 71, 151, 181}},
        {21, {18, 124, 133, 135, 141, 144, 161, 163}},
        {22, {104, 131, 166, 180}},
        {23, {123, 136}},
        {24, {164, 173}},
        {999, {7, 8, 9, 13, 36, 106, 107, 108, 117, 125, 134, 138, 139, 148, 150, 165, 170}},
    };
    for (const FallRow& fall : falls)
        if (Contains(fall.attacks, attack)) return fall.pose;
    return kPlainFall;
}

// Values from 1 to 21 pass as a run, and those above must be listed one by one, so 0 and 22 are
// refused. A recipe given a new reaction above 21 needs its value added here. `kPushOff` is an
// attack id that serves here as a "Passiv" value as well.
bool IsReaction(int passiv) {
    constexpr int kLastPlainReaction = 21;
    constexpr std::array kOtherReactions{30, 40, 41, 42, 50, 51, 52, 53, kPushOff};
    return (passiv >= 1 && passiv <= kLastPlainReaction) || Contains(kOtherReactions, passiv);
}

}  // namespace game
