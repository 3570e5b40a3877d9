/*
 * Serves the player and country boards, the table of ladder prizes, a change of country and the
 * acknowledgement of a won reward, and keeps the experience per period that the ladders rank.
 * LadderExperience adds a gain to the current day, week and month. Before a board is read,
 * CloseLadders pays the ended periods through PayPeriod, deletes their rows and moves each
 * ladder's stored period forward. PayPeriod records won rewards, which AcknowledgeReward later
 * marks as told. The day number in laddersClosedOn is shared by the requests and spares them a
 * database check once the day is closed.
 */
#include <fmt/format.h>

#include <chrono>

#include "server/endpoints.h"
#include "server/online_accounts.h"
#include "server/online_ladders.h"
#include "server/protocol.h"

// The boards of online players and of countries, the periodic ladders' closing and what their places pay, and the
// choice of a country.
namespace server {
namespace {

using Access = OnlineStore::Access;

constexpr std::int64_t kSecondsInDay = 86'400;
// Limits the rows of both boards. A player's own row comes from a separate query, so a player in
// place 250 still gets it.
constexpr std::int64_t kBoardRows = 100;
constexpr std::size_t kMostCountryBytes = 40;

// Null means that the code names no periodic ladder. Board still accepts "a", the all-time board,
// so it has to tell that case from an unknown code.
const Ladder* LadderOf(std::string_view code) {
    for (const Ladder& ladder : kLadders)
        if (ladder.code == code) return &ladder;
    return nullptr;
}

// Rounds down rather than towards zero, so that times before 1970 fall in their own day: -1 gives
// (-1 - 86,400 + 1) / 86,400 = -1, where a plain division would give 0.
std::int64_t DaysOf(std::int64_t seconds) {
    return seconds >= 0 ? seconds / kSecondsInDay : (seconds - kSecondsInDay + 1) / kSecondsInDay;
}

// A percentage: 3 wins and 1 loss give 75.0. An account without fights gets 0 instead of a
// division by zero.
double WinRate(std::int64_t wins, std::int64_t losses) {
    return wins + losses == 0 ? 0.0 : 100.0 * static_cast<double>(wins) / static_cast<double>(wins + losses);
}

/// A board's message record: the whole reply of an empty board, or the part after the rows.
engine::Json Message(std::string_view error) {
    return {{"type", "error"}, {"error", std::string(error)}, {"message", std::string(error)}};
}

// Row reads these columns by position, 0 to 7, and the ladder queries append x.xp as 8, so a
// column added here shifts that index. A query using them must name the accounts "a" and the
// powers "p". COALESCE turns the missing power of an account without a powers row into 0.
constexpr std::string_view kRowColumns =
    "a.id, a.username, a.country, a.division_index, COALESCE(p.power, 0), a.total_wins, a.total_lost, a.total_xp";

// The experience is an argument because its source differs: column 8, the period's sum, on a
// periodic ladder, and the lifetime total on the all-time board. The field's name differs with it.
engine::Json Row(const SqlRow& row, std::string_view experienceField, std::int64_t experience) {
    return {{"username", row.Text(1)},
            {"country", row.Text(2)},
            {"division_index", row.Integer(3)},
            {"total_power", row.Integer(4)},
            {"win_rate", WinRate(row.Integer(5), row.Integer(6))},
            {std::string(experienceField), experience},
            {"mp_user_id", row.Integer(0)},
            {"total_fights_won", row.Integer(5)},
            {"total_fights_lost", row.Integer(6)}};
}

/// The rows of a ladder, the best first, then the player's own row with its place; the two arrays back to back. A
/// player not on the board gets the rows followed by a message record, and an empty board the message alone.
std::string Board(const OnlineContext& context, const Request& request) {
    const std::string& code = request.Word("mp_ladder");
    const Ladder* ladder = LadderOf(code);
    // A null ladder passes here only for "a", and further down it selects the all-time branch.
    if (!ladder && code != "a") throw Refusal(Status::BadRequest, "no such ladder");
    // Comes before the read transaction because it opens transactions of its own, and so that the
    // reads below follow any payment that is due.
    CloseLadders(context);
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Read);
    const OnlineAccount account = Authorize(context, *transaction, request);
    engine::Json rows = engine::Json::array();
    engine::Json own = engine::Json::array();
    if (ladder) {
        // Only the current period's rows are asked for, so a ladder starts empty at each turn of
        // its period.
        const std::int64_t period = LadderPeriod(code, NowOf(context));
        for (const SqlRow& row : transaction->Run(
                 fmt::format("SELECT {}, x.xp FROM online_ladder_xp x JOIN online_accounts a ON a.id = x.account"
                             " LEFT JOIN online_powers p ON p.account = a.id WHERE x.ladder = ? AND x.period = ?"
                             " ORDER BY x.xp DESC, x.account LIMIT ?",
                             kRowColumns),
                 {code, period, kBoardRows}))
            rows.push_back(Row(row, "sum_xp", row.Integer(8)));
        // Looked up by account, so the player's place among the listed rows does not matter. No
        // row means that no experience was counted for the player in this period.
        const std::optional<SqlRow> mine = transaction->First(
            fmt::format("SELECT {}, x.xp FROM online_ladder_xp x JOIN online_accounts a ON a.id = x.account"
                        " LEFT JOIN online_powers p ON p.account = a.id WHERE x.ladder = ? AND x.period = ?"
                        " AND x.account = ?",
                        kRowColumns),
            {code, period, account.id});
        if (mine) {
            const std::int64_t xp = mine->Integer(8);
            // The place is one more than the number of rows ahead, under the same tie rule as the
            // list: more experience, or equal experience and a lower account id. With 500, 300 and
            // 300, the higher id of the tied pair has two rows ahead and takes place 3. Changing
            // the order in one query means changing it in both.
            const std::int64_t ahead = transaction
                                           ->First(
                                               "SELECT COUNT(*) FROM online_ladder_xp WHERE ladder = ? AND period = ?"
                                               " AND (xp > ? OR (xp = ? AND account < ?))",
                                               {code, period, xp, xp, account.id})
                                           ->Integer(0);
            engine::Json row = Row(*mine, "sum_xp", xp);
            row["total_xp"] = mine->Integer(7);
            row["rank_position"] = ahead + 1;
            own.push_back(std::move(row));
        }
    } else {
        for (const SqlRow& row : transaction->Run(
                 fmt::format("SELECT {} FROM online_accounts a LEFT JOIN online_powers p ON p.account = a.id"
                             " WHERE a.banned = 0 ORDER BY a.total_xp DESC, a.id LIMIT ?",
                             kRowColumns),
                 {kBoardRows}))
            rows.push_back(Row(row, "total_xp", row.Integer(7)));
        // The result is dereferenced below without a check, which relies on the authorized account
        // having its row in this same transaction.
        const std::optional<SqlRow> mine = transaction->First(
            fmt::format("SELECT {} FROM online_accounts a LEFT JOIN online_powers p ON p.account = a.id WHERE a.id = ?",
                        kRowColumns),
            {account.id});
        const std::int64_t xp = account.experience;
        // Banned accounts are left out of this count as they are out of the list, so the place
        // agrees with the rows shown.
        const std::int64_t ahead = transaction
                                       ->First(
                                           "SELECT COUNT(*) FROM online_accounts WHERE banned = 0 AND (total_xp > ? OR "
                                           "(total_xp = ? AND id < ?))",
                                           {xp, xp, account.id})
                                       ->Integer(0);
        engine::Json row = Row(*mine, "total_xp", xp);
        // The own row carries the experience under both names, as it does on the periodic ladders;
        // here the two values are equal.
        row["sum_xp"] = xp;
        row["rank_position"] = ahead + 1;
        own.push_back(std::move(row));
    }
    if (rows.empty()) return engine::JsonText(Message("No players on this board yet"));
    if (own.empty())
        return engine::JsonText(rows) +
               engine::JsonText(engine::Json::array({Message("You are not on this board yet")}));
    // The reply is two JSON arrays in a row, "[...][...]", and not one JSON document, so a reader
    // has to split it before parsing.
    return engine::JsonText(rows) + engine::JsonText(own);
}

std::string CountryBoard(const OnlineContext& context, const Request& request) {
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Read);
    Authorize(context, *transaction, request);
    engine::Json rows = engine::Json::array();
    std::int64_t place = 0;
    // The powers table holds at most one row for an account, so the join does not count an
    // account's experience twice. Rows are sorted by the full sum and the cap of 2,000,000,000,
    // which fits a signed 32-bit integer, is applied afterwards: two countries above it show the
    // same total but keep their order.
    for (const SqlRow& row :
         transaction->Run("SELECT a.country, SUM(a.total_xp), COALESCE(SUM(p.power), 0) FROM online_accounts a"
                          " LEFT JOIN online_powers p ON p.account = a.id WHERE a.banned = 0 GROUP BY a.country"
                          " ORDER BY SUM(a.total_xp) DESC, a.country LIMIT ?",
                          {kBoardRows}))
        rows.push_back({{"id", ++place},
                        {"country_name", row.Text(0)},
                        {"country_total_xp", std::min<std::int64_t>(row.Integer(1), 2'000'000'000)},
                        {"country_total_power", row.Integer(2)}});
    return rows.empty() ? std::string(kNoCountryRows) : engine::JsonText(rows);
}

std::string Rewards(const OnlineContext& context, const Request& request) {
    {
        // The transaction serves only the authorization and ends with this block, since the prizes
        // come from kLadders and not from the database.
        std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Read);
        Authorize(context, *transaction, request);
    }
    engine::Json rows = engine::Json::array();
    for (const Ladder& ladder : kLadders)
        for (std::size_t i = 0; i < ladder.places.size(); ++i) {
            const LadderPlace& place = ladder.places[i];
            rows.push_back({{"ladder", std::string(ladder.code)},
                            {"position", std::to_string(i + 1)},
                            {"gold", place.gold},
                            {"mp_ability_points", place.abilityPoints},
                            {"reputation", place.reputation},
                            {"cash", place.cash}});
        }
    return engine::JsonText(rows);
}

/// The account's country and its stored fighter's, so that the next sync shows the same flag.
std::string ChangeCountry(const OnlineContext& context, const Request& request) {
    const std::string& country = request.Word(kOnlineCountryField);
    // The parameter is an unsigned char because std::isalnum is undefined for negative values,
    // which a plain char can hold for bytes from 0x80 up.
    const bool plain = country.size() <= kMostCountryBytes && std::ranges::all_of(country, [](unsigned char c) {
                           return std::isalnum(c) || c == ' ' || c == '_' || c == '-';
                       });
    if (!plain) throw Refusal(Status::BadRequest, "the country is not a plain name");
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Write);
    const OnlineAccount account = Authorize(context, *transaction, request);
    std::string fighter = account.fighter;
    // A stored fighter that is not a JSON object is written back unchanged, and then only the
    // account's country column changes.
    if (std::optional<engine::Json> record = engine::ParseJson(fighter); record && record->is_object()) {
        (*record)["CountryName"] = country;
        fighter = engine::JsonText(*record);
    }
    transaction->Run("UPDATE online_accounts SET country = ?, fighter = ? WHERE id = ?",
                     {country, fighter, account.id});
    transaction->Commit();
    return std::string(kSaved);
}

/// The game has paid a won reward and says so; it is reported until then.
std::string AcknowledgeReward(const OnlineContext& context, const Request& request) {
    const std::int64_t id = request.Integer("reward_won_id");
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Write);
    const OnlineAccount account = Authorize(context, *transaction, request);
    // Both the id and the account must match, so a player cannot mark another player's reward. A
    // post that matches no row, or repeats an earlier one, still gets the same reply.
    transaction->Run("UPDATE online_won_rewards SET told = 1 WHERE id = ? AND account = ?", {id, account.id});
    transaction->Commit();
    return std::string(kSaved);
}

/// Pays the places of one ended period of a ladder.
void PayPeriod(OnlineTransaction& transaction, const Ladder& ladder, std::int64_t period) {
    // The limit is the number of paid places, so every index into winners is also valid in
    // ladder.places; with fewer winners the last places go unpaid. Banned accounts are dropped
    // before the limit applies, so the next player moves up. Ties are ordered as on the board.
    const std::vector<SqlRow> winners = transaction.Run(
        "SELECT x.account, a.reputation, a.ability_points FROM online_ladder_xp x JOIN online_accounts a"
        " ON a.id = x.account WHERE x.ladder = ? AND x.period = ? AND x.xp > 0 AND a.banned = 0"
        " ORDER BY x.xp DESC, x.account LIMIT ?",
        {std::string(ladder.code), period, static_cast<std::int64_t>(ladder.places.size())});
    for (std::size_t i = 0; i < winners.size(); ++i) {
        const LadderPlace& place = ladder.places[i];
        const std::int64_t account = winners[i].Integer(0);
        // Gold and cash are only recorded here for the player to be told of, while reputation and
        // ability points are also credited to the account below.
        transaction.Run(
            "INSERT INTO online_won_rewards (account, ladder, position, gold, cash, ability_points, reputation)"
            " VALUES (?, ?, ?, ?, ?, ?, ?)",
            {account, std::string(ladder.code), static_cast<std::int64_t>(i + 1), std::int64_t{place.gold},
             std::int64_t{place.cash}, std::int64_t{place.abilityPoints}, std::int64_t{place.reputation}});
        // The new balances are built from the values read with the winners. That holds because the
        // primary key gives an account at most one row in a ladder's period, so no account is
        // credited twice from the same old balance.
        transaction.Run("UPDATE online_accounts SET reputation = ?, ability_points = ? WHERE id = ?",
                        {Credited(winners[i].Integer(1), place.reputation),
                         Credited(winners[i].Integer(2), place.abilityPoints), account});
    }
}

// A cheap look first, so that the write transaction is opened only when some ladder has a period
// to close. A ladder without a stored period counts as due, which is how its first row comes to be
// written.
bool LaddersDue(const OnlineContext& context, std::int64_t now) {
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Read);
    for (const Ladder& ladder : kLadders) {
        const std::optional<SqlRow> row = transaction->First(
            "SELECT period FROM online_ladder_closings WHERE ladder = ?", {std::string(ladder.code)});
        if (!row || row->Integer(0) < LadderPeriod(ladder.code, now)) return true;
    }
    return false;
}

}  // namespace

// Seconds since 1970, from the context's clock when it has one. The boards, the closings and the
// clubs' joining times all ask here, so a replaced clock moves them together.
std::int64_t NowOf(const OnlineContext& context) {
    if (context.clock) return context.clock();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Gives consecutive numbers to consecutive periods, so that closings can compare them with "<".
// Days are counted in UTC. Numbers of different ladders are not comparable, so the tables store
// the ladder's code beside them. Any code other than "d" and "w" is counted by month.
std::int64_t LadderPeriod(std::string_view code, std::int64_t seconds) {
    const std::int64_t days = DaysOf(seconds);
    if (code == "d") return days;
    // 1970-01-01 was a Thursday, so day 3 was a Sunday: weeks are counted from Sunday to Sunday.
    if (code == "w") {
        // Day 3 gives week 0, day 9 is still 0 and day 10 gives 1. The second form rounds down
        // before that: day 2 gives (-1 - 6) / 7 = -1.
        const std::int64_t fromSunday = days - 3;
        return fromSunday >= 0 ? fromSunday / 7 : (fromSunday - 6) / 7;
    }
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
    // December 2024 gives 2024 * 12 + 11 = 24,299 and January 2025 gives 24,300, so the turn of
    // the year leaves no gap.
    return static_cast<std::int64_t>(static_cast<int>(date.year())) * 12 +
           static_cast<std::int64_t>(static_cast<unsigned>(date.month())) - 1;
}

// Returns the statement without running it, so that a caller can send it together with others. A
// gain of zero or less gives no statement, so counting cannot lower a player's sum.
std::optional<SqlStatement> LadderExperience(std::int64_t account, std::int64_t experience, std::int64_t now) {
    if (experience <= 0) return std::nullopt;
    // One statement for every ladder, so that a bout costs one round trip to the database for them all.
    static_assert(kLadders.size() == 3);
    const auto period = [&](const Ladder& ladder) { return LadderPeriod(ladder.code, now); };
    // The first gain in a period inserts the row and later ones add to it: a row of 200 and a gain
    // of 50 become 250. The conflict target has to match the table's primary key.
    return SqlStatement{
        "INSERT INTO online_ladder_xp (ladder, period, account, xp) VALUES (?, ?, ?, ?), (?, ?, ?, ?), (?, ?, ?, ?)"
        " ON CONFLICT (ladder, period, account) DO UPDATE SET xp = online_ladder_xp.xp + excluded.xp",
        {std::string(kLadders[0].code), period(kLadders[0]), account, experience, std::string(kLadders[1].code),
         period(kLadders[1]), account, experience, std::string(kLadders[2].code), period(kLadders[2]), account,
         experience}};
}

void CountLadderExperience(OnlineTransaction& transaction, std::int64_t account, std::int64_t experience,
                           std::int64_t now) {
    if (std::optional<SqlStatement> counting = LadderExperience(account, experience, now))
        transaction.RunTogether({*counting});
}

// No timer runs this: an ended period is paid by the first call that comes after its end, and
// until then its rows wait in the table.
void CloseLadders(const OnlineContext& context) {
    const std::int64_t now = NowOf(context);
    // No ladder has a period shorter than a day, so once today is noted nothing can fall due
    // before tomorrow. Two requests may both get past this line; the locked row below settles
    // which of them pays.
    if (context.laddersClosedOn->load() == DaysOf(now)) return;
    // Another server, or this one before a restart, may have closed the day already, and then only
    // the note in memory is missing.
    if (!LaddersDue(context, now)) {
        *context.laddersClosedOn = DaysOf(now);
        return;
    }
    // All the ladders share one transaction, so the payments, the deletions and the new stored
    // periods are committed together.
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Write);
    for (const Ladder& ladder : kLadders) {
        const std::string code(ladder.code);
        const std::int64_t current = LadderPeriod(code, now);
        // The first closing starts from the oldest period counted, so that nothing counted before it goes unpaid.
        const std::optional<SqlRow> oldest =
            transaction->First("SELECT MIN(period) FROM online_ladder_xp WHERE ladder = ?", {code});
        // MIN over no rows still returns one row, holding NULL, so the text is tested for being
        // empty as well. A ladder with nothing counted starts at the current period and has
        // nothing to pay.
        const std::int64_t first = oldest && !oldest->Text(0).empty() ? oldest->Integer(0) : current;
        transaction->Run("INSERT INTO online_ladder_closings (ladder, period) VALUES (?, ?) ON CONFLICT DO NOTHING",
                         {code, first});
        // Every period before the stored one has been paid; the row's lock lets one server pay each period once.
        const std::int64_t open =
            transaction->First("SELECT period FROM online_ladder_closings WHERE ladder = ?{lock}", {code})->Integer(0);
        // Another server may have closed this ladder between LaddersDue and the lock, and then the
        // stored period is already the current one.
        if (open >= current) continue;
        // The stored period itself is still unpaid, since it was the running one when it was
        // written. With 100 stored and 103 current, periods 100, 101 and 102 are paid if they have
        // rows, and 103 stays open.
        for (const SqlRow& row : transaction->Run(
                 "SELECT DISTINCT period FROM online_ladder_xp WHERE ladder = ? AND period >= ? AND period < ?"
                 " ORDER BY period",
                 {code, open, current}))
            PayPeriod(*transaction, ladder, row.Integer(0));
        // Must follow the payments, which read these rows.
        transaction->Run("DELETE FROM online_ladder_xp WHERE ladder = ? AND period < ?", {code, current});
        transaction->Run("UPDATE online_ladder_closings SET period = ? WHERE ladder = ?", {current, code});
    }
    // The day is noted in memory only after the commit, so a failure before it leaves the work to
    // the next call.
    transaction->Commit();
    *context.laddersClosedOn = DaysOf(now);
}

SqlStatement PowerOf(std::int64_t account, std::string_view fighter) {
    double power = 0;
    if (std::optional<engine::Json> record = engine::ParseJson(fighter); record && record->is_object())
        for (const char* field : {"Health", "Power", "Stamina", "Speed", "Defense"})
            if (const auto found = record->find(field); found != record->end() && found->is_number())
                power += found->get<double>();
    return {
        "INSERT INTO online_powers (account, power) VALUES (?, ?)"
        " ON CONFLICT (account) DO UPDATE SET power = excluded.power",
        {account, static_cast<std::int64_t>(std::llround(power))}};
}

void AddOnlineBoards(Endpoints& endpoints, OnlineContext& context) {
    // The primary key of online_ladder_xp is what the ON CONFLICT of LadderExperience relies on,
    // and that of online_powers serves PowerOf in the same way.
    context.store.Declare(
        "CREATE TABLE IF NOT EXISTS online_ladder_xp (ladder TEXT NOT NULL, period BIGINT NOT NULL,"
        " account BIGINT NOT NULL REFERENCES online_accounts (id), xp BIGINT NOT NULL,"
        " PRIMARY KEY (ladder, period, account));"
        "CREATE INDEX IF NOT EXISTS online_ladder_xp_by_xp ON online_ladder_xp (ladder, period, xp);"
        "CREATE TABLE IF NOT EXISTS online_ladder_closings (ladder TEXT PRIMARY KEY, period BIGINT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS online_powers (account BIGINT PRIMARY KEY REFERENCES online_accounts (id),"
        " power BIGINT NOT NULL);"
        "CREATE INDEX IF NOT EXISTS online_accounts_by_country ON online_accounts (country)");
    // The handlers keep a reference to the context, so it has to outlive the endpoints.
    endpoints[kBoardPath] = [&context](const Request& request) { return Board(context, request); };
    endpoints[kCountryBoardPath] = [&context](const Request& request) { return CountryBoard(context, request); };
    endpoints[kLadderRewardsPath] = [&context](const Request& request) { return Rewards(context, request); };
    endpoints[kChangeCountryPath] = [&context](const Request& request) { return ChangeCountry(context, request); };
    endpoints[kOnlineWonRewardAckPath] = [&context](const Request& request) {
        return AcknowledgeReward(context, request);
    };
}

}  // namespace server
