#pragma once
// The base of the tools of the in-game editors: a brush has a name and a
// help text, paints with an alpha, and hears the editor's input through
// hooks that do nothing in the base. The editor keeps the brush's pointer
// position in world coordinates and drops the brush once it says it is done.
// Exactly one brush is current in an editor at a time.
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
    // The left button went down over the scene; for a continuous brush,
    // every frame while it stays down.
    virtual void OnLeftDown() {}
    virtual void OnLeftUp() {}
    // The left button was released over the scene.
    virtual void OnLeftClick() {}
    // True when the click did something.
    virtual bool OnRightClick(const math::Vec2& /*point*/) { return false; }
    virtual void OnCtrl() {}
    virtual void OnShift() {}
    virtual void OnEnter() {}
    // Offered every key before the editor's own bindings; true stops it.
    virtual bool OnKeyDown(int32_t /*key*/) { return false; }
    virtual void OnMouseMove() {}
    // The pointer moved by delta (screen fractions) with Shift held.
    virtual void OnShiftDrag(const math::Vec2& /*delta*/) {}
    // A continuous brush acts every frame while a mouse button is held.
    virtual bool IsContinuous() const { return false; }
    // Held Left and Right (-1, +1): the wheel hook unless a brush wants them
    // for itself.
    virtual void OnDelayKey(int32_t amount) { OnWheel(amount); }
    // Held Up and Down (-1, +1): the vertical step unless a brush wants them
    // for itself.
    virtual void OnDurationKey(int32_t amount) { OnVerticalStep(amount); }
    virtual void OnVerticalStep(int32_t /*step*/) {}
    virtual void ChangeLayer(int32_t /*delta*/) {}
    // The brush's own answer to the wheel (five per wheel step) and to held
    // Left and Right; nothing in the base.
    virtual void OnWheel(int32_t /*amount*/) {}
    // A pick list's choice; the sprite choice unless a brush takes texts.
    virtual void OnEntrySelected(const std::string& entry) { OnSpriteChosen(entry); }
    // The sprite-set panel's choice.
    virtual void OnSpriteChosen(const std::string& /*sprite*/) {}
    // Prints the help text at the left of the screen.
    virtual void RenderHelp();

    // What the editor calls for a wheel step.
    void ForwardWheel(int32_t amount) { OnWheel(amount); }
    void Scroll(int32_t amount) { OnWheel(amount); }
    // Alpha moves by delta and stays within [0, 1]; a delta that is no
    // number leaves it as it was.
    void AdjustAlpha(float delta)
    {
        const float moved = Alpha + delta;
        if (std::isnan(moved))
            return;
        Alpha = moved < 0.0f ? 0.0f : (moved > 1.0f ? 1.0f : moved);
    }
    bool IsDone() const { return done; }
    // The owning editor's view of the last frame; (0, 0) without an editor.
    math::Vec2 GetViewOffset() const;
    // The pointer in the coordinates of the edited scene.
    math::Vec2 GetWorldMousePos() const;

    EditorMain* editor = nullptr; // not owned
    math::Vec2 pointer{0.0f, 0.0f}; // world coordinates, kept by the editor
    std::string name;
    std::string helpText;
    float Alpha = 1.0f;
    bool done = false; // the editor drops the brush
};

} // namespace editor
