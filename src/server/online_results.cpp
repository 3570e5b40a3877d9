#include <fmt/format.h>

#include <algorithm>

#include "server/endpoints.h"
#include "server/online_accounts.h"
#include "server/online_tables.h"
#include "server/protocol.h"

// What bouts, divisions and belts do to an account. The backend keeps the division itself: each counted bout moves
// its step, so that a promotion can be claimed only once a bout earned it.
namespace server {
namespace {

using Access = OnlineStore::Access;

constexpr std::int64_t kTopDivision = static_cast<std::int64_t>(kOnlineDivisions.size()) - 1;

std::int64_t MostOf(int OnlineStage::*field) {
    return std::ranges::max(kOnlineStages, {}, field).*field;
}

const OnlineDivision& DivisionAt(std::int64_t index) {
    return kOnlineDivisions.at(static_cast<std::size_t>(std::clamp<std::int64_t>(index, 0, kTopDivision)));
}

struct Standing {
    std::int64_t division;
    std::int64_t step;
    bool promotionDue;
};

/// A won bout climbs a step and, at the top of a division below the highest, leaves a promotion to claim; a lost one
/// falls a step, and below the bottom of a division above the lowest, into the one below.
Standing AfterBout(const OnlineAccount& account, bool won) {
    Standing standing{account.division, account.step, account.promotionDue};
    if (standing.promotionDue) return standing;
    if (won) {
        ++standing.step;
        if (standing.step >= DivisionAt(standing.division).stepsRequired && standing.division < kTopDivision) {
            standing.promotionDue = true;
            standing.step = 0;
        }
    } else if (--standing.step < 0) {
        if (standing.division > 0) {
            --standing.division;
            standing.step = DivisionAt(standing.division).stepsRequired - 1;
        } else {
            standing.step = 0;
        }
    }
    return standing;
}

/// Counts a bout once by its id: a repeat changes nothing. The account's row, locked for the write, keeps two reports
/// of one bout from both finding it new. The reads travel together, and so do the writes with the commit.
void CountOnce(const OnlineContext& context, OnlineTransaction& transaction, const Request& request,
               std::string_view idField, bool won, std::int64_t experience, std::int64_t reputation,
               std::int64_t abilityPoints) {
    const std::string& bout = request.Word(kBoutIdField);
    const auto [account, seen] = AuthorizeWith(context, transaction, request, idField,
                                               {{"SELECT bout FROM online_bouts WHERE account = ? AND bout = ?",
                                                 {std::int64_t{request.Integer(idField)}, bout}}});
    if (!seen[0].empty()) return;
    const Standing standing = AfterBout(account, won);
    std::vector<SqlStatement> writes{{"INSERT INTO online_bouts (account, bout) VALUES (?, ?)", {account.id, bout}}};
    if (std::optional<SqlStatement> ladders = LadderExperience(account.id, experience, NowOf(context)))
        writes.push_back(std::move(*ladders));
    writes.push_back(
        {"UPDATE online_accounts SET total_wins = ?, total_lost = ?, total_xp = ?, reputation = ?, ability_points = ?,"
         " division_index = ?, division_step = ?, promotion_due = ? WHERE id = ?",
         {account.wins + (won ? 1 : 0), account.losses + (won ? 0 : 1), Credited(account.experience, experience),
          Credited(account.reputation, reputation), Credited(account.abilityPoints, abilityPoints), standing.division,
          standing.step, std::int64_t{standing.promotionDue}, account.id}});
    transaction.CommitWith(writes);
}

/// The result that the win board posts. A win pays the stage's experience and ability points from the shared table.
std::string Fight(const OnlineContext& context, const Request& request) {
    CloseLadders(context);
    const bool won = NumberIn(request, "mp_fight_status", 0, 1) == 1;
    request.Record(kGeneralValuesField);
    NumberIn(request, "division_step", 0,
             std::ranges::max(kOnlineDivisions, {}, &OnlineDivision::stepsRequired).stepsRequired * 100);
    const std::int64_t reputation = NumberIn(request, "mp_reputation", -kMostReputationPerBout, kMostReputationPerBout);
    const std::int64_t stage = NumberIn(request, kOnlineStageField, 0, kOnlineStages.size() - 1);
    if (won) {
        NumberIn(request, "mp_user_xp", 0, MostOf(&OnlineStage::experience));
        NumberIn(request, "mp_ability_points", 0, MostOf(&OnlineStage::abilityPoints));
    }
    const OnlineStage& paid = kOnlineStages.at(static_cast<std::size_t>(stage));
    context.store.Write([&](OnlineTransaction& transaction) {
        CountOnce(context, transaction, request, kOnlineUserIdField, won, won ? paid.experience : 0, reputation,
                  won ? paid.abilityPoints : 0);
    });
    return std::string(kSaved);
}

/// The report of a bout that the player quit. Its bout id is the one the board would have posted, so the bout is
/// counted once whichever arrives.
std::string QuitFight(const OnlineContext& context, const Request& request) {
    const bool won = NumberIn(request, "fight_status", 0, 1) == 1;
    const std::int64_t experience = NumberIn(request, "mxp", 0, 2 * MostOf(&OnlineStage::gold));
    context.store.Write([&](OnlineTransaction& transaction) {
        CountOnce(context, transaction, request, kBoutUserIdField, won, experience, 0, 0);
    });
    return std::string(kSaved);
}

std::string BeltFight(const OnlineContext& context, const Request& request) {
    NumberIn(request, "belt_fight", 1, 1);
    AuthorizeAlone(context, request, kBoutUserIdField);
    // The celebration's post credits the belt; this one only says that it was fought.
    return std::string(kSaved);
}

/// A belt is won once: its reputation and ability points come from the shared table, whatever the post says.
std::string BeltCelebration(const OnlineContext& context, const Request& request) {
    request.Record(kGeneralValuesField);
    NumberIn(request, "mp_reputation", 0, kMostReputationPerBout);
    const std::string& name = request.Word("belts_won_location");
    const auto belt = std::ranges::find(kOnlineBelts, name, &OnlineBelt::name);
    if (belt == kOnlineBelts.end()) throw Refusal(Status::NotFound, "no such belt");
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Write);
    const OnlineAccount account = Authorize(context, *transaction, request);
    if (account.reputation < belt->requiredReputation)
        throw Refusal(Status::Forbidden, "the account's reputation does not open that belt");
    const bool won = !transaction
                          ->Run(
                              "INSERT INTO online_belts (account, belt) VALUES (?, ?) ON CONFLICT DO NOTHING"
                              " RETURNING belt",
                              {account.id, name})
                          .empty();
    if (won) {
        transaction->Run("UPDATE online_accounts SET reputation = ?, ability_points = ? WHERE id = ?",
                         {Credited(account.reputation, belt->reputation),
                          Credited(account.abilityPoints, belt->abilityPoints), account.id});
        transaction->Commit();
    }
    return std::string(kSaved);
}

/// A promotion climbs only when a bout earned it; it never demotes, so that the welcome of a new device (division
/// 0) changes nothing but its first reward. A relegation has happened already, with the bout that caused it. A
/// division's ability points are paid once per account: the rewards paid are read with the account, whose row the
/// write keeps from other writers, and the writes travel with the commit.
std::string DivisionChange(const OnlineContext& context, const Request& request) {
    const bool promote = NumberIn(request, "promote", 0, 1) == 1;
    const std::int64_t index = NumberIn(request, "division_index", 0, kTopDivision);
    if (!promote) {
        AuthorizeAlone(context, request);
        return std::string(kSaved);
    }
    request.Record(kGeneralValuesField);
    request.Record("equipment_values");
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Write);
    const auto [account, paid] =
        AuthorizeWith(context, *transaction, request, kOnlineUserIdField,
                      {{"SELECT division FROM online_division_rewards WHERE account = ? AND division = ?",
                        {std::int64_t{request.Integer(kOnlineUserIdField)}, index}}});
    std::vector<SqlStatement> writes;
    const bool climbs = index == account.division + 1;
    if (climbs && !account.promotionDue) throw Refusal(Status::Forbidden, "no bout has earned that promotion");
    if (!climbs && index > account.division)
        throw Refusal(Status::Forbidden, "a promotion climbs one division at a time");
    std::int64_t points = account.abilityPoints;
    const bool rewarded = (climbs || index == 0) && paid[0].empty();
    if (rewarded) {
        points = Credited(points, DivisionAt(index).abilityPoints);
        writes.push_back(
            {"INSERT INTO online_division_rewards (account, division) VALUES (?, ?)", {account.id, index}});
    }
    if (climbs)
        writes.push_back(
            {"UPDATE online_accounts SET division_index = ?, division_step = 0, promotion_due = 0, ability_points = ?"
             " WHERE id = ?",
             {index, points, account.id}});
    else if (rewarded)
        writes.push_back({"UPDATE online_accounts SET ability_points = ? WHERE id = ?", {points, account.id}});
    transaction->CommitWith(writes);
    return std::string(kSaved);
}

}  // namespace

void AddOnlineResults(Endpoints& endpoints, OnlineContext& context) {
    endpoints[kOnlineFightPath] = [&context](const Request& request) { return Fight(context, request); };
    endpoints[kBoutResultPath] = [&context](const Request& request) { return QuitFight(context, request); };
    endpoints[kBeltResultPath] = [&context](const Request& request) { return BeltFight(context, request); };
    endpoints[kOnlineBeltCelebrationPath] = [&context](const Request& request) {
        return BeltCelebration(context, request);
    };
    endpoints[kOnlineDivisionChangePath] = [&context](const Request& request) {
        return DivisionChange(context, request);
    };
}

}  // namespace server
