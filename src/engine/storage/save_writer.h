#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/storage/save_folder.h"

namespace engine {

/// The thread that carries whole frames of changes to a save folder, and tries again while the disk refuses.
class SaveWriter {
public:
    explicit SaveWriter(std::unique_ptr<SaveFolder> folder);
    /// Stores what is left.
    ~SaveWriter();

    /// `commit` numbers the frame; numbers only grow.
    void Submit(std::vector<StoreChange> frame, std::uint64_t commit);
    /// Waits for one attempt at all that was submitted, and tells whether it was stored.
    bool Flush();
    /// Asks for that attempt without waiting for it.
    void WriteSoon();
    SaveTrouble Trouble() const;
    /// The number of the last commit that the disk holds, with all before it.
    std::uint64_t StoredCommit() const { return stored; }

private:
    void Work();
    /// True if the backlog was stored.
    bool Write(bool withBackup);

    const std::unique_ptr<SaveFolder> folder;
    const SaveTrouble damage;
    std::atomic<bool> refused = false;
    std::atomic<std::uint64_t> stored = 0;

    std::mutex mutex;
    std::condition_variable signal;
    std::vector<StoreChange> submitted;
    std::uint64_t lastSubmitted = 0;
    std::uint64_t flushesAsked = 0;
    std::uint64_t flushesDone = 0;
    bool stopping = false;
    std::thread thread;
};

}  // namespace engine
