#include "server/online_store.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "online_endpoints.h"
#include "server/request.h"

namespace server {
namespace {

using Access = OnlineStore::Access;

/// The store of the online endpoints, with a table of its own to count in.
class Store : public OnlineEndpoints {
protected:
    void SetUp() override {
        OnlineEndpoints::SetUp();
        if (IsSkipped()) return;
        store->Declare(
            "CREATE TABLE IF NOT EXISTS tally (id BIGINT PRIMARY KEY, count BIGINT NOT NULL);"
            "CREATE TABLE IF NOT EXISTS marks (writer BIGINT NOT NULL, turn BIGINT NOT NULL,"
            " PRIMARY KEY (writer, turn))");
        const std::unique_ptr<OnlineTransaction> seeding = store->Begin(Access::Write);
        seeding->Run("INSERT INTO tally (id, count) VALUES (1, 0)");
        seeding->Commit();
    }

    std::int64_t Count(std::string_view sql) { return store->Begin(Access::Read)->First(sql)->Integer(0); }
};

INSTANTIATE_TEST_SUITE_P(Stores, Store, testing::Values("sqlite", "postgresql"));

// Writers that meet at once may share a commit; what one of them abandons, or fails in, must take none of the
// others' writes with it, and each that committed must find its writes kept. Half of them hand their work over to
// the store, whose throws must reach them as they were thrown.
TEST_P(Store, WritersAtOnceKeepWhatTheyCommitAndLoseOnlyWhatTheyAbandon) {
    constexpr int kWriters = 24, kTurns = 40;
    const auto count = [](OnlineTransaction& transaction, std::int64_t writer, std::int64_t turn) {
        const std::int64_t count = transaction.First("SELECT count FROM tally WHERE id = 1{lock}")->Integer(0);
        transaction.Run("UPDATE tally SET count = ? WHERE id = 1", {count + 1});
        transaction.Run("INSERT INTO marks (writer, turn) VALUES (?, ?)", {writer, turn});
    };
    const auto begin = [&](std::int64_t writer, std::int64_t turn) {
        const std::unique_ptr<OnlineTransaction> transaction = store->Begin(Access::Write);
        count(*transaction, writer, turn);
        switch (turn % 3) {
            case 0: transaction->Commit(); break;
            // Abandoned after its writes, as a refusal does.
            case 1: break;
            // A statement that fails: the same mark again.
            case 2:
                EXPECT_ANY_THROW(transaction->Run("INSERT INTO marks (writer, turn) VALUES (?, ?)", {writer, turn}));
                break;
        }
    };
    const auto handOver = [&](std::int64_t writer, std::int64_t turn) {
        const auto work = [&](OnlineTransaction& transaction) {
            count(transaction, writer, turn);
            if (turn % 3 == 1) throw Refusal(Status::Conflict, "refused after its writes");
            if (turn % 3 == 2) transaction.Run("INSERT INTO marks (writer, turn) VALUES (?, ?)", {writer, turn});
        };
        if (turn % 3 == 1)
            EXPECT_THROW(store->Write(work), Refusal);
        else if (turn % 3 == 2)
            EXPECT_THROW(store->Write(work), std::runtime_error);
        else
            store->Write(work);
    };
    const auto write = [&](std::int64_t writer) {
        for (std::int64_t turn = 0; turn < kTurns; ++turn) {
            if (writer % 2)
                handOver(writer, turn);
            else
                begin(writer, turn);
        }
    };
    {
        std::vector<std::jthread> writers;
        for (std::int64_t writer = 0; writer < kWriters; ++writer) writers.emplace_back(write, writer);
    }
    const std::int64_t committed = kWriters * ((kTurns + 2) / 3);
    EXPECT_EQ(Count("SELECT count FROM tally WHERE id = 1"), committed);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM marks"), committed);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM marks WHERE turn % 3 <> 0"), 0);
}

// Writes sent with their commit are kept together or not at all: a failing statement, even the last, undoes the
// statements before it, reaches the caller, and leaves the connection fit for the next transaction.
TEST_P(Store, WritesSentWithTheirCommitAreKeptWholeOrNotAtAll) {
    const auto writes = [](std::int64_t turn, bool failing) {
        std::vector<SqlStatement> statements{{"UPDATE tally SET count = count + 1 WHERE id = 1", {}},
                                             {"INSERT INTO marks (writer, turn) VALUES (?, ?)", {0, turn}}};
        if (failing) statements.push_back(statements.back());
        return statements;
    };
    std::int64_t turn = 0, kept = 0;
    for (const bool handedOver : {false, true}) {
        for (const bool failing : {false, true, false}) {
            const auto work = [&](OnlineTransaction& transaction) {
                transaction.Run("SELECT count FROM tally WHERE id = 1{lock}");
                transaction.CommitWith(writes(turn, failing));
            };
            SCOPED_TRACE(testing::Message() << "turn " << turn << (handedOver ? ", handed over" : ""));
            if (handedOver) {
                if (failing)
                    EXPECT_THROW(store->Write(work), std::runtime_error);
                else
                    store->Write(work);
            } else {
                const std::unique_ptr<OnlineTransaction> transaction = store->Begin(Access::Write);
                if (failing) {
                    EXPECT_THROW(work(*transaction), std::runtime_error);
                } else {
                    work(*transaction);
                    transaction->Commit();  // does nothing once committed
                }
            }
            kept += failing ? 0 : 1;
            ++turn;
            EXPECT_EQ(Count("SELECT count FROM tally WHERE id = 1"), kept);
            EXPECT_EQ(Count("SELECT COUNT(*) FROM marks"), kept);
        }
    }
}

// On a database server a read's statements end its transaction as they are answered; it must still refuse to write,
// after as before, and the refusal, or a failed read outside a transaction, must leave the connection fit for the
// reads and writes after it. (SQLite's reads
// share its one file and are not made read-only.)
TEST_P(Store, AFailedReadLeavesItsConnectionFitForTheNextTransaction) {
    if (GetParam() == std::string_view("sqlite")) GTEST_SKIP() << "a read on SQLite is not made read-only";
    for (int turn = 0; turn < 3; ++turn) {
        const std::unique_ptr<OnlineTransaction> reading = store->Begin(Access::Read);
        EXPECT_EQ(reading->First("SELECT count FROM tally WHERE id = 1")->Integer(0), turn);
        EXPECT_EQ(reading->First("SELECT COUNT(*) FROM marks")->Integer(0), 0);
        EXPECT_ANY_THROW(reading->Run("UPDATE tally SET count = count + 100 WHERE id = 1"));
        // Reads outside a transaction have none to leave failed.
        const std::unique_ptr<OnlineTransaction> alone = store->Begin(Access::ReadAlone);
        EXPECT_EQ(alone->First("SELECT count FROM tally WHERE id = 1")->Integer(0), turn);
        EXPECT_ANY_THROW(alone->Run("SELECT count FROM no_such_table"));
        EXPECT_EQ(alone->First("SELECT COUNT(*) FROM marks")->Integer(0), 0);
        store->Write(
            [](OnlineTransaction& writing) { writing.Run("UPDATE tally SET count = count + 1 WHERE id = 1"); });
    }
    EXPECT_EQ(Count("SELECT count FROM tally WHERE id = 1"), 3);
}

}  // namespace
}  // namespace server
