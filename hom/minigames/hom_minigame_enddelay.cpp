/*
 * Draws an end effect with alpha writing switched off, by wrapping the ordinary virtual draws in a
 * change of render state.
 */
#include "hom/minigames/hom_minigame_enddelay.h"

#include "engine/render/graphics.h"

namespace hom {

namespace {

constexpr uint32_t kWriteColour = 7;
constexpr uint32_t kWriteAll = 15;

template <typename Draw> void WithoutAlpha(const Draw& draw)
{
    Graphics* graphics = Graphics::Get();
    if (graphics)
        graphics->SetRenderState(kRsColourWrite, kWriteColour);
    draw();
    // Sets the full mask rather than the earlier one, so a caller's own mask does not survive the
    // draw.
    if (graphics)
        graphics->SetRenderState(kRsColourWrite, kWriteAll);
}

} // namespace

void HOMMinigameEndDelay::RenderColourOnly(const math::Vec2& offset, float scale)
{
    WithoutAlpha([&] { Render(offset, scale); });
}

void HOMMinigameEndDelay::RenderTopColourOnly(const math::Vec2& offset, float scale)
{
    WithoutAlpha([&] { RenderTop(offset, scale); });
}

} // namespace hom
