// The view of another online player: his record from the backend and his fighter in 3D.

#include "game/multiplayer/other_player.h"

#include "engine/core/declare.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/json/json.h"
#include "engine/ui/image.h"
#include "engine/ui/repeater.h"
#include "engine/ui/text.h"
#include "game/backend/backend.h"
#include "game/core/game_component.h"
#include "game/core/notices.h"
#include "game/fighter/fighter_stand.h"
#include "game/multiplayer/club_looks.h"
#include "game/multiplayer/member_look.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_profile.h"
#include "game/multiplayer/online_rules.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

/// The panel of a player tapped on a board: his name, country, division, record and fighter. The backend's reply
/// carries no key of his.
class OtherPlayerView : public GameComponent {
public:
    Handle<Object> panel;
    Handle<FighterStand> stand;
    Handle<Text> fighterName;
    Handle<Image> fighterCountryIcon;
    Handle<Text> fighterDivisonRank;
    Handle<Text> fighterFightingStyle;
    Handle<Text> fighterHealth, fighterPower, fighterSpeed, fighterStamina, fighterDefence, fighterTotal;
    Handle<Text> fighterGlobalRank, fighterGlobalXP, fighterGlobalRep, fighterBeltsWon;
    Handle<Text> fighterTotalFights, fighterTotalFightsWon, fighterTotalFightsLost, fighterTotalFightsPCT;
    /// His bought custom moves. The profile's own list of them is always empty: his fighter's record holds them.
    Handle<Repeater> customMoves;

    // Starts the request and returns at once: the panel changes only once the reply has arrived
    // and could be read.
    void CheckFighterInfoDB(int otherUserId) { Run(Look(otherUserId)); }

private:
    void OnStart() override {
        Notices<OnlinePlayerPicked>::Of(GetWorld()).Listen(*this, [this](const OnlinePlayerPicked& picked) {
            CheckFighterInfoDB(picked.mp_user_id);
        });
    }

    // Suspends until the post is done, then reads the reply into a profile. An unreadable reply
    // ends the routine before Show, so the panel keeps whatever it held, open or closed.
    Routine Look(int otherUserId) {
        const auto call =
            Service<Backend>().Post(server::kOnlineOtherPlayerPath,
                                    OnlineIdentity(Stores(), {{"mp_other_user_id", std::to_string(otherUserId)}}));
        co_await UntilDone(call);
        const std::optional<OnlineProfile> profile = ReadOnlineProfile(call->Reply().body, false);
        if (!profile) {
            LogDebug("No profile of player {}: {}", otherUserId, Service<Backend>().ForLog(call->Reply()));
            co_return;
        }
        Show(*profile);
    }

    // Fills the texts first and opens the panel last, with no wait in between, so a half-filled
    // panel is not drawn.
    void Show(const OnlineProfile& profile) {
        // Rounds to a whole number for display. In the default rounding mode halves go to the even
        // neighbour: 72.5 gives "72" and 73.5 gives "74".
        const auto whole = [](float value) { return fmt::format("{:.0f}", std::nearbyint(value)); };
        fighterName->SetText(profile.username);
        if (fighterCountryIcon) fighterCountryIcon->SetPicture(FlagPicture(profile.country));
        fighterDivisonRank->SetText(std::string(OnlineDivisionAt(profile.division_index).name));
        fighterGlobalRank->SetText(std::to_string(profile.global_rank));
        fighterGlobalXP->SetText(std::to_string(profile.total_xp));
        fighterTotalFightsWon->SetText(std::to_string(profile.total_wins));
        fighterTotalFightsLost->SetText(std::to_string(profile.total_lost));
        // The total is derived from the two counts beside it: 12 won and 5 lost show 17.
        fighterTotalFights->SetText(std::to_string(profile.total_wins + profile.total_lost));
        fighterTotalFightsPCT->SetText(WinRateText(profile.total_wins, profile.total_lost));
        fighterBeltsWon->SetText(std::to_string(profile.belts_won));

        // Empty in two cases: the profile carries no fighter record, or the record yields no look.
        // The stats, the stand and the custom moves all hang on this value, not on the raw record.
        const std::optional<FighterStats> fighter =
            profile.fighter ? OnlineFighterLook(*profile.fighter, true) : std::nullopt;
        // Reputation from equipment is read straight from the record's JSON, apart from the look
        // above. It stays 0 when the record is absent, does not parse or has no integer there, so
        // the sum below still holds: 340 on the profile and 25 here show 365, and without a record
        // 340.
        int equipment = 0;
        if (profile.fighter)
            if (const std::optional<Json> json = ParseJson(*profile.fighter))
                equipment = AsInt(Member(*json, "EQ_Reputation")).value_or(0);
        fighterGlobalRep->SetText(std::to_string(profile.reputation + equipment));
        // A player who has never sent his fighter shows none.
        for (const Handle<Text>& text : {fighterFightingStyle, fighterHealth, fighterPower, fighterSpeed,
                                         fighterStamina, fighterDefence, fighterTotal})
            text->SetText("-");
        if (fighter) {
            fighterFightingStyle->SetText(fighter->FightinStyle_String);
            for (auto [text, value] : {std::pair{fighterHealth, fighter->Health},
                                       {fighterPower, fighter->Power},
                                       {fighterSpeed, fighter->Speed},
                                       {fighterStamina, fighter->Stamina},
                                       {fighterDefence, fighter->Defense}})
                text->SetText(whole(value));
            // Rounded from the fighter's own total, not added up from the texts above, so it need
            // not equal the sum of the numbers shown.
            fighterTotal->SetText(whole(fighter->Total()));
            stand->Show(*fighter);
        }
        // Must run without a fighter too: it then hides the figure left from a player viewed
        // earlier.
        stand->Owner().SetActive(fighter.has_value());
        // A fighter exists only if the record does, so dereferencing profile.fighter is valid in
        // that branch. Otherwise the repeater is given an empty list in place of moves.
        if (customMoves)
            customMoves->Fill<Image>(
                fighter ? BoughtMoveIcons(Service<Resources>(), *profile.fighter) : std::vector<std::string>{},
                [](Image& icon, const std::string& picture) { icon.SetPicture(picture); });
        panel->Show();
    }
};

RC_COMPONENT(OtherPlayerView) {
    RC_FIELDS(panel, stand, fighterName, fighterDivisonRank, fighterFightingStyle, fighterHealth, fighterPower,
              fighterSpeed, fighterStamina, fighterDefence, fighterTotal, fighterGlobalRank, fighterGlobalXP,
              fighterGlobalRep, fighterBeltsWon, fighterTotalFights, fighterTotalFightsWon, fighterTotalFightsLost,
              fighterTotalFightsPCT);
    // Content may leave these two unset, so Show tests each before use; a handle added here needs
    // the same test.
    RC_OPTIONAL(fighterCountryIcon, customMoves);
    RC_OPERATIONS(CheckFighterInfoDB);
}

}  // namespace game
