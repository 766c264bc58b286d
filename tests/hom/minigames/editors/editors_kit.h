#pragma once
// What the minigame editor tests share: the developer's keys, pointer and
// wheel sent through the engine's input managers as the window sends them
// (so the editors hear them through their own listeners), modifier keys
// held for a scope, and a file dialog that answers a path of the test's.
// Every test runs in a working folder of its own (the editors write their
// undo steps there) and leaves keys up and pointers at rest.
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "platform/win32/file_dialog.h"
#include "tests/support/temp_dir.h"

namespace editorkit {

constexpr int32_t kF1 = 112;

// A press and its release.
inline void Key(int32_t code)
{
    input::Keyboard::Instance().KeyDown(code);
    input::Keyboard::Instance().KeyUp(code);
}

// A click of the button at the point: the pointer moves there, the button
// goes down and up.
inline void ClickAt(const math::Vec2& point, int32_t button = 0)
{
    input::Mouse& mouse = input::Mouse::Instance();
    mouse.Move(point);
    mouse.ButtonDown(button);
    mouse.ButtonUp(button);
}

// Modifier keys as the system reports them; none at the end.
class HeldModifiers {
public:
    explicit HeldModifiers(SDL_Keymod mod) { SDL_SetModState(mod); }
    ~HeldModifiers() { SDL_SetModState(KMOD_NONE); }
    HeldModifiers(const HeldModifiers&) = delete;
    HeldModifiers& operator=(const HeldModifiers&) = delete;
};

// Installed for its life: every dialog answers `answer` and is recorded.
class AnsweringDialog : public platform::FileDialog {
public:
    AnsweringDialog() { platform::SetFileDialog(this); }
    ~AnsweringDialog() override { platform::SetFileDialog(nullptr); }
    std::string Show(const platform::FileDialogRequest& request, std::string*) override
    {
        asked.push_back(request);
        return answer;
    }
    std::string answer;
    std::vector<platform::FileDialogRequest> asked;
};

// A working folder of the test's own, and the input managers at rest after.
class EditorScope {
public:
    ~EditorScope()
    {
        SDL_SetModState(KMOD_NONE);
        for (int32_t code = 0; code < input::Keyboard::kKeyCount; ++code)
            if (input::Keyboard::Instance().IsKeyDown(code))
                input::Keyboard::Instance().KeyUp(code);
        for (int32_t button = 0; button < 3; ++button)
            if (input::Mouse::Instance().pointers[0].buttons[button].down)
                input::Mouse::Instance().ButtonUp(button);
    }
    testkit::TempDir folder;
    testkit::WorkingFolder working{folder.Path()};
};

} // namespace editorkit
