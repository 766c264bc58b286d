#pragma once
// The layout editor as a designer opens it: the program's wiring in a
// developer run, the room "desk_cards" entered with the demo's own layout
// file, the layout-editor key (F1) pressed on the game state, and every
// key, move, press, release and wheel step sent to the state the way the
// input system sends them. Pixels are those of the design screen
// (1366 x 768).
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/rooms/hom_layout.h"
#include "hom/rooms/layout_editor/hom_layout_editor.h"
#include "platform/win32/file_dialog.h"
#include "tests/hom/startup/wiring_kit.h"
#include "tests/support/temp_dir.h"

namespace layoutkit {

constexpr float kWidth = 1366.0f;
constexpr float kHeight = 768.0f;
// The save key (F9) as the system reports it.
constexpr int32_t kF9 = 120;

inline math::Vec2 Px(float x, float y) { return math::Vec2(x / kWidth, y / kHeight); }

// A modifier held as the system reports it, for a scope.
class Held {
public:
    explicit Held(SDL_Keymod mod) { SDL_SetModState(mod); }
    ~Held() { SDL_SetModState(KMOD_NONE); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

// The file dialog the editor's F9 and F10 ask.
class AnsweringDialog : public platform::FileDialog {
public:
    std::string Show(const platform::FileDialogRequest& request, std::string*) override
    {
        asked.push_back(request);
        return answer;
    }
    std::string answer;
    std::vector<platform::FileDialogRequest> asked;
};

// The text of the demo's layout file in the repository.
std::string ReadDemoLayout();
std::string ReadFile(const std::string& path);

class LayoutEditorTest : public wirekit::WiredTest {
    // The editors' undo steps go into the working folder: a scratch one.
    testkit::TempDir undoFolder_;
    testkit::WorkingFolder inUndoFolder_{undoFolder_.Path()};
protected:
    LayoutEditorTest();
    ~LayoutEditorTest() override;

    // Enters the room and presses F1; fails the test when no layout editor opens.
    hom::HOMLayoutEditor* Open(const std::string& room = "desk_cards");
    hom::HOMLayout& Layout() { return *editor->GetLayout(); }

    void Key(int32_t code);
    // One frame's report of a key held down.
    void HoldKey(int32_t code);
    // The pointer moves there and the state ticks, so a brush follows it.
    void Move(float x, float y);
    // A press and a release of the button there.
    void Click(float x, float y, int32_t button = 0);
    void Wheel(int32_t step);
    // The state ticks and draws the room's layout with the editor over it.
    void Tick();

    AnsweringDialog dialog;
    hom::HOMLayoutEditor* editor = nullptr;
    math::Vec2 pointer{0.0f, 0.0f};
};

} // namespace layoutkit
