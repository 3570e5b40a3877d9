/*
 * Handles the requests to create, find, inspect, join and leave clubs and to kick or promote
 * members, and fills in the club part of a profile. Each handler works in one transaction: it
 * identifies the player, checks the rules, and commits last if it changes anything, so a refusal
 * thrown on the way comes before the commit. An account has a single membership row, and
 * TakeOutOfClub is the one way out of a club. Create and Join also store a digest of the player's
 * key, by which Kick and Promote find who is acting. Totals and ranks are computed on each read.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/cipher/cipher.h"
#include "server/endpoints.h"
#include "server/online_accounts.h"
#include "server/protocol.h"

// Clubs of up to ten online players. The backend keeps who is in which club with which role and enforces the rights:
// the game only shows what it is told, and every post that changes a club is checked here.
namespace server {
namespace {

using Access = OnlineStore::Access;

// The numbers are stored in the database and compared by size, so their order carries the rights:
// Rights, Promote and the choice of an heir all depend on a higher number meaning a higher role.
enum Role : std::int64_t { kMember = 0, kManager = 1, kCoOwner = 2, kOwner = 3 };

// Counted in characters by Characters, not in bytes: a name of 24 two-byte letters takes 48 bytes
// and still fits.
constexpr std::size_t kMostClubNameCharacters = 24;
constexpr std::size_t kMostPictureNameBytes = 40;
constexpr std::int64_t kMostJoinRule = 1'000'000'000;
// Limits every club list, and is also the length below which Random starts its list over.
constexpr std::int64_t kListedClubs = 20;

/// The columns of a club with its totals, for `SELECT {kClubColumns} ... GROUP BY c.id`.
constexpr std::string_view kClubQuery =
    "SELECT c.id, c.name, c.country, c.logo, c.avatar, c.join_rule, COUNT(m.account), COALESCE(SUM(a.total_xp), 0),"
    " COALESCE(SUM(p.power), 0), COALESCE(SUM(a.reputation), 0) FROM online_clubs c"
    " LEFT JOIN online_club_members m ON m.club = c.id LEFT JOIN online_accounts a ON a.id = m.account"
    " LEFT JOIN online_powers p ON p.account = m.account";

/// A club refusal; the game recognises one by the word "error" in it.
Refusal ClubError(Status status, std::string_view what) {
    return Refusal(status, fmt::format("Club error: {}", what));
}

// Counts UTF-8 characters by skipping continuation bytes, whose two top bits are 10. An "é" is the
// bytes C3 A9: C3 is counted, while A9 & C0 gives 80 and is skipped, so it counts once.
std::size_t Characters(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, [](unsigned char c) { return (c & 0xC0) != 0x80; }));
}

// The unsigned parameter matters: as a signed char, a byte from 0x80 up would be negative and
// count as a control, and names with letters outside ASCII would be refused.
bool HasControls(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

/// A picture's or a country's name: letters, digits, spaces, "_" and "-", so that it can never name a path.
const std::string& PlainName(const Request& request, std::string_view field) {
    // The reference obtained from the request is handed on, so the result may be used only while
    // the request lives.
    const std::string& name = request.Word(field);
    const bool plain = name.size() <= kMostPictureNameBytes && std::ranges::all_of(name, [](unsigned char c) {
                           return std::isalnum(c) || c == ' ' || c == '_' || c == '-';
                       });
    if (!plain) throw ClubError(Status::BadRequest, fmt::format("the {} is not a plain name", field));
    return name;
}

// A copy of the row as it was when read. TakeOutOfClub still needs the club and the role after the
// row itself has been deleted.
struct Membership {
    std::int64_t club = 0;
    std::int64_t role = kMember;
};

// Both forms select the club first and the role second, the order in which ReadMembership takes
// them.
constexpr std::string_view kMembershipOf = "SELECT club, role FROM online_club_members WHERE account = ?";
constexpr std::string_view kMembershipLockedOf = "SELECT club, role FROM online_club_members WHERE account = ?{lock}";

/// A writer keeps the row from other writers until it commits.
SqlStatement MembershipStatement(const OnlineTransaction& transaction, std::int64_t account) {
    // Returned as a statement rather than run, so that a profile can fetch it along with its other
    // queries through ClubOfProfile.
    return {transaction.Writes() ? kMembershipLockedOf : kMembershipOf, {account}};
}

std::optional<Membership> ReadMembership(const std::vector<SqlRow>& rows) {
    // The account is the table's primary key, so there is one row or none, and none means that the
    // player is in no club.
    if (rows.empty()) return std::nullopt;
    return Membership{rows.front().Integer(0), rows.front().Integer(1)};
}

std::optional<Membership> MembershipOf(OnlineTransaction& transaction, std::int64_t account) {
    return ReadMembership(std::move(transaction.RunTogether({MembershipStatement(transaction, account)}).front()));
}

/// Locks the club's row, so that two joins cannot both take its last place.
bool LockClub(OnlineTransaction& transaction, std::int64_t club) {
    // The result doubles as a check that the club exists, which Join uses. The lock has to come
    // before MemberCount, because a count taken earlier could be out of date by the time it is
    // acted on.
    return transaction.First("SELECT id FROM online_clubs WHERE id = ?{lock}", {club}).has_value();
}

std::int64_t MemberCount(OnlineTransaction& transaction, std::int64_t club) {
    // COUNT returns a row even when nothing matches, so the result can be dereferenced without a
    // check.
    return transaction.First("SELECT COUNT(*) FROM online_club_members WHERE club = ?", {club})->Integer(0);
}

/// Takes the account out of its club. The club loses its row when it empties; when its last owner goes, the member of
/// the highest role who joined first takes the club over, so that no club is left without an owner.
void TakeOutOfClub(OnlineTransaction& transaction, std::int64_t account, const Membership& old) {
    // Keeps a join from slipping in between the count below and the deletion of an emptied club.
    LockClub(transaction, old.club);
    transaction.Run("DELETE FROM online_club_members WHERE account = ?", {account});
    // The member's row goes first because it refers to the club's row, which can be deleted only
    // once nothing refers to it.
    if (MemberCount(transaction, old.club) == 0) {
        transaction.Run("DELETE FROM online_clubs WHERE id = ?", {old.club});
        return;
    }
    if (old.role != kOwner) return;
    // A club can have several owners, since Promote lets an owner give the same role to another
    // member. While one remains, nobody has to be raised.
    const bool owned = transaction
                           .First("SELECT account FROM online_club_members WHERE club = ? AND role = ?",
                                  {old.club, std::int64_t{kOwner}})
                           .has_value();
    if (owned) return;
    // Co-owners come before managers and managers before plain members. Of two managers who joined
    // at 100 and 200, the one of 100 takes over, and the lower account id decides an equal time.
    // The count above was not zero, so there is an heir to dereference.
    const std::optional<SqlRow> heir = transaction.First(
        "SELECT account FROM online_club_members WHERE club = ? ORDER BY role DESC, joined, account LIMIT 1",
        {old.club});
    transaction.Run("UPDATE online_club_members SET role = ? WHERE account = ?",
                    {std::int64_t{kOwner}, heir->Integer(0)});
}

// One more than the number of clubs with a larger total, so equal totals share a rank: 900, 500
// and 500 rank 1, 2 and 2. The comparison is strict, so a club does not count itself.
std::int64_t ClubRank(OnlineTransaction& transaction, std::int64_t experience) {
    return transaction
               .First(
                   "SELECT COUNT(*) FROM (SELECT m.club FROM online_club_members m JOIN online_accounts a"
                   " ON a.id = m.account GROUP BY m.club HAVING SUM(a.total_xp) > ?) ahead",
                   {experience})
               ->Integer(0) +
           1;
}

// The positions follow the column order of kClubQuery, and both must change together. Each call
// runs a rank query of its own, so a full list of 20 clubs costs 21 queries. The member list is
// left empty here; Members answers with it.
engine::Json ClubJson(OnlineTransaction& transaction, const SqlRow& row) {
    return {{"club_id", row.Integer(0)},
            {"club_name", row.Text(1)},
            {"country", row.Text(2)},
            {"logo", row.Text(3)},
            {"avatar", row.Text(4)},
            {"join_rule", row.Text(5)},
            {"current_member_count", row.Integer(6)},
            {"total_xp_sum", row.Integer(7)},
            {"total_power_sum", row.Integer(8)},
            {"total_reputation_sum", row.Integer(9)},
            {"global_rank", ClubRank(transaction, row.Integer(7))},
            {"members", engine::Json::array()}};
}

// The condition becomes part of the SQL text, so it has to be a literal from the code, and
// whatever comes from a request goes into the values bound to its "?". An empty condition lists
// the clubs with the lowest ids. The outer joins in kClubQuery keep a club without members in the
// result, with totals of 0.
engine::Json ClubList(OnlineTransaction& transaction, std::string_view where, std::initializer_list<SqlValue> values) {
    engine::Json list = engine::Json::array();
    for (const SqlRow& row : transaction.Run(
             fmt::format("{} {} GROUP BY c.id, c.name, c.country, c.logo, c.avatar, c.join_rule ORDER BY c.id LIMIT {}",
                         kClubQuery, where, kListedClubs),
             values))
        list.push_back(ClubJson(transaction, row));
    return list;
}

std::string ListReply(const engine::Json& list) {
    return list.empty() ? std::string(kNoClubs) : engine::JsonText(list);
}

void Enter(OnlineTransaction& transaction, std::int64_t account, std::int64_t club, std::int64_t role,
           std::int64_t now) {
    // A plain insert without a conflict clause: it fails if the account still has a membership, so
    // the old one has to be removed before this is called.
    transaction.Run("INSERT INTO online_club_members (account, club, role, joined) VALUES (?, ?, ?, ?)",
                    {account, club, role, now});
}

/// Leaves the old club first: a sole owner with members may not, so the new club cannot be created or joined.
void LeaveForAnother(OnlineTransaction& transaction, const OnlineAccount& account) {
    const std::optional<Membership> old = MembershipOf(transaction, account.id);
    // In the caller's transaction, so the old club's new owner or its deletion is committed
    // together with the entry into the new club.
    if (old) TakeOutOfClub(transaction, account.id, *old);
}

std::string Create(const OnlineContext& context, const Request& request) {
    const std::string& name = request.Passage("club_name");
    if (name.empty() || Characters(name) > kMostClubNameCharacters || HasControls(name))
        throw ClubError(Status::BadRequest, "a club's name has 1 to 24 characters");
    const std::string& country = PlainName(request, "country");
    const std::string& logo = PlainName(request, "logo");
    const std::string& avatar = PlainName(request, "avatar");
    // The number is checked as an integer but stored as text, since the join_rule column is TEXT.
    // Join turns it back into a number.
    const std::int64_t rule = NumberIn(request, "join_rule", 0, kMostJoinRule);
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Write);
    const OnlineAccount account = Authorize(context, *transaction, request);
    // The creator becomes an owner and may later kick or promote; those posts identify the actor
    // by the digest stored here.
    RememberKey(context, *transaction, account);
    LeaveForAnother(*transaction, account);
    const std::vector<SqlRow> made = transaction->Run(
        "INSERT INTO online_clubs (name, country, logo, avatar, join_rule) VALUES (?, ?, ?, ?, ?) RETURNING id",
        {name, country, logo, avatar, std::to_string(rule)});
    const std::int64_t club = made.at(0).Integer(0);
    Enter(*transaction, account.id, club, kOwner, NowOf(context));
    // Read inside the transaction, after Enter, so the reply already counts the new owner as a
    // member.
    std::string reply = engine::JsonText(ClubList(*transaction, "WHERE c.id = ?", {club}));
    transaction->Commit();
    return reply;
}

std::string Random(const OnlineContext& context, const Request& request) {
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Read);
    Authorize(context, *transaction, request);
    const std::optional<SqlRow> highest = transaction->First("SELECT MAX(id) FROM online_clubs");
    // MAX over an empty table gives one row holding NULL, so the text is tested too. This also
    // keeps the modulo below from dividing by zero.
    if (!highest || highest->Text(0).empty()) return std::string(kNoClubs);
    std::uint64_t draw = 0;
    // Folds eight random bytes into one 64-bit number, the first byte highest. The cast to
    // unsigned char keeps a byte from 0x80 up from being sign-extended over the bits already
    // gathered.
    for (const char c : engine::SecureRandomBytes(8)) draw = draw << 8 | static_cast<unsigned char>(c);
    // The start lies between 0 and the highest id less one, so at least the club with the highest
    // id comes after it. With 50 as the highest id, a draw of 120 gives 20 and the list begins
    // after id 20.
    const std::int64_t from = static_cast<std::int64_t>(draw % static_cast<std::uint64_t>(highest->Integer(0)));
    engine::Json list = ClubList(*transaction, "WHERE c.id > ?", {from});
    // Too few clubs follow a start near the end: after 45 of 50 there are at most five. The list
    // is then taken again from the lowest id.
    if (list.size() < kListedClubs) list = ClubList(*transaction, "", {});
    return ListReply(list);
}

std::string ByCountry(const OnlineContext& context, const Request& request) {
    const std::string& country = PlainName(request, "country");
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Read);
    Authorize(context, *transaction, request);
    // The match is exact, including case, and among many clubs the ones with the lowest ids are
    // listed.
    return ListReply(ClubList(*transaction, "WHERE c.country = ?", {country}));
}

/// A name search finds the typed text anywhere in a club's name, regardless of case; "%" and "_" match themselves.
std::string ByName(const OnlineContext& context, const Request& request) {
    const std::string& typed = request.Passage("club_name");
    if (typed.size() > kMaxWordBytes) throw ClubError(Status::BadRequest, "the name searched is too long");
    std::string pattern = "%";
    // Each wildcard gets a "!" before it, the escape character named in the query, and a typed "!"
    // is escaped for the same reason. A search for "50%" becomes "%50!%%". An empty search becomes
    // "%%", which matches every name.
    for (const char c : typed) {
        if (c == '%' || c == '_' || c == '!') pattern += '!';
        pattern += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    pattern += '%';
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Read);
    Authorize(context, *transaction, request);
    return ListReply(ClubList(*transaction, "WHERE LOWER(c.name) LIKE ? ESCAPE '!'", {pattern}));
}

// A missing or non-numeric field reads as 0, so one member's incomplete record does not make the
// whole list fail.
double Number(const engine::Json& record, const char* field) {
    const auto found = record.find(field);
    return found != record.end() && found->is_number() ? found->get<double>() : 0.0;
}

/// Anyone online may look at any club's members.
std::string Members(const OnlineContext& context, const Request& request) {
    const std::int64_t club = request.Integer("club_id");
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Read);
    Authorize(context, *transaction, request);
    // Read separately from the members so that a missing club can be told apart, and because each
    // entry below repeats the club's name and pictures.
    const std::optional<SqlRow> header =
        transaction->First("SELECT name, logo, avatar FROM online_clubs WHERE id = ?", {club});
    if (!header) throw ClubError(Status::NotFound, "no such club");
    engine::Json list = engine::Json::array();
    // The account columns have to stand in the order ReadAccount expects, as kAccountColumns
    // provides it for Actor. They take positions 0 to 14, so the role is at 15 and the power at
    // 16; a column added to the account moves both.
    for (const SqlRow& row : transaction->Run(
             fmt::format("SELECT {}, m.role, COALESCE(p.power, 0) FROM online_club_members m JOIN online_accounts a"
                         " ON a.id = m.account LEFT JOIN online_powers p ON p.account = m.account WHERE m.club = ?"
                         " ORDER BY m.role DESC, m.joined, m.account",
                         "a.id, a.key_salt, a.username, a.country, a.division_index, a.division_step, a.reputation,"
                         " a.total_xp, a.total_wins, a.total_lost, a.ability_points, a.fighter, a.login_digest,"
                         " a.banned, a.promotion_due"),
             {club})) {
        const OnlineAccount member = ReadAccount(row);
        engine::Json fighter = engine::Json::object();
        // The stored record is copied whole and the lower-case fields are added beside its own.
        // When the text is not a JSON object, the member is still listed, with an empty
        // fighter_data.
        if (std::optional<engine::Json> record = engine::ParseJson(member.fighter); record && record->is_object()) {
            engine::Json entry = *record;
            entry["name"] = record->value("Name", std::string(kOnlineFighterName));
            entry["health"] = Number(*record, "Health");
            entry["power"] = Number(*record, "Power");
            entry["stamina"] = Number(*record, "Stamina");
            entry["speed"] = Number(*record, "Speed");
            entry["defense"] = Number(*record, "Defense");
            entry["reputation"] = member.reputation;
            fighter[kOnlineFighterName] = std::move(entry);
        }
        // Runs once for each member. Members with equal experience share a rank, as the comparison
        // is strict.
        const std::int64_t ahead =
            transaction->First("SELECT COUNT(*) FROM online_accounts WHERE total_xp > ?", {member.experience})
                ->Integer(0);
        list.push_back({{"id", member.id},
                        {"mp_user_login_id", member.id},
                        {"username", member.username},
                        {"country", member.country},
                        {"division_index", member.division},
                        {"division_step", member.step},
                        {"mp_club_id", club},
                        {"club_role", row.Text(15)},
                        {"reputation", member.reputation},
                        {"total_xp", member.experience},
                        {"total_wins", member.wins},
                        {"total_lost", member.losses},
                        {"mp_ability_points", member.abilityPoints},
                        {"total_power", row.Integer(16)},
                        {"club_id", club},
                        {"club_name", header->Text(0)},
                        {"club_log", header->Text(1)},
                        {"club_avatar", header->Text(2)},
                        {"global_rank", ahead + 1},
                        {"fighter_data", fighter}});
    }
    return engine::JsonText(list);
}

/// A join is checked at once: the club exists, has room and the player has the experience its rule asks.
std::string Join(const OnlineContext& context, const Request& request) {
    const std::int64_t club = request.Integer("new_mp_club_id");
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Write);
    const OnlineAccount account = Authorize(context, *transaction, request);
    // Stored for plain members too, since a member may be promoted later and then has to be
    // recognised by Actor. It is part of the transaction, so a refused join does not commit it.
    RememberKey(context, *transaction, account);
    if (!LockClub(*transaction, club)) throw ClubError(Status::NotFound, "the club no longer exists");
    const std::optional<Membership> old = MembershipOf(*transaction, account.id);
    // Without this check a player would be taken out of the club and entered again as a plain
    // member, losing the role held there.
    if (old && old->club == club) throw ClubError(Status::Conflict, "you are in this club already");
    // Counted under the club's lock, so the free place found here is still free when Enter runs.
    if (MemberCount(*transaction, club) >= kClubMostMembers) throw ClubError(Status::Conflict, "the club is full");
    // The club was found and locked above, so its row is there to dereference.
    const std::int64_t rule = transaction->First("SELECT join_rule FROM online_clubs WHERE id = ?", {club})->Integer(0);
    if (account.experience < rule) throw ClubError(Status::Forbidden, fmt::format("the club asks for {} XP", rule));
    // Comes after all the checks, so that a refused player stays in the old club.
    if (old) TakeOutOfClub(*transaction, account.id, *old);
    // The old club may have been the last one standing in its row's place; the joined one is locked and stays.
    Enter(*transaction, account.id, club, kMember, NowOf(context));
    std::string reply = engine::JsonText(ClubList(*transaction, "WHERE c.id = ?", {club}));
    transaction->Commit();
    return reply;
}

std::string Leave(const OnlineContext& context, const Request& request) {
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Write);
    const OnlineAccount account = Authorize(context, *transaction, request);
    const std::optional<Membership> old = MembershipOf(*transaction, account.id);
    if (!old) throw ClubError(Status::NotFound, "you are in no club");
    // Only the last owner is held back, and only while others remain. An owner who is alone may
    // leave, and TakeOutOfClub then deletes the club; one of two owners may leave because the
    // other stays.
    if (old->role == kOwner && MemberCount(*transaction, old->club) > 1) {
        const std::int64_t owners = transaction
                                        ->First("SELECT COUNT(*) FROM online_club_members WHERE club = ? AND role = ?",
                                                {old->club, std::int64_t{kOwner}})
                                        ->Integer(0);
        if (owners == 1)
            throw ClubError(Status::Forbidden, "the owner of a club with members must appoint another owner first");
    }
    TakeOutOfClub(*transaction, account.id, *old);
    transaction->Commit();
    return std::string(kSaved);
}

/// The account whose key the post carries.
OnlineAccount Actor(const OnlineContext& context, OnlineTransaction& transaction, const Request& request) {
    // Kick and Promote use the user id field for the target, so the key is the only thing in the
    // post that tells who is acting.
    const std::string& key = request.Word(kOnlineKeyField);
    // The table holds the SHA-256 digest in hex, so the posted key is hashed before the lookup and
    // the key itself is not stored there. RememberKey must have run for the account first.
    const std::optional<SqlRow> owner = transaction.First("SELECT account FROM online_key_owners WHERE digest = ?",
                                                          {engine::ToHex(engine::Sha256(key))});
    // The three refusals for a wrong key share one wording, so the reply does not tell which step
    // failed.
    if (!owner) throw ClubError(Status::Forbidden, "unknown online account or wrong key");
    const std::optional<SqlRow> row = transaction.First(
        fmt::format("SELECT {} FROM online_accounts WHERE id = ?", kAccountColumns), {owner->Integer(0)});
    if (!row) throw ClubError(Status::Forbidden, "unknown online account or wrong key");
    OnlineAccount account = ReadAccount(*row);
    // The digest table only points; the key itself must still be the account's.
    if (KeyOf(context, account.id, account.keySalt) != key)
        throw ClubError(Status::Forbidden, "unknown online account or wrong key");
    // Thrown as a plain Refusal, so that the ban text goes out without the prefix ClubError adds.
    if (account.banned) throw Refusal(Status::Forbidden, std::string(kOnlineBanned));
    return account;
}

/// The actor and the target are in the same club, the actor a co-owner or owner above the target's role.
std::pair<Membership, Membership> Rights(OnlineTransaction& transaction, const OnlineAccount& actor,
                                         std::int64_t target) {
    // Both callers hold a write transaction, so these reads use the locking form and the two roles
    // stay as read until the commit.
    const std::optional<Membership> own = MembershipOf(transaction, actor.id);
    const std::optional<Membership> theirs = MembershipOf(transaction, target);
    if (!own || !theirs || own->club != theirs->club)
        throw ClubError(Status::Forbidden, "that member is not in your club");
    if (own->role < kCoOwner) throw ClubError(Status::Forbidden, "your role does not allow it");
    // A co-owner (2) may act on managers (1) and members (0), and an owner (3) also on co-owners.
    // Two owners cannot act on each other, and nobody can act on themselves, since equal roles are
    // refused.
    if (theirs->role >= own->role) throw ClubError(Status::Forbidden, "that member's role is not below yours");
    return {*own, *theirs};
}

std::string Kick(const OnlineContext& context, const Request& request) {
    const std::int64_t target = request.Integer(kOnlineUserIdField);
    const std::int64_t club = request.Integer("mp_club_id");
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Write);
    const OnlineAccount actor = Actor(context, *transaction, request);
    const auto [own, theirs] = Rights(*transaction, actor, target);
    // Rights has shown only that the two share a club; the club named in the post has to be that
    // same one.
    if (own.club != club) throw ClubError(Status::Forbidden, "that member is not in your club");
    // The target's role is below the actor's, so it is not an owner, and the actor stays behind.
    // The removal therefore neither empties the club nor calls for an heir.
    TakeOutOfClub(*transaction, target, theirs);
    transaction->Commit();
    return std::string(kSaved);
}

std::string Promote(const OnlineContext& context, const Request& request) {
    const std::int64_t target = request.Integer(kOnlineUserIdField);
    // The new role may also be lower than the present one, so the same post demotes.
    const std::int64_t role = NumberIn(request, "new_role", kMember, kOwner);
    std::unique_ptr<OnlineTransaction> transaction = context.store.Begin(Access::Write);
    const OnlineAccount actor = Actor(context, *transaction, request);
    const auto [own, theirs] = Rights(*transaction, actor, target);
    // A role equal to the actor's own is allowed. An owner can so name a second owner and then
    // leave the club, and a co-owner who raises a manager to co-owner no longer has rights over
    // that member.
    if (role > own.role) throw ClubError(Status::Forbidden, "a role above your own cannot be given");
    transaction->Run("UPDATE online_club_members SET role = ? WHERE account = ?", {role, target});
    transaction->Commit();
    return std::string(kSaved);
}

}  // namespace

void RememberKey(const OnlineContext& context, OnlineTransaction& transaction, const OnlineAccount& account) {
    // A key already stored is left as it is, so this can run at every create and join. Digests of
    // earlier keys are not removed here, which is why Actor compares the posted key with the
    // account's present one.
    transaction.Run("INSERT INTO online_key_owners (digest, account) VALUES (?, ?) ON CONFLICT DO NOTHING",
                    {engine::ToHex(engine::Sha256(KeyOf(context, account.id, account.keySalt))), account.id});
}

// Hands out the statement for the caller to run with its own; the rows it yields are what
// AddClubToProfile expects as its club argument.
SqlStatement ClubOfProfile(const OnlineTransaction& transaction, std::int64_t account) {
    return MembershipStatement(transaction, account);
}

void AddClubToProfile(OnlineTransaction& transaction, const std::vector<SqlRow>& club, engine::Json& profile) {
    const std::optional<Membership> membership = ReadMembership(club);
    // Every field is first set to zero or empty, so a player without a club gets a profile of the
    // same shape as one with a club.
    engine::Json stats = {{"club_id", 0},         {"total_xp_sum", 0},
                          {"total_power_sum", 0}, {"total_reputation_sum", 0},
                          {"global_rank", 0},     {"current_member_count", 0}};
    profile["mp_club_id"] = 0;
    profile["club_role"] = 0;
    profile["club_name"] = "";
    profile["club_country"] = "";
    profile["club_logo"] = "";
    profile["club_avatar"] = "";
    if (membership) {
        const engine::Json clubs = ClubList(transaction, "WHERE c.id = ?", {membership->club});
        if (!clubs.empty()) {
            // The fields read from here on are those written by ClubJson, so a name changed there
            // has to change here too. From this line the name "club" means this record and no
            // longer the rows passed in.
            const engine::Json& club = clubs.front();
            profile["mp_club_id"] = membership->club;
            profile["club_role"] = membership->role;
            profile["club_name"] = club["club_name"];
            profile["club_country"] = club["country"];
            profile["club_logo"] = club["logo"];
            profile["club_avatar"] = club["avatar"];
            for (const char* field : {"club_id", "total_xp_sum", "total_power_sum", "total_reputation_sum",
                                      "global_rank", "current_member_count"})
                stats[field] = club[field];
        }
    }
    profile["club_stats"] = stats;
}

void AddOnlineClubs(Endpoints& endpoints, OnlineContext& context) {
    // The account as primary key of online_club_members is what holds a player to one club at a
    // time. The clubs come before the members because the second table refers to the first.
    context.store.Declare(
        "CREATE TABLE IF NOT EXISTS online_clubs (id {id}, name TEXT NOT NULL, country TEXT NOT NULL,"
        " logo TEXT NOT NULL, avatar TEXT NOT NULL, join_rule TEXT NOT NULL);"
        "CREATE INDEX IF NOT EXISTS online_clubs_by_country ON online_clubs (country);"
        "CREATE TABLE IF NOT EXISTS online_club_members (account BIGINT PRIMARY KEY REFERENCES online_accounts (id),"
        " club BIGINT NOT NULL REFERENCES online_clubs (id), role BIGINT NOT NULL, joined BIGINT NOT NULL);"
        "CREATE INDEX IF NOT EXISTS online_club_members_by_club ON online_club_members (club);"
        "CREATE TABLE IF NOT EXISTS online_key_owners (digest TEXT PRIMARY KEY,"
        " account BIGINT NOT NULL REFERENCES online_accounts (id))");
    // The handlers keep a reference to the context and not a copy, so it must live as long as the
    // endpoints do.
    endpoints[kClubCreatePath] = [&context](const Request& request) { return Create(context, request); };
    endpoints[kClubRandomPath] = [&context](const Request& request) { return Random(context, request); };
    endpoints[kClubByCountryPath] = [&context](const Request& request) { return ByCountry(context, request); };
    endpoints[kClubByNamePath] = [&context](const Request& request) { return ByName(context, request); };
    endpoints[kClubMembersPath] = [&context](const Request& request) { return Members(context, request); };
    endpoints[kClubJoinPath] = [&context](const Request& request) { return Join(context, request); };
    endpoints[kClubLeavePath] = [&context](const Request& request) { return Leave(context, request); };
    endpoints[kClubKickPath] = [&context](const Request& request) { return Kick(context, request); };
    endpoints[kClubPromotePath] = [&context](const Request& request) { return Promote(context, request); };
}

}  // namespace server
