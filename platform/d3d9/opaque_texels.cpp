#include "platform/d3d9/opaque_texels.h"

#include "platform/d3d9/image_store.h"
#include "platform/d3d9/texture.h"

namespace d3d9::detail {

namespace {

// Every texel of every level has alpha 255 (the last byte of B G R A).
bool AllLevelsOpaque(ImageStore& store)
{
    const uint32_t levels = store.GetShape().levels;
    for (uint32_t level = 0; level < levels; ++level) {
        // A read-only lock marks nothing dirty and leaves the version as it is.
        LockedRect locked;
        if (store.Lock(0, level, nullptr, kLockReadOnly, &locked) != Result::Ok)
            return false;
        const uint32_t width = store.LevelWidth(level), height = store.LevelHeight(level);
        bool opaque = true;
        for (uint32_t y = 0; y < height && opaque; ++y) {
            const uint8_t* row = static_cast<const uint8_t*>(locked.bits) + size_t(y) * uint32_t(locked.pitch);
            for (uint32_t x = 0; x < width; ++x)
                opaque = opaque && row[size_t(x) * 4 + 3] == 0xFF;
        }
        store.Unlock(0, level);
        if (!opaque)
            return false;
    }
    return true;
}

} // namespace

bool OpaqueTexels::Opaque(const BaseTexture* texture)
{
    if (!texture)
        return true;
    ImageStore& store = *texture->Store();
    const Format format = store.GetShape().format;
    if (format == Format::X8R8G8B8 || format == Format::R5G6B5 || format == Format::X1R5G5B5)
        return true;
    if (format != Format::A8R8G8B8 || store.IsCube() || !store.HasSystemCopy())
        return false;
    const uint64_t version = store.Version();
    if (const Known* known = known_.Find(store.Serial()); known && known->version == version)
        return known->opaque;
    ++looks_;
    const bool opaque = AllLevelsOpaque(store);
    // A lock elsewhere may have changed the pixels meanwhile: the answer
    // holds only for the version it was taken at.
    if (store.Version() == version)
        known_.Keep(store.Serial(), {version, opaque});
    return opaque;
}

} // namespace d3d9::detail
