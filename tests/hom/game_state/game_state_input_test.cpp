// Where the state's pointer and key events go, by event, lock channel,
// phase, editor and modal overlay; and the save-level keys.
#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

#include "editor/editor_main.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/game_state/hom_state_layout_editor.h"
#include "hom/game_state/hom_state_scene.h"
#include "tests/hom/game_state/game_state_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace gstest;
using hom::HOMInteractionManager;

constexpr int32_t kPlainKey = 65; // 'A': no developer key, editor key or save-level key

// Sends one event of the kind through the state's listener faces.
void Send(hom::HOMGameState& state, const std::string& kind)
{
    // Button and key hold their defaults apart from the key code. A kind that matches no branch
    // sends nothing, which a caller would see as an event nobody received, so the spelling has to
    // match.
    input::ButtonState button;
    input::PointerState pointer;
    pointer.position = math::Vec2(0.5f, 0.5f);
    input::KeyState key;
    key.code = kPlainKey;
    if (kind == "press")
        state.OnPress(button, pointer);
    else if (kind == "release")
        state.OnRelease(button, pointer);
    else if (kind == "click")
        state.OnDoubleClick(button, pointer.position);
    else if (kind == "move")
        state.OnMove(math::Vec2(0.4f, 0.4f), pointer.position);
    else if (kind == "wheel")
        state.OnWheel(1, pointer);
    else if (kind == "key")
        state.OnKeyDown(key);
    else if (kind == "keyheld")
        state.OnKeyHeld(key);
}

class GameStateInputTest : public GameStateTest {
    // The editors' undo steps go into the working folder: a scratch one.
    testkit::TempDir undoFolder_;
    // Declared after the folder it is built from, and therefore destroyed before it.
    testkit::WorkingFolder inUndoFolder_{undoFolder_.Path()};
protected:
    ~GameStateInputTest() override
    {
        // The interaction manager is reached through Get() and outlives the test, so a lock left
        // behind would silence events in the next one. The inner loop is needed because a channel
        // can be locked more than once.
        for (int32_t channel : {HOMInteractionManager::kLockPointer, HOMInteractionManager::kLockKeyboard})
            while (HOMInteractionManager::Get().IsLocked(channel))
                HOMInteractionManager::Get().PopLock(channel);
        // SDL keeps the modifier state for the whole process, so Ctrl and Alt set by one test
        // would otherwise still be held in the next.
        SDL_SetModState(KMOD_NONE);
    }
};

TEST_F(GameStateInputTest, EventsReachTheReceiverTheLocksPhaseEditorsAndOverlaysAllow)
{
    // The order matters: kinds[i] is compared with expected[i] of each row. The first five are
    // pointer events, the last two key events.
    const char* const kinds[] = {"press", "release", "click", "move", "wheel", "key", "keyheld"};
    const struct {
        const char* setting;
        // The value is pushed as the lock channel. In the table 1 stops the five pointer events
        // and 2 the two key events.
        int32_t lock;     // -1 none
        bool busy;        // phase 1
        bool editor;      // the layout editor is open
        bool modal;       // a modal overlay is on top
        // An empty string means that nobody received the event. The editor row is both locked and
        // busy, and the overlay row is locked, yet all seven events arrive: these receivers come
        // before the checks that guard the room.
        const char* expected[7];
    } cases[] = {
        {"free", -1, false, false, false,
         {"room press", "room release", "room click", "room move", "room wheel", "room key", "room keyheld"}},
        {"pointer locked", 1, false, false, false, {"", "", "", "", "", "room key", "room keyheld"}},
        {"keyboard locked", 2, false, false, false,
         {"room press", "room release", "room click", "room move", "room wheel", "", ""}},
        {"busy", -1, true, false, false, {"", "", "", "", "", "", ""}},
        {"layout editor", 1, true, true, false,
         {"editor press", "editor release", "editor click", "editor move", "editor wheel", "editor key",
          "editor keyheld"}},
        {"modal overlay", 1, false, false, true,
         {"overlay press", "overlay release", "overlay click", "overlay move", "overlay wheel", "overlay key",
          "overlay keyheld"}},
    };
    for (const auto& c : cases) {
        // Each row enters and leaves the state anew, so neither phase nor editor carries over from
        // the row before.
        EnterIn("hall");
        state->phase = c.busy ? hom::HOMGameState::kPhaseBusy : hom::HOMGameState::kPhasePlaying;
        if (c.editor)
            state->layoutEditor = std::make_unique<Editor>(journal);
        overlays.modal = c.modal;
        if (c.lock >= 0)
            HOMInteractionManager::Get().PushLock(c.lock);
        for (int i = 0; i < 7; ++i) {
            journal.clear();
            Send(*state, kinds[i]);
            // front() on an empty journal is undefined, so the empty case is mapped to "", the
            // table's mark for no receiver.
            const std::string got = journal.empty() ? "" : journal.front();
            EXPECT_EQ(got, c.expected[i]) << c.setting << ", " << kinds[i];
            // Only the first entry is compared above, so this is what catches an event passed on
            // to a second receiver as well.
            EXPECT_LE(journal.size(), 1u) << c.setting << ", " << kinds[i];
        }
        // Locks belong to the manager, not to the state, so leaving the state is not relied on to
        // drop this one.
        if (c.lock >= 0)
            HOMInteractionManager::Get().PopLock(c.lock);
        state->layoutEditor.reset();
        state->OnExit();
    }
}

TEST_F(GameStateInputTest, APressDuringATransitionStartsNothingAndItsReleaseGoesNoFurther)
{
    EnterIn("hall");
    auto* transition = new Transition;
    // The state takes ownership here. The raw pointer is kept only to end the transition by hand
    // and is not used after the tick.
    state->stateTransition.reset(transition);
    Send(*state, "press");
    EXPECT_TRUE(state->pressInTransition);
    // The transition is over before the release arrives, so the remembered press has to be what
    // marks that release as belonging to it.
    transition->finished = true;
    Send(*state, "release");
    // The move comes after the release but before a tick, and is held back too. The two flags last
    // until the tick below clears them.
    Send(*state, "move");
    EXPECT_TRUE(journal.empty()) << journal.front();
    EXPECT_TRUE(state->releaseSeen);
    // No time needs to pass: a tick of zero length still does the clearing.
    state->Tick(0.0f);
    EXPECT_FALSE(state->pressInTransition || state->releaseSeen) << "cleared at the end of the next tick";
}

TEST_F(GameStateInputTest, TheSaveLevelKeysNeedCtrlAltAndDeveloperMode)
{
    testkit::LogCapture log;
    EnterIn("hall");
    // The rows build on each other, since the level persists. An accepted key sets its code minus
    // 49: 54 gives 5, 49 gives 0 and 50 gives 1. The three rows between leave the 0 alone, two
    // because a modifier is missing and one because 55 is outside the range.
    const struct {
        SDL_Keymod mods;
        int32_t key;
        int32_t level;
    } cases[] = {
        {SDL_Keymod(KMOD_CTRL | KMOD_ALT), 54, 5}, {SDL_Keymod(KMOD_CTRL | KMOD_ALT), 49, 0},
        {KMOD_CTRL, 51, 0},                        {KMOD_ALT, 51, 0},
        {SDL_Keymod(KMOD_CTRL | KMOD_ALT), 55, 0}, {SDL_Keymod(KMOD_CTRL | KMOD_ALT), 50, 1},
    };
    for (const auto& c : cases) {
        // The key event carries only a code, so the modifiers have to be put into SDL's own state,
        // where the handler can find them.
        SDL_SetModState(c.mods);
        journal.clear();
        input::KeyState key;
        key.code = c.key;
        state->OnKeyDown(key);
        EXPECT_EQ(hom::GetSaveLevel(), c.level) << "key " << c.key << " mods " << c.mods;
    }
    // Three rows change the level and each of the three messages appears once, so the refused keys
    // did not repeat any of them.
    EXPECT_EQ(log.Count("Save level set to paranoid mode", util::MSG_COMMENT), 1);
    EXPECT_EQ(log.Count("Save level set to default", util::MSG_COMMENT), 1);
    EXPECT_EQ(log.Count("Save level set to per main room load", util::MSG_COMMENT), 1);

    // Outside developer mode the keys are plain keys for the room.
    class NoDeveloper : public hom::HOMSysOpt {
        // Private here, yet still reached, as the call goes through the base class's virtual
        // function. The object is passed to nobody: being declared is enough for the rest of the
        // test.
        bool IsDeveloperMode() override { return false; }
    } player;
    SDL_SetModState(SDL_Keymod(KMOD_CTRL | KMOD_ALT));
    // A busy state would drop the key, so the phase must be playing for the room to receive it.
    state->phase = hom::HOMGameState::kPhasePlaying;
    journal.clear();
    input::KeyState key;
    key.code = 52;
    state->OnKeyDown(key);
    // In developer mode 52 would have asked for level 3. The level stays at the 1 set by the last
    // row of the table.
    EXPECT_EQ(hom::GetSaveLevel(), 1);
    EXPECT_EQ(journal, Journal{"room key"});
}

TEST_F(GameStateInputTest, AtSaveLevelZeroExitingLeavesTheSaveStoreAlone)
{
    EnterIn("hall");
    SDL_SetModState(SDL_Keymod(KMOD_CTRL | KMOD_ALT));
    input::KeyState key;
    key.code = 49;
    state->OnKeyDown(key);
    // ASSERT, because an exit without a save proves nothing unless the level really is 0.
    ASSERT_EQ(hom::GetSaveLevel(), 0);
    state->OnExit();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "save store written"), 0);
    // The level is global and outlives the state, so it is put back to 1 for the tests that
    // follow. The handler still accepts the key after the exit.
    key.code = 50;
    state->OnKeyDown(key);
    EXPECT_EQ(hom::GetSaveLevel(), 1);
}

} // namespace

namespace {

TEST_F(GameStateInputTest, TheGridEditorKeyOpensTheEditorOnTheStatesSetInDeveloperModeOnly)
{
    constexpr int32_t kGridEditorKey = 116; // F5
    // The state's scene services as the policy object installs them.
    hom::HOMStateScene real;
    // Replaces the fixture's scene before entering, so the editor is made by the real services.
    hom::GameStateScene::Install(&real);
    EnterIn("hall");
    input::KeyState key;
    key.code = kGridEditorKey;
    state->OnKeyDown(key);
    ASSERT_NE(state->gridEditor, nullptr) << "developer mode opens it";
    EXPECT_EQ(state->gridSet.Grids().size(), 1u) << "on the state's set, which gets a first grid";
    // Once open, the editor receives the keys. This one adds a grid, taking the set from 1 to 2,
    // which also shows that it edits the state's own set and not a copy.
    key.code = '0';
    state->OnKeyDown(key);
    EXPECT_EQ(state->gridSet.Grids().size(), 2u) << "keys go to the editor";
    key.code = kGridEditorKey;
    state->OnKeyDown(key);
    EXPECT_EQ(state->gridEditor, nullptr) << "the key closes it";

    class NoDeveloper : public hom::HOMSysOpt {
        bool IsDeveloperMode() override { return false; }
    } player;
    // The code is still the editor key from the closing press, so only the developer answer
    // differs from the first press that opened it.
    state->OnKeyDown(key);
    EXPECT_EQ(state->gridEditor, nullptr) << "outside developer mode the key opens nothing";
    state->OnExit();
    // `real` is a local object, so the fixture's scene is installed again before it goes out of
    // scope, and only after the exit has run with the scene it entered with.
    hom::GameStateScene::Install(&scene);
}

TEST_F(GameStateInputTest, TheLayoutEditorKeyOpensTheEditorOnTheRoomsLayoutAndClosesIt)
{
    constexpr int32_t kLayoutEditorKey = 112; // F1
    hom::HOMStateScene real;
    hom::GameStateScene::Install(&real);
    // Put in place before the key is pressed, as the editor reads the file on opening. UID 3
    // serves as the mark by which the layout is recognised.
    files.Put("layouts/hall.lua", "Waypoints = { { UID = 3, Pos = { 0.5, 0.5 } } }");
    EnterIn("hall");
    input::KeyState key;
    key.code = kLayoutEditorKey;
    state->OnKeyDown(key);
    // The state holds the editor through a base type. The cast gives null both when nothing was
    // opened and when it is another kind of editor, so the one assertion covers both.
    auto* opened = dynamic_cast<hom::HOMStateLayoutEditor*>(state->layoutEditor.get());
    ASSERT_NE(opened, nullptr) << "developer mode opens it";
    EXPECT_EQ(opened->LayoutName(), "hall") << "a room whose record names no layout uses its own name";
    EXPECT_NE(opened->Layout().FindWaypointByUID(3), nullptr) << "read from layouts/hall.lua";
    ASSERT_NE(opened->Layout().editor, nullptr);
    EXPECT_TRUE(opened->IsOpen());
    // Closing the help display is the visible sign that the open editor, and not the room, took
    // the key.
    key.code = 'H';
    state->OnKeyDown(key);
    EXPECT_FALSE(opened->Layout().editor->showHelp) << "keys go to the editor";
    // Closing destroys the editor, so `opened` must not be used past this key press; the check
    // below asks the state instead.
    key.code = kLayoutEditorKey;
    state->OnKeyDown(key);
    EXPECT_EQ(state->layoutEditor, nullptr) << "the key closes it";
    state->OnExit();
    hom::GameStateScene::Install(&scene);
}

} // namespace
