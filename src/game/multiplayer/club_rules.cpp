/*
 * Works out, without any state, the choices and prices that the club screens offer, the picture
 * paths they draw, and the division names they show.
 */
#include "game/multiplayer/club_rules.h"

#include <algorithm>

#include "game/economy/fighter_store_rules.h"
#include "game/multiplayer/online_profile.h"
#include "server/online_tables.h"

namespace game {

int JoinRuleFor(int choice) {
    return choice == 0 ? 0 : kExperienceRule;
}

int SteppedJoinRule(int choice, int step) {
    constexpr int kRules = 2;
    return Wrapped(choice, kRules, step);
}

bool MayManage(int own, int theirs) {
    return own >= kCoOwnerRole && theirs < own;
}

int SteppedRole(int role, int step, int own) {
    // The count is one more than the highest role that may be given. Outside a club `own` is -1,
    // which leaves a count of 1 and so only role 0.
    return Wrapped(role, std::max(kMemberRole, own) + 1, step);
}

CurrencyAmount LogoPrice(const ClubLogo& logo) {
    return {logo.tier == LogoTier::ELITE ? Currency::Silver : Currency::Gold, logo.price};
}

std::string LogoPicture(std::string_view logo) {
    return logo.empty() || !IsPlainName(logo) ? "" : "ClubLogos/" + std::string(logo);
}

std::string AvatarPicture(std::string_view avatar) {
    return avatar.empty() || !IsPlainName(avatar) ? "" : "ClubAvatars/" + std::string(avatar);
}

std::string DivisionName(int division) {
    // The signed size lets a negative number be compared properly, and the cast below is reached
    // only by an index within the table.
    if (division < 0 || division >= std::ssize(server::kOnlineDivisions)) return "";
    return std::string(server::kOnlineDivisions[static_cast<std::size_t>(division)].name);
}

}  // namespace game
