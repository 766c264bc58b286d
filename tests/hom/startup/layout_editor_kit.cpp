/*
 * Runs the layout editor through a real game state, so a test exercises the same route as a
 * designer's input. The constructor sets up the screen size, the room table, the files and the
 * dialog, and Open then enters a room and finds the editor behind the state. The input methods use
 * the state unchecked, so Open comes first. Move stores the pointer position that Click and Wheel
 * report afterwards.
 */
#include "tests/hom/startup/layout_editor_kit.h"

#include <fstream>
#include <sstream>

#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font_manager.h"
#include "hom/game_state/hom_state_layout_editor.h"
#include "hom/tables/room_data.h"
#include "tests/hom/support/design_rows.h"

namespace layoutkit {

namespace {

constexpr int32_t kLayoutEditorKey = 112; // F1

// All three rooms name one file, so a single room file serves them. Two names contain "desk",
// which the level list's filter relies on.
constexpr const char* kRooms = R"(
Room = {
  { Name = "desk_cards", File = "rooms/desk_cards.lua" },
  { Name = "desk_study", File = "rooms/desk_cards.lua" },
  { Name = "hall", File = "rooms/desk_cards.lua" },
}
)";

} // namespace

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ReadDemoLayout() { return ReadFile(std::string(QUILLFEN_TEST_DATA) + "/../../data/layouts/desk_cards.lua"); }

LayoutEditorTest::LayoutEditorTest()
{
    math::SetScreenSize(uint32_t(kWidth), uint32_t(kHeight));
    homkit::ReadRows<hom::RoomData>(kRooms);
    files.Put("rooms/desk_cards.lua", "Layers = { }");
    files.Put("layouts/desk_cards.lua", ReadDemoLayout());
    platform::SetFileDialog(&dialog);
}

LayoutEditorTest::~LayoutEditorTest()
{
    if (state)
        state->OnExit();
    // The dialog is a member and dies after this body, so the platform has to let go of its
    // address here.
    platform::SetFileDialog(nullptr);
    SDL_SetModState(KMOD_NONE);
    // The texts the editor queued while drawing.
    FontManager::Get().FlushText();
}

hom::HOMLayoutEditor* LayoutEditorTest::Open(const std::string& room)
{
    Enter(room);
    Tick();
    Key(kLayoutEditorKey);
    auto* shell = dynamic_cast<hom::HOMStateLayoutEditor*>(state->layoutEditor.get());
    // ASSERT macros can't be used in a function that returns a value, so a failure gives null and
    // the caller asserts on it.
    EXPECT_NE(shell, nullptr) << "F1 opens the layout editor in a developer run";
    editor = shell ? dynamic_cast<hom::HOMLayoutEditor*>(shell->Layout().editor.get()) : nullptr;
    EXPECT_NE(editor, nullptr) << "the layout's editor is the layout editor";
    Tick();
    return editor;
}

void LayoutEditorTest::Key(int32_t code)
{
    input::KeyState key;
    key.code = code;
    state->OnKeyDown(key);
}

void LayoutEditorTest::HoldKey(int32_t code)
{
    input::KeyState key;
    key.code = code;
    state->OnKeyHeld(key);
}

void LayoutEditorTest::Move(float x, float y)
{
    const math::Vec2 to = Px(x, y);
    // The state gets the old position and the new one, so the stored pointer changes only after
    // the call.
    state->OnMove(pointer, to);
    pointer = to;
    Tick();
}

void LayoutEditorTest::Click(float x, float y, int32_t button)
{
    Move(x, y);
    input::ButtonState pressed;
    pressed.button = button;
    input::PointerState at;
    at.position = pointer;
    state->OnPress(pressed, at);
    state->OnRelease(pressed, at);
    Tick();
}

void LayoutEditorTest::Wheel(int32_t step)
{
    input::PointerState at;
    at.position = pointer;
    state->OnWheel(step, at);
}

void LayoutEditorTest::Tick()
{
    state->Tick(0.02f);
    state->RenderBehindUI();
}

} // namespace layoutkit
