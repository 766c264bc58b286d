/*
 * Binds each highlight key to a function that makes its object, and runs the kinds whose look
 * comes from one level between 0 and 1. Tick moves the level, and GetColour packs it as the alpha
 * of a white or tinted ARGB colour. The spectral kinds also draw the body themselves in
 * RenderUnder, with an alpha of one minus the same level, so body and tinted copy stay
 * complementary. Changing how a level moves therefore changes both passes.
 */
#include "hom/items/glow/hom_item_glow_kinds.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/math/colour.h"
#include "engine/util/frame_timer.h"
#include "engine/util/scoped_restore.h"
#include "hom/items/glow/hom_item_glow_moves.h"
#include "hom/items/glow/hom_item_glow_part2d.h"
#include "hom/items/glow/hom_item_glow_pictures.h"
#include "hom/items/hom_item.h"

namespace hom {

namespace {

struct Tint {
    float r, g, b, alphaFactor;
};

// The colorize colours by kind; 0 is white.
constexpr Tint kColorizeTints[] = {
    {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f},   {0.0f, 1.0f, 0.0f, 1.0f},  {0.0f, 0.0f, 1.0f, 1.0f},
    {0.98f, 0.22f, 0.35f, 0.4f}, {0.4f, 0.9f, 0.07f, 0.7f}, {1.0f, 1.0f, 0.0f, 1.0f},
};

// The spectral-glow colours by kind: white, red, green, blue, cyan, magenta, yellow.
constexpr Tint kSpectralGlowTints[] = {
    {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f},
    {0.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 1.0f},
};

// A kind outside the table, negative ones included, falls back to entry 0, white. The level is
// scaled by the tint's own factor: colorize kind 4 at level 0.5 gives alpha 0.5 * 0.4 = 0.2.
template <size_t N> uint32_t TintColour(const Tint (&tints)[N], int32_t kind, float level)
{
    const Tint& t = tints[kind >= 0 && static_cast<size_t>(kind) < N ? kind : 0];
    return math::MakeARGB(t.r, t.g, t.b, level * t.alphaFactor);
}

// Draws the item's body with its alpha set to bodyAlpha for the call.
void DrawBodyWithAlpha(HOMItem* item, float bodyAlpha, const math::Vec2& topLeft, const math::Vec2& offset, float scale)
{
    // The item's own alpha returns when this leaves scope, so the drawing has to happen before the
    // function ends.
    const util::ScopedRestore<float> keepAlpha(item->alpha, bodyAlpha);
    item->RenderBody(topLeft, offset, scale);
}

// The factory takes plain function pointers, which carry no state, so speeds, colour kinds and the
// inside flag are fixed as template arguments.
template <typename Kind> HOMItemGlow* Make(HOMItem* item) { return new Kind(item); }
template <int Speed> HOMItemGlow* MakeHighlight(HOMItem* item)
{
    return new HOMItemHighlight(item, static_cast<float>(Speed));
}
template <typename Kind, int Colour> HOMItemGlow* MakeTinted(HOMItem* item) { return new Kind(item, Colour); }
template <bool Inside> HOMItemGlow* MakeParticles(HOMItem* item) { return new HOMItemGlowPart2D(item, Inside); }

} // namespace

// The number has to start the text: "1.5px" gives 1.5 and "px1.5" gives 0. std::from_chars rejects
// a leading plus, hence the skip; a value too large for a float also gives 0.
float LeadingNumber(const std::string& text)
{
    float value = 0.0f;
    const char* begin = text.data();
    if (!text.empty() && text[0] == '+')
        ++begin;
    const std::from_chars_result result = std::from_chars(begin, text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0.0f;
}

void RegisterGlowKinds(HOMItemGlowFactory& factory)
{
    // Create falls back on this key, so it must stay registered.
    factory.Register("default", &Make<HOMItemGlowFX>);
    factory.Register("glow", &Make<HOMItemGlowFX>);
    // The argument is level per second: 4 reaches full strength in 0.25 s, 2 in 0.5 s and 20 in
    // 0.05 s.
    factory.Register("highlight", &MakeHighlight<4>);
    factory.Register("highlight_s", &MakeHighlight<2>);
    factory.Register("highlight_f", &MakeHighlight<20>);
    // The numbers index kColorizeTints, so they must follow the order of that table. The spectral
    // keys below use it too, through the inherited GetColour.
    factory.Register("colorize_r", &MakeTinted<HOMItemColorize, 1>);
    factory.Register("colorize_g", &MakeTinted<HOMItemColorize, 2>);
    factory.Register("colorize_b", &MakeTinted<HOMItemColorize, 3>);
    factory.Register("colorize_r2", &MakeTinted<HOMItemColorize, 4>);
    factory.Register("colorize_g2", &MakeTinted<HOMItemColorize, 5>);
    factory.Register("colorize_y", &MakeTinted<HOMItemColorize, 6>);
    factory.Register("spectral", &MakeTinted<HOMItemSpectral, 0>);
    factory.Register("spectral_r", &MakeTinted<HOMItemSpectral, 1>);
    factory.Register("spectral_g", &MakeTinted<HOMItemSpectral, 2>);
    factory.Register("spectral_b", &MakeTinted<HOMItemSpectral, 3>);
    factory.Register("float", &Make<HOMItemFloat>);
    factory.Register("sprite", &Make<HOMItemSelectionSprite>);
    factory.Register("postcat", &Make<HOMItemSelectionSpritePostcat>);
    factory.Register("animate", &Make<HOMItemSelectionAnim>);
    factory.Register("throb", &Make<HOMItemThrob>);
    factory.Register("partfx", &MakeParticles<false>);
    factory.Register("partfx_in", &MakeParticles<true>);
    // These index kSpectralGlowTints instead, where 4 to 6 are cyan, magenta and yellow.
    factory.Register("spec_glow", &MakeTinted<HOMItemSpectralGlow, 0>);
    factory.Register("spec_glow_r", &MakeTinted<HOMItemSpectralGlow, 1>);
    factory.Register("spec_glow_g", &MakeTinted<HOMItemSpectralGlow, 2>);
    factory.Register("spec_glow_b", &MakeTinted<HOMItemSpectralGlow, 3>);
    factory.Register("spec_glow_c", &MakeTinted<HOMItemSpectralGlow, 4>);
    factory.Register("spec_glow_m", &MakeTinted<HOMItemSpectralGlow, 5>);
    factory.Register("spec_glow_y", &MakeTinted<HOMItemSpectralGlow, 6>);
    factory.Register("outline", &Make<HOMItemOutline>);
    factory.Register("button", &Make<HOMItemButton>);
    factory.Register("bobbing", &Make<HOMItemBobbing>);
    factory.Register("video", &Make<HOMItemSelectionVideo>);
    factory.Register("jiggle_click", &Make<HOMItemJiggle>);
    factory.Register("none", &Make<HOMItemGlowNone>);
}

// --- Glow -----------------------------------------------------------------------

void HOMItemGlowFX::Init() { strength = parameter.empty() ? 1.0f : LeadingNumber(parameter); }

// At level 0 the glow is on but invisible, and stays so until HoverTick raises it, because Tick
// lowers only a positive level.
void HOMItemGlowFX::TurnOn()
{
    on = true;
    level = 0.0f;
}

void HOMItemGlowFX::TurnOff()
{
    // A glow that was forced on while its item was never drawn has no level
    // to run out from, and would stay on for good.
    if (level <= 0.0f)
        on = false;
}

void HOMItemGlowFX::HoverTick()
{
    // Climbs at 2 * 10 = 20 per second while Tick takes off 10, so with both running each frame
    // the net gain is 10 per second, about 0.1 s to full. No frame time is passed in, so the
    // timer's smoothed one is used.
    level += riseFactor * fadeSpeed * util::FrameTimer::Instance().SmoothedDelta();
    level = std::clamp(level, 0.0f, 1.0f);
}

void HOMItemGlowFX::Tick(float dt)
{
    if (on && level > 0.0f) {
        level -= fadeSpeed * dt;
        // Off once the level has run out; a level landing exactly on 0 would
        // otherwise keep an invisible glow on for good.
        on = level > 0.0f || item->glowForced;
    }
    level = std::clamp(level, 0.0f, 1.0f);
}

uint32_t HOMItemGlowFX::GetColour() const
{
    const float l = std::clamp(level, 0.0f, 1.0f);
    const float t = util::FrameTimer::Instance().Total();
    // The sine factor swings between 0.75 and 1.25 over about 2.1 s. At level 0.5 the pulse runs
    // from 0.375 to 0.625; at level 1 the clamp cuts off the upper half, leaving dips to 0.75.
    // Strength scales the result after the clamp.
    const float pulse = std::clamp((std::sin(3.0f * t) * 0.25f + 1.0f) * l, 0.0f, 1.0f);
    return math::MakeARGB(1.0f, 1.0f, 1.0f, strength * pulse);
}

// --- Highlight and its tinted forms ---------------------------------------------

void HOMItemHighlight::TurnOn()
{
    // Starts from nothing even when an earlier fade is still running out.
    level = 0.0f;
    on = true;
    target = true;
}

void HOMItemHighlight::Tick(float dt)
{
    level = std::clamp(target ? level + speed * dt : level - speed * dt, 0.0f, 1.0f);
    // TurnOff clears only target, so the object stays on, and goes on being ticked, until the fade
    // has reached 0.
    on = target || level > 0.0f;
}

uint32_t HOMItemHighlight::GetColour() const { return math::MakeARGB(1.0f, 1.0f, 1.0f, level); }

uint32_t HOMItemColorize::GetColour() const { return TintColour(kColorizeTints, colourKind, level); }

// Fades the body against the tinted copy: level 0.3 draws it at alpha 0.7, and at level 1 it is
// skipped. Returning true tells the item that its body has been dealt with.
bool HOMItemSpectral::RenderUnder(const math::Vec2& topLeft, const math::Vec2& offset, float scale)
{
    if (level < 1.0f)
        DrawBodyWithAlpha(item, 1.0f - level, topLeft, offset, scale);
    return true;
}

// --- Spectral glow ------------------------------------------------------------------

void HOMItemSpectralGlow::Tick(float dt)
{
    level += speed * dt * static_cast<float>(direction);
    if (level > 0.9f || level < 0.1f)
        direction = -direction;
    // Clamping right after the flip puts the level exactly on the bound, where the strict
    // comparisons no longer match. Otherwise a shorter next step could still lie outside and flip
    // the direction back. One sweep of 0.8 takes about 0.53 s.
    level = std::clamp(level, 0.1f, 0.9f);
}

uint32_t HOMItemSpectralGlow::GetColour() const { return TintColour(kSpectralGlowTints, colourKind, level); }

bool HOMItemSpectralGlow::RenderUnder(const math::Vec2& topLeft, const math::Vec2& offset, float scale)
{
    DrawBodyWithAlpha(item, 1.0f - level, topLeft, offset, scale);
    return true;
}

} // namespace hom
