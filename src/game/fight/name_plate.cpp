/*
 * Puts a fighter's record on the plate of one side, and names the winner of a round or bout on a
 * caption. Plate parts that are not set are skipped, so one class serves plates of different
 * layouts.
 */
#include "game/fight/name_plate.h"

#include "engine/core/declare.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/fighter/fighter_stats.h"

namespace game {
namespace {

/// Templates that share a name are told apart by digits, which the audience is not shown.
std::string WithoutDigits(std::string name) {
    // Digits go wherever they stand, but a space before them stays: "Smith2" becomes "Smith".
    std::erase_if(name, [](char letter) { return letter >= '0' && letter <= '9'; });
    return name;
}

}  // namespace

RC_COMPONENT(NamePlate) {
    RC_FIELDS(player);
    RC_OPTIONAL(surname, firstName, details, flag, portrait);
}

void NamePlate::Show(const FighterStats& fighter, std::string name, bool chosen) const {
    if (surname) surname->SetText(chosen ? std::move(name) : WithoutDigits(std::move(name)));
    if (firstName) firstName->SetText(chosen ? fighter.ShownName : WithoutDigits(fighter.ShownName));
    if (details) {
        const Translation& translated = Service<Translation>();
        details->SetFormat(Tr("{0}  ·  {1} cm  ·  {2}"), translated(fighter.CountryName), fighter.Height,
                           translated(fighter.FightinStyle_String));
    }
    if (flag) flag->picture = fighter.Flag(Service<Resources>());
    if (portrait) portrait->picture = fighter.profileImage(Service<Resources>());
}

RC_COMPONENT(ResultCaption) {
    RC_FIELDS(sides, verdict);
}

void ResultCaption::Show(bool player1Won, std::string how) const {
    // The two flags are opposites, so one plate is lit and the other is dark, whatever the
    // previous result left on.
    sides[0]->SetActive(player1Won);
    sides[1]->SetActive(!player1Won);
    verdict->SetText(std::move(how));
    Owner().Show();
}

}  // namespace game
