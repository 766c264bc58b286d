#pragma once
// Hands out alpha masks, takes returned ones back for reuse at the same
// size, keeps the bits of idle masks under a budget, and owns the mask
// archives: "precache/mask_<folder id>.bin", an archive per image folder
// whose entries, named by the images' base names, hold their ready-made
// mask bits.
//
// The loading state's worker thread loads archives while the main thread
// hands out and tests masks, so every list is guarded by one lock.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "engine/render/graphics_services.h"
#include "platform/win32/critical_section.h"

class AlphaMask;

namespace res { class MRWResourceFile; }
namespace vfs { class Archive; }

class AlphaMaskCache : public AlphaMaskRebuilder {
public:
    static constexpr uint32_t kDefaultBudget = 256000;

    struct MaskArchive {
        MaskArchive(const std::string& id, std::unique_ptr<vfs::Archive> opened);
        ~MaskArchive();

        std::string folderId;
        std::unique_ptr<vfs::Archive> archive;
    };

    // The process's cache, built on first use; it installs itself as the
    // renderer's mask rebuilder.
    static AlphaMaskCache& Get();
    // True from the cache's construction until its destruction begins.
    static bool IsAlive();

    AlphaMaskCache(const AlphaMaskCache&) = delete;
    AlphaMaskCache& operator=(const AlphaMaskCache&) = delete;

    // A zeroed mask of the size, reused from the idle ones when one has
    // exactly that size; null for a side below 1 or a size AlphaMask
    // refuses (logged).
    AlphaMask* Acquire(int32_t width, int32_t height);
    // Moves the mask from the used list to the idle list; null, or a mask
    // already idle, is ignored.
    void Recycle(AlphaMask* mask);
    // Takes the mask off the used list; AlphaMask::Delete calls it.
    void RemoveFromUsed(AlphaMask* mask);
    // Deletes every idle mask. With releaseUsed the masks in use are also
    // dropped from the cache: they stay with their holders, who delete them
    // when they let go of them.
    void ClearAll(bool releaseUsed);
    // Marks every mask in use dirty.
    void MarkAllDirty();
    void GetUsage(uint32_t& usedCount, uint32_t& usedBytes, uint32_t& freeCount, uint32_t& freeBytes) const;

    // A first argument without '/', '\' or '.' is a folder id, read from
    // "precache/mask_<id>.bin" and registered under `folderId`, or under
    // the id when that is empty. Any other is the archive's path,
    // registered under `folderId`, and nothing happens when that is empty.
    // A key already registered is reported and ignored; a missing file is
    // skipped quietly and a damaged one is reported by the archive. True
    // when an archive was registered.
    bool LoadArchive(const std::string& idOrPath, const std::string& folderId);
    // Loads every "precache/mask_*.bin" on disk under the id that follows
    // "mask_" in its name.
    void LoadAllArchives();
    // Fills the mask from the archive of the surface's folder (the
    // directory of its resource name), entry named by the resource's base
    // name, when that entry holds exactly the mask's bytes. False, with the
    // mask left alone, otherwise.
    bool LoadFromArchive(AlphaMask* mask, const res::MRWResourceFile* surface);

    // The renderer calls this when the device is reset.
    void FlagAllForRebuild() override { MarkAllDirty(); }

    // Bytes of mask bits, used and idle, that Trim keeps to; 0 means no limit.
    uint32_t budget = kDefaultBudget;

private:
    AlphaMaskCache();
    ~AlphaMaskCache() override;

    // Deletes idle masks, largest and smallest in turn, until the total is
    // within the budget; only when more than two masks are idle.
    void Trim();

    mutable platform::CriticalSection lock_;
    std::vector<AlphaMask*> free_;
    std::vector<AlphaMask*> used_;
    num::NamedSet<MaskArchive*> archives_{true, true, false};
};
