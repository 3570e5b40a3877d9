#include "server/server.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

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

int PortOf(const std::string& address) {
    return std::stoi(address.substr(address.rfind(':') + 1));
}

/// A client that writes whatever bytes it is given, as a hostile or broken one would.
class RawClient {
public:
    explicit RawClient(int port) : fd(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(port));
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0;
    }
    ~RawClient() { close(fd); }

    bool Connected() const { return connected; }
    bool Send(std::string_view bytes) const { return send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) > 0; }
    /// All that comes until the server closes, or empty if it says nothing for that long.
    std::string Reply(std::chrono::milliseconds patience = std::chrono::seconds(5)) const {
        std::string reply;
        char bytes[4096];
        pollfd waiting{fd, POLLIN, 0};
        while (poll(&waiting, 1, static_cast<int>(patience.count())) > 0) {
            const ssize_t got = recv(fd, bytes, sizeof bytes, 0);
            if (got <= 0) break;
            reply.append(bytes, static_cast<std::size_t>(got));
        }
        return reply;
    }
    /// Whether the server has closed the connection, within that long.
    bool Closed(std::chrono::milliseconds patience) const {
        pollfd waiting{fd, POLLIN, 0};
        char byte;
        return poll(&waiting, 1, static_cast<int>(patience.count())) > 0 && recv(fd, &byte, 1, MSG_PEEK) <= 0;
    }

private:
    int fd;
    bool connected = false;
};

std::string RawPost(std::string_view headers, std::string_view body) {
    return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n{}", kDeveloperPath, headers, body);
}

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
    // No account has that id yet.
    EXPECT_EQ(Post(kOnlineFighterUploadPath, Form{{"mp_user_id", "1"}, {"api_key", "guess"}}).status, 404);
    EXPECT_EQ(Download(kFacilities, "ann"), before);
}

TEST_F(Backend, RefusesAmbiguousLengthsLookalikeTypesAndBlankPlayers) {
    const std::string body = "user_id=ann";
    const std::string length = fmt::format("Content-Length: {}\r\n", body.size());
    const std::string form = "Content-Type: application/x-www-form-urlencoded\r\n";
    const std::pair<std::string, const char*> cases[] = {
        {RawPost(form + length, body), "HTTP/1.1 200"},
        {RawPost("Content-Type: application/X-WWW-Form-Urlencoded; charset=UTF-8\r\n" + length, body), "HTTP/1.1 200"},
        {RawPost(form + length + fmt::format("Content-Length: {}\r\n", body.size() + 40), body),
         "two Content-Length headers that disagree"},
        {RawPost("Content-Type: application/x-www-form-urlencodedish\r\n" + length, body), "HTTP/1.1 415"},
        {RawPost("Content-Type: application/x-www-form-urlencoded-not\r\n" + length, body), "URL-encoded form"},
    };
    for (const auto& [request, answer] : cases) {
        const RawClient client(PortOf(Address()));
        ASSERT_TRUE(client.Connected());
        client.Send(request);
        EXPECT_THAT(client.Reply(), HasSubstr(answer)) << request;
    }
    for (const char* blank : {" ", "\t", "  \r\n"}) {
        const HttpReply reply = Post(kDeveloperPath, Form{{"user_id", blank}});
        EXPECT_EQ(reply.status, 400);
        EXPECT_THAT(reply.body, HasSubstr("user_id is blank"));
    }
}

TEST(BackendLoad, ClientsThatTrickleTheirRequestsAreDroppedAndHoldUpNoOne) {
    using namespace std::chrono_literals;
    constexpr int kTricklers = 200;
    const TempDir data;
    const Server server({.data = data.Path(), .patience = 1500ms});
    std::vector<std::unique_ptr<RawClient>> tricklers;
    for (int n = 0; n < kTricklers; ++n) {
        tricklers.push_back(std::make_unique<RawClient>(PortOf(server.Address())));
        ASSERT_TRUE(tricklers.back()->Connected());
        tricklers.back()->Send("POST / HTTP/1.1\r\nX-Slow: ");
    }
    // Each keeps sending a byte now and then, which a timeout on each read alone would never end.
    for (int round = 0; round < 3; ++round) {
        for (const auto& trickler : tricklers) trickler->Send("a");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(PostTo(server.Address(), kDeveloperPath, Form{{"user_id", "ann"}}).body, "0");
        EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms) << "round " << round;
        std::this_thread::sleep_for(300ms);
    }
    int closed = 0;
    for (const auto& trickler : tricklers) closed += trickler->Closed(3s) ? 1 : 0;
    EXPECT_EQ(closed, kTricklers);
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
