#include "engine/storage/save_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/cipher/cipher.h"
#include "engine/core/log.h"
#include "engine/database/database.h"
#include "engine/database/file_faults.h"

namespace engine {

namespace fs = std::filesystem;

SaveFolder::SaveFolder(fs::path place)
    : folder(std::move(place)), save(folder / "save.db"), backup(folder / "save-backup.db") {
    Lock();
    try {
        Load();
    } catch (const std::exception& error) {
        close(lock);
        throw std::runtime_error(fmt::format("The save in {} cannot be opened: {}", folder.string(), error.what()));
    }
}

SaveFolder::~SaveFolder() {
    if (lock >= 0) close(lock);
}

// The lock is on the folder itself, which works on a read-only disk and ends with the process. A folder that cannot be
// opened cannot be locked, and is refused as one that is in use: another game may be running on it all the same.
void SaveFolder::Lock() {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) == 0) return;
    const std::error_code cause(errno, std::generic_category());
    if (lock >= 0) close(std::exchange(lock, -1));
    if (cause != std::errc::operation_would_block)
        LogWarning("The profile {} cannot be locked: {}", folder.string(), cause.message());
    throw std::runtime_error(fmt::format("The game is already running on the profile {}", folder.string()));
}

void SaveFolder::Load() {
    // A file that is there but cannot be read at all is set aside as a damaged one is: the game must start. One of a
    // newer game is left as it is, with the other file, and nothing is stored.
    const auto readInto = [this](const fs::path& file) {
        try {
            std::optional<SaveImage> read = fs::exists(file) ? ReadSave(file) : std::nullopt;
            if (read) image = std::move(*read);
            return read.has_value();
        } catch (const NewerSaveError& error) {
            LogWarning("{} is left as it is: {}", file.string(), error.what());
            damage = SaveTrouble::NewerSave;
            return false;
        } catch (const std::exception& error) {
            LogWarning("{} cannot be read: {}", file.string(), error.what());
            return false;
        }
    };
    if (readInto(save)) {
        // An older format is written anew in this one, from what it held.
        if (image.format < kSaveFormat) rewriteWhole = true;
        MendIfUnwritable();
        return;
    }
    if (damage == SaveTrouble::NewerSave) return;

    rewriteWhole = saveIsDamaged = true;
    if (readInto(backup)) {
        damage = SaveTrouble::RestoredBackup;
        LogWarning("The save in {} is damaged or missing; using its backup", folder.string());
        return;
    }
    if (damage == SaveTrouble::NewerSave) {
        rewriteWhole = saveIsDamaged = false;
        return;
    }
    image.cipherKey = SecureRandomBytes(kCipherKeySize);
    if (fs::exists(save) || fs::exists(backup)) {
        damage = SaveTrouble::StartedAfresh;
        LogWarning("The save in {} is damaged and has no good backup; starting afresh", folder.string());
    }
}

// Nothing would ever be stored again, nor the backup renewed, so the save is written anew from what it held. On a disk
// that refuses writes this fails, and the writer tries again and says that progress cannot be saved.
void SaveFolder::MendIfUnwritable() {
    try {
        if (TakesWrites(save)) return;
    } catch (const std::exception&) {
        return;  // It has just been read; the first write will tell.
    }
    rewriteWhole = saveIsDamaged = true;
    try {
        ReplaceSave();
        rewriteWhole = saveIsDamaged = false;
        damage = SaveTrouble::Rewritten;
        LogWarning("The save in {} refused writes; it has been set aside and written anew", folder.string());
    } catch (const std::exception& error) {
        LogWarning("The save in {} refuses writes, and cannot be written anew: {}", folder.string(), error.what());
    }
}

void SaveFolder::Apply(std::vector<StoreChange> changes) {
    for (StoreChange& change : changes) {
        SaveRowKey key{change.store, std::move(change.key)};
        if (change.value)
            image.rows[key] = {std::move(*change.value), change.order};
        else
            image.rows.erase(key);
        changed.insert(std::move(key));
        backupIsCurrent = false;
    }
}

void SaveFolder::WriteBacklog() {
    if (damage == SaveTrouble::NewerSave) changed.clear();
    if (!HasBacklog()) return;
    if (!rewriteWhole && fs::exists(save)) {
        try {
            UpdateSave(save, image, changed);
            changed.clear();
            return;
        } catch (const DatabaseError& error) {
            if (!error.damaged) throw;
            saveIsDamaged = true;
        }
    }
    ReplaceSave();
    rewriteWhole = saveIsDamaged = false;
    changed.clear();
}

void SaveFolder::ReplaceSave() const {
    const fs::path draft = WriteDraft();
    SetSaveAside();
    FileFaults::Write(save);
    fs::rename(draft, save);
    fsync(lock);
}

void SaveFolder::WriteBackup() {
    if (backupIsCurrent || HasBacklog() || damage == SaveTrouble::NewerSave) return;
    const fs::path draft = WriteDraft();
    FileFaults::Write(backup);
    fs::rename(draft, backup);
    backupIsCurrent = true;
}

fs::path SaveFolder::WriteDraft() const {
    fs::path draft = folder / "save-draft.db";
    try {
        CreateSave(draft, image);
    } catch (const DatabaseError&) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    return draft;
}

void SaveFolder::SetSaveAside() const {
    const auto setAside = [this](const fs::path& file) {
        fs::path aside;
        for (int number = 1; aside.empty() || fs::exists(aside); ++number)
            aside = folder / fmt::format("damaged-{}-{}", number, file.filename().string());
        if (!fs::exists(file)) return;
        FileFaults::Write(file);
        fs::rename(file, aside);
    };
    // A journal left in place would be played back into the new save.
    setAside(JournalOf(save));
    if (saveIsDamaged) setAside(save);
    if (damage == SaveTrouble::StartedAfresh && rewriteWhole) setAside(backup);
}

}  // namespace engine
