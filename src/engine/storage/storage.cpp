#include "engine/storage/storage.h"

#include <stdexcept>
#include <utility>

#include "engine/core/world.h"
#include "engine/storage/save_writer.h"

namespace engine {
namespace {

/// Ties a world's storage to its frames. It stands apart so that the widely included header need not know the world.
struct FrameCommit : System {
    void EndFrame() override { storage->Commit(); }
    // No frame may follow a pause for a long time, or ever.
    void OnPause(bool) override { storage->Commit(); }

    Storage* storage = nullptr;
};

}  // namespace

Storage::Storage(World& world) : Storage(world.Config().profileDir) {
    world.Service<FrameCommit>().storage = this;
}

Storage::Storage(const std::filesystem::path& profile) {
    if (profile.empty()) return;
    auto folder = std::make_unique<SaveFolder>(profile);
    for (const auto& [key, row] : folder->Image().rows)
        Of(key.first).Restore({key.first, key.second, row.value, row.order});
    // Counted in the save that the backup becomes, which its first write stores whole.
    if (folder->Damage() == SaveTrouble::RestoredBackup) {
        plain.Set(kBackupsRestoredKey, BackupsRestored() + 1);
        folder->Apply(std::exchange(plain.changes, {}));
    }
    writer = std::make_unique<SaveWriter>(std::move(folder));
}

Storage::~Storage() {
    Commit();
}

void Storage::Commit() {
    std::vector<StoreChange> frame;
    for (Store* store : {&obscured, &plain, static_cast<Store*>(&saves)}) {
        std::ranges::move(store->changes, std::back_inserter(frame));
        store->changes.clear();
    }
    ++commits;
    const bool soon = std::exchange(storeSoon, false);
    if (frame.empty()) return;
    lastChange = commits;
    if (!writer) return;
    writer->Submit(std::move(frame), commits);
    if (soon) writer->WriteSoon();
}

bool Storage::Flush() {
    Commit();
    return !writer || writer->Flush();
}

bool Storage::IsStored(std::uint64_t commit) const {
    // Stored commits are those that held changes, so an empty one is stored once the last change before it is.
    return commit <= commits && (!writer || writer->StoredCommit() >= std::min(commit, lastChange));
}

void Storage::StoreSoon() {
    storeSoon = true;
    if (writer) writer->WriteSoon();
}

int Storage::BackupsRestored() const {
    return plain.Get(kBackupsRestoredKey, 0);
}

SaveTrouble Storage::Trouble() const {
    return writer ? writer->Trouble() : SaveTrouble::None;
}

Store& Storage::Of(StoreKind kind) {
    if (kind == StoreKind::Obscured) return obscured;
    return kind == StoreKind::Plain ? plain : saves;
}

std::string detail::FillKey(std::string_view pattern, std::initializer_list<std::string> parts) {
    constexpr std::string_view kGap = "{}";
    std::string key;
    std::string_view rest = pattern;
    for (const std::string& part : parts) {
        const std::size_t gap = rest.find(kGap);
        if (gap == std::string_view::npos) throw std::logic_error("too many parts for the key " + std::string(pattern));
        key.append(rest.substr(0, gap)).append(part);
        rest.remove_prefix(gap + kGap.size());
    }
    if (rest.find(kGap) != std::string_view::npos)
        throw std::logic_error("too few parts for the key " + std::string(pattern));
    return key.append(rest);
}

}  // namespace engine
