#pragma once
// The base of the in-game minigame editors, which a kind opens from its
// OpenEditor over the running minigame: an editor of the framework on the
// minigame's own editing operations that hears the keyboard and the mouse
// itself (the holder passes the minigame no keys meanwhile). The minigame
// ticks and draws it, and once the editor is closing it calls Deactivate,
// deletes it and calls its OnEditorClosed.
//
// The key press that opened the editor reaches it as well: presses are
// ignored from Activate until the next tick or the next key release. The
// minigame-editor key then closes it. No key acts while the engine console
// is open. Main thread only.
#include <cstdint>
#include <string>

#include "editor/editor_main.h"
#include "engine/input/keyboard_listener.h"
#include "engine/input/mouse_listener.h"
#include "engine/math/vector.h"

namespace hom {

class HOMMinigameBase;

class HOMMinigameEditorBase : public editor::EditorMain, public input::KeyboardListener, public input::MouseListener {
public:
    // Both listeners start silent; Activate lets them hear.
    explicit HOMMinigameEditorBase(HOMMinigameBase* edited, const std::string& autosavePrefix = "");
    ~HOMMinigameEditorBase() override;

    void Tick(float dt) override;
    bool OnKeyDown(int32_t key) override;
    void OnKeyHeld(int32_t key) override;
    // The framework's pointer operations, made virtual for the minigame
    // editors (positions in the view, button 0 the left).
    virtual void OnMouseMove(const math::Vec2& oldPosition, const math::Vec2& newPosition);
    virtual void OnMouseHeld(int32_t button, const math::Vec2& position);
    virtual void OnMouseDown(int32_t button, const math::Vec2& position);
    virtual void OnMouseUp(int32_t button, const math::Vec2& position);
    virtual void OnWheel(int32_t steps, const math::Vec2& position);
    using editor::EditorMain::OnMouseMove;
    using editor::EditorMain::OnWheel;
    void Activate() override;
    void Deactivate() override;

    // --- The listener faces: positions from the screen to the view --------------------
    void OnKeyDown(const input::KeyState& key) override;
    void OnKeyUp(const input::KeyState& key) override;
    void OnKeyHeld(const input::KeyState& key) override;
    void OnPress(Button button, Pointer pointer) override;
    void OnRelease(Button button, Pointer pointer) override;
    void OnButtonHeld(Button button, Pointer pointer) override;
    void OnMove(Pos from, Pos to) override;
    void OnWheel(int32_t step, Pointer pointer) override;

    // Closing starts: the minigame deletes the editor on its next tick.
    void Close();
    // False for a key the editor ignores (the console is open, the editor
    // is closing or was just opened) and for the editor key, which closes
    // it; true for a key its bindings may take.
    bool AcceptsKey(int32_t key);

    HOMMinigameBase* minigame; // not owned; also the edited object
    // Presses are ignored until the next tick or key release.
    bool justActivated = false;
    // The closing flag: set by the editor key or the minigame's
    // OpenEditor(false); the minigame then deletes the editor.
    bool finished = false;
};

// The engine console has the keyboard.
bool IsConsoleOpen();

} // namespace hom
