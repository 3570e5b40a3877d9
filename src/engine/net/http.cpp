#include "engine/net/http.h"

namespace engine {
namespace {

constexpr auto kHeadlessPatience = std::chrono::milliseconds(500);

}  // namespace

std::shared_ptr<const HttpCall> Http::Send(HttpRequest request) {
    patientUntil = std::chrono::steady_clock::now() + kHeadlessPatience;
    return client.Send(std::move(request));
}

// A prompt reply always arrives in the next headless frame, so that a seeded run does not depend on the machine's load.
void Http::BeginFrame() {
    if (headless && client.Busy()) client.WaitUntilIdle(patientUntil);
}

Routine UntilDone(std::shared_ptr<const HttpCall> call) {
    do {
        co_await NextFrame();
    } while (!call->Done());
}

}  // namespace engine
