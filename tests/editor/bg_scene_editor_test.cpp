// The background editor driven as the program drives it: the scene's
// editor key opens it, brush keys take the brushes, and the pointer,
// clicks, wheel and keys reach them through the scene. The scene is the
// fixture background with tiles, decals, a particle system, waypoints and
// a spline.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editor/bg_element_brush.h"
#include "editor/bg_scene_brushes.h"
#include "editor/bg_scene_editor.h"
#include "engine/background/bg_decal.h"
#include "engine/background/bg_element.h"
#include "engine/background/bg_partsys.h"
#include "engine/background/bg_scene.h"
#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "platform/win32/file_dialog.h"
#include "platform/win32/virtual_keys.h"
#include "tests/editor/editor_answers.h"
#include "tests/support/bare_app.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_clock.h"

namespace {

using background::BGScene;
using editortest::AnsweringDialog;
using editortest::kF9;
// Function keys have consecutive virtual-key codes, so F7 is six after F1.
constexpr int32_t kF7 = platform::VK_F1 + 6;
// Opened in binary so that line ends arrive unchanged. A file that cannot be opened gives an empty
// string, which shows up later as a failed Load in the fixture.
std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(QUILLFEN_TEST_DATA) + "/backgrounds/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An unreadable path gives an empty string and no failure, so a test that compares two files must
// also check that one has text.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A modifier held as the system reports it, for a scope.
class Held {
public:
    // Sets the whole modifier state, and the destructor clears all of it rather than restoring
    // what was there. Two of these must not overlap, since the inner one's end would release the
    // outer one's key too.
    explicit Held(SDL_Keymod mod) { SDL_SetModState(mod); }
    ~Held() { SDL_SetModState(KMOD_NONE); }
};

class BGSceneEditorTest : public ::testing::Test {
    // The editors' undo steps go into the working folder: a scratch one.
    testkit::TempDir undoFolder_;
    // Declared after undoFolder_ because it takes that folder's path; being destroyed in reverse
    // order, it also ends before the folder object does.
    testkit::WorkingFolder inUndoFolder_{undoFolder_.Path()};
protected:
    // The screen size, pictures and script text are in place before Load runs, and the editors and
    // the dialog are installed before the scene exists.
    BGSceneEditorTest()
    {
        math::SetScreenSize(800, 600);
        for (const char* name : {"bg/sky.png", "bg/grass.png", "bg/moss.png"})
            graphics.pictures[name] = testkit::SolidPicture(200, 150, 0xFF4080C0u);
        for (const char* name : {"bg/rock.png", "bg/lamp.png"})
            graphics.pictures[name] = testkit::SolidPicture(80, 60, 0xFFFFFFFFu);
        files.Put("backgrounds/editor_fixture.lua", Fixture("editor_fixture.lua"));
        editor::InstallEditors();
        platform::SetFileDialog(&dialog);
        scene = std::make_unique<BGScene>();
        // An EXPECT and not an ASSERT, since the fatal form returns from the function and cannot
        // be used in a constructor. The captured log is printed if the load fails.
        EXPECT_TRUE(scene->Load("backgrounds/editor_fixture.lua")) << log.All();
    }
    ~BGSceneEditorTest() override
    {
        // The scene goes first, while the editors and the dialog it may have used are still
        // installed. The dialog is a member that dies after this body, so its pointer is withdrawn
        // here.
        scene.reset();
        platform::SetFileDialog(nullptr);
        SDL_SetModState(KMOD_NONE);
        editor::RemoveEditors();
    }

    // Presses the key the scene itself names, then returns the editor that is open, or null if the
    // key opened none. Just the first test makes a DeveloperApp; the others get an editor without
    // one.
    editor::BGSceneEditor* Open()
    {
        scene->OnKeyDown(scene->editorKey);
        return editor::BGSceneEditor::Open();
    }
    // Moves with a zero delta, ticks, then clicks, so the tick sees the pointer at the new point
    // before the button arrives. Button 0 is the left one and 1 the right. No tick follows the
    // click: a test that needs one calls it itself.
    void PointAndClick(const math::Vec2& point, int32_t button = 0)
    {
        scene->OnMouseMove(point, math::Vec2(0.0f, 0.0f));
        scene->Tick(0.01f);
        scene->OnClick(button, point);
    }
    // Counts both layers, including an element that a brush is still holding, since that is in the
    // scene too. Comparisons taken before and after a click must allow for it.
    size_t ElementCount() const { return scene->FrontElements().size() + scene->BackElements().size(); }

    // The same 800 by 600 as SetScreenSize, so recorded vertices can be turned into screen
    // fractions by dividing by these numbers.
    testkit::RecordingGraphics graphics{800, 600};
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
    testkit::TempDir dir;
    AnsweringDialog dialog;
    std::unique_ptr<BGScene> scene;
};

// The application's answer to the developer-features question.
class DeveloperApp : public testkit::BareApp {
public:
    DeveloperApp(const std::string& log, bool allowed) : BareApp(log), allowed_(allowed) {}
    bool IsCheatModeOn() const override { return allowed_; }

private:
    bool allowed_;
};

TEST_F(BGSceneEditorTest, F2OpensTheEditorOnlyWithDeveloperFeaturesAndASecondF2ClosesIt)
{
    {
        // The inner scope ends this application before the one that allows the features is made.
        DeveloperApp app(dir.Join("closed.log"), false);
        EXPECT_EQ(Open(), nullptr);
        EXPECT_FALSE(scene->IsEditorOpen());
    }
    DeveloperApp app(dir.Join("open.log"), true);
    editor::BGSceneEditor* opened = Open();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(scene->IsEditorOpen());
    EXPECT_EQ(opened->helpText.size(), 486u);
    // Finding the text at position 0 with a search limited to position 0 is a starts-with test;
    // together with the length it pins the help without repeating it all.
    EXPECT_EQ(opened->helpText.rfind("Editor Help [H]:\t\t\t\t\t\t\n(1) : Edit Decals", 0), 0u);
    // The step is 32 pixels in each direction, held as screen fractions: 0.04 across and about
    // 0.053 down.
    EXPECT_FLOAT_EQ(opened->gridStep.x, 32.0f / 800.0f);
    EXPECT_FLOAT_EQ(opened->gridStep.y, 32.0f / 600.0f);
    scene->OnKeyDown(scene->editorKey);
    EXPECT_FALSE(scene->IsEditorOpen());
    EXPECT_EQ(editor::BGSceneEditor::Open(), nullptr);
}

TEST_F(BGSceneEditorTest, ARightClickWithoutABrushRemovesTheTopElementElseTheWaypointElseTheSpline)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(ElementCount(), 3u);
    // Two decals overlap at this point, so two clicks take them one at a time from the top. The
    // third element lies elsewhere and is still counted at the end.
    PointAndClick({0.15f, 0.15f}, 1);
    ASSERT_EQ(ElementCount(), 2u);
    EXPECT_EQ(scene->FrontElements().back()->kind, background::kGlowDecal) << "the rock above it went first";
    PointAndClick({0.15f, 0.15f}, 1);
    EXPECT_EQ(ElementCount(), 1u);

    PointAndClick({0.5f, 0.4f}, 1);
    ASSERT_EQ(scene->Waypoints().size(), 1u);
    EXPECT_EQ(scene->Waypoints()[0]->ID, 2);
    // The spline is still there, which shows that one click removes one thing even though a
    // waypoint and a spline can both be removed this way.
    EXPECT_EQ(scene->Paths().size(), 1u);

    PointAndClick({0.5f, 0.615f}, 1);
    EXPECT_TRUE(scene->Paths().empty());
    PointAndClick({0.3f, 0.3f}, 1);
    EXPECT_EQ(ElementCount(), 1u) << "nothing there: nothing removed";
    EXPECT_EQ(scene->Waypoints().size(), 1u);
}

TEST_F(BGSceneEditorTest, TheWheelTurnsTheElementByDegreesAndLeftOrRightSnapToQuarterTurns)
{
    editor::BGSceneEditor* opened = Open();
    ASSERT_NE(opened, nullptr);
    scene->OnKeyDown('1');
    auto* brush = dynamic_cast<editor::DecalBrush*>(opened->GetBrush());
    ASSERT_NE(brush, nullptr);
    ASSERT_NE(brush->Held(), nullptr);
    // Each row starts from the angle the row before left. The expected snaps fit rounding to the
    // nearest quarter turn and then going one further: 3 rounds to 0 and left gives 270, 271
    // rounds to 270 and right gives 360, 359 rounds to 360 and right gives 450, which is 90. A
    // result of exactly 360 is not turned into 0.
    const struct {
        const char* step;
        int32_t wheel;
        int32_t key;
        float rotation;
    } steps[] = {
        {"three notches up", 3, 0, 3.0f},  {"left snaps back", 0, platform::VK_LEFT, 270.0f},
        {"one notch up", 1, 0, 271.0f},   {"right snaps on", 0, platform::VK_RIGHT, 360.0f},
        {"one notch down", -1, 0, 359.0f}, {"right past a full turn", 0, platform::VK_RIGHT, 90.0f},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        // Sends one call per notch, with the sign giving the direction, instead of one call with
        // the whole amount.
        for (int32_t i = 0; i < (s.wheel < 0 ? -s.wheel : s.wheel); ++i)
            scene->OnWheel(s.wheel < 0 ? -1 : 1, 0);
        if (s.key)
            scene->OnKeyDown(s.key);
        // The brush and the element it holds each carry a rotation, and the two must agree after
        // every step.
        EXPECT_FLOAT_EQ(brush->rotation, s.rotation);
        EXPECT_FLOAT_EQ(brush->Held()->Rotation, s.rotation);
    }
    // A held arrow key's single step turns nothing.
    scene->OnKeyHeld(platform::VK_LEFT);
    EXPECT_FLOAT_EQ(brush->rotation, 90.0f);
}

TEST_F(BGSceneEditorTest, NoTurnOrLayerKeyActsWhileATextEntryHasTheFocus)
{
    editor::BGSceneEditor* opened = Open();
    ASSERT_NE(opened, nullptr);
    scene->OnKeyDown('1');
    auto* brush = dynamic_cast<editor::DecalBrush*>(opened->GetBrush());
    ASSERT_NE(brush, nullptr);
    ui::UIManager& manager = ui::UIManager::Get();
    auto* entry = new ui::UIWidget();
    entry->Init("Entry", math::Vec2(0.1f, 0.1f), math::Vec2(0.3f, 0.05f));
    manager.AddPanel(entry);
    entry->SetTextEditable(true);
    manager.SetTextFocus(entry);
    ASSERT_TRUE(manager.IsTextInputActive());
    // False means the scene did not take the key. The two checks after the loop show that the
    // brush also kept its starting values, rotation 0 and layer 1.
    for (int32_t key : {platform::VK_LEFT, platform::VK_RIGHT, platform::VK_PRIOR, platform::VK_UP})
        EXPECT_FALSE(scene->OnKeyDown(key));
    EXPECT_FLOAT_EQ(brush->rotation, 0.0f);
    EXPECT_FLOAT_EQ(brush->layer, 1.0f);
    // The focus is withdrawn before the entry is removed. The same key then works again and turns
    // the decal from 0 to 90, so it was the focus that blocked it.
    manager.SetTextFocus(nullptr);
    manager.RemovePanel(entry, true);
    EXPECT_TRUE(scene->OnKeyDown(platform::VK_RIGHT));
    EXPECT_FLOAT_EQ(brush->rotation, 90.0f);
}

TEST_F(BGSceneEditorTest, ShiftDraggingGrowsTheDecalAboutItsCentreAndItTakesTheBrushsAlpha)
{
    editor::BGSceneEditor* opened = Open();
    ASSERT_NE(opened, nullptr);
    scene->OnKeyDown('1');
    auto* brush = dynamic_cast<editor::DecalBrush*>(opened->GetBrush());
    ASSERT_NE(brush, nullptr);
    // Brings the decal to the pointer without Shift, so that the size and centre read next are
    // those from which the drag starts.
    scene->OnMouseMove({0.4f, 0.4f}, {0.0f, 0.0f});
    background::BGElement* decal = brush->Held();
    ASSERT_NE(decal, nullptr);
    const math::Vec2 size = decal->Size;
    const math::Vec2 centre = decal->Pos + size * 0.5f;
    {
        Held shift(KMOD_LSHIFT);
        scene->OnMouseMove({0.45f, 0.42f}, {0.05f, 0.02f});
    }
    // The centre stays put, so each side moves by the pointer's movement and the size grows by
    // twice that: 2 x 0.05 = 0.1 across and 2 x 0.02 = 0.04 down.
    EXPECT_NEAR(decal->Size.x, size.x + 0.1f, 1e-5f);
    EXPECT_NEAR(decal->Size.y, size.y + 0.04f, 1e-5f);
    EXPECT_NEAR(decal->Pos.x + decal->Size.x * 0.5f, centre.x, 1e-5f);
    EXPECT_NEAR(decal->Pos.y + decal->Size.y * 0.5f, centre.y, 1e-5f);
    // The change is made on the brush, and the decal is checked after a tick has passed it on: 1 -
    // 0.25 = 0.75.
    brush->AdjustAlpha(-0.25f);
    scene->Tick(0.01f);
    EXPECT_FLOAT_EQ(dynamic_cast<background::BGDecal*>(decal)->Alpha, 0.75f);
}

TEST_F(BGSceneEditorTest, PlainAndGlowDecalsTakeOneClickAndTheMovingKindsASecond)
{
    editor::BGSceneEditor* opened = Open();
    ASSERT_NE(opened, nullptr);
    scene->OnKeyDown('1');
    auto* brush = dynamic_cast<editor::DecalBrush*>(opened->GetBrush());
    ASSERT_NE(brush, nullptr);
    brush->OnEntrySelected("bg/rock.png");
    // Ctrl at the end of each pass steps to the next kind, so the loop and the brush advance
    // together, and the assertion below stops the test if they part.
    for (int32_t kind = 0; kind < editor::DecalBrush::kKindCount; ++kind) {
        SCOPED_TRACE(editor::DecalBrush::KindLabel(kind));
        ASSERT_EQ(brush->decalKind, kind);
        EXPECT_NE(brush->helpText.find(std::string("Decal Type [CTRL]: ") + editor::DecalBrush::KindLabel(kind)),
                  std::string::npos);
        background::BGElement* first = brush->Held();
        ASSERT_NE(first, nullptr);
        const size_t before = ElementCount();
        PointAndClick({0.4f, 0.3f});
        // Kinds 1 to 4 keep their decal after the first click and take the second as the end of a
        // motion; the others are placed at once.
        const bool moving = kind >= 1 && kind <= 4;
        if (moving) {
            EXPECT_EQ(brush->Held(), first) << "the first click starts the motion";
            EXPECT_TRUE(brush->InMotionMode());
            PointAndClick({0.5f, 0.35f});
            // The direction is the second click less the first: 0.5 - 0.4 = 0.1 and 0.35 - 0.3 =
            // 0.05.
            EXPECT_NEAR(first->Dir.x, 0.1f, 1e-5f);
            EXPECT_NEAR(first->Dir.y, 0.05f, 1e-5f);
        }
        EXPECT_NE(brush->Held(), first) << "placed, and a new decal is held";
        EXPECT_FALSE(brush->InMotionMode());
        // The held decal was already in the count before the click. Placing it changes nothing,
        // and the fresh one now held adds the one.
        EXPECT_EQ(ElementCount(), before + 1);
        EXPECT_EQ(first->GetResourceName(), "bg/rock.png");
        scene->OnKeyDown(platform::VK_CONTROL);
    }
    EXPECT_EQ(brush->decalKind, 0) << "Ctrl wraps to Plain";
}

TEST_F(BGSceneEditorTest, EachElementKeyHoldsAnElementOfItsKindWithItsHelp)
{
    editor::BGSceneEditor* opened = Open();
    ASSERT_NE(opened, nullptr);
    const struct {
        int32_t key;
        int32_t kind;
        const char* help;
    } cases[] = {
        {'3', background::kPartSys, "[insert & delete] Adjust start particle generation: -1.000"},
        {'4', background::kBiped, "[CTRL]: toggle Biped flipping"},
        {'6', background::kSoftbody, "[SHIFT] Toggle Additive"},
        {'8', background::kVAnim, "[CTRL]: toggle VAnim flipping"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.help);
        // No brush is dropped between the cases: each key replaces the brush that the last one
        // took.
        scene->OnKeyDown(c.key);
        auto* brush = dynamic_cast<editor::ElementBrush*>(opened->GetBrush());
        ASSERT_NE(brush, nullptr);
        ASSERT_NE(brush->Held(), nullptr);
        EXPECT_EQ(brush->Held()->kind, c.kind);
        EXPECT_EQ(brush->helpText, c.help);
    }
    scene->OnKeyDown(platform::VK_SHIFT);
    EXPECT_EQ(opened->GetBrush()->helpText, "[CTRL]: toggle VAnim flipping") << "Shift means nothing to it";
    // Taking the brush anew starts from the text in the table, and one Shift changes it from
    // Additive to Non-Additive.
    scene->OnKeyDown('6');
    scene->OnKeyDown(platform::VK_SHIFT);
    EXPECT_EQ(opened->GetBrush()->helpText, "[SHIFT] Toggle Non-Additive");
    const size_t held = ElementCount();
    scene->OnKeyDown(platform::VK_SPACE);
    EXPECT_EQ(ElementCount(), held - 1) << "the element held by a dropped brush leaves the scene";
}

TEST_F(BGSceneEditorTest, HeldInsertAndDeleteMoveTheParticleStartAndTheDecalsAlpha)
{
    testkit::TestClock clock;
    testkit::ScopedProcessClock timers(clock);
    // Held keys act by frame time, so the frame is fixed at 0.05 seconds to make the amounts below
    // exact.
    testkit::SettleFrameTimer(clock, 0.05f); // a second held is twenty frames
    editor::BGSceneEditor* opened = Open();
    ASSERT_NE(opened, nullptr);
    scene->OnKeyDown('3');
    auto* brush = dynamic_cast<editor::ElementBrush*>(opened->GetBrush());
    ASSERT_NE(brush, nullptr);
    auto* particles = dynamic_cast<background::BGPartSys*>(brush->Held());
    ASSERT_NE(particles, nullptr);
    ASSERT_FLOAT_EQ(particles->GetStartTime(), -1.0f);
    // An odd value on purpose for the check below: had the keys moved the alpha as well, it would
    // no longer be 0.5.
    brush->Alpha = 0.5f;
    // One frame moves the start by 1. Three frames of Insert take it from -1 to 2, and one frame
    // of Delete, carrying on from there, takes it to 1.
    const struct {
        int32_t key;
        int frames;
        float start;
        const char* help;
    } steps[] = {
        {platform::VK_INSERT, 3, 2.0f, "[insert & delete] Adjust start particle generation: 2.000"},
        {platform::VK_DELETE, 1, 1.0f, "[insert & delete] Adjust start particle generation: 1.000"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.help);
        for (int frame = 0; frame < step.frames; ++frame)
            scene->OnKeyHeld(step.key);
        EXPECT_NEAR(particles->GetStartTime(), step.start, 1e-4f);
        EXPECT_EQ(brush->helpText, step.help);
        EXPECT_FLOAT_EQ(brush->Alpha, 0.5f) << "the particle brush's keys are not the alpha's";
    }

    scene->OnKeyDown('1');
    auto* decals = dynamic_cast<editor::DecalBrush*>(opened->GetBrush());
    ASSERT_NE(decals, nullptr);
    scene->OnKeyHeld(platform::VK_DELETE);
    // One frame of the same key takes 0.01 from a full alpha of 1.
    EXPECT_NEAR(decals->Alpha, 0.99f, 1e-5f) << "over a decal the keys move the alpha";
}

TEST_F(BGSceneEditorTest, AMagentaBoxShowsTheHeldParticleSystemsAreaAsShiftGrowsIt)
{
    editor::BGSceneEditor* opened = Open();
    ASSERT_NE(opened, nullptr);
    scene->OnKeyDown('3');
    auto* brush = dynamic_cast<editor::ElementBrush*>(opened->GetBrush());
    ASSERT_NE(brush, nullptr);
    scene->OnKeyDown('V'); // the picker out of the way
    ASSERT_FALSE(opened->IsPanelShowing());
    scene->OnMouseMove({0.4f, 0.3f}, {0.0f, 0.0f});
    {
        Held shift(KMOD_LSHIFT);
        scene->OnMouseMove({0.45f, 0.32f}, {0.05f, 0.02f});
    }
    background::BGElement* particles = brush->Held();
    ASSERT_NE(particles, nullptr);
    // Here the size grows by the movement itself, 0.1 + 0.05, not by twice the movement as a
    // decal's does.
    ASSERT_NEAR(particles->Size.x, 0.15f, 1e-5f) << "the area grew by the movement";

    // The magenta outline's corners, in screen fractions, of one frame.
    const auto magentaBox = [this](float& left, float& top, float& right, float& bottom) {
        // Render2D runs before the records are cleared, so what it draws from earlier work is not
        // counted, and again after the scene is rendered, so that this frame's is.
        dd::DdMan& dd = dd::DdMan::Instance();
        dd.Render2D();
        graphics.ClearRecords();
        scene->Render(1.0f);
        scene->RenderFront(1.0f);
        dd.Render2D();
        // Starts from extremes that any vertex replaces. With no magenta vertex they stay as they
        // are and the count is 0, so a caller must check the count before it trusts the edges.
        left = top = 1e9f;
        right = bottom = -1e9f;
        int points = 0;
        for (const auto& draw : graphics.draws)
            for (const ScreenVertex& v : draw.vertices)
                if (v.colour == 0xFFFF00FFu) {
                    ++points;
                    left = std::min(left, v.x / 800.0f);
                    right = std::max(right, v.x / 800.0f);
                    top = std::min(top, v.y / 600.0f);
                    bottom = std::max(bottom, v.y / 600.0f);
                }
        return points;
    };
    float left, top, right, bottom;
    ASSERT_GT(magentaBox(left, top, right, bottom), 0);
    // The tolerance of 0.003 is about two pixels on this screen, which leaves room for the
    // thickness of the outline.
    EXPECT_NEAR(left, particles->Pos.x, 0.003f);
    EXPECT_NEAR(top, particles->Pos.y, 0.003f);
    EXPECT_NEAR(right, particles->Pos.x + 0.15f, 0.003f);
    EXPECT_NEAR(bottom, particles->Pos.y + particles->Size.y, 0.003f);

    scene->OnKeyDown('1');
    scene->OnKeyDown('V');
    EXPECT_EQ(magentaBox(left, top, right, bottom), 0) << "a decal brush draws no area";
}

TEST_F(BGSceneEditorTest, TheTileBrushSetsAWholeRowAndTheLayoutNeverShrinksBelowOneColumn)
{
    editor::BGSceneEditor* opened = Open();
    ASSERT_NE(opened, nullptr);
    scene->OnKeyDown('2');
    auto* brush = dynamic_cast<editor::BackgroundBrush*>(opened->GetBrush());
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(brush->placementMode, 1);
    scene->OnKeyDown(platform::VK_CONTROL);
    EXPECT_EQ(brush->helpText, "Toggle [CTRL] to change placement mode. Currently  ENTIRE ROW");
    brush->OnEntrySelected("bg/moss.png");
    PointAndClick({0.3f, 0.6f}); // row 2
    // Checks all twelve tiles, not just the clicked row, so that paint spilling into rows 0 or 1
    // would fail as well.
    for (int32_t row = 0; row < 3; ++row)
        for (int32_t column = 0; column < 4; ++column) {
            SCOPED_TRACE(testing::Message() << column << "," << row);
            ASSERT_NE(scene->GetTile(column, row), nullptr);
            EXPECT_EQ(scene->GetTile(column, row)->image,
                      row == 2 ? "bg/moss.png" : (row == 0 ? "bg/sky.png" : "bg/grass.png"));
        }

    // With tile mode off, the arrow keys with a modifier change the layout's size.
    scene->OnKeyDown(editor::BackgroundBrush::kTileModeKey);
    ASSERT_FALSE(brush->tileMode);
    {
        Held shift(KMOD_LSHIFT);
        // Three presses take the four columns down to one; the last two find a single column and
        // must leave it.
        for (int32_t press = 0; press < 5; ++press)
            scene->OnKeyDown(platform::VK_RIGHT);
    }
    EXPECT_EQ(scene->Width, 1) << "Shift+Right on one column changes nothing";
    EXPECT_EQ(scene->Height, 3);
    EXPECT_EQ(scene->GetTile(0, 2)->image, "bg/moss.png") << "the leftmost column stays";
    {
        Held ctrl(KMOD_LCTRL);
        // Ctrl+Left adds a column at the left, so the width goes from 1 to 2 and the old column 0
        // is now column 1.
        scene->OnKeyDown(platform::VK_LEFT);
    }
    EXPECT_EQ(scene->Width, 2);
    EXPECT_EQ(scene->GetTile(1, 2)->image, "bg/moss.png") << "a column added at the left moves the old one on";
}

TEST_F(BGSceneEditorTest, ThePrefabBrushSavesTheRectanglesElementsAndACancelKeepsIt)
{
    editor::BGSceneEditor* opened = Open();
    ASSERT_NE(opened, nullptr);
    scene->OnKeyDown(kF7);
    ASSERT_NE(dynamic_cast<editor::PrefabSaveBrush*>(opened->GetBrush()), nullptr);
    // The first corner. The click at the origin below closes the rectangle up and to the left,
    // around both decals near 0.15. The right click in between must neither remove an element nor
    // disturb the corner.
    PointAndClick({0.3f, 0.3f});
    PointAndClick({0.0f, 0.0f}, 1);
    PointAndClick({0.0f, 0.0f});
    ASSERT_EQ(dialog.asked.size(), 1u);
    EXPECT_EQ(dialog.asked[0].title, "Save Prefab File");
    EXPECT_NE(dynamic_cast<editor::PrefabSaveBrush*>(opened->GetBrush()), nullptr) << "cancelled: the brush stays";
    EXPECT_EQ(ElementCount(), 3u) << "its right click does nothing";

    dialog.answer = dir.Join("missing/folder/prefab.lua");
    // One click is enough to ask again, because the cancel left the first corner in place. The
    // folder in the answer does not exist, so the write fails and is logged.
    PointAndClick({0.0f, 0.0f});
    EXPECT_TRUE(log.Contains("Unable to write the prefab file", util::MSG_ERROR));
    EXPECT_NE(opened->GetBrush(), nullptr) << "not written: the brush stays";

    dialog.answer = dir.Join("prefab.lua");
    PointAndClick({0.0f, 0.0f});
    // PointAndClick ticks before its click and not after it, so the brush gets this further tick
    // before the test looks for its end.
    scene->Tick(0.01f);
    EXPECT_EQ(opened->GetBrush(), nullptr) << "saved: the brush is done";
    const std::string prefab = ReadText(dialog.answer);
    EXPECT_NE(prefab.find("bg/rock.png"), std::string::npos) << prefab;
    EXPECT_NE(prefab.find("bg/lamp.png"), std::string::npos);
    EXPECT_EQ(prefab.find("partsys"), std::string::npos) << "the particles lie outside";
    EXPECT_EQ(ElementCount(), 3u) << "the scene keeps its own";
}

TEST_F(BGSceneEditorTest, F9ThenF10ThenF9WritesTheSameText)
{
    ASSERT_NE(Open(), nullptr);
    dialog.answer = dir.Join("first.lua");
    scene->OnKeyDown(kF9);
    dialog.answer = dir.Join("first.lua");
    // Loads the file that was just written, so the second save comes from the reloaded scene and
    // any value lost or altered on the way would show as a difference.
    scene->OnKeyDown(platform::VK_F10);
    dialog.answer = dir.Join("second.lua");
    scene->OnKeyDown(kF9);
    const std::string first = ReadText(dir.Join("first.lua"));
    // Two missing files would both read as empty and compare equal, so the first must have text
    // for the comparison to mean anything.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(ReadText(dir.Join("second.lua")), first);
}

} // namespace
