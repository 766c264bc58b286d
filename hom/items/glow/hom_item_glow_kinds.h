#pragma once
// The highlight kinds that only fade a colour over the item: the pulsing
// glow, the plain highlight and its tinted forms, the spectral kinds that
// fade the item out while the tinted copy fades in, and "none", which
// draws the untinted copy. The kinds that move or replace the picture
// register themselves with the same factory.
#include <cstdint>
#include <string>

#include "hom/items/glow/hom_item_glow.h"

namespace hom {

// Registers every highlight key, these kinds' and those that move or
// replace the picture, "default" first.
void RegisterGlowKinds(HOMItemGlowFactory& factory);

// The leading decimal number of the text; 0 when it has none.
float LeadingNumber(const std::string& text);

// "default", "glow": a pulse that rises while the item is hovered and runs
// out by itself; the parameter is its strength.
class HOMItemGlowFX : public HOMItemGlow {
public:
    using HOMItemGlow::HOMItemGlow;
    void Init() override;
    void TurnOn() override;
    // Runs out by itself; with nothing left to run out it is off at once.
    void TurnOff() override;
    void Tick(float dt) override;
    void HoverTick() override;
    uint32_t GetColour() const override;

    float level = 0.0f;
    float fadeSpeed = 10.0f;
    float riseFactor = 2.0f;
    float strength = 1.0f;
};

// "highlight", "highlight_s", "highlight_f": a level that climbs toward 1
// while wanted and back to 0 afterwards, at speed per second.
class HOMItemHighlight : public HOMItemGlow {
public:
    HOMItemHighlight(HOMItem* owner, float levelSpeed) : HOMItemGlow(owner), speed(levelSpeed) {}
    void TurnOn() override;
    void TurnOff() override { target = false; }
    void Tick(float dt) override;
    uint32_t GetColour() const override;

    float level = 0.0f;
    float speed;
    bool target = false;
};

// The six "colorize" keys: the highlight in a colour (kinds 1 to 6; 0 white).
class HOMItemColorize : public HOMItemHighlight {
public:
    HOMItemColorize(HOMItem* owner, int32_t kind) : HOMItemHighlight(owner, 10.0f), colourKind(kind) {}
    uint32_t GetColour() const override;

    int32_t colourKind;
};

// "spectral" and its red, green and blue forms: the item fades out while
// its tinted copy fades in.
class HOMItemSpectral : public HOMItemColorize {
public:
    using HOMItemColorize::HOMItemColorize;
    bool RenderUnder(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
};

// The seven "spec_glow" keys: a level swinging between 0.1 and 0.9 for as
// long as it is on; the item's body is drawn with the opposite alpha.
class HOMItemSpectralGlow : public HOMItemGlow {
public:
    HOMItemSpectralGlow(HOMItem* owner, int32_t kind) : HOMItemGlow(owner), colourKind(kind) {}
    void Tick(float dt) override;
    uint32_t GetColour() const override;
    bool RenderUnder(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;

    float level = 0.9f;
    int32_t direction = -1;
    float speed = 1.5f;
    int32_t colourKind;
};

// "none": the base behaviour, an untinted additive copy while on.
class HOMItemGlowNone : public HOMItemGlow {
public:
    using HOMItemGlow::HOMItemGlow;
};

} // namespace hom
