#pragma once

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/net/http.h"
#include "engine/storage/storage.h"
#include "game/backend/sync/channel.h"

namespace game {

class Backend;

/// One upload or download, to be polled by whoever cares how it ends.
struct CloudTransfer {
    enum class Outcome { Pending, Uploaded, Restored, Failed };

    Outcome outcome = Outcome::Pending;
};

/// Mirrors the four channels to the backend for the signed-in player; one per world. Its rules keep progress from being
/// lost on either side:
///
/// - On an install's first contact with an account the cloud copy, if there is one, wins. Until a download has brought
///   it, the channel uploads nothing.
/// - After that, a download of a channel that has changed since it was last acknowledged turns into an upload.
/// - A channel has one request in flight at a time, and builds its record as it posts, so nothing stale overtakes.
/// - A record leaves only once the disk holds the frame that it was built from, with the note that the channel no
///   longer agrees with the cloud. A game killed before then keeps the older save, and the cloud still agrees with it;
///   one killed after keeps the note, and its next download turns into an upload of its own save.
/// - When a backup has stood in for a damaged save, every channel counts as changed: the cloud may hold what was lost.
class CloudSave : public engine::System {
public:
    explicit CloudSave(engine::World& world);

    /// Posts after `wait` scaled seconds, with `extraFields` after the record. Outlives the scene.
    std::shared_ptr<const CloudTransfer> Upload(CloudChannel channel, float wait, engine::Form extraFields = {});
    /// Writes nothing once `requester` is gone, so that a save never changes under a scene that did not ask.
    std::shared_ptr<const CloudTransfer> Download(CloudChannel channel, float wait,
                                                  engine::Handle<engine::Component> requester);

private:
    struct Job;

    void BeginFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    /// While a record waits for the disk, which keeps its own time.
    bool NeedsRealTime() const override;

    std::shared_ptr<const CloudTransfer> Schedule(Job job, float wait);
    void Release(double dueBy);
    /// Takes every lane as far as it goes without waiting; true if any has work left.
    bool AdvanceLanes();
    bool RecordWaitsForDisk() const;
    /// Commits what the frame has written so far, and waits for the disk, if a record waits for it. False if a record
    /// still waits.
    bool StoreWaitingRecords();
    void Begin(Job& job);
    /// Builds the record, which leaves with Send once the disk holds it.
    void Post(Job& job);
    void Send(Job& job);
    void HandleCloudCopy(Job& job, const engine::HttpReply& reply);
    void HandleReceipt(Job& job, const engine::HttpReply& reply);
    void GiveUp(Job& job);

    /// The digest of the record that device and cloud last agreed on: absent before the first contact, and empty while
    /// they are not known to agree.
    engine::Slot<std::string> Acknowledged(CloudChannel channel) const;
    void ForgetAgreementsAfterABackup();

    engine::World& world;
    engine::Storage& stores;
    Backend& backend;
    std::vector<std::shared_ptr<Job>> waiting;
    std::array<std::deque<std::shared_ptr<Job>>, kCloudChannels.size()> lanes;
};

}  // namespace game
