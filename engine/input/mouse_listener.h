#pragma once
// Base of everything that hears the mouse. Most events come in pairs: the
// mouse form, sent for pointer 0 only, then the pointer form, sent for
// every pointer with its index. Listeners are visited by descending
// priority, the most recently constructed first among equals.
#include <cstdint>

#include "engine/math/vector.h"

namespace input {

class Mouse;
struct ButtonState;
struct PointerState;

class MouseListener {
public:
    MouseListener();
    virtual ~MouseListener();
    MouseListener(const MouseListener&) = delete;
    MouseListener& operator=(const MouseListener&) = delete;

    using Button = const ButtonState&;
    using Pointer = const PointerState&;
    using Pos = const math::Vec2&;

    virtual void OnPress(Button /*button*/, Pointer /*pointer*/) {}
    virtual void OnPointerPress(int32_t /*index*/, Button /*button*/, Pointer /*pointer*/) {}
    // `firstPress`: where the first press of the double-click happened.
    virtual void OnDoubleClick(Button /*button*/, Pos /*firstPress*/) {}
    virtual void OnPointerDoubleClick(int32_t /*index*/, Button /*button*/, Pos /*firstPress*/) {}
    virtual void OnRelease(Button /*button*/, Pointer /*pointer*/) {}
    virtual void OnPointerRelease(int32_t /*index*/, Button /*button*/, Pointer /*pointer*/) {}
    // Each frame while the button is down.
    virtual void OnButtonHeld(Button /*button*/, Pointer /*pointer*/) {}
    virtual void OnPointerButtonHeld(int32_t /*index*/, Button /*button*/, Pointer /*pointer*/) {}
    // For listeners of their own; the manager never sends it.
    virtual void OnRepeat(Button /*button*/, Pointer /*pointer*/) {}
    virtual void OnPointerRepeat(int32_t /*index*/, Button /*button*/, Pointer /*pointer*/) {}
    virtual void OnLongPress(Button /*button*/, Pointer /*pointer*/) {}
    virtual void OnPointerLongPress(int32_t /*index*/, Button /*button*/, Pointer /*pointer*/) {}
    // `step`: -1 or +1.
    virtual void OnWheel(int32_t /*step*/, Pointer /*pointer*/) {}
    virtual void OnPointerWheel(int32_t /*index*/, int32_t /*step*/, Pointer /*pointer*/) {}
    // Each frame while the pointer has stayed still longer than the hover delay.
    virtual void OnHover(Pointer /*pointer*/) {}
    virtual void OnPointerHover(int32_t /*index*/, Pointer /*pointer*/) {}
    virtual void OnMove(Pos /*from*/, Pos /*to*/) {}
    virtual void OnPointerMove(int32_t /*index*/, Pos /*from*/, Pos /*to*/) {}
    // Each frame the pointer moves while dragging.
    virtual void OnDrag(Pos /*dragStart*/, Pointer /*pointer*/) {}
    virtual void OnPointerDrag(int32_t /*index*/, Pos /*dragStart*/, Pointer /*pointer*/) {}
    // The frame after the left button came up at the end of a drag.
    virtual void OnDrop(Pos /*dragStart*/, Pointer /*pointer*/) {}
    virtual void OnPointerDrop(int32_t /*index*/, Pos /*dragStart*/, Pointer /*pointer*/) {}
    virtual void OnEnter(Pointer /*pointer*/) {}
    virtual void OnPointerEnter(int32_t /*index*/, Pointer /*pointer*/) {}
    virtual void OnLeave(Pointer /*pointer*/) {}
    virtual void OnPointerLeave(int32_t /*index*/, Pointer /*pointer*/) {}
    // Higher priorities hear events first. Read when the list is sorted,
    // after an addition.
    virtual int32_t GetPriority() { return 0; }

    bool enabled = true;
    Mouse* mouse;
    // From a process-wide counter: 0 for the first listener constructed.
    const int32_t id;
};

} // namespace input
