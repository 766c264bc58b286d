#include "platform/d3d9/opaque_region.h"

#include "platform/d3d9/image_store.h"
#include "platform/d3d9/rects.h"
#include "platform/d3d9/texture.h"

namespace d3d9::detail {

bool OpaqueRegion::Find(const BaseTexture* texture, Rect* texels)
{
    if (!texture)
        return false;
    ImageStore& store = *texture->Store();
    const ImageStore::Shape& shape = store.GetShape();
    if (shape.format != Format::A8R8G8B8 || shape.levels != 1 || store.IsCube() || !store.HasSystemCopy())
        return false;
    const uint64_t version = store.Version();
    // Pixels that change from one round to the next (a film's frames) are
    // not worth a look: a version is looked at once it is asked about
    // again in a later round, up to kTexelsARound texels a round (one
    // picture at least), so that a room's pictures coming in together
    // spread their looks over frames.
    Known* known = known_.Find(version);
    if (!known) {
        known_.Keep(version, {false, known_.Round(), Rect()});
        return false;
    }
    if (!known->looked && known->firstAsked != known_.Round() && lookedTexels_ < kTexelsARound) {
        lookedTexels_ += uint64_t(store.LevelWidth(0)) * store.LevelHeight(0);
        ++looks_;
        // A read-only lock marks nothing dirty and leaves the version as it is.
        LockedRect locked;
        if (store.Lock(0, 0, nullptr, kLockReadOnly, &locked) != Result::Ok)
            return false;
        const auto* bytes = static_cast<const uint8_t*>(locked.bits);
        const size_t pitch = uint32_t(locked.pitch);
        const Rect found = LargestSetRect(store.LevelWidth(0), store.LevelHeight(0), [&](uint32_t x, uint32_t y) {
            return bytes[y * pitch + size_t(x) * 4 + 3] == 0xFF;
        });
        store.Unlock(0, 0);
        // A lock elsewhere may have changed the pixels meanwhile: the answer
        // holds only for the version it was taken at.
        if (store.Version() != version) {
            *texels = found;
            return !IsEmptyRect(found);
        }
        known->looked = true;
        known->texels = found;
    }
    *texels = known->texels;
    return known->looked && !IsEmptyRect(known->texels);
}

void OpaqueRegion::Settle()
{
    known_.Settle();
    lookedTexels_ = 0;
}

} // namespace d3d9::detail
