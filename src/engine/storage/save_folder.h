#pragma once

#include <filesystem>
#include <set>
#include <vector>

#include "engine/storage/save_database.h"
#include "engine/storage/storage.h"

namespace engine {

/// The save, its backup and the lock in one profile folder. Its calls wait for the disk, and are for one thread.
class SaveFolder {
public:
    /// Takes the folder for this game alone and reads the save, or the backup if the save is damaged. A save of an
    /// older format is brought up to this one; with one of a newer game, both files are left as they are and nothing is
    /// stored. Throws if another game has the folder, or if the folder cannot be opened to find out.
    explicit SaveFolder(std::filesystem::path folder);
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;
    ~SaveFolder();

    const SaveImage& Image() const { return image; }
    /// What opening found.
    SaveTrouble Damage() const { return damage; }

    void Apply(std::vector<StoreChange> changes);
    bool HasBacklog() const { return rewriteWhole || !changed.empty(); }
    /// Stores the backlog, all or none. After a throw the old save stands and the backlog is kept.
    void WriteBacklog();
    /// Renews the backup from memory, which damage on the disk cannot have touched.
    void WriteBackup();

private:
    void Lock();
    void Load();
    void MendIfUnwritable();
    void ReplaceSave() const;
    void SetSaveAside() const;
    std::filesystem::path WriteDraft() const;

    std::filesystem::path folder;
    std::filesystem::path save;
    std::filesystem::path backup;
    int lock = -1;
    SaveImage image;
    SaveTrouble damage = SaveTrouble::None;
    std::set<SaveRowKey> changed;
    bool rewriteWhole = false;
    /// The file at the save's place is kept aside, never to be touched again, when the next whole save replaces it.
    bool saveIsDamaged = false;
    bool backupIsCurrent = false;
};

}  // namespace engine
