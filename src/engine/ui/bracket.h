#pragma once

#include <functional>
#include <optional>

#include "engine/core/actions.h"
#include "engine/core/component.h"

namespace engine {

class Image;
class Repeater;
class Text;

/// Who stands in a slot of a bracket.
struct BracketEntrant {
    std::string name;
    /// A portrait texture; an empty slot's picture when none.
    std::string picture;
    /// The player's own, which stands out.
    bool own = false;
};

/// A knockout of 2, 4 or 8 entrants, one, two or three rounds. In each round slots 2k and 2k + 1 meet, and the winner
/// goes on to slot k of the next round. Matches are numbered in bracket order: the first round's from the top, then the
/// next round's, the final last.
class KnockoutDraw {
public:
    KnockoutDraw() = default;
    /// Fails unless there are 2, 4 or 8.
    explicit KnockoutDraw(List<BracketEntrant> firstRound);

    int Rounds() const { return slots.Count(); }
    int Matches() const { return Entrants() - 1; }
    int Entrants() const { return slots.empty() ? 0 : slots[0].Count(); }
    /// The matches of round 0 come first.
    int FirstMatchOf(int round) const;
    int RoundOf(int match) const;

    /// Empty while the match that sends someone there is undecided.
    const std::optional<BracketEntrant>& Slot(int round, int slot) const { return slots[round][slot]; }
    /// 0 when the upper slot won, 1 the lower; empty while undecided.
    std::optional<int> Winner(int match) const { return winners[match]; }
    /// The winner of the final.
    const std::optional<BracketEntrant>& Champion() const { return champion; }

    /// Sends the upper (`side` 0) or lower (1) entrant of a match on to the next round. Refused, and false, for a match
    /// that is decided already or that still waits for an entrant.
    bool Decide(int match, int side);

private:
    List<List<std::optional<BracketEntrant>>> slots;
    List<std::optional<int>> winners;
    std::optional<BracketEntrant> champion;
};

/// One slot of a match in a bracket.
class BracketSlotView : public Component {
public:
    Handle<Text> name;
    Handle<Image> picture;
    /// Shown where the slot has no picture.
    Handle<Object> placeholder;
    /// Shown beside the winner of the match.
    Handle<Object> wonMark;
    Color ownColor;
    /// Of a slot that lost, or that waits.
    float dimmed = 0.45f;

    /// `won` empty while the match is undecided.
    void Fill(const std::optional<BracketEntrant>& entrant, std::optional<bool> won);

private:
    std::optional<Color> kitColor;
};

/// What one match of a bracket shows.
struct MatchFace {
    std::optional<BracketEntrant> upper, lower;
    std::optional<int> winner;
    bool first = false;
    bool last = false;
};

/// A match of a bracket: two slots, and the lines to the matches before and after it.
class BracketMatchView : public Component {
public:
    Handle<BracketSlotView> upper;
    Handle<BracketSlotView> lower;
    /// Shown on the player's coming match.
    Handle<Object> nextMark;
    /// The lines from the two matches before it, and to the one after.
    Handle<Object> in;
    Handle<Object> out;

    void Fill(const MatchFace& face);
};

/// A round of a bracket: its name over its matches.
class BracketRound : public Component {
public:
    Handle<Text> title;
    /// Each a `BracketMatchView`.
    Handle<Repeater> matches;

    void Fill(const KnockoutDraw& draw, int round, const std::string& name);

private:
    friend class Bracket;

    int firstMatch = 0;
    bool hooked = false;
};

/// A knockout tree (`use: ui/bracket`) of up to three rounds, each match with its two names and its winner marked, and
/// the player's coming match lit. Code shows a `KnockoutDraw`; content may give the entrants and the winners so far for
/// a tree that never changes.
class Bracket : public Component {
public:
    /// Shown at the start, when content gives them.
    List<BracketEntrant> entrants;
    /// The side that won each match decided so far, in bracket order.
    List<int> winners;
    /// The name of each round by how many follow it, the final's first.
    List<std::string> titles;
    /// Each a `BracketRound`.
    Handle<Repeater> rounds;
    /// With the number of the match tapped, in bracket order.
    ValueActions picked;

    void Show(const KnockoutDraw& draw);
    /// Also hears the number of the match tapped.
    void OnPicked(std::function<void(int)> listener);

private:
    void OnStart() override;
    /// Makes the round's matches report their numbers, once someone listens.
    void Hook(BracketRound& round);

    std::vector<std::function<void(int)>> listeners;
};

}  // namespace engine
