#pragma once
// Whether every texel of a texture, in every level, has alpha 255, so that
// any sample of it does: looked at once per version of its pixels, from the
// system copy, and remembered, one answer a texture, while the texture keeps
// being asked about.
#include <cstdint>

#include "platform/d3d9/kept_answers.h"

namespace d3d9 {
class BaseTexture;
}

namespace d3d9::detail {

class OpaqueTexels {
public:
    static constexpr uint32_t kKeptRounds = kAnswerKeptRounds;

    // Main thread. A texture of a format without alpha is opaque; one of
    // A8R8G8B8 when its system copy says so; any other, a cube, one
    // without a system copy or with a level locked elsewhere is not known
    // to be. No texture reads as white, opaque.
    bool Opaque(const BaseTexture* texture);
    // Ends a round: the textures not asked about in the last kKeptRounds
    // rounds are forgotten.
    void Settle() { known_.Settle(); }

    // Textures whose pixels were looked at so far, and answers remembered now.
    uint64_t Looks() const { return looks_; }
    size_t Remembered() const { return known_.Size(); }

private:
    struct Known {
        uint64_t version = 0;  // of the pixels the answer holds for
        bool opaque = false;
    };
    // By store serial (unique over every store).
    KeptAnswers<Known> known_;
    uint64_t looks_ = 0;
};

} // namespace d3d9::detail
