#pragma once
// Render targets without a device, from a pool that remembers which image
// was bound before each recorded draw, for tests of effects that draw
// several render targets.
#include <cstdint>
#include <utility>
#include <vector>

#include "tests/engine/render/fake_image_cache.h"
#include "tests/support/recording_graphics.h"

namespace fx_test {

class BindingPool : public testkit::FakeCachePool {
public:
    explicit BindingPool(const testkit::RecordingGraphics& graphics) : graphics_(graphics) {}

    // The image last bound before the draw of that index (as the renderer
    // records it), or null when none was.
    const ImageCache* BoundAt(size_t draw) const
    {
        const ImageCache* bound = nullptr;
        for (const auto& [image, drawsBefore] : binds_)
            if (drawsBefore <= draw)
                bound = image;
        return bound;
    }
    // Together with the renderer's records.
    void ClearBinds() { binds_.clear(); }

protected:
    ImageCache* CreateImage() override
    {
        ++created;
        return new Image(*this);
    }

private:
    class Image : public testkit::FakeImageCache {
    public:
        explicit Image(BindingPool& pool) : FakeImageCache(&pool.journal, !pool.failCreate), pool_(pool) {}
        void Bind(uint32_t stage) override
        {
            FakeImageCache::Bind(stage);
            pool_.binds_.emplace_back(this, pool_.graphics_.draws.size());
        }

    private:
        BindingPool& pool_;
    };

    const testkit::RecordingGraphics& graphics_;
    std::vector<std::pair<const ImageCache*, size_t>> binds_;
};

} // namespace fx_test
