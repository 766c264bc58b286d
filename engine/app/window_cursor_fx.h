#pragma once
// An effect drawn with the pointer (trails, glows): the window cursor ticks
// it, tells it where the pointer is and which cursor shows, and lets it draw
// before and after the pointer. The hidden-object layer implements it.
#include <string>

#include "engine/math/vector.h"

struct CursorData;

class WindowCursorFX {
public:
    virtual ~WindowCursorFX() = default;
    virtual void Attach() = 0;
    virtual void Tick(float dt, bool visible) = 0;
    virtual void DrawBefore(bool visible) = 0;
    virtual void DrawAfter(bool /*visible*/) {}
    virtual void Detach() {}
    // Chooses the effect named after the cursor's file.
    virtual void CursorChanged(const CursorData& cursor);
    // Screen fractions.
    virtual void SetPosition(const math::Vec2& at) { position = at; }
    // Stores the name; effects choose what they show by it.
    virtual void SetEffect(const std::string& name) { effectName = name; }

    std::string effectName;
    math::Vec2 position{0.0f, 0.0f};
};
