/*
 * Answers the posts about an online account, from sign-in and registration to its profile,
 * fighter, renames and won rewards, and holds the checks that other online endpoints can share.
 * Login finds the account by a digest of the sign-in proof and returns a key derived from the
 * account's id, its salt and the server's secret. Later posts send id and key; Authorize,
 * AuthorizeWith or AuthorizeAlone read the row, and Admitted decides on it. A handler that writes
 * commits as its last step, so a refusal thrown on the way stores nothing. AddOnline creates the
 * tables before it registers the paths.
 */
#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <algorithm>

#include "engine/cipher/cipher.h"
#include "server/endpoints.h"
#include "server/online_accounts.h"
#include "server/online_fighter.h"
#include "server/online_tables.h"
#include "server/protocol.h"

namespace server {
namespace {

using Access = OnlineStore::Access;

// Counted in characters, while the two limits below count bytes, so a name in a script of several
// bytes a letter may be as long as a Latin one.
constexpr std::size_t kMostNameCharacters = 14;
constexpr std::size_t kMostCountryBytes = 40;
constexpr std::size_t kMostFighterNameBytes = 32;
constexpr std::int64_t kRandomNames = 5;

std::string WithoutSpaces(std::string_view text) {
    std::string out(text);
    std::erase(out, ' ');
    return out;
}

// Counts UTF-8 code points by skipping continuation bytes, which have the form 10xxxxxx. An "é" is
// the bytes C3 A9: C3 & C0 is C0 and counts, A9 & C0 is 80 and does not, so the letter counts
// once.
std::size_t Characters(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

// Finds the ASCII controls, tab and line feed among them, which WithoutSpaces leaves in place. The
// parameter must be unsigned: where char is signed, the bytes of UTF-8 letters from 0x80 up would
// be negative and pass for controls.
bool HasControls(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

/// A user name as registration and renames take it: spaces dropped, then 1 to 14 characters without controls.
std::optional<std::string> UserName(std::string_view entered) {
    // The spaces go before the checks, so a text of nothing but spaces is refused as empty, and
    // spaces do not use up the limit.
    std::string name = WithoutSpaces(entered);
    if (name.empty() || Characters(name) > kMostNameCharacters || HasControls(name)) return std::nullopt;
    return name;
}

/// A country is the name of a flag picture: letters, digits, spaces, "_" and "-".
std::string Country(const Request& request) {
    if (!request.Has(kOnlineCountryField)) return kOnlineDefaultCountry;
    const std::string& country = request.Word(kOnlineCountryField);
    // std::isalnum is defined only for values that fit an unsigned char, so a plain char could
    // hand it a negative number.
    const bool plain = country.size() <= kMostCountryBytes && std::ranges::all_of(country, [](unsigned char c) {
                           return std::isalnum(c) || c == ' ' || c == '_' || c == '-';
                       });
    if (!plain) throw Refusal(Status::BadRequest, "the country is not a plain name");
    return country;
}

// `except` is an account that may hold the name already, so that a rename to one's present name
// goes through; registration has no account yet and passes 0. The check serves to give a clear
// refusal, while the UNIQUE column is what holds if two posts ask for one name at the same moment.
bool NameTaken(OnlineTransaction& transaction, const std::string& name, std::int64_t except) {
    return transaction.First("SELECT id FROM online_accounts WHERE username = ? AND id <> ?", {name, except})
        .has_value();
}

// The digest column is UNIQUE, so there is one row at most. ReadAccount takes the values by
// position and needs the columns exactly as kAccountColumns lists them.
std::optional<OnlineAccount> AccountOfLogin(OnlineTransaction& transaction, const std::string& digest) {
    std::optional<SqlRow> row = transaction.First(
        fmt::format("SELECT {} FROM online_accounts WHERE login_digest = ?", kAccountColumns), {digest});
    if (!row) return std::nullopt;
    return ReadAccount(*row);
}

std::string Reply(const engine::Json& json) {
    return engine::JsonText(json);
}

/// Signs in, and registers when the post names the account's user name and country. The proof is the games
/// service's secret player id in `user_id`, which `mp_login_id` repeats.
std::string Login(const OnlineContext& context, const Request& request) {
    const std::string& proof = request.UserId();
    if (request.Word(kOnlineLoginIdField) != proof)
        throw Refusal(Status::Forbidden, "the sign-in does not prove the login id");
    const std::string digest = LoginDigest(proof);
    // Both fields are needed to register. For a login that has an account they go unread, so
    // sending a registration twice merely signs in the second time and changes neither name nor
    // country.
    const bool registering = request.Has(kOnlineLoginNameField) && request.Has(kOnlineCountryField);

    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Write);
    std::optional<OnlineAccount> account = AccountOfLogin(*transaction, digest);
    if (!account && !registering) throw Refusal(Status::NotFound, std::string(kOnlineNoAccount));
    if (!account) {
        const std::optional<std::string> name = UserName(request.Passage(kOnlineLoginNameField));
        if (!name) throw Refusal(Status::BadRequest, std::string(kOnlineNameMissing));
        const std::string country = Country(request);
        if (NameTaken(*transaction, *name, 0)) throw Refusal(Status::Conflict, std::string(kOnlineNameTaken));
        // Sixteen random bytes become 32 hex digits. Because the salt goes into KeyOf, an id that
        // is issued a second time comes with a different key.
        const std::string salt = engine::ToHex(engine::SecureRandomBytes(16));
        transaction->Run("INSERT INTO online_accounts (login_digest, key_salt, username, country) VALUES (?, ?, ?, ?)",
                         {digest, salt, *name, country});
        // The row is read back because its id and the columns left out of the INSERT are filled in
        // by the database.
        account = AccountOfLogin(*transaction, digest);
    }
    if (account->banned) throw Refusal(Status::Forbidden, std::string(kOnlineBanned));
    RememberKey(context, *transaction, *account);
    // The reply is built before the commit, so that an exception in Profile leaves no new account
    // behind whose owner was never told of it.
    std::string reply = Reply(Profile(context, *transaction, *account, true));
    transaction->Commit();
    return reply;
}

/// The account's row with what its own profile reads besides: how many accounts have more experience, its belts
/// as a JSON array in their order, and its club and role (NULL without one). The databases aggregate differently.
std::string_view OwnProfileStatement(const OnlineStore& store) {
    // The account's columns take places 0 to 14, as ReadAccount reads them, and the additions
    // follow at 15 to 18, which ProfileReadsOf has as constants. The LEFT JOIN keeps the account's
    // row when it is in no club.
    constexpr std::string_view kStatement =
        "SELECT {}, (SELECT COUNT(*) FROM online_accounts o WHERE o.total_xp > a.total_xp), {}, m.club, m.role"
        " FROM online_accounts a LEFT JOIN online_club_members m ON m.account = a.id WHERE a.id = ?";
    static const std::string postgres = fmt::format(
        kStatement, kAccountColumns, "(SELECT json_agg(belt ORDER BY belt) FROM online_belts WHERE account = a.id)");
    // SQLite takes the belts' order from the inner SELECT, where PostgreSQL sorts inside the
    // aggregate.
    static const std::string sqlite = fmt::format(
        kStatement, kAccountColumns,
        "(SELECT json_group_array(belt) FROM (SELECT belt FROM online_belts WHERE account = a.id ORDER BY belt))");
    return store.Kind() == "postgresql" ? postgres : sqlite;
}

/// The rows of `ProfileReads` from the columns that `OwnProfileStatement` adds to the account's.
std::vector<std::vector<SqlRow>> ProfileReadsOf(const SqlRow& row) {
    constexpr std::size_t kAhead = 15, kBelts = 16, kClub = 17, kRole = 18;
    // Three sets in the order in which Profile takes them: the count of accounts ahead, the belts,
    // the club. They must stay in step with ProfileReads, the other source of such sets. The
    // second and third may be empty.
    std::vector<std::vector<SqlRow>> read{{SqlRow{{row.Text(kAhead)}}}, {}, {}};
    // For an account without belts json_agg gives NULL and json_group_array gives []. Text that
    // does not parse to an array adds no belts, just as an empty array does.
    if (const std::optional<engine::Json> belts = engine::ParseJson(row.Text(kBelts)); belts && belts->is_array())
        for (const engine::Json& belt : *belts) read[1].push_back(SqlRow{{belt.get<std::string>()}});
    if (!row.Text(kClub).empty()) read[2].push_back(SqlRow{{row.Text(kClub), row.Text(kRole)}});
    return read;
}

std::string OwnProfile(const OnlineContext& context, const Request& request) {
    CloseLadders(context);
    // One statement reads the account with its profile, outside a transaction; a refusal shows none of it. Only a
    // club member's profile reads more, for the club's totals.
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::ReadAlone);
    const std::optional<SqlRow> row =
        transaction->First(OwnProfileStatement(context.store), {std::int64_t{request.Integer(kOnlineUserIdField)}});
    const OnlineAccount account =
        Admitted(context, request, kOnlineUserIdField, row ? std::optional(ReadAccount(*row)) : std::nullopt);
    // The row is sure to be there by now, as Admitted throws when it is given no account.
    return Reply(Profile(context, *transaction, account, true, ProfileReadsOf(*row)));
}

// The caller is admitted by its own id and key, and only then is the other player looked up.
// Passing false for `own` keeps the other account's key out of the reply.
std::string OtherProfile(const OnlineContext& context, const Request& request) {
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Read);
    Authorize(context, *transaction, request);
    const std::optional<SqlRow> other =
        transaction->First(fmt::format("SELECT {} FROM online_accounts WHERE id = ?", kAccountColumns),
                           {std::int64_t{request.Integer("mp_other_user_id")}});
    if (!other) throw Refusal(Status::NotFound, "no such player");
    return Reply(Profile(context, *transaction, ReadAccount(*other), false));
}

// Serves both the full upload and the customize post. Only the upload passes `withBalances`;
// customizing leaves reputation and ability points as they are stored.
std::string StoreFighter(const OnlineContext& context, const Request& request, bool withBalances) {
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Write);
    const OnlineAccount account = Authorize(context, *transaction, request);
    // The sent record is merged with the stored one. Authorize has read that row in this write
    // transaction, which keeps other writers off it until the commit, so no change made in between
    // can be overwritten unseen.
    const std::optional<std::string> fighter = MergedFighter(request.Record(kOnlineFighterField), account.fighter);
    if (!fighter) throw Refusal(Status::BadRequest, "the fighter record is malformed");
    std::vector<SqlStatement> writes;
    if (withBalances) {
        // What the device credited by itself (an ad's grant, the gift, points bought for Gold) arrives as totals.
        const std::int64_t reputation = NumberIn(request, "mp_reputation", 0, kMostBalance);
        const std::int64_t points = NumberIn(request, "mp_ability_points", 0, kMostBalance);
        writes.push_back({"UPDATE online_accounts SET fighter = ?, reputation = ?, ability_points = ? WHERE id = ?",
                          {*fighter, reputation, points, account.id}});
    } else {
        writes.push_back({"UPDATE online_accounts SET fighter = ? WHERE id = ?", {*fighter, account.id}});
    }
    // Goes in the same batch as the fighter it is worked out from, so the two are stored together
    // or not at all.
    writes.push_back(PowerOf(account.id, *fighter));
    // The writes travel with the commit.
    transaction->CommitWith(writes);
    return std::string(kSaved);
}

// Makes one change a post: the first of username, email and fighter_name that is present, in that
// order. Any other of them in the same post is ignored, and a post with none is refused.
std::string UpdateUser(const OnlineContext& context, const Request& request) {
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Write);
    const OnlineAccount account = Authorize(context, *transaction, request);
    // The key alone is not enough for these changes: the post must also carry the sign-in proof
    // whose digest the account was registered with.
    if (LoginDigest(request.Word("boxing_device_id")) != account.loginDigest)
        throw Refusal(Status::Forbidden, "the sign-in does not belong to the account");
    if (request.Has("username")) {
        const std::optional<std::string> name = UserName(request.Passage("username"));
        if (!name) throw Refusal(Status::BadRequest, std::string(kOnlineNameMissing));
        if (NameTaken(*transaction, *name, account.id)) throw Refusal(Status::Conflict, std::string(kOnlineNameTaken));
        transaction->Run("UPDATE online_accounts SET username = ? WHERE id = ?", {*name, account.id});
    } else if (request.Has("email")) {
        const std::string& email = request.Passage("email");
        if (email.empty()) throw Refusal(Status::BadRequest, std::string(kOnlineFieldsMissing));
        if (email.size() > kMaxWordBytes || email.find('@') == std::string::npos || HasControls(email))
            throw Refusal(Status::BadRequest, "the address is malformed");
        if (transaction->First("SELECT id FROM online_accounts WHERE email = ? AND id <> ?", {email, account.id}))
            throw Refusal(Status::Conflict, std::string(kOnlineEmailTaken));
        transaction->Run("UPDATE online_accounts SET email = ? WHERE id = ?", {email, account.id});
    } else if (request.Has("fighter_name")) {
        const std::string& whole = request.Passage("fighter_name");
        // The first space parts the two names, and later ones are dropped: "Iron Mike Jones"
        // becomes "Iron" and "MikeJones". Without a space find gives npos, so the whole text is
        // the first name and the last stays empty, which is refused. A leading space leaves the
        // first name empty, with the same end.
        const std::size_t space = whole.find(' ');
        const std::string first = WithoutSpaces(whole.substr(0, space));
        const std::string last = space == std::string::npos ? "" : WithoutSpaces(whole.substr(space + 1));
        if (first.empty() || last.empty()) throw Refusal(Status::BadRequest, std::string(kOnlineFieldsMissing));
        if (first.size() > kMostFighterNameBytes || last.size() > kMostFighterNameBytes || HasControls(whole))
            throw Refusal(Status::BadRequest, "the fighter's name is too long");
        transaction->Run("UPDATE online_accounts SET fighter = ? WHERE id = ?",
                         {RenamedFighter(account.fighter, first, last), account.id});
    } else {
        throw Refusal(Status::BadRequest, std::string(kOnlineFieldsMissing));
    }
    transaction->Commit();
    return std::string(kSaved);
}

std::string RandomNames(const OnlineContext& context) {
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Read);
    const std::optional<SqlRow> highest = transaction->First("SELECT MAX(id) FROM online_accounts");
    engine::Json names = engine::Json::array();
    // MAX over an empty table still returns a row, holding NULL, so the value is tested as well as
    // the row.
    if (highest && !highest->Text(0).empty()) {
        // A few names from a random place in the table: cheap however many accounts there are.
        const std::string draw = engine::SecureRandomBytes(8);
        std::uint64_t number = 0;
        // Joins the eight bytes into one number, the first byte highest. The cast to unsigned char
        // matters, since a negative char would be widened with ones and overwrite the bits already
        // gathered.
        for (const char c : draw) number = number << 8 | static_cast<unsigned char>(c);
        // Gives 0 to highest - 1, and the query then takes the ids above it. With a highest id of
        // 100, a draw of 250 gives 50 and the search starts at 51. Near the end fewer than five
        // names come back: from 98 only 99 and 100 are left.
        const std::int64_t from = static_cast<std::int64_t>(number % static_cast<std::uint64_t>(highest->Integer(0)));
        for (const SqlRow& row :
             transaction->Run("SELECT username FROM online_accounts WHERE id > ? AND banned = 0 ORDER BY id LIMIT ?",
                              {from, kRandomNames}))
            names.push_back({{"username", row.Text(0)}});
    }
    return Reply(names);
}

std::string Sliders(const OnlineContext& context, const Request& request) {
    // Called for its refusals alone. The account it returns is not used, since the values are
    // constants and the same for each caller.
    AuthorizeAlone(context, request);
    const OnlineSliders& s = kOnlineSliders;
    engine::Json reply = {{"steel_wall_range_min", s.steelWallMin},     {"steel_wall_range_max", s.steelWallMax},
                          {"raging_bull_range_min", s.ragingBullMin},   {"raging_bull_range_max", s.ragingBullMax},
                          {"god_mode_range_min", s.godModeMin},         {"god_mode_range_max", s.godModeMax},
                          {"strenght_fighter_min", s.strengthMin},      {"strenght_fighter_max", s.strengthMax},
                          {"division_multiplier", s.divisionMultiplier}};
    return Reply(reply);
}

/// The ladder rewards that the boards have given the account and the game has not acknowledged: each is told until
/// the game says it has paid it, so that a game killed between this reply and its own save loses nothing.
std::string WonRewards(const OnlineContext& context, const Request& request) {
    CloseLadders(context);
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Read);
    const OnlineAccount account = Authorize(context, *transaction, request);
    const std::vector<SqlRow> rows = transaction->Run(
        "SELECT id, ladder, position, gold, cash, ability_points, reputation FROM online_won_rewards"
        " WHERE account = ? AND told = 0 ORDER BY id",
        {account.id});
    // Having nothing to collect has a reply of its own, not an empty array.
    if (rows.empty()) return std::string(kOnlineNothingWon);
    engine::Json list = engine::Json::array();
    for (const SqlRow& row : rows) {
        list.push_back({{"reward_won_id", row.Integer(0)},
                        {"ladder", row.Text(1)},
                        {"position", row.Integer(2)},
                        {"gold", row.Integer(3)},
                        {"cash", row.Integer(4)},
                        {"mp_ability_points", row.Integer(5)},
                        {"reputation", row.Integer(6)}});
    }
    return Reply(list);
}

}  // namespace

// Gives SHA-256 as 64 hex digits. It takes no salt because rows are looked up by the digest
// itself. The stored digests are compared with its result, so a change here would cut existing
// accounts off from their sign-in.
std::string LoginDigest(std::string_view proof) {
    return engine::ToHex(engine::Sha256(proof));
}

// The key is the HMAC-SHA256 of id and salt under the server's secret, as 64 hex digits. Login and
// the profile hand it out, and Admitted derives it again to compare. It depends on nothing else,
// so it stays the same from one sign-in to the next until the secret or the salt changes, which
// voids it.
std::string KeyOf(const OnlineContext& context, std::int64_t account, std::string_view salt) {
    // Every signed post derives a key. Setting up a MAC by name looks it up among the library's providers, under
    // their locks, which costs far more than the MAC itself: each thread keeps one set up with the secret and copies
    // it.
    using Mac = std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)>;
    // The secret that `keyed` was set up with, kept beside it so that a thread that meets a
    // context with another secret sets up a new MAC.
    thread_local std::string secret;
    thread_local Mac keyed(nullptr, EVP_MAC_CTX_free);
    if (!keyed || secret != context.keySecret) {
        // May be freed at the end of this block, since the context made from it holds a reference
        // of its own.
        const std::unique_ptr<EVP_MAC, decltype(&EVP_MAC_free)> hmac(EVP_MAC_fetch(nullptr, "HMAC", nullptr),
                                                                     EVP_MAC_free);
        Mac fresh(hmac ? EVP_MAC_CTX_new(hmac.get()) : nullptr, EVP_MAC_CTX_free);
        // An array rather than a literal, because the parameter takes a char* that is not const.
        // The size 0 makes OpenSSL measure the string.
        char digest[] = "SHA256";
        const OSSL_PARAM parameters[] = {OSSL_PARAM_construct_utf8_string("digest", digest, 0), OSSL_PARAM_END};
        if (!fresh || EVP_MAC_init(fresh.get(), reinterpret_cast<const unsigned char*>(context.keySecret.data()),
                                   context.keySecret.size(), parameters) != 1)
            throw std::runtime_error("cannot set up the keys' MAC");
        // Both are replaced only after the setup has worked. If it throws, the old pair still
        // belongs together and the next call tries again.
        keyed = std::move(fresh);
        secret = context.keySecret;
    }
    // The colon keeps the parts apart: without it account 1 with salt "23" and account 12 with
    // salt "3" would both give "123". Account 7 with salt "ab" gives "7:ab".
    const std::string message = fmt::format("{}:{}", account, salt);
    // Finishing a MAC uses up its context, so the work is done on a copy and `keyed` stays ready
    // for the thread's next key.
    const Mac mac(EVP_MAC_CTX_dup(keyed.get()), EVP_MAC_CTX_free);
    unsigned char bytes[EVP_MAX_MD_SIZE];
    std::size_t length = 0;
    if (!mac ||
        EVP_MAC_update(mac.get(), reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1 ||
        EVP_MAC_final(mac.get(), bytes, &length, sizeof bytes) != 1)
        throw std::runtime_error("cannot derive a key");
    return engine::ToHex(std::string_view(reinterpret_cast<const char*>(bytes), length));
}

// Both bounds are allowed values. The number is read as an int and widened on return, so that it
// can go into a statement or a sum of 64-bit balances as it is.
std::int64_t NumberIn(const Request& request, std::string_view name, std::int64_t least, std::int64_t most) {
    const int number = request.Integer(name);
    if (number < least || number > most)
        throw Refusal(Status::BadRequest, fmt::format("the field {} lies outside {} to {}", name, least, most));
    return number;
}

// Reads by position, so the order must be that of kAccountColumns. A column added there needs its
// place here, and it moves the constants in ProfileReadsOf, which count on 15 columns. The two
// flags are stored as numbers, and anything but 0 is true.
OnlineAccount ReadAccount(const SqlRow& row) {
    return {.id = row.Integer(0),
            .keySalt = row.Text(1),
            .username = row.Text(2),
            .country = row.Text(3),
            .division = row.Integer(4),
            .step = row.Integer(5),
            .reputation = row.Integer(6),
            .experience = row.Integer(7),
            .wins = row.Integer(8),
            .losses = row.Integer(9),
            .abilityPoints = row.Integer(10),
            .fighter = row.Text(11),
            .loginDigest = row.Text(12),
            .banned = row.Integer(13) != 0,
            .promotionDue = row.Integer(14) != 0};
}

OnlineAccount Authorize(const OnlineContext& context, OnlineTransaction& transaction, const Request& request,
                        std::string_view idField) {
    return AuthorizeWith(context, transaction, request, idField, {}).first;
}

// Reads the account together with the caller's own statements and returns it with their rows, in
// the order they were given. Those statements run before the key is checked; when Admitted
// refuses, it throws, and their rows are never returned.
std::pair<OnlineAccount, std::vector<std::vector<SqlRow>>> AuthorizeWith(const OnlineContext& context,
                                                                         OnlineTransaction& transaction,
                                                                         const Request& request,
                                                                         std::string_view idField,
                                                                         std::vector<SqlStatement> along) {
    // A writer keeps the row from other writers until it commits.
    constexpr std::string_view kRead = "SELECT {} FROM online_accounts WHERE id = ?";
    static const std::string reading = fmt::format(kRead, kAccountColumns);
    // The lock mark is added after formatting, because fmt::format would take its braces for a
    // field to fill. It is meant to reach the transaction as it stands.
    static const std::string locking = fmt::format(kRead, kAccountColumns) + "{lock}";
    // The account's statement goes first, so that read[0] is its answer whatever the caller adds.
    // With two statements along there are three sets, and dropping the first leaves the caller
    // exactly its own two.
    along.insert(along.begin(),
                 SqlStatement{transaction.Writes() ? locking : reading, {std::int64_t{request.Integer(idField)}}});
    std::vector<std::vector<SqlRow>> read = transaction.RunTogether(along);
    const OnlineAccount account = Admitted(
        context, request, idField, read[0].empty() ? std::nullopt : std::optional(ReadAccount(read[0].front())));
    read.erase(read.begin());
    return {account, std::move(read)};
}

// For posts that need no transaction after the check. The one begun here is a temporary and ends
// with the statement that reads the row, so nothing holds the account still afterwards; a change
// based on its values needs Authorize in a write transaction instead.
OnlineAccount AuthorizeAlone(const OnlineContext& context, const Request& request, std::string_view idField) {
    static const std::string reading = fmt::format("SELECT {} FROM online_accounts WHERE id = ?", kAccountColumns);
    const std::optional<SqlRow> row =
        context.store.Begin(Access::ReadAlone)->First(reading, {std::int64_t{request.Integer(idField)}});
    return Admitted(context, request, idField, row ? std::optional(ReadAccount(*row)) : std::nullopt);
}

// Makes the decision for all the ways of reading the account, in a fixed order: the account
// exists, the key fits, it is not banned, and a user id, if sent, is its own. The account passed
// in must be the one read by the id in `idField`, as the key is worked out from that id and the
// account's salt.
OnlineAccount Admitted(const OnlineContext& context, const Request& request, std::string_view idField,
                       const std::optional<OnlineAccount>& account) {
    const std::int64_t id = request.Integer(idField);
    const std::string& key = request.Word(kOnlineKeyField);
    // An id that names no account is told apart, so that a device whose account the store has lost can sign in or
    // register again. An id is no secret: any account may read another's profile by it.
    if (!account) throw Refusal(Status::NotFound, std::string(kOnlineNoAccount));
    const std::string expected = KeyOf(context, id, account->keySalt);
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both.
    // Its running time does not tell where the first difference lies, as that of == could.
    const bool keyFits = key.size() == expected.size() && CRYPTO_memcmp(key.data(), expected.data(), key.size()) == 0;
    if (!keyFits) {
        // A wrong key from a caller who names a sign-in that is not the account's: the store has lost the caller's
        // account and issued its id again, to someone else. The answer tells no more than a sign-in with that proof
        // would. The sign-in named weighs nothing when the key fits.
        if (request.Has(kOnlineLoginIdField) && !request.Passage(kOnlineLoginIdField).empty() &&
            LoginDigest(request.Passage(kOnlineLoginIdField)) != account->loginDigest)
            throw Refusal(Status::NotFound, std::string(kOnlineNoAccount));
        throw Refusal(Status::Forbidden, "wrong key for the online account");
    }
    // Comes after the key, so that only a caller who holds the account's key learns of the ban.
    if (account->banned) throw Refusal(Status::Forbidden, std::string(kOnlineBanned));
    // The field may be missing or empty, as the key has already been checked. When it is filled
    // in, it must be the proof the account was registered with.
    if (request.Has(kUserIdField) && !request.Passage(kUserIdField).empty() &&
        LoginDigest(request.Passage(kUserIdField)) != account->loginDigest)
        throw Refusal(Status::Forbidden, "the user id is not the account's own");
    return *account;
}

std::vector<SqlStatement> ProfileReads(const OnlineTransaction& transaction, std::int64_t account) {
    return {
        {"SELECT COUNT(*) FROM online_accounts WHERE total_xp > (SELECT total_xp FROM online_accounts WHERE id = ?)",
         {account}},
        {"SELECT belt FROM online_belts WHERE account = ? ORDER BY belt", {account}},
        ClubOfProfile(transaction, account)};
}

engine::Json Profile(const OnlineContext& context, OnlineTransaction& transaction, const OnlineAccount& account,
                     bool own) {
    // Together, so that a database server answers them in one round trip.
    return Profile(context, transaction, account, own, transaction.RunTogether(ProfileReads(transaction, account.id)));
}

// Needs three sets in `read`, from ProfileReads or ProfileReadsOf, and takes them by position.
// `own` adds the fields meant for the account's owner alone, the key above all.
engine::Json Profile(const OnlineContext& context, OnlineTransaction& transaction, const OnlineAccount& account,
                     bool own, const std::vector<std::vector<SqlRow>>& read) {
    const SqlRow* ahead = read[0].empty() ? nullptr : &read[0].front();
    engine::Json belts = engine::Json::array();
    for (const SqlRow& row : read[1]) belts.push_back(row.Text(0));
    engine::Json fighter = engine::Json::object();
    // A new account's fighter is the empty text that the table sets by default. Whatever does not
    // parse to an object leaves fighter_data an empty object, so the member is there in any case.
    if (std::optional<engine::Json> record = engine::ParseJson(account.fighter); record && record->is_object())
        fighter[kOnlineFighterName] = *record;

    engine::Json profile = engine::Json::object();
    profile["id"] = account.id;
    if (own) profile["api_key"] = KeyOf(context, account.id, account.keySalt);
    profile["mp_user_login_id"] = account.id;
    profile["username"] = account.username;
    profile["country"] = account.country;
    profile["division_index"] = account.division;
    profile["division_step"] = account.step;
    profile["reputation"] = account.reputation;
    // The rank is one more than the number of accounts with more experience, so equals share a
    // place: with totals of 900, 900 and 500 the ranks are 1, 1 and 3.
    profile["global_rank"] = (ahead ? ahead->Integer(0) : 0) + 1;
    profile["total_xp"] = account.experience;
    profile["total_wins"] = account.wins;
    profile["total_lost"] = account.losses;
    profile["belts_won"] = belts.size();
    profile["belts_won_location"] = belts;
    profile["mp_ability_points"] = account.abilityPoints;
    profile["power"] = 0;
    if (own) profile["gpl_id"] = "";
    AddClubToProfile(transaction, read[2], profile);
    profile["fighter_data"] = fighter;
    profile["purchased_moves"] = engine::Json::object();
    return profile;
}

// Keeps a balance between 0 and kMostBalance: 30 with an amount of -50 gives 0, not -20. The sum
// is made before it is limited, so the amount itself must be small enough not to overflow 64 bits.
std::int64_t Credited(std::int64_t balance, std::int64_t amount) {
    return std::min(std::max<std::int64_t>(balance + amount, 0), kMostBalance);
}

// Works because a cloud save's user id is the same proof that Login digests. It reads in a
// transaction of its own, and a banned account counts as one too.
bool HasOnlineAccount(const OnlineContext& context, std::string_view userId) {
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Read);
    return transaction->First("SELECT id FROM online_accounts WHERE login_digest = ?", {LoginDigest(userId)})
        .has_value();
}

// An existing table is left as it is, so a column added to this text does not reach a database
// that already has the table. online_accounts comes first because the others refer to it. An
// account without an address has NULL there, and UNIQUE lets many of those stand side by side. The
// paired primary keys let a belt, bout or division be entered once for an account.
void DeclareOnlineTables(OnlineStore& store) {
    store.Declare(
        "CREATE TABLE IF NOT EXISTS online_accounts (id {id}, login_digest TEXT NOT NULL UNIQUE,"
        " key_salt TEXT NOT NULL, username TEXT NOT NULL UNIQUE, country TEXT NOT NULL, email TEXT UNIQUE,"
        " banned BIGINT NOT NULL DEFAULT 0, division_index BIGINT NOT NULL DEFAULT 0,"
        " division_step BIGINT NOT NULL DEFAULT 0, promotion_due BIGINT NOT NULL DEFAULT 0,"
        " reputation BIGINT NOT NULL DEFAULT 0, total_xp BIGINT NOT NULL DEFAULT 0,"
        " total_wins BIGINT NOT NULL DEFAULT 0, total_lost BIGINT NOT NULL DEFAULT 0,"
        " ability_points BIGINT NOT NULL DEFAULT 0, fighter TEXT NOT NULL DEFAULT '');"
        "CREATE INDEX IF NOT EXISTS online_accounts_by_xp ON online_accounts (total_xp);"
        "CREATE TABLE IF NOT EXISTS online_belts (account BIGINT NOT NULL REFERENCES online_accounts (id),"
        " belt TEXT NOT NULL, PRIMARY KEY (account, belt));"
        "CREATE TABLE IF NOT EXISTS online_bouts (account BIGINT NOT NULL REFERENCES online_accounts (id),"
        " bout TEXT NOT NULL, PRIMARY KEY (account, bout));"
        "CREATE TABLE IF NOT EXISTS online_division_rewards (account BIGINT NOT NULL REFERENCES online_accounts (id),"
        " division BIGINT NOT NULL, PRIMARY KEY (account, division));"
        "CREATE TABLE IF NOT EXISTS online_won_rewards (id {id}, account BIGINT NOT NULL REFERENCES online_accounts "
        "(id),"
        " ladder TEXT NOT NULL, position BIGINT NOT NULL, gold BIGINT NOT NULL, cash BIGINT NOT NULL,"
        " ability_points BIGINT NOT NULL, reputation BIGINT NOT NULL, told BIGINT NOT NULL DEFAULT 0)");
}

// The endpoints keep a reference to the context, which must therefore outlive them. The tables
// come first, so that they exist before anything registered here can be called.
void AddOnline(Endpoints& endpoints, OnlineContext& context) {
    DeclareOnlineTables(context.store);
    endpoints[kOnlineLoginPath] = [&context](const Request& request) { return Login(context, request); };
    endpoints[kOnlineProfilePath] = [&context](const Request& request) { return OwnProfile(context, request); };
    endpoints[kOnlineOtherPlayerPath] = [&context](const Request& request) { return OtherProfile(context, request); };
    endpoints[kOnlineFighterUploadPath] = [&context](const Request& request) {
        return StoreFighter(context, request, true);
    };
    endpoints[kOnlineCustomizePath] = [&context](const Request& request) {
        return StoreFighter(context, request, false);
    };
    endpoints[kOnlineUpdateUserPath] = [&context](const Request& request) { return UpdateUser(context, request); };
    endpoints[kOnlineRandomNamesPath] = [&context](const Request&) { return RandomNames(context); };
    endpoints[kOnlineSlidersPath] = [&context](const Request& request) { return Sliders(context, request); };
    endpoints[kOnlineWonRewardsPath] = [&context](const Request& request) { return WonRewards(context, request); };
    // The profile tells the player's club, and the bouts count towards the ladders.
    AddOnlineClubs(endpoints, context);
    AddOnlineBoards(endpoints, context);
}

}  // namespace server
