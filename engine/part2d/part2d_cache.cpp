/*
 * Keeps ready particle systems per file path, so that handing one out costs a list operation
 * rather than a load. Acquire looks up the record, has Create load it on first sight, and tops up
 * the free list through Fill; Release finds the same record by the system's name and queues the
 * copy again.
 */
#include "engine/part2d/part2d_cache.h"

#include <algorithm>

#include "engine/script/script_file_source.h"
#include "engine/util/log.h"

namespace part2d {

Part2DCache& Part2DCache::Get()
{
    static Part2DCache cache;
    return cache;
}

void Part2DCache::Fill(PART_CACHE& record, int32_t n)
{
    // The 0 keeps a negative minimum from turning into a huge size_t. With minimum 3 and n 1 the
    // list is filled to 3.
    const size_t target = static_cast<size_t>(std::max({n, record.minimum, 0}));
    while (record.free.size() < target)
        record.free.push_back(record.prototype.Clone());
}

Part2DCache::PART_CACHE* Part2DCache::Create(const std::string& path, int32_t count)
{
    auto* record = new PART_CACHE;
    record->valid = record->prototype.Load(path);
    if (record->valid) {
        record->minimum = count;
        Fill(*record, 0);
    } else {
        LOG_MSG(util::MSG_WARNING, "part2d_cache") << "Attempt to cache invalid part2d file " << path << " ! ";
    }
    // Stored even when loading failed, so that the file is not tried again.
    records_.Add(path, record);
    return record;
}

Part2DSystem* Part2DCache::Acquire(const std::string& path, int32_t count, bool warmOnly)
{
    PART_CACHE* record = records_.Find(path);
    if (!record)
        record = Create(path, count);
    if (!record->valid)
        return nullptr;
    if (count != 0)
        record->minimum = count;
    // Asking for 1 guarantees a copy even where the minimum is 0.
    if (record->free.empty())
        Fill(*record, 1);
    if (warmOnly)
        return nullptr;
    Part2DSystem* system = record->free.front().release();
    record->free.pop_front();
    return system;
}

void Part2DCache::Release(Part2DSystem* system)
{
    if (!system)
        return;
    // Owned from here on, so the early return below deletes the system.
    std::unique_ptr<Part2DSystem> owned(system);
    PART_CACHE* record = records_.Find(system->name);
    if (!record || !record->valid)
        return;
    owned->Reset();
    for (uint32_t i = 0; i < owned->GroupCount(); ++i)
        owned->GetGroup(i)->accumulator = 0.0f;
    record->free.push_back(std::move(owned));
}

void Part2DCache::Preload(const std::string& folder, int32_t count)
{
    for (const std::string& path : script::FindContentFiles(folder, "p2d"))
        Acquire(path, count, true);
}

} // namespace part2d
