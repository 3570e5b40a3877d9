#include "server/server.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "server/protocol.h"
#include "server/request.h"
#include "support/live_backend.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace server {
namespace {

using engine::Form;
using engine::HttpReply;
using testing::HasSubstr;

class Backend : public testing::Test, public LiveBackend {};

TEST_F(Backend, AnswersEachPlayerTheirOwnLatestRecordNestedInOneRow) {
    const std::string hostile = "x' OR '1'='1\"";
    for (const char* wallet : {R"({"gold":1})", R"({"gold":2,"cash":3})"})
        EXPECT_EQ(Post(kCurrencies.uploadPath, Form{{"user_id", "ann"}, {"user_values", wallet}}).body, kSaved);
    EXPECT_EQ(Download(kCurrencies, "ann"),
              R"([{"id":1,"user_id":"ann","user_values":{"gold":2,"cash":3},"mp_user_exists":false}])");
    EXPECT_EQ(Download(kFighters, "ann"), kNoRecords);
    EXPECT_EQ(Download(kCurrencies, hostile), kNoRecords);

    const std::string big = fmt::format(R"({{"a":"{}"}})", std::string(100'000, '%'));
    Post(kFighters.uploadPath, Form{{"user_id", hostile}, {"fighter_data", big}});
    EXPECT_TRUE(Download(kFighters, hostile) == R"([{"id":2,"user_id":"x' OR '1'='1\"","fighter_data":)" + big + "}]");
}

TEST_F(Backend, RefusesABadUploadWithAReasonAndChangesNothing) {
    const auto facilities = [](std::string lastField, std::string user = "ann") {
        return Form{{"user_id", user},
                    {"buff_center", R"({"Level 0":"new"})"},
                    {"training_center", "{}"},
                    {"medical_center", "{}"},
                    {"training_levels", lastField}};
    };
    Form first = facilities("{}");
    first[1].value = "{}";
    ASSERT_EQ(Post(kFacilities.uploadPath, first).body, kSaved);
    const std::string before = Download(kFacilities, "ann");

    const std::tuple<Form, int, const char*> cases[] = {
        {facilities(R"({"Gym":)"), 400, "training_levels is not valid JSON"},
        {facilities(R"({},"id":7)"), 400, "not valid JSON"},
        {facilities(std::string("{}\0x", 4)), 400, "not valid JSON"},
        {facilities("{\"a\":\"\xff\"}"), 400, "not valid JSON"},
        {facilities("{\"a\":" + std::string(9999, '[') + std::string(9999, ']') + "}"), 400, "too deep"},
        // Deep enough that the row of a download could not be read.
        {facilities("{\"a\":" + std::string(30, '[') + std::string(30, ']') + "}"), 400, "too deep"},
        {facilities("[]"), 400, "not a JSON object"},
        {facilities(""), 400, "training_levels is missing"},
        {facilities("{}", ""), 400, "user_id is missing"},
        {facilities("{}", std::string(kMaxWordBytes + 1, 'a')), 413, "user_id is longer"},
        {facilities("{}" + std::string(kMaxRecordBytes, ' ')), 413, "training_levels is longer"},
        {Form{{"a", std::string(kMaxBodyBytes, 'a')}}, 413, "body is longer"},
    };
    for (const auto& [form, status, reason] : cases) {
        const HttpReply reply = Post(kFacilities.uploadPath, form);
        EXPECT_EQ(reply.status, status) << reason;
        EXPECT_THAT(reply.body, HasSubstr(reason));
    }
    EXPECT_EQ(Post(kFacilities.uploadPath, std::nullopt).status, 405);
    EXPECT_EQ(Post("/backend.db", Form{}).status, 404);
    EXPECT_EQ(Post(kOnlineFighterUploadPath, Form{{"mp_user_id", "1"}, {"api_key", "guess"}}).status, 403);
    EXPECT_EQ(Download(kFacilities, "ann"), before);
}

TEST(BackendProgram, KeepsEveryAcknowledgedUploadThroughAKillAndStoresNoId) {
    constexpr int kPlayers = 20;
    const TempDir data;
    Process program("ringcraft-server", {"--listen", "127.0.0.1:0", "--data", data.Path()});
    const std::string greeting = program.ReadLine();
    const std::string address = greeting.substr(greeting.find("http"));
    const auto user = [](int n) { return engine::FormField{"user_id", fmt::format("secret-{}", n)}; };
    for (int n = 0; n < kPlayers; ++n)
        ASSERT_EQ(PostTo(address, kEquipment.uploadPath, Form{user(n), {"fighter_equipment", "{}"}}).body, kSaved);
    program.Kill();

    for (const std::filesystem::path& file : std::filesystem::directory_iterator(data.Path()))
        EXPECT_EQ((std::ostringstream() << std::ifstream(file).rdbuf()).str().find("secret-"), std::string::npos);
    const Server again({.data = data.Path()});
    for (int n = 0; n < kPlayers; ++n)
        EXPECT_THAT(PostTo(again.Address(), kEquipment.downloadPath, Form{user(n)}).body,
                    HasSubstr("fighter_equipment"));
}

TEST(BackendProgram, InsistsOnHttpsBeyondLoopbackAndIsTrustedOnlyWithAKnownCertificate) {
    const TempDir data;
    EXPECT_ANY_THROW(Server({.host = "0.0.0.0", .data = data.Path()}));

    const std::string certificate = data.Path() / "cert.pem";
    const std::string key = data.Path() / "key.pem";
    ASSERT_EQ(std::system(fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext "
                                      "subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
                                      certificate, key)
                              .c_str()),
              0);
    const Server server({.data = data.Path(), .certificate = certificate, .privateKey = key});
    const auto ask = [](const std::string& address) {
        return PostTo(address, kDeveloperPath, Form{{"user_id", "ann"}});
    };
    EXPECT_THAT(ask(server.Address()).error, HasSubstr("certificate"));

    setenv("SSL_CERT_FILE", certificate.c_str(), 1);
    EXPECT_EQ(ask(server.Address()).body, "0");
    EXPECT_FALSE(ask("https://localhost" + server.Address().substr(server.Address().rfind(':'))).Succeeded());
    unsetenv("SSL_CERT_FILE");
}

}  // namespace
}  // namespace server
