#pragma once
// The pool of particle systems per .p2d file: for every file it has seen,
// one loaded prototype that is never handed out, and a free list of ready
// copies cloned from it in memory (a file is read once). Users acquire a
// copy, run it, and release it; a released copy is emptied and waits at the
// back of the list for the next user. A file that does not load is
// reported once and remembered, and every acquire of it answers null.
// Main thread only.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/num/named_set.h"
#include "engine/part2d/part2d_system.h"

namespace part2d {

class Part2DCache {
public:
    struct PART_CACHE {
        Part2DSystem prototype;
        int32_t minimum = 0; // copies the free list is filled up to
        std::deque<std::unique_ptr<Part2DSystem>> free;
        bool valid = false;
    };

    // The program's cache, made at first use and destroyed at exit.
    static Part2DCache& Get();
    // A cache of its own (tests make theirs).
    Part2DCache() = default;
    virtual ~Part2DCache() = default;
    Part2DCache(const Part2DCache&) = delete;
    Part2DCache& operator=(const Part2DCache&) = delete;

    // A ready copy of the file's system, owned by the caller until it is
    // released; null for a file that does not load. A count other than 0
    // becomes the pool's minimum; with warmOnly the pool is only filled and
    // null comes back.
    Part2DSystem* Acquire(const std::string& path, int32_t count = 0, bool warmOnly = false);
    // Back to its file's pool, emptied; a system of no valid pool is
    // deleted. Null does nothing.
    void Release(Part2DSystem* system);
    // Warms a pool for every .p2d file of the folder: the mounted archives'
    // files, else those on disk.
    void Preload(const std::string& folder, int32_t count);

    const PART_CACHE* Find(const std::string& path) const { return records_.Find(path); }

private:
    PART_CACHE* Create(const std::string& path, int32_t count);
    static void Fill(PART_CACHE& record, int32_t n);

    num::NamedSet<PART_CACHE*> records_{true, true, false};
};

} // namespace part2d
