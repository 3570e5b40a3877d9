#pragma once

#include <array>
#include <span>
#include <vector>

#include "game/leagues/league_rules.h"

namespace engine {
class Random;
}

/// The arithmetic of a cup: its groups, their matchdays, the seeding of the knockout and its bouts.
namespace game {

/// Twelve contestants play in two groups of six, sixteen in four groups of four; no other size is a cup.
inline constexpr std::array<int, 2> kCupSizes{12, 16};
inline constexpr int kCupQuarterFinalists = 8;

int GroupCount(int contestants);
int GroupSize(int contestants);
/// The matchdays of a group: five of six fighters, three of four.
int Matchdays(int contestants);
/// "A" to "D".
char GroupLetter(int group);

/// The pairs of group slots that meet on matchday 1 and on.
std::span<const Fixture> GroupMatchday(int contestants, int matchday);

/// A fighter's strength as a cup weighs it: the five attributes, rounded half to even.
int CupStrength(float total);
/// Whether the first of a computer pairing goes on: the stronger does, the first on equal strength.
bool CupFirstWins(float firstTotal, float secondTotal);

/// A place in a group's final table: its group and its place there, from 0.
struct GroupPlace {
    int group = 0;
    int place = 0;
};
/// Who the eight quarter-finalists are, by their position in the knockout's list.
std::array<GroupPlace, kCupQuarterFinalists> QuarterFinalSeeds(int contestants);
/// The four quarter-finals on that list, in their order. The semi-finals pair the first and third winners, then the
/// second and fourth; the final the two semi-final winners.
std::array<Fixture, 4> QuarterFinals(int contestants);
inline constexpr std::array<Fixture, 2> kSemiFinals{{{0, 2}, {1, 3}}};

/// How many of each group go on to the knockout: four of a group of six, two of a group of four.
int GroupQualifiers(int contestants);

/// What the group bouts still to come can do to one fighter's place among those who go on.
enum class GroupFate {
    /// Some result of them puts the fighter in, and another leaves him out.
    Open,
    /// In whatever they end.
    Through,
    Out,
};

/// The fate of slot `fighter` in a group whose slots have `points` after matchday `played`, weighing every result of
/// the matchdays after it. Equal points keep the slot order, as the group's table does.
GroupFate FateInGroup(int contestants, std::span<const int> points, int played, int fighter);

/// The group of each contestant in list order: each draws a group at random, and again while that one is full.
std::vector<int> DrawGroups(int contestants, engine::Random& random);

}  // namespace game
