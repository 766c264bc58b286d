/*
 * Reads requested files on a worker thread so that they can later be served from memory. A request
 * becomes an asset in the queue; the worker takes it out, reads and if necessary inflates it
 * without the loader's locks, then moves it to the ready set, from which TakeAsset copies. Code
 * that needs both sets takes readyLock_ before queueLock_, since mixing the order could deadlock;
 * queueLock_ also guards the in-flight asset. workerMutex_ covers the thread and the depth of main
 * reads.
 */
#include "engine/vfs/background_loader.h"

#include <algorithm>
#include <cstring>
#include <zlib.h>

#include "engine/num/hash_string.h"
#include "engine/util/mrw_thread.h"
#include "engine/vfs/archive.h"
#include "engine/vfs/file_data.h"
#include "engine/vfs/vfs.h"
#include "engine/vfs/vfs_path.h"
#include "platform/win32/sys_thread.h"

namespace vfs {

namespace {

constexpr uint32_t kReadFlags = util::FILE_READ | util::FILE_BINARY;
// The worker gives the game time to settle after it starts, and reads at
// most one file per pause so that its disk and inflate load stays small.
constexpr uint32_t kStartPauseMs = 250;
constexpr uint32_t kLoadPauseMs = 100;

uint32_t OwnerKey(const std::string& owner) { return num::HashString(owner, true); }

// The entry of the first mounted archive that holds the key, as the file
// system's reads would find it.
const Archive::FileEntry* FindArchiveEntry(const VFS& vfs, uint32_t key, const Archive*& archive)
{
    for (const auto& mounted : vfs.Archives()) {
        if (const Archive::FileEntry* entry = mounted->FindEntry(key)) {
            archive = mounted.get();
            return entry;
        }
    }
    return nullptr;
}

} // namespace

SharedFile::SharedFile(const std::string& name, uint32_t flags, bool locked)
    : name_(name), flags_(flags), lock_(locked ? std::make_unique<platform::CriticalSection>() : nullptr)
{
}

bool SharedFile::Open()
{
    platform::ScopedLock hold(lock_.get());
    return file_.IsOpen() || file_.Open(name_, flags_);
}

// Seek and read are one step under the lock, or two users of one handle could move each other's
// position. The file is opened here if need be, which is how a loose file gets its handle.
bool SharedFile::ReadAt(uint32_t offset, uint32_t count, void* destination)
{
    platform::ScopedLock hold(lock_.get());
    if (!file_.IsOpen() && !file_.Open(name_, flags_))
        return false;
    if (count == 0)
        return true;
    file_.SetPos(offset);
    return file_.Read(destination, count);
}

struct BackgroundLoader::ArchiveInfo {
    explicit ArchiveInfo(const std::string& fileName) : file(fileName, kReadFlags, true) {}
    SharedFile file;
};

// One file on its way through the loader: held by the queue, then by the worker as inFlight_, then
// by the ready set. The request fills in where to read, and Load fills in `data` and `size`.
struct BackgroundLoader::BgLoaderAsset {
    std::string name;
    uint32_t ownerKey = 0; // 0: no owner
    SharedFile* source = nullptr;
    std::unique_ptr<SharedFile> ownedSource; // a loose file; archive files are borrowed
    std::unique_ptr<uint8_t[]> data;
    uint32_t size = 0;
    uint32_t offset = 0;
    uint32_t storedSize = 0;
    bool compressed = false;
    uint32_t inflatedSize = 0;
};

BackgroundLoader& BackgroundLoader::Instance()
{
    static BackgroundLoader instance(VFS::Instance());
    return instance;
}

BackgroundLoader::BackgroundLoader(const VFS& vfs)
    : vfs_(vfs), archives_(true, true, false), ready_(true, true, false), queue_(true, true, false)
{
}

BackgroundLoader::~BackgroundLoader() { Stop(); }

void BackgroundLoader::Start()
{
    std::lock_guard<std::mutex> hold(workerMutex_);
    if (worker_)
        return;
    auto worker = std::make_unique<util::Thread>(&BackgroundLoader::Run, this);
    if (!worker->Start()) // logged by the thread
        return;
    if (worker->Handle())
        worker->Handle()->SetPriority(platform::kThreadPriorityBelowNormal);
    worker_ = std::move(worker);
}

void BackgroundLoader::Stop()
{
    // Taken out under the lock and joined outside it, so that reads on
    // other threads never wait for the join.
    std::unique_ptr<util::Thread> worker;
    {
        std::lock_guard<std::mutex> hold(workerMutex_);
        worker = std::move(worker_);
    }
    if (worker) {
        {
            // The flag changes under the mutex so that the worker cannot test it, miss the change
            // and sleep through the notify.
            std::lock_guard<std::mutex> hold(pauseMutex_);
            stopRequested_ = true;
        }
        pauseWake_.notify_all();
        worker->Join();
        worker.reset();
        // Cleared only after the join, so the old worker is sure to see it and a later Start gets
        // a worker that runs.
        stopRequested_ = false;
    }
    archives_.Clear();
    Purge();
}

bool BackgroundLoader::IsStarted() const
{
    std::lock_guard<std::mutex> hold(workerMutex_);
    return worker_ != nullptr;
}

uint32_t BackgroundLoader::Run(util::Thread* thread)
{
    return static_cast<BackgroundLoader*>(thread->Argument())->Work();
}

uint32_t BackgroundLoader::Work()
{
    Pause(kStartPauseMs);
    // With one file at most per pass, the 100 ms pause holds loading to about ten files a second.
    // A stop cuts the pause short but waits for a load already under way.
    while (!stopRequested_) {
        if (BgLoaderAsset* asset = TakeNext())
            Finish(asset, Load(*asset));
        Pause(kLoadPauseMs);
    }
    return 0;
}

void BackgroundLoader::Pause(uint32_t ms)
{
    std::unique_lock<std::mutex> hold(pauseMutex_);
    pauseWake_.wait_for(hold, std::chrono::milliseconds(ms), [this] { return stopRequested_.load(); });
}

// The head of the queue in the set's iteration order, which follows the
// name keys rather than the order of the requests.
BackgroundLoader::BgLoaderAsset* BackgroundLoader::TakeNext()
{
    platform::ScopedLock hold(&queueLock_);
    auto head = queue_.begin();
    if (head == queue_.end())
        return nullptr;
    BgLoaderAsset* asset = (*head).value;
    // Passing false keeps the asset alive outside the set. Until Finish, inFlight_ is what lets
    // Request, Purge and Forget know of it.
    queue_.Remove(asset->name, false);
    inFlight_ = asset;
    inFlightDropped_ = false;
    return asset;
}

// Runs on the worker without the loader's locks: the asset is in no set
// while it loads.
bool BackgroundLoader::Load(BgLoaderAsset& asset)
{
    std::unique_ptr<uint8_t[]> stored(new uint8_t[asset.storedSize]);
    if (!asset.source->ReadAt(asset.offset, asset.storedSize, stored.get()))
        return false;
    if (!asset.compressed) {
        asset.data = std::move(stored);
        asset.size = asset.storedSize;
        return true;
    }
    std::unique_ptr<uint8_t[]> plain(new uint8_t[asset.inflatedSize]);
    // Goes in as the room in `plain` and comes back as the length inflated. A stream longer than
    // the recorded size fails; a shorter one is accepted and `size` takes its real length.
    uLongf length = asset.inflatedSize;
    if (uncompress(plain.get(), &length, stored.get(), asset.storedSize) != Z_OK)
        return false;
    asset.data = std::move(plain);
    asset.size = static_cast<uint32_t>(length);
    return true;
}

void BackgroundLoader::Finish(BgLoaderAsset* asset, bool loaded)
{
    platform::ScopedLock holdReady(&readyLock_);
    platform::ScopedLock holdQueue(&queueLock_);
    // The result is discarded if the read failed, if Purge or Forget dropped it meanwhile, or if
    // the name is already ready. A failed name is left in no set, so it can be requested again.
    const bool keep = loaded && !inFlightDropped_ && !ready_.Has(asset->name);
    inFlight_ = nullptr;
    inFlightDropped_ = false;
    if (keep)
        ready_.Add(asset->name, asset);
    else
        delete asset;
}

uint32_t BackgroundLoader::RequestFiles(const std::vector<std::string>& names, const std::string& owner)
{
    if (!IsStarted() || stopRequested_)
        return 0;
    platform::ScopedLock holdReady(&readyLock_);
    platform::ScopedLock holdQueue(&queueLock_);
    uint32_t accepted = 0;
    for (const std::string& name : names) {
        const std::string extension = GetExtension(name);
        // The image loader prefers a .dds of the same name, so fetch that.
        const bool image = extension == "png" || extension == "jpg" || extension == "tga";
        // For a.png, a.dds is tried first and a.png only if that is refused; the name counts once
        // either way.
        if ((image && Request(StripExtension(name) + ".dds", owner)) || Request(name, owner))
            ++accepted;
    }
    return accepted;
}

bool BackgroundLoader::Request(const std::string& name, const std::string& owner)
{
    const uint32_t key = num::HashString(name, true);
    // A name already on its way counts as accepted, and its asset keeps the owner of the first
    // request. The caller holds both set locks.
    if (queue_.Has(name) || ready_.Has(name) || IsInFlight(key))
        return true;
    std::unique_ptr<BgLoaderAsset> asset;
    const Archive* archive = nullptr;
    // An edited copy in the content folder outranks the archives, as it
    // does for the main thread's reads.
    const std::string loose = vfs_.ContentFile(name);
    const Archive::FileEntry* entry = loose.empty() ? FindArchiveEntry(vfs_, key, archive) : nullptr;
    if (entry) {
        if (entry->IsCached())
            return true; // the archive serves it from memory already
        SharedFile* file = ArchiveFile(archive->FileName());
        if (!file)
            return false;
        asset = std::make_unique<BgLoaderAsset>();
        asset->source = file;
        asset->offset = entry->Offset();
        asset->compressed = entry->IsCompressed();
        asset->storedSize = asset->compressed ? entry->StoredSize() : entry->Size();
        asset->inflatedSize = asset->compressed ? entry->Size() : 0;
    } else {
        const std::string& path = loose.empty() ? name : loose;
        // The probe shows that the file opens and gives its length; the worker opens it again
        // through ReadAt.
        util::FileIO probe;
        if ((loose.empty() && !CheckDiskPath(name)) || !probe.Open(path, kReadFlags))
            return false;
        asset = std::make_unique<BgLoaderAsset>();
        asset->ownedSource = std::make_unique<SharedFile>(path, kReadFlags, false);
        asset->source = asset->ownedSource.get();
        asset->storedSize = probe.GetSize();
    }
    asset->name = name;
    if (!owner.empty())
        asset->ownerKey = OwnerKey(owner);
    queue_.Add(name, asset.release());
    return true;
}

// Gives the loader its own handle on the archive, apart from the one Archive reads with, so
// neither moves the other's position. It stays open until Stop; a failed open is not remembered,
// so the next request tries again.
SharedFile* BackgroundLoader::ArchiveFile(const std::string& fileName)
{
    if (ArchiveInfo* info = archives_.Find(fileName))
        return &info->file;
    auto info = std::make_unique<ArchiveInfo>(fileName);
    if (!info->file.Open())
        return nullptr;
    SharedFile* file = &info->file;
    archives_.Add(fileName, info.release());
    return file;
}

// Needs queueLock_. A dropped read does not count, so asking for the name again queues a new read
// instead of relying on one that Finish will delete.
bool BackgroundLoader::IsInFlight(uint32_t key) const
{
    return inFlight_ && !inFlightDropped_ && num::HashString(inFlight_->name, true) == key;
}

// Ready assets of the listed owners stay, but the queue is emptied whoever owns its assets. With A
// listed, a ready file of A survives, while a ready file without an owner and a queued file of A
// are dropped.
void BackgroundLoader::Purge(const std::vector<std::string>& owners)
{
    std::vector<uint32_t> kept;
    for (const std::string& owner : owners)
        kept.push_back(OwnerKey(owner));
    auto isKept = [&](uint32_t ownerKey) {
        return ownerKey != 0 && std::find(kept.begin(), kept.end(), ownerKey) != kept.end();
    };

    platform::ScopedLock holdReady(&readyLock_);
    platform::ScopedLock holdQueue(&queueLock_);
    std::vector<std::string> dropped;
    for (const auto& item : ready_) {
        if (!isKept(item.value->ownerKey))
            dropped.push_back(item.value->name);
    }
    for (const std::string& name : dropped)
        ready_.Remove(name, true);
    queue_.Clear();
    // The file being read would otherwise turn up ready after the purge.
    if (inFlight_ && !isKept(inFlight_->ownerKey))
        inFlightDropped_ = true;
}

// Copies and leaves the asset ready, so it can be taken again until Purge or Forget removes it.
// The lock lasts through the copy so that neither can free the bytes meanwhile.
bool BackgroundLoader::TakeAsset(const std::string& name, FileData& out)
{
    platform::ScopedLock holdReady(&readyLock_);
    const BgLoaderAsset* asset = ready_.Find(name);
    if (!asset)
        return false;
    uint8_t* block = out.Allocate(asset->size);
    if (asset->size > 0)
        std::memcpy(block, asset->data.get(), asset->size);
    return true;
}

// Covers all three places a name can be, so bytes read before this call are not handed out after
// it.
void BackgroundLoader::Forget(const std::string& name)
{
    platform::ScopedLock holdReady(&readyLock_);
    platform::ScopedLock holdQueue(&queueLock_);
    ready_.Remove(name, true);
    queue_.Remove(name, true);
    if (IsInFlight(num::HashString(name, true)))
        inFlightDropped_ = true;
}

// Any thread may read files (the loading worker does), while the main
// thread may start or stop the worker.
void BackgroundLoader::BeginMainRead()
{
    std::lock_guard<std::mutex> hold(workerMutex_);
    // Reads may nest or overlap: depth 0 to 1 lowers the worker, 1 to 2 and 2 to 1 change nothing,
    // and 1 to 0 in EndMainRead restores it. The depth is counted even with no worker.
    if (mainReadDepth_++ == 0 && worker_ && worker_->Handle())
        worker_->Handle()->SetPriority(platform::kThreadPriorityLowest);
}

void BackgroundLoader::EndMainRead()
{
    std::lock_guard<std::mutex> hold(workerMutex_);
    // An unmatched call is ignored; at a depth of -1 the next BeginMainRead would not lower the
    // worker.
    if (mainReadDepth_ <= 0)
        return;
    if (--mainReadDepth_ == 0 && worker_ && worker_->Handle())
        worker_->Handle()->SetPriority(platform::kThreadPriorityBelowNormal);
}

uint32_t BackgroundLoader::QueuedCount() const
{
    platform::ScopedLock hold(&queueLock_);
    return queue_.Count();
}

uint32_t BackgroundLoader::ReadyCount() const
{
    platform::ScopedLock hold(&readyLock_);
    return ready_.Count();
}

int32_t BackgroundLoader::WorkerPriority() const
{
    std::lock_guard<std::mutex> hold(workerMutex_);
    return (worker_ && worker_->Handle()) ? worker_->Handle()->Priority() : platform::kThreadPriorityNormal;
}

} // namespace vfs
