#pragma once
// A plain widget with two hooks through which code attaches a per-frame
// update and a drawing routine of its own; without hooks it behaves as a
// plain widget, except that its tick answers true even when hidden.
#include <cstdint>
#include <string>

#include "engine/ui/ui_widget.h"

namespace ui {

class UIFlexEffect : public UIWidget {
public:
    static constexpr int32_t kKind = 17;
    using TickHook = bool (*)(float dt);
    using RenderHook = bool (*)(bool force);

    explicit UIFlexEffect(UIWidget* parent = nullptr, const std::string& name = "");

    bool Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent) override;
    // The common keys; the kind has none of its own.
    bool Load(const luaplus::Value& table) override;
    // The common tick, then the tick hook's answer (true without one), for
    // a hidden widget too.
    bool Tick(float dt) override;
    // The common drawing, then the render hook over the background, text
    // and children of a drawn widget.
    bool Render(bool force) override;
    // A flex effect with the same state and hooks.
    UIWidget* Clone() override;

    TickHook tickHook = nullptr;
    RenderHook renderHook = nullptr;
};

} // namespace ui
