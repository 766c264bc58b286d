#pragma once
// The ordinary room item: one picture, an image file or an animated entry
// of the sprite sets, placed on the item's rectangle, hit-tested by its
// alpha mask and drawn again in the highlight pass with the highlight
// object's tint. The factory makes it for the kind "sprite" and for specs
// that begin with "#". The uv sprite keeps its texture window in fields
// other code animates by name (minigame pieces). Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/sprites/ui_sprite.h"
#include "hom/items/hom_item.h"

namespace hom {

class HOMItemFactory;

// Registers "sprite" with the item factory.
void RegisterSpriteKinds(HOMItemFactory& factory);

class HOMItemSprite : public HOMItem {
public:
    using HOMItem::HOMItem;

    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void RefreshImage() override;
    void Tick(float dt) override;
    void PreRender(const math::Vec2& offset, float viewScale) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale) override;
    void RenderHighlight(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale) override;
    bool HitTest(const math::Vec2& point) override;
    void SetActive(bool active) override;
    void SetImage(const std::string& name) override;
    void GetResourceNames(std::vector<std::string>& out) override;
    std::string GetImagePath(bool& isName) override;
    bool GetAnimationTime(float& time, float& length) override;
    void SetAnimationTime(float time) override;
    bool GetUVRect(math::Vec2& uvMin, math::Vec2& uvMax) override;
    std::string GetKindName() const override { return "sprite"; }
    void* GetKindData() override { return &picture; }
    bool IsAnimated(int32_t) override;

    bool IsLoaded() const { return picture.HasImage(); }

    ui::UISprite picture;
    // Drawn with additive blending (the item's layout blend mode is separate).
    bool additive = false;

private:
    // Loads the picture that Init names: the parameter, a sprite-set entry
    // named without an extension, a preferred sprite-set entry, else the
    // image file.
    void LoadPicture(const std::string& image, const std::string& param);
    void Draw(const math::Vec2& topLeft, uint32_t argb, bool additiveBlend, const math::Vec2& offset,
              float viewScale);
    bool WantsMask() const;
};

class HOMItemUVSprite : public HOMItemSprite {
public:
    using HOMItemSprite::HOMItemSprite;

    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    void Tick(float dt) override;
    void PreRender(const math::Vec2& offset, float viewScale) override;
    void SetImage(const std::string& name) override;
    bool GetUVRect(math::Vec2& uvMin, math::Vec2& uvMax) override;
    // "uvsprite" (the item), "uv1", "uv2" (math::Vec2) and "frame" (int32_t).
    bool HasNamedPart(const std::string& partName) override;
    void* GetNamedPart(const std::string& partName) override;

    math::Vec2 uv1{0.0f, 0.0f};
    math::Vec2 uv2{0.0f, 0.0f};
    int32_t frameCount = 0;
    bool persistentUV = false;

private:
    void InitUV();
    void ApplyUV();
};

} // namespace hom
