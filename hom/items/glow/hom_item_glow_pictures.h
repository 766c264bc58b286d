#pragma once
// The highlight kinds that replace the item's picture while on: another
// image ("sprite"), the item's own image name with a suffix ("postcat"),
// a normal and a pressed image ("button"), another animation of a biped
// item ("animate") or another clip of a video item ("video").
#include <string>

#include "engine/ui/sprites/ui_sprite.h"
#include "hom/items/glow/hom_item_glow.h"

namespace hom {

// Parameter: the image shown instead of the item's.
class HOMItemSelectionSprite : public HOMItemGlow {
public:
    using HOMItemGlow::HOMItemGlow;
    void Init() override;
    // The item's own body stays hidden while on, picture or not.
    bool RenderUnder(const math::Vec2&, const math::Vec2&, float) override { return true; }
    bool RenderOver(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    std::string GetImage() const override;

    ui::UISprite picture;

protected:
    void LoadPicture(const std::string& name);
};

// Draws a picture in the item's place (rotated about its centre when the
// item is rotated), in the colour given.
void DrawInItemPlace(HOMItem& item, ui::UISprite& shown, const math::Vec2& topLeft, uint32_t argb,
                     const math::Vec2& offset, float scale);

// Parameter: the suffix put after the item's image name (door.png with
// "_hl" is door_hl.png).
class HOMItemSelectionSpritePostcat : public HOMItemSelectionSprite {
public:
    using HOMItemSelectionSprite::HOMItemSelectionSprite;
    void Init() override;
    // Loads again: the picture follows the item's image changes.
    void TurnOn() override;

private:
    void LoadDerived();
};

// Parameter: normal,pressed image names; the pressed one shows while the
// left button is held.
class HOMItemButton : public HOMItemGlow {
public:
    using HOMItemGlow::HOMItemGlow;
    void Init() override;
    bool RenderUnder(const math::Vec2&, const math::Vec2&, float) override { return true; }
    bool RenderOver(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    std::string GetImage() const override;
    // The pressed picture while the left button is held and it loaded.
    ui::UISprite& Chosen();
    const ui::UISprite& Chosen() const;

    ui::UISprite normal;
    ui::UISprite pressed;
};

// Parameter: the animation a biped item plays while on.
class HOMItemSelectionAnim : public HOMItemGlow {
public:
    using HOMItemGlow::HOMItemGlow;
    void Init() override;
    void TurnOn() override;
    void TurnOff() override;
    bool RenderOver(const math::Vec2&, const math::Vec2&, float) override { return true; }

    std::string savedAnimation;

private:
    bool HasSkeleton() const;
};

// Parameter: the clip a video item plays while on.
class HOMItemSelectionVideo : public HOMItemGlow {
public:
    using HOMItemGlow::HOMItemGlow;
    void TurnOn() override;
    void TurnOff() override;
    bool RenderOver(const math::Vec2&, const math::Vec2&, float) override { return true; }

    std::string savedVideo;
};

} // namespace hom
