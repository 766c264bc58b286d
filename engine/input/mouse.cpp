#include "engine/input/mouse.h"

#include <algorithm>
#include <cmath>

#include "engine/input/mouse_listener.h"
#include "engine/input/window_host.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "platform/win32/critical_section.h"
#include "platform/win32/input_state.h"

namespace input {

namespace {
bool g_alive = false;

constexpr int32_t kLeft = 0;

float Distance(const math::Vec2& a, const math::Vec2& b) { return std::hypot(b.x - a.x, b.y - a.y); }

float SquaredDistance(const math::Vec2& a, const math::Vec2& b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return dx * dx + dy * dy;
}

bool ValidButton(int32_t button)
{
    if (button >= 0 && button < Mouse::kButtonCount)
        return true;
    LOG_MSG(util::MSG_ERROR, "mouse") << "No mouse button " << button;
    return false;
}
} // namespace

PointerState::PointerState()
{
    for (int32_t b = 0; b < Mouse::kButtonCount; ++b)
        buttons[b].button = b;
}

Mouse& Mouse::Instance()
{
    static Mouse mouse;
    return mouse;
}

bool Mouse::Alive() { return g_alive; }

Mouse::Mouse() { g_alive = true; }

Mouse::~Mouse() { g_alive = false; }

// One event: to every enabled listener in list order until one stops it.
// `send` sends the mouse form (pointer 0 only) and then the pointer form.
// The length is taken once; places emptied meanwhile are skipped.
template <typename Send> void Mouse::Dispatch(Send send)
{
    stop_ = false;
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
        MouseListener* listener = listeners_[i];
        if (!listener || !listener->enabled)
            continue;
        send(*listener);
        if (stop_)
            return;
    }
}

void Mouse::ButtonDown(int32_t button)
{
    platform::ScopedLock guard(lock_.Get());
    if (!ValidButton(button))
        return;
    PointerState& p = pointers[0];
    ButtonState& b = p.buttons[button];
    const float now = util::FrameTimer::Instance().Total();
    const float previous = b.time;
    if (b.down) {
        b.changed = false;
    } else {
        b.time = now;
        b.changed = true;
        b.down = true;
    }
    const float delta = now - previous;
    if (delta > doubleClickTime)
        b.pressPosition = p.position;

    if (delta < doubleClickTime) {
        Dispatch([&](MouseListener& l) {
            l.OnDoubleClick(b, b.pressPosition);
            l.OnPointerDoubleClick(0, b, b.pressPosition);
        });
    } else {
        Dispatch([&](MouseListener& l) {
            l.OnPress(b, p);
            l.OnPointerPress(0, b, p);
        });
    }
}

void Mouse::ButtonUp(int32_t button)
{
    platform::ScopedLock guard(lock_.Get());
    if (!ValidButton(button))
        return;
    PointerState& p = pointers[0];
    ButtonState& b = p.buttons[button];
    // With double-clicks on, the time keeps the press so that a double-click
    // measures press to press.
    const float t = doubleClickTime > 0.0f ? b.time : util::FrameTimer::Instance().Total();
    if (b.down) {
        b.changed = true;
        b.down = false;
        b.time = t;
    } else {
        b.changed = false;
    }
    Dispatch([&](MouseListener& l) {
        l.OnRelease(b, p);
        l.OnPointerRelease(0, b, p);
    });
}

void Mouse::Wheel(int32_t amount)
{
    platform::ScopedLock guard(lock_.Get());
    const int32_t step = amount >= 1 ? 1 : (amount <= -1 ? -1 : 0);
    const PointerState& p = pointers[0];
    Dispatch([&](MouseListener& l) {
        l.OnWheel(step, p);
        l.OnPointerWheel(0, step, p);
    });
}

void Mouse::Move(const math::Vec2& position)
{
    platform::ScopedLock guard(lock_.Get());
    const math::Vec2 old = pointers[0].position;
    pointers[0].position = position;
    Dispatch([&](MouseListener& l) {
        l.OnMove(old, position);
        l.OnPointerMove(0, old, position);
    });
}

void Mouse::PointerEnter()
{
    platform::ScopedLock guard(lock_.Get());
    const PointerState& p = pointers[0];
    Dispatch([&](MouseListener& l) {
        l.OnEnter(p);
        l.OnPointerEnter(0, p);
    });
}

void Mouse::PointerLeave()
{
    platform::ScopedLock guard(lock_.Get());
    const PointerState& p = pointers[0];
    Dispatch([&](MouseListener& l) {
        l.OnLeave(p);
        l.OnPointerLeave(0, p);
    });
}

bool Mouse::Update(float frameTime)
{
    platform::ScopedLock guard(lock_.Get());
    if (!lock_.IsOn())
        held_.AdmitAll([this](MouseListener* listener) { Register(listener); });
    if (sortPending_)
        SortListeners();
    for (int32_t i = 0; i < kPointerCount; ++i)
        UpdatePointer(frameTime, i);
    stop_ = false;
    return true;
}

void Mouse::UpdatePointer(float frameTime, int32_t index)
{
    platform::ScopedLock guard(lock_.Get());
    if (index < 0 || index >= kPointerCount) {
        LOG_MSG(util::MSG_ERROR, "mouse") << "No pointer " << index;
        return;
    }
    PointerState& p = pointers[index];
    const bool mouseForm = index == 0;

    // Hover while still; drag movement otherwise.
    const float moved = Distance(p.previous, p.position);
    if (moved < kStillDistance) {
        p.stillTime += frameTime;
        if (p.stillTime > hoverDelay) {
            Dispatch([&](MouseListener& l) {
                if (mouseForm)
                    l.OnHover(p);
                l.OnPointerHover(index, p);
            });
        }
    } else {
        p.stillTime = 0.0f;
        if (p.dragging) {
            Dispatch([&](MouseListener& l) {
                if (mouseForm)
                    l.OnDrag(p.dragStart, p);
                l.OnPointerDrag(index, p.dragStart, p);
            });
        }
    }

    // Long press: timing starts on the frame after the press; any frame
    // that moves too far ends it for this press.
    for (ButtonState& b : p.buttons) {
        if (!b.down || b.longPressTimer < 0.0f) {
            b.longPressTimer = -1.0f;
        } else if (!(moved < longPressTolerance)) {
            b.longPressTimer = -1.0f;
        } else {
            b.longPressTimer += frameTime;
            if (b.longPressTimer > longPressTime) {
                Dispatch([&](MouseListener& l) {
                    if (mouseForm)
                        l.OnLongPress(b, p);
                    l.OnPointerLongPress(index, b, p);
                    b.longPressTimer = -1.0f;
                });
            }
        }
        if (b.down && b.changed)
            b.longPressTimer = 0.0f;
    }

    for (ButtonState& b : p.buttons) {
        b.changed = false;
        if (b.down) {
            Dispatch([&](MouseListener& l) {
                if (mouseForm)
                    l.OnButtonHeld(b, p);
                l.OnPointerButtonHeld(index, b, p);
            });
        }
    }

    // Drag and drop follow the left button.
    const ButtonState& left = p.buttons[kLeft];
    if (left.down) {
        if (!p.dragArmed) {
            p.dragArmed = true;
            p.dragging = false;
            p.dragStart = p.position;
        } else if (!p.dragging) {
            p.dragging = SquaredDistance(p.dragStart, p.position) >= dragThreshold * dragThreshold;
        }
    }
    if (p.dragArmed && !left.down) {
        if (p.dragging) {
            Dispatch([&](MouseListener& l) {
                if (mouseForm)
                    l.OnDrop(p.dragStart, p);
                l.OnPointerDrop(index, p.dragStart, p);
            });
        }
        p.dragArmed = false;
        p.dragging = false;
    }

    p.previous = p.position;
}

void Mouse::SortListeners()
{
    // Empty places first (they hear nothing), then higher priority, then
    // the more recently constructed.
    std::stable_sort(listeners_.begin(), listeners_.end(), [](MouseListener* a, MouseListener* b) {
        if (!a || !b)
            return !a && b;
        const int32_t pa = a->GetPriority();
        const int32_t pb = b->GetPriority();
        if (pa != pb)
            return pa > pb;
        return a->id > b->id;
    });
    sortPending_ = false;
}

void Mouse::AddListener(MouseListener* listener)
{
    if (!listener || held_.Hold(listener))
        return;
    platform::ScopedLock guard(lock_.Get());
    Register(listener);
}

void Mouse::Register(MouseListener* listener)
{
    if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
        return;
    const auto empty = std::find(listeners_.begin(), listeners_.end(), nullptr);
    if (empty != listeners_.end())
        *empty = listener;
    else
        listeners_.push_back(listener);
    sortPending_ = true;
}

void Mouse::RemoveListener(MouseListener* listener)
{
    platform::ScopedLock guard(lock_.Get());
    if (held_.Drop(listener))
        return;
    const auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it != listeners_.end() && listener)
        *it = nullptr;
}

math::Vec2 Mouse::GetCursorPos(int32_t index) const
{
    platform::ScopedLock guard(lock_.Get());
    if (index < 0 || index >= kPointerCount) {
        LOG_MSG(util::MSG_ERROR, "mouse") << "No pointer " << index;
        return math::Vec2();
    }
    const WindowHost* host = GetWindowHost();
    int x = 0;
    int y = 0;
    if (!host || !host->HasFocus() || !platform::GetCursorClientPos(x, y))
        return pointers[index].position;
    const math::Vec2 game = host->PixelToGame(x, y);
    return math::Vec2(std::clamp(game.x, 0.0f, 1.0f), std::clamp(game.y, 0.0f, 1.0f));
}

void Mouse::SetThreadSafe(bool on)
{
    lock_.Switch(on);
}

} // namespace input
