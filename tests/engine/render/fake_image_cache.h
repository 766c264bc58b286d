#pragma once
// A render-target image without a device, for tests of the pool and of
// what draws into images: it writes what is done to it into a journal, and
// a pool that makes such images (or images that cannot be made).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/image_cache.h"
#include "engine/render/image_cache_pool.h"

namespace testkit {

class FakeImageCache : public ImageCache {
public:
    FakeImageCache(std::vector<std::string>* journal, bool creatable) : journal_(journal), creatable_(creatable) {}

    bool Create(uint32_t w, uint32_t h, uint32_t bits) override
    {
        width = w;
        height = h;
        bitsPerPixel = bits;
        hasTarget = creatable_;
        return creatable_;
    }
    void Clear(uint32_t colour) override { Note("clear " + std::to_string(colour)); }
    bool BeginRender() override
    {
        ImageCache::BeginRender();
        Note("begin");
        return hasTarget;
    }
    void EndRender() override
    {
        ImageCache::EndRender();
        valid = true;
        Note("end");
    }
    void ReleaseSurfaces() override
    {
        hasTarget = false;
        valid = false;
        Note("release");
    }
    bool Recreate() override { return hasTarget = true; }
    void FreeBackup() override { Note("free backup"); }
    void Bind(uint32_t stage) override { Note("bind " + std::to_string(stage)); }

    bool hasTarget = false;

private:
    void Note(const std::string& what)
    {
        if (journal_)
            journal_->push_back(what);
    }

    std::vector<std::string>* journal_;
    bool creatable_;
};

class FakeCachePool : public ImageCachePool {
public:
    explicit FakeCachePool(bool releaseOnFree = false) : ImageCachePool(-1.0f, 0, true, releaseOnFree) {}

    std::vector<std::string> journal;
    // New images fail to be made while failCreate is set, and so do the
    // next failNext ones.
    bool failCreate = false;
    int failNext = 0;
    int created = 0;

protected:
    ImageCache* CreateImage() override
    {
        ++created;
        const bool creatable = !failCreate && failNext == 0;
        if (failNext > 0)
            --failNext;
        return new FakeImageCache(&journal, creatable);
    }
};

} // namespace testkit
