/*
 * Puts a thin layer between SQLite and its default VFS that keeps one count of free bytes for all
 * files opened through it. Open places a File in front of the real file's own data; Write takes
 * growth from the count, Truncate and Delete give bytes back, and most other calls go straight to
 * the real file. Create it before the connections that should be limited, and close them before it
 * is destroyed, since their files point back to it.
 */
#pragma once
// A disk with a set number of bytes free, for SQLite: a VFS over the default one that refuses,
// as a full disk does (SQLITE_FULL), every write that would grow a file past what is free.
// Registered as the default while it lives, so every connection the store opens goes through it.
#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <cstring>

namespace engine::testing {

class LimitedDiskVfs {
public:
    explicit LimitedDiskVfs(long long freeBytes) : _free(freeBytes) {
        // The default has to be looked up before this VFS is registered as the default, or it
        // would find itself. Copying it keeps its other functions; only opening and deleting are
        // replaced.
        _real = sqlite3_vfs_find(nullptr);
        _vfs = *_real;
        _vfs.zName = "limited-disk";
        _vfs.pAppData = this;
        // SQLite allocates this many bytes for each file, so it must cover both the File and the
        // real file behind it.
        _vfs.szOsFile = static_cast<int>(sizeof(File)) + _real->szOsFile;
        _vfs.xOpen = &Open;
        _vfs.xDelete = &Delete;
        sqlite3_vfs_register(&_vfs, 1);
    }
    ~LimitedDiskVfs() { sqlite3_vfs_unregister(&_vfs); }
    // SQLite holds the address of _vfs and pAppData holds this, so a copy would still lead back to
    // the first object.
    LimitedDiskVfs(const LimitedDiskVfs&) = delete;
    LimitedDiskVfs& operator=(const LimitedDiskVfs&) = delete;

    // Replaces the count rather than adding to it, and may be called while another thread writes
    // through SQLite.
    void SetFree(long long bytes) { _free.store(bytes); }
    long long Free() const { return _free.load(); }

private:
    // SQLite hands out 8-byte aligned room; the real file follows this one in it.
    struct File {
        // Must stay the first member: SQLite hands back a pointer to it, which Shim casts to the
        // whole File.
        sqlite3_file base;
        LimitedDiskVfs* disk;
        sqlite3_int64 size;
    };
    static sqlite3_file* Real(sqlite3_file* f) {
        return reinterpret_cast<sqlite3_file*>(reinterpret_cast<File*>(f) + 1);
    }
    static File* Shim(sqlite3_file* f) { return reinterpret_cast<File*>(f); }

    // Takes all the bytes or none. A failed exchange reloads now, so the check is repeated on the
    // fresh count: with 100 free and two threads asking for 60, one leaves 40 and the other is
    // then refused.
    bool Take(long long bytes) {
        long long now = _free.load();
        do {
            if (now < bytes) return false;
        } while (!_free.compare_exchange_weak(now, now - bytes));
        return true;
    }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* disk = static_cast<LimitedDiskVfs*>(vfs->pAppData);
        File* shim = Shim(file);
        shim->disk = disk;
        shim->size = 0;
        // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the
        // real file is open.
        shim->base.pMethods = nullptr;
        int rc = disk->_real->xOpen(disk->_real, name, Real(file), flags, outFlags);
        if (rc != SQLITE_OK) return rc;
        // Bytes already in the file are not charged; only growth beyond this size is.
        Real(file)->pMethods->xFileSize(Real(file), &shim->size);
        shim->base.pMethods = &METHODS;
        return SQLITE_OK;
    }
    static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
        auto* disk = static_cast<LimitedDiskVfs*>(vfs->pAppData);
        struct stat st {};
        // The size has to be read before the delete, as it cannot be had afterwards.
        const bool had = ::stat(name, &st) == 0;
        int rc = disk->_real->xDelete(disk->_real, name, syncDir);
        if (rc == SQLITE_OK && had) disk->_free.fetch_add(static_cast<long long>(st.st_size));
        return rc;
    }

    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
        return Real(f)->pMethods->xRead(Real(f), p, n, at);
    }
    static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
        File* shim = Shim(f);
        const sqlite3_int64 end = at + n;
        // Overwriting costs nothing, so it works even with no room left. A gap counts as growth:
        // with a size of 4096, writing 4096 bytes at 8192 ends at 12288 and takes 8192.
        const long long growth = end > shim->size ? end - shim->size : 0;
        if (growth > 0 && !shim->disk->Take(growth)) return SQLITE_FULL;
        int rc = Real(f)->pMethods->xWrite(Real(f), p, n, at);
        if (rc != SQLITE_OK) {
            // The bytes were taken before the write, so a failed write returns them and leaves
            // size as it was.
            shim->disk->_free.fetch_add(growth);
            return rc;
        }
        if (end > shim->size) shim->size = end;
        return rc;
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        File* shim = Shim(f);
        int rc = Real(f)->pMethods->xTruncate(Real(f), size);
        // Room comes back only once the real file has been cut.
        if (rc == SQLITE_OK && size < shim->size) {
            shim->disk->_free.fetch_add(shim->size - size);
            shim->size = size;
        }
        return rc;
    }
    static int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
    static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) {
        return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
    }
    static int FileControl(sqlite3_file* f, int op, void* arg) {
        // Growing a file ahead of its writes (chunk size) would go around the count.
        if (op == SQLITE_FCNTL_SIZE_HINT || op == SQLITE_FCNTL_CHUNK_SIZE) return SQLITE_NOTFOUND;
        return Real(f)->pMethods->xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
    static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
    // No memory-mapped reads: every byte goes through Read.
    static int Fetch(sqlite3_file*, sqlite3_int64, int, void** out) {
        *out = nullptr;
        // A null page with SQLITE_OK makes SQLite fall back on xRead.
        return SQLITE_OK;
    }
    static int Unfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

    // Filled by position, so the order must be that of sqlite3_io_methods. Version 3 is what makes
    // SQLite look at the Shm functions and at Fetch and Unfetch.
    static constexpr sqlite3_io_methods METHODS = {
        3,
        &Close,
        &Read,
        &Write,
        &Truncate,
        &Sync,
        &FileSize,
        &Lock,
        &Unlock,
        &CheckReservedLock,
        &FileControl,
        &SectorSize,
        &DeviceCharacteristics,
        &ShmMap,
        &ShmLock,
        &ShmBarrier,
        &ShmUnmap,
        &Fetch,
        &Unfetch,
    };

    sqlite3_vfs* _real;
    sqlite3_vfs _vfs;
    std::atomic<long long> _free;
};

}  // namespace engine::testing
