#include "game/backend/sync/cloud_save.h"

#include <limits>

#include "engine/cipher/cipher.h"
#include "engine/core/log.h"
#include "game/backend/backend.h"
#include "game/backend/backend_records.h"
#include "game/backend/replies.h"
#include "game/economy/season_pass_records.h"
#include "game/economy/wallet.h"
#include "game/services/games_service.h"
#include "server/protocol.h"

namespace game {

using namespace engine;
using Outcome = CloudTransfer::Outcome;

namespace {

constexpr auto kQuitFlush = std::chrono::seconds(2);
/// How often the flush looks for a lane that can go on while another still waits.
constexpr auto kFlushPoll = std::chrono::milliseconds(10);
constexpr double kEndOfTime = std::numeric_limits<double>::infinity();

std::string DigestOf(std::string_view text) {
    constexpr std::size_t kBytes = 16;
    return ToHex(Sha256(text).substr(0, kBytes));
}

std::string DigestOf(const Form& records) {
    return DigestOf(EncodeForm(records));
}

/// Every currencies upload reports the install's count of won bouts, so that one lost on the way counts with the next.
void AddWonBouts(Storage& stores, Form& form) {
    const int won = kSeasonWonBouts(stores).Get();
    if (won <= 0) return;
    form.emplace_back(std::string(server::kWonBoutsField), std::to_string(won));
    form.emplace_back(std::string(server::kInstallField), kSeasonInstall(stores).Get());
}

}  // namespace

struct CloudSave::Job : CloudTransfer {
    CloudChannel channel;
    bool download = false;
    Handle<Component> requester;
    Form extraFields;
    double due = 0.0;

    std::shared_ptr<const HttpCall> call;
    /// The digest of the record posted; empty while `call` asks for the cloud copy.
    std::string posted;
    /// The record, until it is sent, and the commit that must be on the disk first.
    std::optional<Form> record;
    std::uint64_t builtIn = 0;
    bool hurried = false;

    bool WaitsForDisk() const { return record.has_value(); }
};

CloudSave::CloudSave(World& world) : world(world), stores(world.Service<Storage>()), backend(world.Service<Backend>()) {
    ForgetAgreementsAfterABackup();
}

std::shared_ptr<const CloudTransfer> CloudSave::Upload(CloudChannel channel, float wait, Form extraFields) {
    return Schedule({.channel = channel, .extraFields = std::move(extraFields)}, wait);
}

std::shared_ptr<const CloudTransfer> CloudSave::Download(CloudChannel channel, float wait,
                                                         Handle<Component> requester) {
    return Schedule({.channel = channel, .download = true, .requester = requester}, wait);
}

std::shared_ptr<const CloudTransfer> CloudSave::Schedule(Job job, float wait) {
    job.due = world.Time().Now() + wait;
    return waiting.emplace_back(std::make_shared<Job>(std::move(job)));
}

void CloudSave::BeginFrame() {
    Release(world.Time().Now());
    AdvanceLanes();
}

void CloudSave::OnPause(bool paused) {
    if (!paused) return;
    Release(kEndOfTime);
    AdvanceLanes();
    if (StoreWaitingRecords()) AdvanceLanes();
}

void CloudSave::OnQuit() {
    using Steady = std::chrono::steady_clock;
    const Steady::time_point deadline = Steady::now() + kQuitFlush;
    Release(kEndOfTime);
    while (AdvanceLanes() && Steady::now() < deadline) {
        if (!StoreWaitingRecords()) break;
        world.Service<Http>().WaitUntilIdle(std::min(deadline, Steady::now() + kFlushPoll));
    }

    for (auto& lane : lanes)
        for (const auto& job : std::exchange(lane, {})) GiveUp(*job);
}

void CloudSave::Release(double dueBy) {
    const auto isDue = [dueBy](const std::shared_ptr<Job>& job) { return job->due <= dueBy; };
    for (const auto& job : waiting)
        if (isDue(job)) lanes.at(static_cast<std::size_t>(job->channel)).push_back(job);
    std::erase_if(waiting, isDue);
}

bool CloudSave::AdvanceLanes() {
    for (auto& lane : lanes) {
        if (lane.empty()) continue;
        if (Job& job = *lane.front(); job.call && job.call->Done()) {
            const std::shared_ptr<const HttpCall> call = std::exchange(job.call, nullptr);
            LogDebug("Cloud save, {}: {}", ProtocolOf(job.channel).name, backend.ForLog(call->Reply()));
            job.posted.empty() ? HandleCloudCopy(job, call->Reply()) : HandleReceipt(job, call->Reply());
            if (job.outcome != Outcome::Pending) lane.pop_front();
        }
        if (lane.empty() || lane.front()->call) continue;
        Job& job = *lane.front();
        if (!job.WaitsForDisk()) {
            Begin(job);
        } else if (stores.IsStored(job.builtIn)) {
            Send(job);
        } else if (job.builtIn < stores.CommitNumber() && !std::exchange(job.hurried, true)) {
            // Its frame has been committed; the writer need not wait for the frames after it.
            stores.StoreSoon();
        }
    }
    return std::ranges::any_of(lanes, [](const auto& lane) { return !lane.empty(); });
}

bool CloudSave::RecordWaitsForDisk() const {
    return std::ranges::any_of(lanes, [](const auto& lane) { return !lane.empty() && lane.front()->WaitsForDisk(); });
}

bool CloudSave::StoreWaitingRecords() {
    if (!RecordWaitsForDisk()) return true;
    stores.Flush();
    // A disk that refuses, or a save kept for a newer game, does not take them.
    return std::ranges::all_of(lanes, [this](const auto& lane) {
        return lane.empty() || !lane.front()->WaitsForDisk() || stores.IsStored(lane.front()->builtIn);
    });
}

bool CloudSave::NeedsRealTime() const {
    return RecordWaitsForDisk();
}

void CloudSave::Begin(Job& job) {
    if (job.download || !Acknowledged(job.channel).Exists())
        job.call = backend.PostAsPlayer(ProtocolOf(job.channel).downloadPath);
    else
        Post(job);
}

void CloudSave::Post(Job& job) {
    Form form = BuildRecords(world, job.channel);
    job.posted = DigestOf(form);
    // Should the receipt get lost, nobody can tell which of the two records the cloud holds.
    if (const auto acknowledged = Acknowledged(job.channel); acknowledged.Get() != job.posted) acknowledged.Set("");
    form.insert(form.end(), job.extraFields.begin(), job.extraFields.end());
    if (job.channel == CloudChannel::Currencies) AddWonBouts(stores, form);
    job.record = std::move(form);
    job.builtIn = stores.CommitNumber();
}

void CloudSave::Send(Job& job) {
    job.call = backend.PostAsPlayer(ProtocolOf(job.channel).uploadPath, *std::exchange(job.record, std::nullopt));
}

void CloudSave::HandleCloudCopy(Job& job, const HttpReply& reply) {
    const Slot<std::string> acknowledged = Acknowledged(job.channel);
    if (SaysNoRecords(reply)) {
        acknowledged.Set("");
        return Post(job);
    }
    if (!job.download || !reply.Succeeded()) return GiveUp(job);
    if (acknowledged.Exists() && acknowledged.Get() != DigestOf(BuildRecords(world, job.channel))) return Post(job);
    if (!job.requester || !RestoreRecords(world, job.channel, reply.body)) return GiveUp(job);

    acknowledged.Set(DigestOf(BuildRecords(world, job.channel)));
    job.outcome = Outcome::Restored;
}

void CloudSave::HandleReceipt(Job& job, const HttpReply& reply) {
    if (!Acknowledges(reply)) return GiveUp(job);
    Acknowledged(job.channel).Set(job.posted);
    job.outcome = Outcome::Uploaded;
}

void CloudSave::GiveUp(Job& job) {
    job.outcome = Outcome::Failed;
    if (!job.download || !job.posted.empty()) kChangedData(stores).Set(1);
}

void CloudSave::ForgetAgreementsAfterABackup() {
    const Slot<int> seen = kBackupsSeenByCloud(stores);
    if (seen.Get() == stores.BackupsRestored()) return;
    const std::string_view name = kAcknowledgedRecord.name;
    Store& obscured = stores.Obscured();
    // Blank, not gone: a channel that has never met the account would take the cloud copy.
    for (const std::string& key : obscured.Keys(name.substr(0, name.find("{}")))) obscured.Set(key, std::string());
    seen.Set(stores.BackupsRestored());
}

Slot<std::string> CloudSave::Acknowledged(CloudChannel channel) const {
    // Keys can be read in the profile, so the account is named by a digest.
    const std::string account = DigestOf(world.Service<GamesService>().PlayerId() + " " + backend.Name());
    return kAcknowledgedRecord(stores, account, ProtocolOf(channel).name);
}

}  // namespace game
