// The hub's boards: the players' and the countries' boards, the countdown to a ladder's close and what its places pay.

#include <fmt/format.h>

#include <array>
#include <chrono>

#include "engine/core/declare.h"
#include "engine/core/resources.h"
#include "engine/net/http.h"
#include "engine/ui/table.h"
#include "engine/ui/table_declare.h"
#include "engine/ui/text.h"
#include "engine/ui/translation.h"
#include "game/backend/backend.h"
#include "game/core/game_component.h"
#include "game/core/notices.h"
#include "game/multiplayer/club_looks.h"
#include "game/multiplayer/club_replies.h"
#include "game/multiplayer/online_account_records.h"
#include "game/multiplayer/online_profile.h"
#include "game/multiplayer/other_player.h"
#include "server/protocol.h"

namespace game {

using namespace engine;

namespace {

/// The board shown last: "DAILY", "WEEKLY", "MONTHLY" or "ALLTIME".
constexpr ObscuredKey<std::string> kLeaderboard{"!MP_LEADERBOARD"};

std::int64_t NowSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

/// The boards of online players and of countries, the countdown to the selected ladder's close and what its places
/// pay.
class LeaderboardScript : public GameComponent {
public:
    Handle<Object> boardsPanel;
    Handle<Table> leaderboard;
    /// The country board's columns, in place of the table's own, which are the players'.
    List<TableColumn> countryColumns;
    Handle<Text> boardMessage;
    Handle<Text> leaderboardTimer;
    /// The timer's caption, which goes with it.
    Handle<Object> resetCaption;
    Handle<Object> leaderboardRewardButton;
    Handle<Object> leaderboardRewardView;
    Handle<Table> rewardTable;

    /// A row of a board of players was tapped: his profile opens.
    void PickPlayer(int position) {
        if (position >= 0 && position < static_cast<int>(boardPlayers.size()))
            Notices<OnlinePlayerPicked>::Of(GetWorld())
                .Publish({.mp_user_id = boardPlayers[static_cast<std::size_t>(position)]});
    }

    void OpenBoards() {
        boardsPanel->Show();
        Choose("DAILY");
    }
    /// "DAILY", "WEEKLY", "MONTHLY", "ALLTIME" or "COUNTRY".
    void Choose(std::string board) {
        kLeaderboard(Stores()).Set(board == "COUNTRY" ? "ALLTIME" : board);
        leaderboardRewardView->Hide();
        const bool periodic = !Ladder().empty();
        leaderboardTimer->Owner().SetActive(periodic);
        if (resetCaption) resetCaption->SetActive(periodic);
        leaderboardRewardButton->SetActive(periodic);
        Run(Refresh(board));
    }
    void ChooseTab(int index) {
        static constexpr std::array<const char*, 5> kBoards{"DAILY", "WEEKLY", "MONTHLY", "ALLTIME", "COUNTRY"};
        if (index >= 0 && index < static_cast<int>(kBoards.size())) Choose(kBoards[static_cast<std::size_t>(index)]);
    }
    void CheckRewards() { Run(Rewards()); }

private:
    void OnFrame() override {
        const std::string ladder = Ladder();
        if (!ladder.empty() && leaderboardTimer)
            leaderboardTimer->SetText(CountdownText(ladder, LadderCountdown(ladder, NowSeconds())));
    }

    std::string Ladder() const {
        const std::string board = kLeaderboard(Stores()).GetOr("");
        return board == "DAILY" ? "d" : board == "WEEKLY" ? "w" : board == "MONTHLY" ? "m" : "";
    }

    Routine Refresh(std::string board) {
        const std::uint64_t request = ++refreshes;
        boardMessage->SetText(Tr("Loading..."));
        Form form = OnlineIdentity(Stores());
        const bool countries = board == "COUNTRY";
        if (!countries) form.push_back({"mp_ladder", board == "ALLTIME" ? "a" : Ladder()});
        const auto call = Service<Backend>().Post(countries ? server::kCountryBoardPath : server::kBoardPath, form);
        co_await UntilDone(call);
        // Only the latest request is drawn, so that overlapping refreshes never mix two boards.
        if (request != refreshes) co_return;
        List<TableRow> rows;
        leaderboard->Unpin();
        boardMessage->SetText("");
        boardPlayers.clear();
        ShowColumnsOf(countries);
        if (countries) {
            const auto read = ReadCountryBoard(call->Reply().body);
            if (!read) {
                boardMessage->SetText(Tr("Something went wrong, try again!"));
                co_return;
            }
            if (!countryNames) countryNames.emplace(Service<Resources>());
            int place = 0;
            for (const CountryRow& row : *read)
                rows.push_back(
                    {.cells = {std::to_string(++place), FlagPicture(row.country_name),
                               countryNames->Caption(row.country_name),
                               row.country_total_xp >= 2'000'000'000 ? "2B+" : std::to_string(row.country_total_xp),
                               WholeText(row.country_total_power), ""}});
            leaderboard->Fill(std::move(rows));
            co_return;
        }
        const std::optional<Board> read = ReadBoard(call->Reply().body, board == "ALLTIME");
        if (!read) {
            boardMessage->SetText(Tr("Something went wrong, try again!"));
            co_return;
        }
        const int self = kOnlineUserId(Stores()).Get();
        int place = 0;
        auto cells = [](int position, const BoardRow& row) {
            return List<std::string>{
                std::to_string(position),       FlagPicture(row.country),   row.username,
                std::to_string(row.experience), WholeText(row.total_power), fmt::format("{:.0f}%", row.win_rate)};
        };
        for (const BoardRow& row : read->rows) {
            rows.push_back({.cells = cells(++place, row), .own = row.mp_user_id == self});
            boardPlayers.push_back(row.mp_user_id);
        }
        leaderboard->Fill(std::move(rows));
        if (read->own) leaderboard->Pin({.cells = cells(read->own->rank_position, *read->own), .own = true});
        boardMessage->SetText(read->message);
    }

    Routine Rewards() {
        leaderboardRewardView->Show();
        rewardTable->Fill({});
        const std::string ladder = Ladder();
        const auto call = Service<Backend>().Post(server::kLadderRewardsPath, OnlineIdentity(Stores()));
        co_await UntilDone(call);
        const auto rewards = ReadLadderRewards(call->Reply().body, ladder);
        if (!rewards) co_return;
        List<TableRow> rows;
        for (const LadderReward& reward : *rewards)
            rows.push_back(
                {.cells = {std::to_string(reward.position), std::to_string(reward.gold), std::to_string(reward.cash),
                           std::to_string(reward.mp_ability_points), std::to_string(reward.reputation)}});
        rewardTable->Fill(std::move(rows));
    }

    std::uint64_t refreshes = 0;
    std::optional<Countries> countryNames;
    /// The players of the board's rows, in their order; the country board has none.
    std::vector<int> boardPlayers;
    /// The columns of the boards of players, as the content gives them.
    std::optional<List<TableColumn>> playerColumns;

    /// The country board's rows are countries, with columns of their own.
    void ShowColumnsOf(bool countries) {
        if (!playerColumns) playerColumns = leaderboard->columns;
        leaderboard->SetColumns(countries && !countryColumns.empty() ? countryColumns : *playerColumns);
    }
};

RC_COMPONENT(LeaderboardScript) {
    RC_FIELDS(boardsPanel, leaderboard, boardMessage, leaderboardTimer, leaderboardRewardButton, leaderboardRewardView,
              rewardTable);
    RC_OPTIONAL(resetCaption, countryColumns);
    RC_OPERATIONS(OpenBoards, Choose, ChooseTab, CheckRewards, PickPlayer);
}

}  // namespace game
