/*
 * Fills the panel of one club member and sends the player's role changes and kicks to the backend.
 * Show copies the member into `selected`, and the later operations work on that copy and on the
 * role number in `roleCounter`, so Show must come first. ChangeRole only steps that number, while
 * SelectRole sends it. SelectRole and KickUser share the Act routine, which posts the request,
 * waits, and on success hides the panel and has the club page reload its members.
 */
#include "game/multiplayer/club_member_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/declare.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/repeater.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/backend/backend.h"
#include "game/fighter/fighter_stand.h"
#include "game/fighter/roster.h"
#include "game/multiplayer/club_rules.h"
#include "game/multiplayer/clubs.h"
#include "game/multiplayer/member_look.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_profile.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

RC_COMPONENT(ClubMemberPanel) {
    RC_FIELDS(clubs, memberPanel, memberName, memberRole, ownerButtons, roleSteps);
    // These parts may be absent, so ShowFighter tests each handle before using it.
    RC_OPTIONAL(memberStand, memberFighterName, memberStats, memberMoves);
    RC_OPERATIONS(ChangeRole, SelectRole, KickUser);
}

void ClubMemberPanel::Show(const ClubMember& member) {
    selected = member;
    memberName->SetText(selected.username);
    memberRole->SetText(std::string(RoleCaption(selected.club_role)));
    ShowFighter();
    // A role code that is none gives -1, which is raised to 0 here so that stepping starts from a
    // real role.
    roleCounter = std::max(kMemberRole, RoleNumber(selected.club_role));
    // The buttons show what the player's role may do; the backend checks it again.
    const bool manages = clubs->InThisClub() && MayManage(clubs->OwnRole(), RoleNumber(selected.club_role));
    ownerButtons->SetActive(manages);
    for (const Handle<Object>& step : roleSteps) step->SetActive(manages);
    memberPanel->Show();
}

void ClubMemberPanel::ChangeRole(int step) {
    // The player's own role sets the top of the range: a co-owner (2) steps through 0, 1 and 2,
    // and one step past 2 is 0 again.
    roleCounter = SteppedRole(roleCounter, step, clubs->OwnRole());
    memberRole->SetText(std::string(RoleCaption(std::to_string(roleCounter))));
}

void ClubMemberPanel::SelectRole() {
    Run(Act(server::kClubPromotePath, {{"new_role", std::to_string(roleCounter)}}));
}

void ClubMemberPanel::KickUser() {
    Run(Act(server::kClubKickPath, {{"mp_club_id", std::to_string(clubs->Current().club_id)}}));
}

void ClubMemberPanel::ShowFighter() {
    // No fighter can mean an empty record or one that gives no look; both are handled alike below.
    const std::optional<FighterStats> fighter =
        selected.fighter.empty() ? std::nullopt : OnlineFighterLook(selected.fighter, false);
    if (memberStand) {
        if (fighter && HasBodyModel(GetWorld(), fighter->Prefab_MeshName)) {
            memberStand->Show(*fighter);
        } else if (const Handle<Object> model = memberStand->Model()) {
            // The stand is reused from member to member, so a model left by the last one is
            // removed when this fighter cannot be shown.
            model->Destroy();
        }
    }
    if (memberFighterName)
        memberFighterName->SetText(fighter ? fmt::format("{} {}", fighter->ShownName, fighter->Surname) : "");
    if (memberMoves) {
        // His bought custom moves in the catalogue's order, each with the moves screens' icon.
        const std::vector<std::string> icons =
            fighter ? BoughtMoveIcons(Service<Resources>(), selected.fighter) : std::vector<std::string>{};
        memberMoves->Fill<Image>(icons, [](Image& icon, const std::string& picture) { icon.SetPicture(picture); });
    }
    if (!memberStats) return;
    if (!fighter) return memberStats->SetText(Tr("No fighter yet"));
    memberStats->SetText(fmt::format(
        "{}  ·  {}  ·  {} XP  ·  #{}  ·  {} {}\n{} {}  {} {}  {} {}  {} {}  {} {}  ·  {} {}",
        fighter->FightinStyle_String, DivisionName(selected.division_index), selected.total_xp, selected.global_rank,
        selected.reputation, Tr("REPUTATION"), Tr("HEALTH"), WholeText(fighter->Health), Tr("POWER"),
        WholeText(fighter->Power), Tr("STAMINA"), WholeText(fighter->Stamina), Tr("SPEED"), WholeText(fighter->Speed),
        Tr("DEFENSE"), WholeText(fighter->Defense), Tr("TOTAL"), WholeText(fighter->Total())));
}

Routine ClubMemberPanel::Act(std::string_view path, Form more) {
    // The id names the member acted on, while the key added below is the one stored on this
    // device.
    Form form{{server::kOnlineUserIdField, std::to_string(selected.id)}};
    form.insert(form.end(), more.begin(), more.end());
    form.push_back({server::kOnlineKeyField, kOnlineKey(Stores()).Get()});
    const auto call = Service<Backend>().Post(path, std::move(form));
    co_await UntilDone(call);
    // After a failure the panel stays open with the same member and role, so the player can try
    // again.
    if (!call->Reply().Succeeded()) {
        clubs->SayFailure(call->Reply());
        co_return;
    }
    memberPanel->Hide();
    clubs->ReloadMembers();
}

}  // namespace game
