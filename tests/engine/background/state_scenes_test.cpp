// Background scenes in the screens, as the application installs them: a
// UI state shows the scene beside its layout file behind its panels and the
// scene's front elements over them, and a storyboard page's zoom reaches
// its scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/background/bg_state_scene.h"
#include "engine/camera/fb_camera.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/storyboard/storyboard.h"
#include "engine/gameflow/ui_state.h"
#include "engine/render/screen_vertex.h"
#include "tests/engine/ui/ui_manager_kit.h"

namespace {

// 0.25 x 0.5 of the 1000 x 500 screen: 250 x 250 pixels at zoom 1.
const char* const kMeadow = R"lua(BGScene = {
    Info = { Width = 1, Height = 1, TileSize = { 0.25, 0.5 }, OrigWidth = 1000, OrigHeight = 500 },
    BackgroundTiles = { { Img = "bg/meadow.png" } },
    Background = {
        { Type = "decal", SpriteImg = "bg/bird.png", Pos = { 0.6, 0.1 }, Size = { 0.1, 0.1 }, Sort = 1 },
        { Type = "decal", SpriteImg = "bg/hill.png", Pos = { 0.1, 0.5 }, Size = { 0.3, 0.2 }, Sort = -1 },
    },
})lua";

class StateScenesTest : public uitest::ManagerTest {
protected:
    StateScenesTest()
    {
        // Installed before a test makes a state, because the state is expected to have its scene
        // as soon as it has been added.
        background::InstallStateScenes();
        for (const char* name : {"bg/meadow.png", "bg/bird.png", "bg/hill.png", "panel.png"})
            AddPicture(name, 64, 64);
    }
    ~StateScenesTest() override
    {
        // The flow is one instance shared by the whole process and still holds the test's state.
        // It is shut down first, while the scenes are installed and the camera, a member of this
        // fixture, is still alive.
        flow.Shutdown();
        background::UninstallStateScenes();
        // The camera is destroyed with this class, before the base class is, so the manager must
        // not keep a pointer to it.
        manager.camera = nullptr;
    }

    // The pictures drawn since the records were cleared, in order.
    std::vector<std::string> Drawn() const
    {
        std::vector<std::string> names;
        // A draw without a texture is listed under an empty name, so an unexpected one still shows
        // up when the order is compared.
        for (const testkit::RecordingGraphics::Draw& draw : gfx.draws)
            names.push_back(draw.textures[0] ? draw.textures[0]->GetName() : "");
        return names;
    }

    // The width in pixels of the draw of the picture.
    float DrawnWidth(const std::string& name) const
    {
        // Measures the first draw of the picture and stops there. A picture that was not drawn
        // gives 0, which fails the width checks.
        for (const testkit::RecordingGraphics::Draw& draw : gfx.draws) {
            if (!draw.textures[0] || draw.textures[0]->GetName() != name)
                continue;
            float low = 1e9f, high = -1e9f;
            for (const ScreenVertex& v : draw.vertices) {
                low = std::min(low, v.x);
                high = std::max(high, v.x);
            }
            return high - low;
        }
        return 0.0f;
    }

    camera::FbCamera camera{math::Vector3D(0, 0, 0), math::Vector3D(0, 0, 1), math::Vector3D(0, 1, 0), 60.0f, 1.0f,
                            math::Vec2(1.0f, 5000.0f)};
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
};

TEST_F(StateScenesTest, AUIStateShowsItsSceneBehindItsPanelsAndTheFrontElementsOverThem)
{
    files.Put("ui/meadow.ui", R"lua(Panel = { Name = "Meadow", Pos = { 0.4, 0.4 }, Size = { 0.2, 0.2 },
        MouseOff = "panel.png" })lua");
    // The scene is found by the layout's own path with the ending changed: ui/meadow.ui goes with
    // ui/meadow.lua.
    files.Put("ui/meadow.lua", kMeadow);
    // The test never deletes the state; it is handed to the flow as a plain pointer.
    auto* state = new gameflow::UIState(&camera, "ui/meadow.ui", "", "");
    ASSERT_TRUE(flow.AddState("meadow", state));
    ASSERT_NE(state->scene, nullptr) << "the installed scenes read the file beside the layout";
    flow.JumpToState("meadow");
    state->Tick(0.05f);
    gfx.ClearRecords();
    EXPECT_TRUE(state->Render());
    // The tile comes first, then the hill with Sort -1, then the panel, and last the bird with
    // Sort 1. The scene file lists the bird before the hill, so the order comes from Sort and not
    // from the file.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"bg/meadow.png", "bg/hill.png", "panel.png", "bg/bird.png"}));
    EXPECT_NEAR(DrawnWidth("bg/meadow.png"), 250.0f, 0.01f);
}

TEST_F(StateScenesTest, AStoryboardPagesZoomReachesItsScene)
{
    files.Put("ui/story.ui", R"lua(Panel = { Name = "story", Size = { 1, 1 } })lua");
    // The page below names its scene just "meadow", which is looked up in the storyboard folder
    // with the ending .lua.
    files.Put("storyboard/meadow.lua", kMeadow);
    // ScaleFrom and ScaleTo are equal, so the zoom is 2 at any moment of the page and the widths
    // do not depend on the time ticked.
    files.Put("storyboard/zoomed.lua", R"lua(Storyboard = {
        { Name = "one", BGScene = "meadow", ScaleFrom = 2, ScaleTo = 2, ScaleDuration = 1, Next = "end" } })lua");
    gameflow::Storyboard story;
    story.Start();
    story.Load("storyboard/zoomed.lua");
    ASSERT_TRUE(story.GoToPage("one"));
    story.Tick(0.05f);
    ASSERT_NE(story.GetScene(), nullptr) << "the page's scene file is read";
    // The scene is known to exist after the first tick; this one runs with it in place before
    // anything is measured.
    story.Tick(0.05f);
    gfx.ClearRecords();
    story.Render();
    EXPECT_NEAR(DrawnWidth("bg/meadow.png"), 500.0f, 0.01f) << "drawn at twice its size";
    // The hill's size is a share of the 1000 pixel screen and not of the tile: 300 pixels, doubled
    // to 600.
    EXPECT_NEAR(DrawnWidth("bg/hill.png"), 0.3f * 1000.0f * 2.0f, 0.01f);
}

} // namespace
