#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/store.h"

namespace engine {

class World;
class SaveFile;
class SaveWriter;

/// Joins a file name to a tag in an address.
inline constexpr std::string_view kTagSeparator = "?tag=";

/// The tagged save files. Its keys are addresses, "File.txt?tag=Name"; `Has` and `Delete` also take a bare file name.
/// File names are keys, never paths, and ignore letter case. A file exists while it holds a tag.
class SaveFiles : public Store {
public:
    SaveFiles() : Store(StoreKind::Saves) {}

    bool Has(std::string_view addressOrFile) const override;
    void Delete(std::string_view addressOrFile) override;
    SaveFile File(std::string_view name);

private:
    std::string Canonical(std::string_view address) const override;
};

/// A tag of any save file, spelled once: `constexpr SaveTag<int> kWins{"Wins"};` then `file[kWins].Add(1)`.
template <Storable T>
struct SaveTag {
    /// Texts are held as views, so that a tag can be a constant.
    using Default = std::conditional_t<std::same_as<T, std::string>, std::string_view, T>;

    std::string_view name;
    Default fallback{};
};

/// A view of one save file, which need not exist yet. Cheap to copy; must not outlive the storage.
class SaveFile {
public:
    SaveFile(SaveFiles& saves, std::string_view name) : saves(&saves), name(name) {}

    const std::string& Name() const { return name; }
    std::string Address(std::string_view tag) const;
    bool Exists() const { return saves->Has(name); }
    bool Has(std::string_view tag) const { return saves->Has(Address(tag)); }
    /// In the order in which they were first written.
    std::vector<std::string> Tags() const;
    void Delete(std::string_view tag) const { saves->Delete(Address(tag)); }
    void DeleteFile() const { saves->Delete(name); }
    /// Replaces the file `other` with a copy of this one.
    void CopyTo(std::string_view other) const;

    template <Storable T>
    std::optional<T> Find(std::string_view tag) const {
        return saves->Find<T>(Address(tag));
    }
    template <Storable T>
    T Get(std::string_view tag, T fallback = {}) const {
        return saves->Get<T>(Address(tag), std::move(fallback));
    }
    template <class T>
    void Set(std::string_view tag, const T& value) const {
        saves->Set(Address(tag), value);
    }

    const StoredValue* FindValue(std::string_view tag) const { return saves->FindValue(Address(tag)); }
    void SetValue(std::string_view tag, StoredValue value) const { saves->SetValue(Address(tag), std::move(value)); }

    template <Storable T>
    Slot<T> At(std::string_view tag, T fallback = {}) const {
        return {*saves, Address(tag), std::move(fallback)};
    }
    template <Storable T>
    Slot<T> operator[](const SaveTag<T>& tag) const {
        return At<T>(tag.name, T(tag.fallback));
    }

private:
    SaveFiles* saves;
    std::string name;
};

/// What the player should be told about the save.
enum class SaveTrouble {
    None,
    CannotWrite,     ///< The disk is full or read-only. Lasts until the backlog is stored.
    RestoredBackup,  ///< The save was damaged or unreadable and set aside; the last good backup is in use.
    Rewritten,       ///< The save read well but refused writes; it was set aside and written anew, losing nothing.
    NewerSave,       ///< The save comes from a newer game. It is left untouched, and nothing is stored.
    StartedAfresh,   ///< The save was damaged and set aside, and there was no good backup.
};

/// Where in the plain store the storage counts the backups restored.
inline constexpr std::string_view kBackupsRestoredKey = "_BackupsRestored";

/// The three stores of a profile; one per world. All writes of a frame are stored together, off the frame's path.
class Storage {
public:
    explicit Storage(World& world);
    /// Opens the save in `profile`; with an empty path the stores live in memory alone, which suits tests of records.
    /// Throws if another running game has the profile.
    explicit Storage(const std::filesystem::path& profile = {});
    ~Storage();

    Store& Obscured() { return obscured; }
    Store& Plain() { return plain; }
    SaveFiles& Saves() { return saves; }
    Store& Of(StoreKind kind);

    /// Hands the writes so far to the disk as one whole. The world calls it after each frame.
    void Commit();
    /// Commits and waits for the disk; false if it refused. For a pause or a quit, after which no frame may follow.
    bool Flush();

    /// Commits are numbered. What is written now reaches the disk with the commit of this number.
    std::uint64_t CommitNumber() const { return commits + 1; }
    /// Whether the disk holds that commit and all before it, so that a game killed now would keep them.
    bool IsStored(std::uint64_t commit) const;
    /// Has the disk store what is committed at once, rather than with the next frames, and this frame's writes as soon
    /// as they are committed; it does not wait.
    void StoreSoon();

    SaveTrouble Trouble() const;
    /// How often a backup has stood in for a damaged save of this profile. The count is part of the save, so it also
    /// tells what the stores hold apart from what was written before that backup was made.
    int BackupsRestored() const;

    /// Grows with every change to any of the three stores.
    std::uint64_t Revision() const { return obscured.Revision() + plain.Revision() + saves.Revision(); }

private:
    Store obscured{StoreKind::Obscured};
    Store plain{StoreKind::Plain};
    SaveFiles saves;
    std::unique_ptr<SaveWriter> writer;
    std::uint64_t commits = 0;
    /// The last commit that held any change.
    std::uint64_t lastChange = 0;
    /// This frame's writes are to go to the disk as soon as they are committed.
    bool storeSoon = false;
};

/// A key spelled once, with its store, type and default. In a feature's records header:
///
///     inline constexpr ObscuredKey<int> kGold{"Gold"};
///     inline constexpr ObscuredKey<int> kEnergy{"{}_Energy", 10};
///     inline constexpr SaveKey<std::string> kGameMode{"Current_GameMode.txt?tag=Name", "QuickFight"};
///
/// and where it is used: `kGold(Stores()).Add(5)`, `kEnergy(Stores(), fighter).Get()`. Each further argument, a text or
/// an integer, fills the next "{}" of the name.
template <StoreKind Kind, Storable T>
struct StoreKey {
    std::string_view name;
    typename SaveTag<T>::Default fallback{};

    template <class... Parts>
    Slot<T> operator()(Storage& storage, const Parts&... parts) const {
        return {storage.Of(Kind), Spelled(parts...), T(fallback)};
    }

    /// A key of the save files names its file once: this is that file, with the parts that fill the file's own "{}".
    template <class... Parts>
    SaveFile File(Storage& storage, const Parts&... parts) const requires(Kind == StoreKind::Saves);

    template <class... Parts>
    std::string Spelled(const Parts&... parts) const;
};

template <Storable T>
using ObscuredKey = StoreKey<StoreKind::Obscured, T>;
template <Storable T>
using PlainKey = StoreKey<StoreKind::Plain, T>;
template <Storable T>
using SaveKey = StoreKey<StoreKind::Saves, T>;

namespace detail {

inline std::string KeyPart(std::string_view text) {
    return std::string(text);
}
inline std::string KeyPart(std::integral auto number) {
    return std::to_string(number);
}
/// Throws unless `pattern` has exactly one "{}" for each part.
std::string FillKey(std::string_view pattern, std::initializer_list<std::string> parts);

}  // namespace detail

template <StoreKind Kind, Storable T>
template <class... Parts>
std::string StoreKey<Kind, T>::Spelled(const Parts&... parts) const {
    return detail::FillKey(name, {detail::KeyPart(parts)...});
}

template <StoreKind Kind, Storable T>
template <class... Parts>
SaveFile StoreKey<Kind, T>::File(Storage& storage, const Parts&... parts) const requires(Kind == StoreKind::Saves) {
    return storage.Saves().File(detail::FillKey(name.substr(0, name.find("?tag=")), {detail::KeyPart(parts)...}));
}

}  // namespace engine
