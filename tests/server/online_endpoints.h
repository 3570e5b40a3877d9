#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/url/form.h"
#include "server/endpoints.h"
#include "server/protocol.h"
#include "support/scratch_postgres.h"
#include "support/temp_dir.h"

namespace server {

/// An online bout's result as the game posts it after an ordinary bout, without the account's own fields.
inline engine::Form OnlineBoutResult(bool won, std::string_view stage, std::string boutId) {
    return {{"mp_fight_status", won ? "1" : "0"},
            {kGeneralValuesField, "{}"},
            {"mp_user_xp", "10"},
            {"division_step", "0"},
            {"mp_reputation", "3"},
            {"mp_ability_points", "2"},
            {kOnlineStageField, std::string(stage)},
            {kBoutIdField, std::move(boutId)}};
}

/// `form` followed by the fields of `more`.
inline engine::Form Joined(engine::Form form, const engine::Form& more) {
    form.insert(form.end(), more.begin(), more.end());
    return form;
}

/// The online endpoints on SQLite and, where the tests were given a PostgreSQL server, on that too: a test suite
/// derives from this and is instantiated with the values "sqlite" and "postgresql".
class OnlineEndpoints : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "postgresql") {
            if (!ScratchPostgres::ServerAddress()) GTEST_SKIP() << "RINGCRAFT_TEST_POSTGRES names no server";
            postgres.emplace();
        }
        store = OpenOnlineStore(postgres ? postgres->Address() : "", folder.Path());
        context.emplace(OnlineContext{*store, std::string(64, 's'), clock});
        AddOnline(endpoints, *context);
        AddOnlineResults(endpoints, *context);
    }

    std::string Post(std::string_view path, engine::Form form) {
        return endpoints.at(path)(Request(engine::EncodeForm(form)));
    }
    /// The refusal's message, or "" when the post was taken.
    std::string Refused(std::string_view path, engine::Form form) {
        try {
            Post(path, std::move(form));
        } catch (const Refusal& refusal) {
            return refusal.what();
        }
        return "";
    }

    /// The server's clock, set before `SetUp`; empty reads the system's.
    std::function<std::int64_t()> clock;
    TempDir folder;
    std::optional<ScratchPostgres> postgres;
    std::unique_ptr<OnlineStore> store;
    std::optional<OnlineContext> context;
    Endpoints endpoints;
};

}  // namespace server
