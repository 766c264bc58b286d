#pragma once
// The base of the tools of the in-game editors: a brush has a name and a
// help text, paints with an alpha, and hears the editor's input through
// hooks that do nothing in the base. The editor keeps the brush's pointer
// position in world coordinates and drops the brush once it says it is done.
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/math/vector.h"

namespace editor {

class EditorMain;

class EditorBrush {
public:
    EditorBrush(std::string brushName, std::string help) : name(std::move(brushName)), helpText(std::move(help)) {}
    EditorBrush(EditorMain* owner, std::string brushName, std::string help)
        : editor(owner), name(std::move(brushName)), helpText(std::move(help))
    {
    }
    virtual ~EditorBrush() = default;
    EditorBrush(const EditorBrush&) = delete;
    EditorBrush& operator=(const EditorBrush&) = delete;

    virtual void Render(const math::Vec2& /*view*/, float /*scale*/) {}
    virtual void Tick(float /*dt*/) {}
    virtual void OnLeftDown() {}
    virtual void OnLeftUp() {}
    virtual void OnLeftClick() {}
    // True when the click did something.
    virtual bool OnRightClick(const math::Vec2& /*point*/) { return false; }
    virtual void OnCtrl() {}
    virtual void OnShift() {}
    virtual void OnMouseMove() {}
    // Held Left and Right (-1, +1).
    virtual void OnDelayKey(int32_t /*amount*/) {}
    // Held Up and Down (-1, +1).
    virtual void OnDurationKey(int32_t /*amount*/) {}
    virtual void ChangeLayer(int32_t /*delta*/) {}
    // The brush's own answer to the wheel; nothing in the base.
    virtual void OnWheel(int32_t /*amount*/) {}
    // The sprite-set panel's choice.
    virtual void OnSpriteChosen(const std::string& /*sprite*/) {}

    // What the editor calls for a wheel step.
    void ForwardWheel(int32_t amount) { OnWheel(amount); }
    // Alpha moves by delta and stays within [0, 1]; a delta that is no
    // number leaves it as it was.
    void AdjustAlpha(float delta)
    {
        const float moved = Alpha + delta;
        if (std::isnan(moved))
            return;
        Alpha = moved < 0.0f ? 0.0f : (moved > 1.0f ? 1.0f : moved);
    }

    EditorMain* editor = nullptr; // not owned
    math::Vec2 pointer{0.0f, 0.0f}; // world coordinates, kept by the editor
    std::string name;
    std::string helpText;
    float Alpha = 1.0f;
    bool done = false; // the editor drops the brush
};

} // namespace editor
