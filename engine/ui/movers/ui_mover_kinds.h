#pragma once
// The plain mover kinds: an image swap, a colour fade, hiding, and a move.
// Fades and moves change the widget linearly with the duration's progress;
// each kind leaves the widget in its end state when it finishes.
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/movers/ui_mover.h"

namespace ui {

// Sets the widget's normal image once the delay has run out.
class UISetImage : public UIMover {
public:
    UISetImage(UIWidget* target, float delaySeconds, const std::string& image);

    void Finish() override;
    void Apply(float /*dt*/) override {}

    std::string imageName;
};

// Fades the widget's colour; colours are (red, green, blue, alpha), 0 to 1.
class UIXFade : public UIMover {
public:
    UIXFade(UIWidget* target, float delaySeconds, float durationSeconds, const math::Vec4& fromColour,
            const math::Vec4& toColour);

    void Finish() override;
    void Apply(float dt) override;

    math::Vec4 from;
    math::Vec4 to;
};

// Hides the widget: instant, so it does so on its second tick (the first
// runs out its zero delay).
class UIHide : public UIMover {
public:
    explicit UIHide(UIWidget* target);

    void Finish() override;
    void Apply(float /*dt*/) override {}
};

// Moves the widget between two positions relative to its parent.
class UIMove : public UIMover {
public:
    UIMove(UIWidget* target, float delaySeconds, float durationSeconds, const math::Vec2& fromPos,
           const math::Vec2& toPos);

    void Finish() override;
    void Apply(float dt) override;

    math::Vec2 from;
    math::Vec2 to;
};

} // namespace ui
