/*
 * Makes a chosen file operation fail, so that the handling of disk errors can be exercised. Arm
 * puts a wrapper in front of SQLite's default file system and restarts a count; reads, writes,
 * truncations, syncs and deletions then ask Fails before they reach the real one. Writes outside
 * SQLite join the same count through FileFaults::Write. The settings are shared by the whole
 * process, across all its connections.
 */
#include "engine/database/file_faults.h"

#include <sqlite3.h>

#include <atomic>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

std::atomic<bool> armed = false;
// The number of the operation that is to fail, counted from 1. With 0 or less nothing fails, and a
// run only counts its operations.
std::atomic<std::int64_t> failAt = 0;
std::atomic<bool> lasting = false;
std::atomic<std::int64_t> counted = 0;

// A file system that hands everything to the one SQLite had, and fails the reads and writes that are due to fail.
sqlite3_vfs* real = nullptr;

// SQLite allocates this and sees only `base`, which must stay the first member for the casts to
// hold. The real file's own structure follows directly behind, in the same allocation.
struct FaultyFile {
    sqlite3_file base;
    sqlite3_file* inner;
};

sqlite3_file* Inner(sqlite3_file* file) {
    return reinterpret_cast<FaultyFile*>(file)->inner;
}

int Close(sqlite3_file* file) {
    return Inner(file)->pMethods->xClose(Inner(file));
}
int Read(sqlite3_file* file, void* bytes, int amount, sqlite3_int64 offset) {
    // A failing operation returns before the real call, so neither the buffer nor the file is
    // touched.
    if (FileFaults::Fails()) return SQLITE_IOERR_READ;
    return Inner(file)->pMethods->xRead(Inner(file), bytes, amount, offset);
}
int Write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    if (FileFaults::Fails()) return SQLITE_IOERR_WRITE;
    return Inner(file)->pMethods->xWrite(Inner(file), bytes, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (FileFaults::Fails()) return SQLITE_IOERR_TRUNCATE;
    return Inner(file)->pMethods->xTruncate(Inner(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    if (FileFaults::Fails()) return SQLITE_IOERR_FSYNC;
    return Inner(file)->pMethods->xSync(Inner(file), flags);
}
// From here on the calls pass straight through and are not counted, so they never shift the number
// at which a fault falls due.
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Inner(file)->pMethods->xFileSize(Inner(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Inner(file)->pMethods->xLock(Inner(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Inner(file)->pMethods->xUnlock(Inner(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* held) {
    return Inner(file)->pMethods->xCheckReservedLock(Inner(file), held);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Inner(file)->pMethods->xFileControl(Inner(file), operation, argument);
}
int SectorSize(sqlite3_file* file) {
    return Inner(file)->pMethods->xSectorSize(Inner(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Inner(file)->pMethods->xDeviceCharacteristics(Inner(file));
}

// Version 1 of the methods: no shared memory, so no write-ahead log, which the save does not use.
const sqlite3_io_methods kMethods = {1,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* faulty = reinterpret_cast<FaultyFile*>(file);
    faulty->inner = reinterpret_cast<sqlite3_file*>(faulty + 1);
    const int result = real->xOpen(real, name, faulty->inner, flags, outFlags);
    // SQLite calls xClose after a failed open too, if the methods are set. Mirroring the real file
    // closes it exactly when it needs closing.
    faulty->base.pMethods = faulty->inner->pMethods ? &kMethods : nullptr;
    return result;
}
int Delete(sqlite3_vfs*, const char* name, int syncFolder) {
    if (FileFaults::Fails()) return SQLITE_IOERR_DELETE;
    return real->xDelete(real, name, syncFolder);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
    return real->xAccess(real, name, flags, result);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return real->xFullPathname(real, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) {
    return real->xDlOpen(real, name);
}
void DlError(sqlite3_vfs*, int size, char* out) {
    real->xDlError(real, size, out);
}
void (*DlSym(sqlite3_vfs*, void* library, const char* symbol))(void) {
    return real->xDlSym(real, library, symbol);
}
void DlClose(sqlite3_vfs*, void* library) {
    real->xDlClose(real, library);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
    return real->xRandomness(real, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
    return real->xSleep(real, microseconds);
}
int CurrentTime(sqlite3_vfs*, double* now) {
    return real->xCurrentTime(real, now);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
    return real->xGetLastError(real, size, out);
}

// SQLite keeps a pointer to this once it is registered, so it has to live as long as the program.
sqlite3_vfs faultyVfs{};

// Installed on the first Arm, as the file system of every database opened after it.
void Install() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Looked up before the registration below; afterwards the default would be the wrapper
        // itself, and each call would recurse without end.
        real = sqlite3_vfs_find(nullptr);
        // Version 1 keeps SQLite from looking for methods that later versions added. `szOsFile`
        // covers both structures: with 16 bytes for ours and 120 for the real one, SQLite
        // allocates 136 per file.
        faultyVfs = {.iVersion = 1,
                     .szOsFile = static_cast<int>(sizeof(FaultyFile)) + real->szOsFile,
                     .mxPathname = real->mxPathname,
                     .zName = "faulty",
                     .xOpen = Open,
                     .xDelete = Delete,
                     .xAccess = Access,
                     .xFullPathname = FullPathname,
                     .xDlOpen = DlOpen,
                     .xDlError = DlError,
                     .xDlSym = DlSym,
                     .xDlClose = DlClose,
                     .xRandomness = Randomness,
                     .xSleep = Sleep,
                     .xCurrentTime = CurrentTime,
                     .xGetLastError = GetLastError};
        // The 1 makes it the default, which is what databases opened without a named file system
        // get. It stays registered after Disarm and then just forwards.
        sqlite3_vfs_register(&faultyVfs, 1);
    });
}

}  // namespace

void FileFaults::Arm(std::int64_t at, bool last) {
    Install();
    failAt = at;
    lasting = last;
    counted = 0;
    // Set last, so that an operation which finds faults newly armed also finds the new number and
    // a fresh count.
    armed = true;
}

void FileFaults::Disarm() {
    // The count is kept, so Counted can still be read afterwards.
    armed = false;
}

std::int64_t FileFaults::Counted() {
    return counted;
}

// Counts as well as answers, so it must be called once per operation. After Arm(3, false) the
// third operation fails and the fourth succeeds; after Arm(3, true) the third and all later ones
// fail. The atomic increment gives operations on different threads different numbers.
bool FileFaults::Fails() {
    if (!armed) return false;
    const std::int64_t number = ++counted;
    const std::int64_t due = failAt;
    return due > 0 && (number == due || (lasting && number > due));
}

// Writes nothing itself: the caller calls it ahead of its own write, and a due fault arrives as
// the exception that std::filesystem would throw.
void FileFaults::Write(const std::filesystem::path& file) {
    if (Fails())
        throw std::filesystem::filesystem_error("cannot write", file, std::make_error_code(std::errc::io_error));
}

}  // namespace engine
