#pragma once
// Whether every texel of a texture, in every level, has alpha 255, so that
// any sample of it does: looked at once per version of its pixels, from the
// system copy, and remembered while the texture keeps being asked about.
#include <cstdint>
#include <unordered_map>

namespace d3d9 {
class BaseTexture;
}

namespace d3d9::detail {

class OpaqueTexels {
public:
    // Main thread. A texture of a format without alpha is opaque; one of
    // A8R8G8B8 when its system copy says so; any other, a cube, one
    // without a system copy or with a level locked elsewhere is not known
    // to be. No texture reads as white, opaque.
    bool Opaque(const BaseTexture* texture);
    // Forgets the versions not asked about since the last call.
    void Settle();

private:
    // By version (unique over every store's pixels): this round's and the last one's.
    std::unordered_map<uint64_t, bool> now_, before_;
};

} // namespace d3d9::detail
