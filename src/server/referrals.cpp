/*
 * Issues referral codes, lets a player redeem one code of another player, and pays owners what
 * their codes have earned. Each handler works inside one Transaction; init and claim commit just
 * before they reply, so a Refusal thrown on the way undoes their writes. A claim with a code goes
 * through Redeem and one without through PayOut, and both end in Describe, which reads the state
 * just written. The table referral_claims remembers what each token was paid, so that a repeat
 * pays nothing new.
 */
#include <fmt/format.h>

#include <random>

#include "engine/json/json.h"
#include "server/endpoints.h"
#include "server/protocol.h"

namespace server {
namespace {

/// What a player gets for redeeming a code, and what its owner earns by it.
constexpr std::int64_t kRedeemGold = 100;
// Unlike the redeemer's Gold, this waits in the owner's `unpaid` until he makes a claim without a
// code.
constexpr std::int64_t kOwnerGold = 100;
// With 32 letters to draw from, eight places give 32^8, about 1.1 trillion codes, so a clash is
// rare.
constexpr int kCodeLength = 8;
/// No 0 and O, nor 1 and I, which a friend reading the code aloud would mix up.
constexpr std::string_view kCodeLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

using Transaction = PlayerDatabase::Transaction;

// Only looks the player up and adds no row, so asking about referrals does not register anybody.
std::int64_t KnownPlayer(Transaction& transaction, const Request& request) {
    const std::optional<std::int64_t> player = transaction.FindPlayer(request.UserId());
    // The game tells the player to play a bout first, which makes his cloud save.
    if (!player) throw Refusal(Status::NotFound, fmt::format("the player {}", kNoSuchPlayer));
    return *player;
}

std::string NewCode() {
    // Each thread seeds its own generator once, on first use, so threads share no state here.
    thread_local std::mt19937_64 draw{std::random_device{}()};
    // Both bounds are inclusive, hence the minus one: the indexes run from 0 to 31.
    std::uniform_int_distribution<std::size_t> letter(0, kCodeLetters.size() - 1);
    std::string code(kCodeLength, ' ');
    for (char& c : code) c = kCodeLetters[letter(draw)];
    return code;
}

/// The player's code, issued on first asking.
std::string CodeOf(Transaction& transaction, std::int64_t player) {
    engine::Statement owned = transaction->Query("SELECT code FROM referral_codes WHERE player = ?", player);
    if (owned.Step()) return owned.Text(0);
    // Draws again while the code is taken, since a duplicate would break the UNIQUE rule on
    // insert. No other request can take the code between check and insert, because the transaction
    // holds the database's mutex.
    for (;;) {
        std::string code = NewCode();
        if (transaction->Query("SELECT 1 FROM referral_codes WHERE code = ?", code).Step()) continue;
        transaction->Query("INSERT INTO referral_codes (player, code) VALUES (?, ?)", player, code).Step();
        return code;
    }
}

// Can write as well as read: CodeOf inserts a row for a player who has none, so a first call must
// be followed by a commit. That row is also what lets the query for `unpaid` and `earned` count on
// a result. `paid` is only reported.
std::string Describe(Transaction& transaction, std::int64_t player, std::int64_t paid) {
    const std::string code = CodeOf(transaction, player);
    engine::Statement mine = transaction->Query("SELECT unpaid, earned FROM referral_codes WHERE player = ?", player);
    mine.Step();
    engine::Statement referrals = transaction->Query("SELECT COUNT(*) FROM referral_redeems WHERE owner = ?", player);
    referrals.Step();
    const bool redeemed = transaction->Query("SELECT 1 FROM referral_redeems WHERE redeemer = ?", player).Step();
    return fmt::format(
        R"({{"referral_code":{},"reward_to_claim":{},"total_referrals":{},"total_earned":{},"redeem_available":{},)"
        R"("reward":{},"paid":{}}})",
        engine::JsonText(code), mine.Integer(0), referrals.Integer(0), mine.Integer(1), !redeemed, kRedeemGold, paid);
}

/// Pays the redeemer once, and credits the code's owner with his share, in one transaction.
std::string Redeem(Transaction& transaction, std::int64_t redeemer, const std::string& code, std::int64_t& paid) {
    // All refusals come before the first write. If A redeems B's code, A's reply says `paid` 100,
    // while B's `unpaid` and `earned` each rise by 100. A's row in referral_redeems then bars him
    // from redeeming any further code.
    engine::Statement owners = transaction->Query("SELECT player FROM referral_codes WHERE code = ?", code);
    if (!owners.Step()) throw Refusal(Status::NotFound, "no player has that referral code");
    const std::int64_t owner = owners.Integer(0);
    if (owner == redeemer) throw Refusal(Status::Forbidden, "a player cannot redeem his own referral code");
    if (transaction->Query("SELECT 1 FROM referral_redeems WHERE redeemer = ?", redeemer).Step())
        throw Refusal(Status::Forbidden, "the player has redeemed a referral code already");
    transaction->Query("INSERT INTO referral_redeems (redeemer, owner) VALUES (?, ?)", redeemer, owner).Step();
    transaction
        ->Query("UPDATE referral_codes SET unpaid = unpaid + ?, earned = earned + ? WHERE player = ?", kOwnerGold,
                kOwnerGold, owner)
        .Step();
    paid = kRedeemGold;
    return Describe(transaction, redeemer, paid);
}

/// Pays out what the player's code has earned since the last payout.
std::string PayOut(Transaction& transaction, std::int64_t player, std::int64_t& paid) {
    // Called for its effect: it makes sure that the row read below exists.
    CodeOf(transaction, player);
    engine::Statement unpaid = transaction->Query("SELECT unpaid FROM referral_codes WHERE player = ?", player);
    unpaid.Step();
    // Must be read before the update clears it. After three redeems since the last payout, `paid`
    // becomes 300 and `unpaid` 0, while `earned` keeps its total.
    paid = unpaid.Integer(0);
    transaction->Query("UPDATE referral_codes SET unpaid = 0 WHERE player = ?", player).Step();
    return Describe(transaction, player, paid);
}

}  // namespace

void AddReferrals(Endpoints& endpoints, PlayerDatabase& database) {
    database.Declare(
        "CREATE TABLE IF NOT EXISTS referral_codes (player INTEGER PRIMARY KEY REFERENCES players,"
        " code TEXT NOT NULL UNIQUE, unpaid INTEGER NOT NULL DEFAULT 0, earned INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS referral_redeems (redeemer INTEGER PRIMARY KEY REFERENCES players,"
        " owner INTEGER NOT NULL REFERENCES players);"
        "CREATE TABLE IF NOT EXISTS referral_claims (player INTEGER NOT NULL REFERENCES players, token TEXT NOT NULL,"
        " paid INTEGER NOT NULL, PRIMARY KEY (player, token))");
    endpoints[kReferralInitPath] = [&database](const Request& request) {
        Transaction transaction(database);
        std::string reply = Describe(transaction, KnownPlayer(transaction, request), 0);
        transaction.Commit();
        return reply;
    };
    endpoints[kReferralCheckPath] = [&database](const Request& request) {
        const std::string& code = request.Word(kReferralCodeField);
        // Only reads, so it is left to roll back without a commit.
        Transaction transaction(database);
        return std::string(transaction->Query("SELECT 1 FROM referral_codes WHERE code = ?", code).Step()
                               ? kReferralValid
                               : "invalid");
    };
    endpoints[kReferralClaimPath] = [&database](const Request& request) {
        // The wallet comes along as the game sends it with every claim; the cloud save's own upload stores it.
        request.Record(kGeneralValuesField);
        Transaction transaction(database);
        const std::int64_t player = KnownPlayer(transaction, request);
        const std::optional<std::string> token =
            request.Has(kClaimTokenField) ? std::optional(request.Word(kClaimTokenField)) : std::nullopt;
        if (token) {
            // The game lost the answer before it could store the Gold: it hears the same payout again.
            engine::Statement answered =
                transaction->Query("SELECT paid FROM referral_claims WHERE player = ? AND token = ?", player, *token);
            // Needs no commit: the claim that stored this token also stored the player's code, so
            // Describe writes nothing. Only `paid` is the old figure; the totals are read afresh.
            if (answered.Step()) return Describe(transaction, player, answered.Integer(0));
        }
        std::int64_t paid = 0;
        std::string reply = request.Has(kReferralCodeField)
                                ? Redeem(transaction, player, request.Word(kReferralCodeField), paid)
                                : PayOut(transaction, player, paid);
        // Stored in the same transaction as the payout, so neither can exist without the other. A
        // refused claim throws before this point and leaves its token unused.
        if (token)
            transaction
                ->Query("INSERT INTO referral_claims (player, token, paid) VALUES (?, ?, ?)", player, *token, paid)
                .Step();
        transaction.Commit();
        return reply;
    };
}

}  // namespace server
