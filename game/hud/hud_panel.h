#pragma once
// One sliding panel of the play screen: it slides between the position the
// layout gives it (shown) and a position just off one screen edge (hidden)
// in half a second. A slide asked for while the opposite one runs turns
// back from where the panel stands. Without its widget every operation does
// nothing. Main thread only.
#include <cstdint>

#include "engine/math/counter.h"
#include "engine/math/vector.h"

namespace ui {
class UIWidget;
}

class HudPanel {
public:
    enum State : int32_t { kHidden = 0, kSlidingIn = 1, kShown = 2, kSlidingOut = 3 };
    // Where a panel goes when it hides.
    enum Edge : int32_t { kAbove, kBelow, kLeft, kRight };
    static constexpr float kSlideTime = 0.5f;

    // Takes the widget (null for none) and its screen position as the shown
    // position; the hidden position lies past the edge by the size of the
    // widget with its children.
    void Bind(ui::UIWidget* widget, Edge edge);
    // Put at once at its hidden or shown end.
    void Place(bool shown);

    void Show();
    void Hide();
    // Moves a sliding panel on by dt; true when the slide ended this tick.
    bool Tick(float dt);

    bool IsSliding() const { return state == kSlidingIn || state == kSlidingOut; }
    // The widget's current position minus its shown position.
    math::Vec2 GetOffset() const;

    int32_t state = kHidden;
    math::Counter counter;
    math::Vec2 hiddenPos{0.0f, 0.0f};
    math::Vec2 shownPos{0.0f, 0.0f};
    ui::UIWidget* widget = nullptr; // the layout's
    bool taken = false;             // a flex panel lent to a minigame interface

private:
    // A reversed slide starts where the other left off.
    void Reverse(int32_t newState);
};
