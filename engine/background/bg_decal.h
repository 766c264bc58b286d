#pragma once
// Decals: sprites of a background scene that stand still, pan across the
// view, spin, bob, glow or scroll their texture. The image loads at the
// first tick after its name is set (then the decal takes the image's size
// unless its size came from the file).
#include <string>

#include "engine/background/bg_element.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace background {

class BGDecal : public BGElement {
public:
    explicit BGDecal(BGScene* owner, int32_t decalKind = kDecal);

    void Render(const math::Vec2& view, float zoom) override;
    void Tick(float dt) override;
    void Read(const luaplus::Value& table) override;
    void Write(script::WriteLua& writer) const override;
    void ReloadImages() override { sprite.ReloadImage(); }
    void ResetState() override;
    bool UsesResource(const std::string& name) const override;
    std::string GetResourceName() const override { return SpriteImg; }
    void CopyFrom(const BGElement& other) override;
    // The next tick loads the image.
    void SetResourceName(const std::string& name) override;

    bool Additive = false;
    ui::UISprite sprite;
    std::string SpriteImg;
    float phase;
    float Alpha = 1.0f;
    float savedAlpha = 1.0f;
    bool savedAdditive = false;
    bool imageLoaded = false;
    bool sizeFromFile = false;

protected:
    // Drawn centred on the point, turned by Rotation, in the decal's alpha.
    void DrawAt(const math::Vec2& centre, float zoom, bool additive);
};

class BGUVDecal : public BGDecal {
public:
    explicit BGUVDecal(BGScene* owner) : BGDecal(owner, kUVDecal) {}
    void Render(const math::Vec2& view, float zoom) override;
    void Tick(float dt) override;

    math::Vec2 uvOffset{0.0f, 0.0f};
};

class BGBobDecal : public BGDecal {
public:
    explicit BGBobDecal(BGScene* owner) : BGDecal(owner, kBobDecal) {}
    void Render(const math::Vec2& view, float zoom) override;
    void Tick(float dt) override;
};

class BGRotDecal : public BGDecal {
public:
    explicit BGRotDecal(BGScene* owner) : BGDecal(owner, kRotDecal) {}
    void Tick(float dt) override;
};

class BGGlowDecal : public BGDecal {
public:
    explicit BGGlowDecal(BGScene* owner) : BGDecal(owner, kGlowDecal) {}
    void Render(const math::Vec2& view, float zoom) override;
    void Tick(float dt) override;
};

class BGPanDecal : public BGDecal {
public:
    explicit BGPanDecal(BGScene* owner) : BGDecal(owner, kPanDecal) {}
    void Tick(float dt) override;
};

} // namespace background
