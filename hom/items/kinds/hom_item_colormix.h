#pragma once
// A picture whose colour is the mix of colours poured into it (kind
// "colormix"): the average of the mixer's colours, white while it holds
// none. "name" shows one picture tinted by the mix; "name[...]" shows a base
// picture tinted by the mix under three channel pictures (blue, green, red:
// name_b, name_g and name_r beside name_bg) added at the strength of the
// mix's blue, green and red. Code outside the item reaches the mixer
// through GetKindData. Main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/items/hom_item.h"

namespace hom {

class ColorMixer {
public:
    struct Entry {
        math::Vec4 colour; // red, green, blue, alpha in 0..1
        uint32_t user = 0;
    };

    void Add(const math::Vec4& colour, uint32_t user);
    void Clear();
    const std::vector<Entry>& Entries() const { return entries_; }

    // The average of the entries' colours (the default colour without
    // any), each channel clamped to 0..1; worked out again only after a
    // change.
    const math::Vec4& GetColor();

    math::Vec4 defaultColour{1.0f, 1.0f, 1.0f, 1.0f};

private:
    std::vector<Entry> entries_;
    math::Vec4 mixed_;
    bool dirty_ = true;
};

class HOMItemColorMix : public HOMItemSourced {
public:
    enum Picture { kBase, kBlue, kGreen, kRed, kPictures };

    using HOMItemSourced::HOMItemSourced;

    void Tick(float dt) override;
    void PreRender(const math::Vec2& offset, float scale) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool HitTest(const math::Vec2& point) override;
    void SetActive(bool active) override;
    void SetImage(const std::string& spec) override;
    std::string GetKindName() const override { return "colormix"; }
    void* GetKindData() override { return &mixer; }

    std::array<ui::UISprite, kPictures> pictures;
    ColorMixer mixer;
    bool single = true;

private:
    int PictureCount() const { return single ? 1 : kPictures; }
};

} // namespace hom
