#pragma once
// The mouse manager: the pointer records (pointer 0 is the system mouse,
// 1 to 10 further pointers that no feed writes) and the listeners that hear
// buttons, the wheel, movement, hover, long presses, drags and drops.
// Positions are fractions of the game area, (0, 0) top-left to (1, 1)
// bottom-right; times are the frame timer's running total.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/input/held_listeners.h"
#include "platform/win32/critical_section.h"

#include "engine/math/vector.h"


namespace input {

class MouseListener;

struct ButtonState {
    int32_t button = 0;  // 0 left, 1 right, 2 middle
    bool changed = false; // press or release edge since the last per-frame pass
    bool down = false;
    float time = 0.0f;    // total at the last press (and release, see ButtonUp)
    float longPressTimer = -1.0f; // seconds held still; -1 while not timing
    math::Vec2 pressPosition;     // where the last press that was no double-click happened
};

struct PointerState {
    PointerState();

    math::Vec2 position;
    math::Vec2 previous; // position at the end of the last per-frame update
    ButtonState buttons[3];
    float stillTime = 0.0f;
    bool dragging = false;
    bool dragArmed = false; // the left button was seen down, dragStart recorded
    math::Vec2 dragStart;
};

class Mouse {
public:
    static constexpr int32_t kPointerCount = 11;
    static constexpr int32_t kButtonCount = 3;
    // Movement per frame below which the pointer counts as still for hover.
    static constexpr float kStillDistance = 0.001f;

    static Mouse& Instance();
    // False once the manager's destruction has begun.
    static bool Alive();

    // Feeds for pointer 0 from the window procedure; each sends at once.
    void ButtonDown(int32_t button);
    // Also sends the release when the button was not down (changed false).
    void ButtonUp(int32_t button);
    // The signed wheel amount of one message, reduced to a step of -1 or +1.
    void Wheel(int32_t amount);
    // The new position, already clamped into the game area.
    void Move(const math::Vec2& position);
    void PointerEnter();
    void PointerLeave();

    // The per-frame pass: sorts the listeners after additions, then runs
    // UpdatePointer for every pointer. Returns true.
    bool Update(float frameTime);
    void UpdatePointer(float frameTime, int32_t pointer);

    // As Keyboard::AddListener.
    void AddListener(MouseListener* listener);
    // Empties the listener's place so that a dispatch under way skips it.
    void RemoveListener(MouseListener* listener);
    // From inside a handler: the current event goes to no further listener.
    void StopPropagation() { stop_ = true; }

    // The live cursor while the window has focus, clamped into the game
    // area; otherwise, or when the system cannot say, the stored position.
    math::Vec2 GetCursorPos(int32_t pointer) const;

    // As Keyboard::SetThreadSafe.
    void SetThreadSafe(bool on);

    // Settings, fixed at construction.
    float hoverDelay = 0.2f;
    float longPressTolerance = 0.001f; // per-frame movement that cancels a long press
    float longPressTime = 1.0f;
    // A press sooner than this after the previous one is a double-click;
    // negative: no press ever is.
    float doubleClickTime = -1.0f;
    float dragThreshold = 0.001f;

    PointerState pointers[kPointerCount];

    ~Mouse();

private:
    Mouse();
    Mouse(const Mouse&) = delete;
    Mouse& operator=(const Mouse&) = delete;

    template <typename Send> void Dispatch(Send send);
    void SortListeners();
    void Register(MouseListener* listener);

    std::vector<MouseListener*> listeners_; // may hold empty places
    HeldListeners<MouseListener> held_;
    bool stop_ = false;
    bool sortPending_ = false;
    mutable platform::SwitchableLock lock_;
};

} // namespace input
