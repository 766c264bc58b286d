#pragma once
// Whether every texel of a texture, in every level, has alpha 255, so that
// any sample of it does: looked at once per version of its pixels, from the
// system copy, and remembered, one answer a texture, while the texture keeps
// being asked about.
#include <cstdint>
#include <unordered_map>

namespace d3d9 {
class BaseTexture;
}

namespace d3d9::detail {

class OpaqueTexels {
public:
    // Rounds a texture may go unasked about before its answer is
    // forgotten. A record drawn again only where it changed asks about the
    // textures there: a still background is asked about only in some
    // rounds, and one round that left it out must not cost a new look.
    static constexpr uint32_t kKeptRounds = 256;

    // Main thread. A texture of a format without alpha is opaque; one of
    // A8R8G8B8 when its system copy says so; any other, a cube, one
    // without a system copy or with a level locked elsewhere is not known
    // to be. No texture reads as white, opaque.
    bool Opaque(const BaseTexture* texture);
    // Ends a round: the textures not asked about in the last kKeptRounds
    // rounds are forgotten.
    void Settle();

    // Textures whose pixels were looked at so far, and answers remembered now.
    uint64_t Looks() const { return looks_; }
    size_t Remembered() const { return known_.size(); }

private:
    struct Known {
        uint64_t version = 0;  // of the pixels the answer holds for
        bool opaque = false;
        uint32_t asked = 0;    // the round last asked in
    };
    // By store serial (unique over every store).
    std::unordered_map<uint64_t, Known> known_;
    uint32_t round_ = 0;
    uint64_t looks_ = 0;
};

} // namespace d3d9::detail
