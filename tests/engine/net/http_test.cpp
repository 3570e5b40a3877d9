/*
 * Checks the parsing of forms and origins, and the HTTP client against a server with scripted
 * replies. Much of it is input that must be refused.
 */
#include <gtest/gtest.h>

#include "engine/net/http_client.h"
#include "engine/url/origin.h"
#include "support/scripted_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

TEST(Form, CarriesAnyBytesAndRefusesBrokenEscapes) {
    // The s suffix keeps the zero byte, at which a plain C string would end.
    const Form form{{"a&b=c", "+ %41\0\xff"s}, {"empty", ""}};
    EXPECT_EQ(DecodeForm(EncodeForm(form), 2), form);
    EXPECT_EQ(DecodeForm("a=b+c", 1), (Form{{"a", "b c"}}));
    // The second argument caps the number of fields, so three are refused at 2. A sign after % is
    // not a hex digit.
    for (const char* body : {"a=%", "a=%4", "a=%4x", "a=%-1", "a&b&c"}) EXPECT_FALSE(DecodeForm(body, 2)) << body;
}

TEST(Origin, OnlyTrueLoopbackAddressesPassForOne) {
    const auto isLocal = [](const char* address) {
        const std::optional<Origin> origin = ParseOrigin(address);
        return origin && IsLoopback(origin->server.host);
    };
    for (const char* local : {"http://127.0.0.1:80", "http://127.9.9.9", "https://localhost:1", "http://[::1]:8080"})
        EXPECT_TRUE(isLocal(local)) << local;
    // A host that merely begins like a loopback address, a name before an @, a path, a port above
    // 65535 or another scheme must not pass.
    for (const char* other :
         {"http://127.0.0.1.example.org", "http://127.0.0.1@example.org", "http://localhost:1@a.org", "http://0.0.0.0",
          "http://127.0.0.1/path", "http://127.0.0.1:99999", "ftp://127.0.0.1"})
        EXPECT_FALSE(isLocal(other)) << other;
}

TEST(HttpClient, AReplyThatIsLateTooLongOrCutOffIsAFailureWithNoBody) {
    const std::string whole = ScriptedServer::Reply("0123456789");
    // In order: no answer within 200 ms, 101 bytes against a limit of 100, a reply short of its
    // last byte, and text that is no HTTP.
    const std::optional<std::string> answers[] = {std::nullopt, ScriptedServer::Reply(std::string(101, 'x')),
                                                  whole.substr(0, whole.size() - 1), "not HTTP"};
    for (const std::optional<std::string>& answer : answers) {
        const ScriptedServer server([&](const std::string&) { return answer; });
        HttpClient client;
        const auto call = client.Send({.url = server.Address(), .timeout = 200ms, .maxReplyBytes = 100});
        ASSERT_TRUE(client.WaitUntilIdle(std::chrono::steady_clock::now() + 5s));
        EXPECT_FALSE(call->Reply().Succeeded()) << answer.value_or("no answer");
        EXPECT_EQ(call->Reply().body, "");
    }
}

}  // namespace
}  // namespace engine
