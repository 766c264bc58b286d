#include "engine/vfx/shatter/shatter_piece.h"

namespace vfx {

uint32_t ShatterColour::PieceColour(const ShatterPiece& piece) const
{
    if (!piece.alive)
        return 0;
    if (!Fade)
        return Colour;
    const float progress = piece.life.GetProgress();
    if (!(progress > FadeStart))
        return Colour;
    // Settings that would take the factor out of 0..1 end at its edges;
    // one that is no number fades the piece out.
    float factor = 1.0f - (progress - FadeStart) * FadeRate;
    if (!(factor > 0.0f))
        factor = 0.0f;
    else if (factor > 1.0f)
        factor = 1.0f;
    const uint32_t alpha = static_cast<uint32_t>(255.0f * factor);
    return (Colour & 0x00FFFFFFu) | alpha << 24;
}

} // namespace vfx
