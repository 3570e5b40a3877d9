/*
 * Checks the analytics endpoint first by calling its handler directly and then through a running
 * server. The fixture registers the handler on a database in a temporary folder, posts encoded
 * forms to it and reads the table back. A refused event shows up as a thrown Refusal in the direct
 * calls, but as a reply with the reason in its body over the wire.
 */
#include <gmock/gmock.h>

#include "engine/url/form.h"
#include "server/endpoints.h"
#include "server/protocol.h"
#include "support/live_backend.h"
#include "support/temp_dir.h"

namespace server {
namespace {

using engine::Form;
using testing::HasSubstr;

class AnalyticsEvents : public testing::Test {
protected:
    AnalyticsEvents() : database(folder.Path()) { AddAnalytics(endpoints, database); }

    // Encodes and wraps the fields as a request body, so the handler parses the form as it would
    // for a client.
    std::string Post(const std::string& event, const std::string& parameters) {
        const Request request(
            engine::EncodeForm(Form{{kAnalyticsEventField, event}, {kAnalyticsParametersField, parameters}}));
        return endpoints.at(kAnalyticsEventPath)(request);
    }
    // Reads the rows directly from the table in the order of their ids, so the tests see what was
    // stored and not merely what was answered.
    std::vector<std::string> Stored() {
        PlayerDatabase::Transaction transaction(database);
        engine::Statement rows = transaction->Query("SELECT event, parameters FROM analytics_events ORDER BY id");
        std::vector<std::string> stored;
        while (rows.Step()) stored.push_back(rows.Text(0) + " " + rows.Text(1));
        return stored;
    }

    // The order of these members matters: the folder must exist before the database opens in it,
    // and be removed only after the database has closed.
    TempDir folder;
    PlayerDatabase database;
    Endpoints endpoints;
};

TEST_F(AnalyticsEvents, KeepsEachEventAsItCame) {
    // The quote and the SQL after it must come back unchanged as data. The second event then shows
    // that the table is still there.
    const std::string hostile = R"({"scene_entered":"x'); DROP TABLE analytics_events; --"})";
    EXPECT_EQ(Post("scene_loaded", hostile), kSaved);
    EXPECT_EQ(Post("app_open", "{}"), kSaved);
    EXPECT_THAT(Stored(), testing::ElementsAre("scene_loaded " + hostile, "app_open {}"));
}

TEST_F(AnalyticsEvents, RefusesWhatIsNoEventWithAReasonAndStoresNothing) {
    // Each row breaks one rule: the characters or length of the event name, the parameters being
    // an object, their values being text, the characters of a key, the length of a value, and the
    // number of parameters, nine here.
    const std::pair<std::string, std::string> cases[] = {
        {"scene loaded", "{}"},
        {"x'--", "{}"},
        {std::string(41, 'a'), "{}"},
        {"match_played", "[]"},
        {"match_played", R"({"Multiplayer":{"won":true}})"},
        {"match_played", R"({"Multiplayer":1})"},
        {"match_played", R"({"a b":"c"})"},
        {"match_played", R"({"a":")" + std::string(129, 'x') + R"("})"},
        {"match_played", R"({"a":"","b":"","c":"","d":"","e":"","f":"","g":"","h":"","i":""})"},
    };
    for (const auto& [event, parameters] : cases)
        EXPECT_THROW(Post(event, parameters), Refusal) << event << " " << parameters;
    // The parameters field is missing altogether, which is refused rather than read as an empty
    // object.
    EXPECT_THROW(endpoints.at(kAnalyticsEventPath)(Request(engine::EncodeForm(Form{{kAnalyticsEventField, "a"}}))),
                 Refusal);
    EXPECT_THAT(Stored(), testing::IsEmpty());
}

TEST(AnalyticsBackend, TakesAnEventOverTheWire) {
    LiveBackend backend;
    EXPECT_EQ(
        backend.Post(kAnalyticsEventPath, Form{{kAnalyticsEventField, "app_open"}, {kAnalyticsParametersField, "{}"}})
            .body,
        kSaved);
    EXPECT_THAT(
        backend.Post(kAnalyticsEventPath, Form{{kAnalyticsEventField, "app open"}, {kAnalyticsParametersField, "{}"}})
            .body,
        HasSubstr("not the name of an event"));
}

}  // namespace
}  // namespace server
