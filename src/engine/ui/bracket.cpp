/*
 * Keeps a knockout as plain data and shows it through nested views. Decide moves winners through
 * the slots of a KnockoutDraw; Bracket::Show reads a draw and fills its rounds, which pass a
 * MatchFace for each match down to the two slot views. The views keep copies, so a later Decide
 * becomes visible only after another Show. Taps travel the other way: Hook turns a position within
 * a round into a match number of the whole bracket.
 */
#include "engine/ui/bracket.h"

#include <numeric>

#include "engine/core/declare.h"
#include "engine/core/error.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "engine/ui/repeater.h"
#include "engine/ui/text.h"

namespace engine {

RC_RECORD(BracketEntrant) {
    RC_FIELDS(name, picture, own);
}

RC_COMPONENT(BracketSlotView) {
    RC_FIELDS(name, picture, placeholder, wonMark, ownColor, dimmed);
}

RC_COMPONENT(BracketMatchView) {
    RC_FIELDS(upper, lower, nextMark, in, out);
}

RC_COMPONENT(BracketRound) {
    RC_FIELDS(title, matches);
}

RC_COMPONENT(Bracket) {
    RC_FIELDS(entrants, winners, titles, rounds);
    RC_OPTIONAL(picked);
}

KnockoutDraw::KnockoutDraw(List<BracketEntrant> firstRound) {
    const int count = firstRound.Count();
    if (count != 2 && count != 4 && count != 8)
        throw StepError(fmt::format("a bracket takes 2, 4 or 8 entrants, not {}", count));
    slots.emplace_back(firstRound.begin(), firstRound.end());
    // Later rounds start with empty slots: 8 entrants give rounds of 8, 4 and 2 slots, and 7
    // matches in all.
    for (int size = count / 2; size >= 2; size /= 2) slots.emplace_back(size);
    winners.resize(count - 1);
}

// With 8 entrants the rounds start at matches 0, 4 and 6.
int KnockoutDraw::FirstMatchOf(int round) const {
    int first = 0;
    for (int earlier = 0; earlier < round; ++earlier) first += slots[earlier].Count() / 2;
    return first;
}

int KnockoutDraw::RoundOf(int match) const {
    int round = 0;
    while (round + 1 < Rounds() && match >= FirstMatchOf(round + 1)) ++round;
    return round;
}

// With 8 entrants, match 5 lies in round 1 as pair 1, so slots 2 and 3 of that round meet and the
// winner goes to slot 1 of round 2. The final has no next round and fills the champion instead.
bool KnockoutDraw::Decide(int match, int side) {
    if (!winners.HasIndex(match) || (side != 0 && side != 1) || winners[match]) return false;
    const int round = RoundOf(match);
    const int pair = match - FirstMatchOf(round);
    const std::optional<BracketEntrant>& upper = slots[round][2 * pair];
    const std::optional<BracketEntrant>& lower = slots[round][2 * pair + 1];
    if (!upper || !lower) return false;
    winners[match] = side;
    (round + 1 < Rounds() ? slots[round + 1][pair] : champion) = side == 0 ? upper : lower;
    return true;
}

void BracketSlotView::Fill(const std::optional<BracketEntrant>& entrant, std::optional<bool> won) {
    // The name's colour is remembered before the first fill can overwrite it, so a slot that held
    // the player's own entrant can get it back later.
    if (!kitColor) kitColor = name->color;
    const bool own = entrant && entrant->own;
    name->SetText(entrant ? entrant->name : "-");
    name->color = own ? ownColor : *kitColor;
    const bool pictured = entrant && !entrant->picture.empty();
    picture->Owner().SetActive(pictured);
    if (pictured) picture->SetPicture(entrant->picture);
    placeholder->SetActive(!pictured);
    wonMark->SetActive(won.value_or(false));
    // An undecided match counts as won here, so both its entrants stay bright; a loser or an empty
    // slot is dimmed.
    Owner().GetOrAdd<Group>().alpha = entrant && won.value_or(true) ? 1.0f : dimmed;
}

void BracketMatchView::Fill(const MatchFace& face) {
    const auto won = [&](int side) { return face.winner ? std::optional<bool>(*face.winner == side) : std::nullopt; };
    upper->Fill(face.upper, won(0));
    lower->Fill(face.lower, won(1));
    const auto own = [](const std::optional<BracketEntrant>& entrant) { return entrant && entrant->own; };
    // Lit only when both entrants are known, no winner is set and one of the two is the player's
    // own.
    nextMark->SetActive(!face.winner && face.upper && face.lower && (own(face.upper) || own(face.lower)));
    in->SetActive(!face.first);
    out->SetActive(!face.last);
}

void BracketRound::Fill(const KnockoutDraw& draw, int round, const std::string& name) {
    firstMatch = draw.FirstMatchOf(round);
    title->SetText(name);
    List<MatchFace> faces;
    // Each round halves the matches: 8 entrants give 8 >> 1 = 4 in round 0, then 2, then 1.
    for (int pair = 0; pair < draw.Entrants() >> (round + 1); ++pair)
        faces.push_back({.upper = draw.Slot(round, 2 * pair),
                         .lower = draw.Slot(round, 2 * pair + 1),
                         .winner = draw.Winner(firstMatch + pair),
                         .first = round == 0,
                         .last = round == draw.Rounds() - 1});
    matches->Fill<BracketMatchView>(faces);
}

void Bracket::OnStart() {
    if (entrants.empty()) return;
    KnockoutDraw draw(entrants);
    // Winners must be applied in bracket order, since a match is refused until the earlier ones
    // have filled both its slots.
    for (int match = 0; match < winners.Count(); ++match) draw.Decide(match, winners[match]);
    Show(draw);
}

void Bracket::Show(const KnockoutDraw& draw) {
    List<int> order(draw.Rounds());
    std::iota(order.begin(), order.end(), 0);
    rounds->Fill<BracketRound>(order, [&](BracketRound& round, int index) {
        // Titles count back from the final: with three rounds, round 0 has two after it and takes
        // titles[2]. A missing title leaves the name empty.
        const int after = draw.Rounds() - 1 - index;
        round.Fill(draw, index, titles.HasIndex(after) ? titles[after] : std::string());
        Hook(round);
    });
}

void Bracket::OnPicked(std::function<void(int)> listener) {
    listeners.push_back(std::move(listener));
    // Rounds already on show may have been skipped by Hook while nobody listened, so they get
    // another chance now.
    for (int round = 0; round < rounds->Count(); ++round) Hook(rounds->ViewOf<BracketRound>(round));
}

void Bracket::Hook(BracketRound& round) {
    // The flag keeps a round that is filled again from reporting each tap twice.
    if (round.hooked || (picked.Empty() && listeners.empty())) return;
    round.hooked = true;
    round.matches->OnPicked([this, &round](int match) {
        // Both the first match and the listeners are read at the time of the tap, so later fills
        // and listeners added later count without hooking again.
        picked(round.firstMatch + match);
        for (const auto& listener : listeners) listener(round.firstMatch + match);
    });
}

}  // namespace engine
