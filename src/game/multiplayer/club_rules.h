#pragma once

#include <string>
#include <string_view>

#include "game/economy/wallet.h"
#include "game/multiplayer/club_looks.h"

/// What a club asks and allows: the price of founding one, the rule of joining, who may manage whom, and the pictures
/// of a club's looks. The backend checks every change again; these decide what the screens offer.
namespace game {

constexpr CurrencyAmount kClubCreationPrice{Currency::Gold, 100};
/// The experience that a club with a rule of joining asks; a club without one is free to join.
constexpr int kExperienceRule = 500;

/// The roles by the numbers that a member's record carries (`RoleNumber`).
constexpr int kMemberRole = 0;
constexpr int kCoOwnerRole = 2;
constexpr int kOwnerRole = 3;

/// The experience that a club asks for the rule chosen on the creation panel: 0 free to join, 1 the experience rule.
int JoinRuleFor(int choice);
/// The rule chosen on the creation panel, `step` places on among the two.
int SteppedJoinRule(int choice, int step);
/// Whether a member of role `own` may change the role of, or remove, a member of role `theirs`: a co-owner or the
/// owner may, over those below him.
bool MayManage(int own, int theirs);
/// The role `step` places from `role` among those that a member of role `own` may give, from a member's to his own,
/// wrapping round; a player outside the club gives none but a member's.
int SteppedRole(int role, int step, int own);

/// What a logo that is not the player's yet costs: Cash for an ELITE one, Gold otherwise.
CurrencyAmount LogoPrice(const ClubLogo& logo);
/// The pictures of the names that a club's record carries, which are plain names or none.
std::string LogoPicture(std::string_view logo);
std::string AvatarPicture(std::string_view avatar);

/// The name of an online division by its number; none past either end of the table.
std::string DivisionName(int division);

}  // namespace game
