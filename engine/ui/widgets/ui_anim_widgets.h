#pragma once
// Two widget kinds that put an engine animation inside a screen: the biped
// widget shows a skeletal biped animation, fitted to the widget or at a
// given scale, standing on its bottom edge or centred; the particle widget
// runs a particle system that emits over the widget's rectangle, drawn with
// the screen or over everything in the late pass.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/bones/biped.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_widget.h"

namespace part2d {
class Part2DSystem;
}

namespace ui {

class UIBipedWidget : public UIWidget {
public:
    static constexpr int32_t kKind = 19;

    explicit UIBipedWidget(UIWidget* parent = nullptr, const std::string& name = "");
    ~UIBipedWidget() override;

    bool Load(const luaplus::Value& table) override;
    bool Tick(float dt) override;
    // The common drawing, then the biped over it.
    bool Render(bool force) override;
    UIWidget* Clone() override;
    bool WriteProperties(script::WriteLua& writer) override;

    // Empty clears the biped; otherwise that animation with its pictures.
    void SetBiped(const std::string& animationName);

    bones::Biped biped;
    math::Vec2 bipedOffset{0.0f, 0.0f};
    float bipedScale = 1.0f; // 0 or less fits the biped into the widget
    bool centerBiped = false;
    bool layoutDirty = true;
    math::Vec2 laidOutPos{0.0f, 0.0f};
    math::Vec2 laidOutSize{0.0f, 0.0f};

private:
    void Layout();
};

class UIPart2DWidget : public UIWidget {
public:
    static constexpr int32_t kKind = 12;

    explicit UIPart2DWidget(UIWidget* parent = nullptr, const std::string& name = "");
    ~UIPart2DWidget() override;

    bool Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent) override;
    bool Load(const luaplus::Value& table) override;
    bool Tick(float dt) override;
    // The particles (unless on top) and the children; no image or text.
    bool Render(bool force) override;
    void RenderPost() override;
    UIWidget* Clone() override;
    bool WriteProperties(script::WriteLua& writer) override;

    // The same file again only warns: the running particles stay.
    void SetPartSys(const std::string& fileName);
    // Count particles from every group that is not secondary at random
    // points of the widget; 0 or less, or a count not below the largest
    // group's capacity, emits that capacity.
    void EmitBurst(int32_t count);
    void KillParticles();
    part2d::Part2DSystem* GetPartSys() const { return partSys.get(); }

    std::unique_ptr<part2d::Part2DSystem> partSys;
    bool stopEmitting = false;
    bool forceOnTop = false;

private:
    void DrawParticles();
};

} // namespace ui
