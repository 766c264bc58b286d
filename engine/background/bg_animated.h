#pragma once
// The animated characters of a background scene: a biped of the biped set
// and a vertex animation of the vertex animation set, each built when its
// name is set and sized by its animation's bounds.
#include <memory>
#include <string>

#include "engine/background/bg_element.h"
#include "engine/bones/vanim.h"

namespace bones {
class Biped;
}

namespace background {

// Program-wide: every biped element draws its bounds over itself.
inline bool DrawBipedBounds = false;

class BGBiped : public BGElement {
public:
    explicit BGBiped(BGScene* owner);
    ~BGBiped() override;

    // Standing on the element's centre, scaled by the zoom.
    void Render(const math::Vec2& view, float zoom) override;
    void Tick(float dt) override;
    void Read(const luaplus::Value& table) override;
    void Write(script::WriteLua& writer) const override;
    void UpdateRadius() override { radius = Size * 0.5f; }
    void ReloadImages() override;
    void ResetState() override;
    std::string GetResourceName() const override { return name; }
    void CopyFrom(const BGElement& other) override;
    // A new biped playing the animation; an empty name keeps the one there is.
    void SetResourceName(const std::string& animation) override;

    std::unique_ptr<bones::Biped> biped;
    std::string name;
};

class BGVAnim : public BGElement {
public:
    explicit BGVAnim(BGScene* owner);

    // Its bounds' corner at the element's position, scaled and turned.
    void Render(const math::Vec2& view, float zoom) override;
    void Tick(float dt) override { player.Update(dt); }
    void Read(const luaplus::Value& table) override;
    void Write(script::WriteLua& writer) const override;
    void UpdateRadius() override { radius = Size * 0.5f; }
    void ReloadImages() override { player.ReloadImages(); }
    void ResetState() override;
    std::string GetResourceName() const override { return AnimName; }
    void CopyFrom(const BGElement& other) override;
    void SetResourceName(const std::string& animation) override;

    bones::VAnim player;
    std::string AnimName;
    float alpha = 1.0f;
    math::Vec2 scale{1.0f, 1.0f};
};

} // namespace background
