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
#include "support/scratch_postgres.h"
#include "support/temp_dir.h"

namespace server {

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
