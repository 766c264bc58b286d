// The drops placement brush in a background scene's editor, driven as the
// program drives it: the scene's editor key opens the editor, the key 7
// takes the brush, and the pointer, clicks and wheel reach it through the
// scene. A missing collection leaves no preview; three clicks place drops
// and start a new preview; the wheel wraps backwards; a right click deletes
// the element under the preview, never the preview; Shift snaps the line.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "editor/bg_scene_editor.h"
#include "editor/vfx_drop_brush.h"
#include "engine/background/bg_drop_fx.h"
#include "engine/background/bg_scene.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

using background::BGDropFX;
using background::BGScene;

constexpr const char* kCollection = R"(
VFXDropCollection = {
  { VFXName = "drip", DropSprite = "drop.png", SplashSprite = "splash.png", Frequency = 0.5, Acceleration = 2 },
  { VFXName = "sparks", DropSprite = "drop.png", Frequency = 0.2, Acceleration = 4 },
  { VFXName = "leaves", DropSprite = "drop.png", Frequency = 1, Acceleration = 0.5 },
}
)";

// A rock in the middle of the screen, in front of the scene's owner.
constexpr const char* kScene = R"(
BGScene = { Background = { { Type = "decal", SpriteImg = "rock.png", Pos = { 0.5, 0.5 }, Size = { 0.2, 0.2 } } } }
)";

class DropBrushTest : public ::testing::Test {
    // The editors' undo steps go into the working folder: a scratch one.
    testkit::TempDir undoFolder_;
    testkit::WorkingFolder inUndoFolder_{undoFolder_.Path()};
protected:
    DropBrushTest()
    {
        graphics.pictures["drop.png"] = testkit::SolidPicture(4, 8, 0xFF3060FFu);
        graphics.pictures["splash.png"] = testkit::SolidPicture(16, 8, 0xFF80A0FFu);
        graphics.pictures["rock.png"] = testkit::SolidPicture(8, 8, 0xFF606060u);
        files.Put("bg/scene.lua", kScene);
        // What the program does at start-up.
        editor::InstallEditors();
    }
    ~DropBrushTest() override
    {
        SDL_SetModState(KMOD_NONE);
        editor::RemoveEditors();
    }

    // The scene with its editor open and the drops brush taken.
    std::unique_ptr<BGScene> OpenWithBrush()
    {
        auto scene = std::make_unique<BGScene>();
        EXPECT_TRUE(scene->Load("bg/scene.lua"));
        scene->OnKeyDown(scene->editorKey);
        EXPECT_TRUE(scene->IsEditorOpen());
        scene->OnKeyDown(BGDropFX::kEditorKey);
        return scene;
    }

    static int CountDrops(const BGScene& scene)
    {
        int count = 0;
        for (const auto& element : scene.FrontElements())
            count += dynamic_cast<const BGDropFX*>(element.get()) != nullptr;
        return count;
    }

    // The preview is the last drops element of the front list.
    static BGDropFX* LastDrops(const BGScene& scene)
    {
        BGDropFX* last = nullptr;
        for (const auto& element : scene.FrontElements())
            if (auto* drops = dynamic_cast<BGDropFX*>(element.get()))
                last = drops;
        return last;
    }

    static void PointAndClick(BGScene& scene, const math::Vec2& point, int32_t button = 0)
    {
        scene.OnMouseMove(point, math::Vec2(0.0f, 0.0f));
        scene.Tick(0.01f);
        scene.OnClick(button, point);
    }

    testkit::RecordingGraphics graphics{800, 600};
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

TEST_F(DropBrushTest, AMissingCollectionIsLoggedAndLeavesNoPreview)
{
    auto scene = OpenWithBrush();
    EXPECT_TRUE(log.Contains("Unable to load VFXDrop collection infos/vfx_drops.lua!")) << log.All();
    EXPECT_EQ(CountDrops(*scene), 0);
    scene->OnWheel(1, 0);
    PointAndClick(*scene, {0.2f, 0.2f});
    EXPECT_EQ(CountDrops(*scene), 0) << "the wheel and clicks make nothing";
}

TEST_F(DropBrushTest, ThreeClicksPlaceTheDropsAndStartANewPreview)
{
    files.Put("infos/vfx_drops.lua", kCollection);
    auto scene = OpenWithBrush();
    ASSERT_EQ(CountDrops(*scene), 1) << "the first preset's preview";
    EXPECT_EQ(LastDrops(*scene)->drops.name, "drip");

    PointAndClick(*scene, {0.1f, 0.1f});
    PointAndClick(*scene, {0.1f, 0.6f});
    BGDropFX* placed = LastDrops(*scene);
    PointAndClick(*scene, {0.3f, 0.8f});
    ASSERT_EQ(CountDrops(*scene), 2) << "the placed drops and a fresh preview";
    EXPECT_FLOAT_EQ(placed->drops.from.y, 0.1f);
    EXPECT_FLOAT_EQ(placed->drops.to.y, 0.6f);
    EXPECT_FLOAT_EQ(placed->drops.frequency, 3.0f) << "the pointer's x times 10";
    EXPECT_FLOAT_EQ(placed->drops.acceleration, 0.8f) << "the pointer's y";
    BGDropFX* fresh = LastDrops(*scene);
    EXPECT_NE(fresh, placed);
    EXPECT_EQ(fresh->drops.name, "drip");

    // The placed drops stay when the editor closes; the preview goes.
    scene->OnKeyDown(scene->editorKey);
    EXPECT_FALSE(scene->IsEditorOpen());
    EXPECT_EQ(CountDrops(*scene), 1);
}

TEST_F(DropBrushTest, TheWheelWrapsBackwardsToTheLastPreset)
{
    files.Put("infos/vfx_drops.lua", kCollection);
    auto scene = OpenWithBrush();
    scene->OnWheel(-1, 0);
    ASSERT_EQ(CountDrops(*scene), 1) << "the old preview goes";
    EXPECT_EQ(LastDrops(*scene)->drops.name, "leaves");
    scene->OnWheel(1, 0);
    EXPECT_EQ(LastDrops(*scene)->drops.name, "drip");
}

TEST_F(DropBrushTest, ARightClickDeletesTheElementUnderThePreviewNeverThePreview)
{
    files.Put("infos/vfx_drops.lua", kCollection);
    auto scene = OpenWithBrush();
    // The preview's line runs over the rock, and it is the topmost element.
    PointAndClick(*scene, {0.6f, 0.55f});
    ASSERT_EQ(scene->FrontElements().size(), 2u);
    BGDropFX* preview = LastDrops(*scene);
    scene->OnClick(1, {0.6f, 0.6f});
    ASSERT_EQ(scene->FrontElements().size(), 1u) << "the rock is gone";
    EXPECT_EQ(scene->FrontElements()[0].get(), preview);
    scene->OnClick(1, {0.6f, 0.6f});
    EXPECT_EQ(CountDrops(*scene), 1) << "nothing else under it: the preview stays";
}

TEST_F(DropBrushTest, ShiftSnapsTheLineToTheLargerOffset)
{
    files.Put("infos/vfx_drops.lua", kCollection);
    auto scene = OpenWithBrush();
    PointAndClick(*scene, {0.2f, 0.2f});
    SDL_SetModState(KMOD_LSHIFT);
    const struct {
        math::Vec2 pointer;
        math::Vec2 to;
    } cases[] = {{{0.5f, 0.25f}, {0.5f, 0.2f}}, {{0.23f, 0.6f}, {0.2f, 0.6f}}};
    for (const auto& c : cases) {
        scene->OnMouseMove(c.pointer, math::Vec2(0.0f, 0.0f));
        scene->Tick(0.01f);
        EXPECT_FLOAT_EQ(LastDrops(*scene)->drops.to.x, c.to.x);
        EXPECT_FLOAT_EQ(LastDrops(*scene)->drops.to.y, c.to.y);
    }
    SDL_SetModState(KMOD_NONE);
    scene->OnMouseMove({0.5f, 0.25f}, math::Vec2(0.0f, 0.0f));
    scene->Tick(0.01f);
    EXPECT_FLOAT_EQ(LastDrops(*scene)->drops.to.y, 0.25f) << "without Shift the line follows the pointer";
}

} // namespace
