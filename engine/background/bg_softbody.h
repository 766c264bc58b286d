#pragma once
// A soft body of a background scene: a spring-mass body read from its file
// when the name is set, drawn at the element's position in the element's
// alpha, turned as the body turns, and pushed by clicks.
#include <memory>
#include <string>

#include "engine/background/bg_element.h"
#include "engine/background/softbody_link.h"

namespace background {

class BGSoftbody : public BGElement {
public:
    explicit BGSoftbody(BGScene* owner);

    void Render(const math::Vec2& view, float zoom) override;
    void RenderBounds(const math::Vec2& view, float zoom) override;
    void Tick(float dt) override;
    void Read(const luaplus::Value& table) override;
    void Write(script::WriteLua& writer) const override;
    void ReloadImages() override;
    // Alpha and blending as read, and the body built anew from its file.
    void ResetState() override;
    void OnClick(const math::Vec2& point) override;
    std::string GetResourceName() const override { return Softbody; }
    void CopyFrom(const BGElement& other) override;
    // A body that fails to load stays attached, and the size stays.
    void SetResourceName(const std::string& name) override;

    std::unique_ptr<SoftbodyBody> body;
    std::string Softbody;
    float Alpha = 1.0f;
    float savedAlpha = 1.0f;
    bool Additive = false;
    bool savedAdditive = false;
};

} // namespace background
