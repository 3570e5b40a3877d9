/*
 * Moves disk work off the caller's thread: frames pile up under a mutex, and one worker takes them
 * all at once, applies them to the folder and writes. Once the worker runs, it alone touches the
 * folder, so that needs no lock. Flush requests are counted, and one condition variable both wakes
 * the worker and tells waiters that their request was served.
 */
#include "engine/storage/save_writer.h"

#include <chrono>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Frames are gathered for this long, which spares the disk and leaves most of a second for the write.
constexpr auto kWritePeriod = 200ms;
constexpr auto kBackupPeriod = 30s;

}  // namespace

// The thread is the last member declared, so all that Work uses exists before it starts.
SaveWriter::SaveWriter(std::unique_ptr<SaveFolder> opened)
    : folder(std::move(opened)), damage(folder->Damage()), thread([this] { Work(); }) {}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    signal.notify_all();
    thread.join();
}

void SaveWriter::Submit(std::vector<StoreChange> frame, std::uint64_t commit) {
    const std::lock_guard lock(mutex);
    std::ranges::move(frame, std::back_inserter(submitted));
    lastSubmitted = commit;
}

// Takes a ticket and waits until a pass that began after it has ended. If the worker is busy with
// ticket 2, this call gets 3 and waits for the next pass, since the running one may have missed
// the latest frames.
bool SaveWriter::Flush() {
    std::unique_lock lock(mutex);
    const std::uint64_t mine = ++flushesAsked;
    signal.notify_all();
    signal.wait(lock, [&] { return flushesDone >= mine; });
    return !refused;
}

void SaveWriter::WriteSoon() {
    {
        const std::lock_guard lock(mutex);
        ++flushesAsked;
    }
    signal.notify_all();
}

SaveTrouble SaveWriter::Trouble() const {
    return refused ? SaveTrouble::CannotWrite : damage;
}

void SaveWriter::Work() {
    auto nextBackup = std::chrono::steady_clock::now();
    std::unique_lock lock(mutex);
    for (bool last = false; !last;) {
        signal.wait_for(lock, kWritePeriod, [this] { return stopping || flushesAsked > flushesDone; });
        // Read under the same lock as the changes, so the last pass takes everything submitted
        // before the stop.
        last = stopping;
        const std::uint64_t asked = flushesAsked;
        std::vector<StoreChange> changes = std::exchange(submitted, {});
        const std::uint64_t commit = lastSubmitted;
        // Released during the disk work, so that Submit does not hold up a frame.
        lock.unlock();

        const auto now = std::chrono::steady_clock::now();
        const bool withBackup = last || now >= nextBackup;
        if (withBackup) nextBackup = now + kBackupPeriod;
        folder->Apply(std::move(changes));
        // What failed stays in the folder's backlog and goes with the next write. A save kept for a newer game takes
        // nothing, so nothing counts as stored.
        if (Write(withBackup) && damage != SaveTrouble::NewerSave) stored = commit;

        lock.lock();
        flushesDone = asked;
        signal.notify_all();
    }
}

bool SaveWriter::Write(bool withBackup) {
    try {
        folder->WriteBacklog();
        if (refused.exchange(false)) LogInfo("Progress is being saved again");
    } catch (const std::exception& error) {
        // The exchange logs only when the state turns, not on every retry.
        if (!refused.exchange(true)) LogWarning("Progress cannot be saved: {}", error.what());
        return false;
    }
    try {
        if (withBackup) folder->WriteBackup();
    } catch (const std::exception& error) {
        // A failed backup does not count as refusal, because the save itself already holds the
        // progress.
        LogWarning("The save's backup cannot be renewed: {}", error.what());
    }
    return true;
}

}  // namespace engine
