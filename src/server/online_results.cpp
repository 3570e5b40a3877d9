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

/// The steps that it takes to climb out of the division whose index the SQL expression gives.
std::string StepsRequiredIn(std::string_view division) {
    std::string steps = fmt::format("CASE {}", division);
    for (std::size_t i = 0; i < kOnlineDivisions.size(); ++i)
        steps += fmt::format(" WHEN {} THEN {}", i, kOnlineDivisions[i].stepsRequired);
    return steps + " END";
}

/// An SQL expression of a balance column with an amount added, which never falls below 0 nor rises above the most,
/// as `Credited`. The amount's "?" comes three times.
std::string CreditedIn(std::string_view column) {
    return fmt::format("CASE WHEN {0} + ? < 0 THEN 0 WHEN {0} + ? > {1} THEN {1} ELSE {0} + ? END", column,
                       kMostBalance);
}

/// What a counted bout writes to the account where `condition` holds, computed from its row by the statement itself,
/// so that a bout's result needs no read of the account before it. A won bout climbs a step and, at the top of a
/// division below the highest, leaves a promotion to claim; a lost one falls a step, and below the bottom of a
/// division above the lowest, into the one below; while a promotion waits, the standing stays. Its values: 1 for a
/// win or 0, then 1 for a loss or 0, the experience, reputation and ability points three times each, the win thrice
/// more, then the condition's.
std::string BoutStatement(std::string_view condition) {
    const std::string fills =
        fmt::format("division_step + 1 >= {} AND division_index < {}", StepsRequiredIn("division_index"), kTopDivision);
    return fmt::format(
        "UPDATE online_accounts SET total_wins = total_wins + ?, total_lost = total_lost + ?, total_xp = {xp},"
        " reputation = {reputation}, ability_points = {points},"
        " division_index = CASE WHEN promotion_due = 0 AND ? = 0 AND division_step <= 0 AND division_index > 0"
        " THEN division_index - 1 ELSE division_index END,"
        " division_step = CASE WHEN promotion_due <> 0 THEN division_step"
        " WHEN ? = 1 THEN CASE WHEN {fills} THEN 0 ELSE division_step + 1 END"
        " WHEN division_step > 0 THEN division_step - 1"
        " WHEN division_index > 0 THEN {below} - 1 ELSE 0 END,"
        " promotion_due = CASE WHEN promotion_due <> 0 OR (? = 1 AND {fills}) THEN 1 ELSE 0 END"
        " WHERE {condition}",
        fmt::arg("xp", CreditedIn("total_xp")), fmt::arg("reputation", CreditedIn("reputation")),
        fmt::arg("points", CreditedIn("ability_points")), fmt::arg("fills", fills),
        fmt::arg("below", StepsRequiredIn("division_index - 1")), fmt::arg("condition", condition));
}

/// Counts a bout once by its id: a repeat changes nothing. The writes travel in one round trip with the commit,
/// each under the condition that the post's actor may act and the bout is new, after the account's row is locked,
/// which keeps two reports of one bout from both finding it new. The key is checked before, against the salt
/// remembered for the account; without one, on the account read first, which remembers it for the next post. After
/// the commit, the row as read says whether the post was refused, in which case nothing met the condition.
void CountOnce(const OnlineContext& context, OnlineTransaction& transaction, const Request& request,
               std::string_view idField, bool won, std::int64_t experience, std::int64_t reputation,
               std::int64_t abilityPoints) {
    const std::string& bout = request.Word(kBoutIdField);
    std::optional<OnlineActor> actor = RememberedActor(context, request, idField);
    if (!actor) actor = ActorOf(Authorize(context, transaction, request, idField), request);
    static const std::string counts = fmt::format(
        "{} AND NOT EXISTS (SELECT 1 FROM online_bouts WHERE account = ? AND bout = ?)", OnlineActor::kMayAct);
    std::vector<SqlValue> when = actor->MayActValues();
    when.insert(when.end(), {actor->id, bout});

    std::vector<SqlStatement> statements{AccountRow(actor->id, true)};
    if (std::optional<SqlStatement> ladders = LadderExperience(actor->id, experience, NowOf(context), counts, when))
        statements.push_back(std::move(*ladders));
    static const std::string counting = BoutStatement(counts);
    const std::int64_t win = won ? 1 : 0;
    SqlStatement update{counting,
                        {win, 1 - win, experience, experience, experience, reputation, reputation, reputation,
                         abilityPoints, abilityPoints, abilityPoints, win, win, win}};
    update.values.insert(update.values.end(), when.begin(), when.end());
    statements.push_back(std::move(update));
    static const std::string remembering = fmt::format(
        "INSERT INTO online_bouts (account, bout) SELECT id, ? FROM online_accounts WHERE {} ON CONFLICT DO NOTHING",
        OnlineActor::kMayAct);
    SqlStatement remember{remembering, {bout}};
    const std::vector<SqlValue> mayAct = actor->MayActValues();
    remember.values.insert(remember.values.end(), mayAct.begin(), mayAct.end());
    statements.push_back(std::move(remember));

    const std::vector<std::vector<SqlRow>> answers = transaction.CommitWith(statements);
    Admit(context, request, idField,
          answers[0].empty() ? std::nullopt : std::optional(ReadAccount(answers[0].front())));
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
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Read);
    Authorize(context, *transaction, request, kBoutUserIdField);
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
        std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Read);
        Authorize(context, *transaction, request);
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
