#pragma once
// The tiled background scene a UI state may show behind and in front of
// its panels, as the state uses it, and the maker of scenes. The
// background scenes (engine/background) implement both, and the
// application installs their maker; without one a state that finds a
// scene file beside its layout says so once in the log and shows its
// panels alone.
//
// Scene files are Lua read through the script file source: the program's
// archives and folder, the only places precompiled ".luac" come from.
#include <memory>
#include <string>

#include "engine/input/keyboard.h"
#include "engine/input/mouse_listener.h"
#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace gameflow {

class StateScene {
public:
    using Button = input::MouseListener::Button;
    using Pointer = input::MouseListener::Pointer;
    using Pos = input::MouseListener::Pos;

    virtual ~StateScene() = default;

    // The file's tiles, elements, paths and waypoints in place of what the
    // scene held; false when it could not be read.
    virtual bool Load(const std::string& file) = 0;
    virtual void Tick(float dt) = 0;
    virtual void SetViewPos(const math::Vec2& pos) = 0;
    // The layers behind and in front of the panels, at the view position.
    virtual void RenderBack(float zoom) = 0;
    virtual void RenderFront(float zoom) = 0;
    // The developer's scene editor is open on it.
    virtual bool IsEditorOpen() const = 0;
    // Moves the view while the pointer rests at a screen edge.
    virtual void EdgeScroll(const math::Vec2& pointer, float dt) = 0;

    // The input the state passes on.
    virtual void OnPress(Button button, Pointer pointer) = 0;
    virtual void OnRelease(Button button, Pointer pointer) = 0;
    virtual void OnWheel(int32_t step, Pointer pointer) = 0;
    virtual void OnMove(Pos from, Pos to) = 0;
    virtual void OnKeyDown(const input::KeyState& key) = 0;
    virtual void OnKeyHeld(const input::KeyState& key) = 0;
};

class SceneMaker : public ui::ServiceSlot<SceneMaker> {
public:
    virtual ~SceneMaker() = default;

    // An empty scene; null while no scene kind is present.
    virtual std::unique_ptr<StateScene> Create();
};

} // namespace gameflow
