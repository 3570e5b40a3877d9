#pragma once

#include <chrono>
#include <memory>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/net/http_client.h"

namespace engine {

/// A world's web requests.
class Http : public System {
public:
    explicit Http(World& world) : headless(world.Config().headless) {}

    std::shared_ptr<const HttpCall> Send(HttpRequest request);
    /// Blocks, so it is for quitting only. True if nothing is in flight any more.
    bool WaitUntilIdle(std::chrono::steady_clock::time_point deadline) { return client.WaitUntilIdle(deadline); }

private:
    void BeginFrame() override;
    bool NeedsRealTime() const override { return client.Busy(); }

    bool headless;
    std::chrono::steady_clock::time_point patientUntil;
    HttpClient client;
};

/// Polls once a frame: `co_await UntilDone(call);`
Routine UntilDone(std::shared_ptr<const HttpCall> call);

}  // namespace engine
