#pragma once
// Reads files ahead of need on one worker thread, so that entering a room
// does not stall on the disk: callers name the files a room will want and
// the room as their owner, the worker reads them (inflating archive
// entries) one at a time, and the file system takes copies of what is
// ready. Owners that are no longer wanted are purged.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "engine/util/file_io.h"
#include "platform/win32/critical_section.h"

namespace util { class Thread; }

namespace vfs {

class FileData;
class VFS;

// A file read at given offsets, optionally under a lock; it is opened again
// with its name and flags when it has been closed.
class SharedFile {
public:
    SharedFile(const std::string& name, uint32_t flags, bool locked);
    SharedFile(const SharedFile&) = delete;
    SharedFile& operator=(const SharedFile&) = delete;

    bool Open();
    // Reads `count` bytes at `offset`; a read of nothing succeeds.
    bool ReadAt(uint32_t offset, uint32_t count, void* destination);

private:
    util::FileIO file_;
    std::string name_;
    uint32_t flags_;
    std::unique_ptr<platform::CriticalSection> lock_;
};

class BackgroundLoader {
public:
    static BackgroundLoader& Instance();

    // Instance() reads the archives of VFS::Instance(); a loader of its own
    // reads those of `vfs`, which must outlive it.
    explicit BackgroundLoader(const VFS& vfs);
    ~BackgroundLoader();
    BackgroundLoader(const BackgroundLoader&) = delete;
    BackgroundLoader& operator=(const BackgroundLoader&) = delete;

    // Starts the worker when there is none.
    void Start();
    // Joins the worker when there is one; then drops the archive files and
    // every asset, ready or queued.
    void Stop();
    bool IsStarted() const;

    // Queues the files (for an image, its .dds twin when that can be
    // found); `owner` may be empty. Returns how many names were accepted:
    // found, already queued or ready, or already in an archive's memory.
    // Nothing is accepted while the worker is not running.
    uint32_t RequestFiles(const std::vector<std::string>& names, const std::string& owner);
    // Keeps the ready files of the listed owners and drops everything
    // else, including the whole queue; an empty list drops everything.
    void Purge(const std::vector<std::string>& owners = {});
    // A copy of a ready file's bytes; the file stays ready. `out`'s name is
    // left alone.
    bool TakeAsset(const std::string& name, FileData& out);
    // Drops any copy of the file, ready, queued or being read.
    void Forget(const std::string& name);

    // Bracket every file read of the main thread: the worker runs at the
    // lowest priority while one is going on.
    void BeginMainRead();
    void EndMainRead();

    // What the queue and the ready set hold, and the worker's priority
    // (normal when there is no worker), for the developer's view.
    uint32_t QueuedCount() const;
    uint32_t ReadyCount() const;
    int32_t WorkerPriority() const;

private:
    struct ArchiveInfo;
    struct BgLoaderAsset;

    static uint32_t Run(util::Thread* thread);
    uint32_t Work();
    // Waits up to `ms`, or less when a stop is requested.
    void Pause(uint32_t ms);
    BgLoaderAsset* TakeNext();
    static bool Load(BgLoaderAsset& asset);
    void Finish(BgLoaderAsset* asset, bool loaded);
    bool Request(const std::string& name, const std::string& owner);
    SharedFile* ArchiveFile(const std::string& fileName);
    bool IsInFlight(uint32_t key) const;

    const VFS& vfs_;
    // The worker and the main-read depth, under their own lock, which is
    // taken on its own: reads on any thread test them while the main thread
    // starts and stops the worker.
    mutable std::mutex workerMutex_;
    std::unique_ptr<util::Thread> worker_;
    int32_t mainReadDepth_ = -1;
    // Lock order: ready, then queue, then a shared file's own lock.
    mutable platform::CriticalSection readyLock_;
    mutable platform::CriticalSection queueLock_;
    num::NamedSet<ArchiveInfo*> archives_;
    num::NamedSet<BgLoaderAsset*> ready_;
    num::NamedSet<BgLoaderAsset*> queue_;
    // The asset the worker is reading (in neither set), and whether a purge
    // or forget has dropped it meanwhile; both under the queue lock.
    BgLoaderAsset* inFlight_ = nullptr;
    bool inFlightDropped_ = false;
    std::atomic<bool> stopRequested_{false};
    std::mutex pauseMutex_;
    std::condition_variable pauseWake_;
};

} // namespace vfs
