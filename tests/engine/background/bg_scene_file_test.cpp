// The scene file: a scene read, written and read again gives the same
// text (the golden file); a save that cannot be written and a file without
// the scene's table are failures; what a file's grid, bounds, paths and
// waypoints become when read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/background/bg_element.h"
#include "engine/background/bg_scene.h"
#include "engine/util/log.h"
#include "tests/engine/background/background_kit.h"
#include "tests/support/temp_dir.h"

namespace {

using background::BGScene;

class BGSceneFileTest : public bgkit::BackgroundTest {
protected:
    // The scene written to a file of the temporary folder, as text.
    std::string Saved(BGScene& scene, const std::string& name = "saved.lua")
    {
        EXPECT_TRUE(scene.Save(dir.Join(name)));
        return dir.ReadFile(name);
    }

    testkit::TempDir dir;
};

TEST_F(BGSceneFileTest, TheDemoSceneLoadsSavesAndLoadsAgainToTheGoldenText)
{
    BGScene scene;
    ASSERT_TRUE(scene.Load("backgrounds/demo.lua")) << log.All();
    const std::string first = Saved(scene);
    EXPECT_EQ(first, bgkit::Fixture("demo_saved.lua"));

    files.Put("backgrounds/again.lua", first);
    BGScene again;
    ASSERT_TRUE(again.Load("backgrounds/again.lua")) << log.All();
    EXPECT_EQ(Saved(again, "again.lua"), first) << "read back, it writes the same text";
    EXPECT_TRUE(log.Messages(util::MSG_ERROR).empty()) << log.All();
    EXPECT_TRUE(log.Messages(util::MSG_BADDATA).empty()) << log.All();
}

TEST_F(BGSceneFileTest, ASaveThatCannotBeWrittenAnswersFalse)
{
    BGScene scene;
    ASSERT_TRUE(scene.Load("backgrounds/demo.lua"));
    EXPECT_FALSE(scene.Save(dir.Join("no_such_folder/scene.lua")));
    EXPECT_TRUE(log.Contains("Unable to open WriteLua file at")) << log.All();
    EXPECT_FALSE(dir.Exists("no_such_folder/scene.lua"));
}

TEST_F(BGSceneFileTest, AFileWithoutTheSceneTableIsNoSceneAndTheOldOneStays)
{
    BGScene scene;
    ASSERT_TRUE(scene.Load("backgrounds/demo.lua"));
    const size_t elements = scene.FrontElements().size() + scene.BackElements().size();

    files.Put("backgrounds/wrong.lua", "Layers = { { Name = 'wall' } }");
    EXPECT_FALSE(scene.Load("backgrounds/wrong.lua"));
    EXPECT_TRUE(log.Contains("Background file backgrounds/wrong.lua has no BGScene table!", util::MSG_ERROR))
        << log.All();
    EXPECT_EQ(scene.FrontElements().size() + scene.BackElements().size(), elements);
    EXPECT_TRUE(scene.HasTiles());

    files.Put("backgrounds/number.lua", "BGScene = 3");
    EXPECT_FALSE(scene.Load("backgrounds/number.lua"));

    EXPECT_FALSE(scene.Load("backgrounds/missing.lua"));
    EXPECT_TRUE(log.Contains("Unable to load Background backgrounds/missing.lua!", util::MSG_ERROR)) << log.All();
    EXPECT_EQ(scene.FrontElements().size() + scene.BackElements().size(), elements);
}

TEST_F(BGSceneFileTest, WhatTheGridAndTheBoundsOfAFileBecome)
{
    BGScene scene;
    ASSERT_TRUE(scene.Load("backgrounds/demo.lua"));
    // Filled row by row where the entries name no cell; the turned tiles
    // keep their turn.
    ASSERT_TRUE(scene.HasTiles());
    EXPECT_EQ(scene.Width, 3);
    EXPECT_EQ(scene.Height, 2);
    EXPECT_EQ(scene.GetTile(1, 0)->image, "bg/sky.png");
    EXPECT_EQ(scene.GetTile(1, 0)->Rot, 2);
    EXPECT_EQ(scene.GetTile(1, 0)->sprite.quadMode, 2);
    EXPECT_EQ(scene.GetTile(1, 1)->image, "bg/grass.png");
    EXPECT_EQ(scene.GetTile(1, 1)->Rot, 1);
    // A tiled file's bounds are the grid's.
    EXPECT_FLOAT_EQ(scene.Max.x, 1.5f);
    EXPECT_FLOAT_EQ(scene.Max.y, 1.5f);
    // Each tile's texture is pulled in by one texel.
    EXPECT_FLOAT_EQ(scene.GetTile(0, 0)->sprite.uvMin.x, 1.0f / 512.0f);
    EXPECT_FLOAT_EQ(scene.GetTile(0, 0)->sprite.uvMax.y, 1.0f - 1.0f / 512.0f);

    // A file without a grid size keeps the grid, its images released; its
    // bounds stay as read.
    std::unique_ptr<BGScene> kept;
    files.Put("bg/plain.lua", "BGScene = { Info = { Width = 0, Min = { 0.5, 0 }, Max = { 3, 2 } } }");
    ASSERT_TRUE(scene.Load("bg/plain.lua"));
    EXPECT_EQ(scene.Width, 3);
    EXPECT_EQ(scene.GetTile(1, 0)->image, "bg/sky.png");
    EXPECT_FALSE(scene.GetTile(1, 0)->sprite.HasImage());
    EXPECT_FLOAT_EQ(scene.Min.x, 0.5f);
    EXPECT_FLOAT_EQ(scene.Max.x, 3.0f);
    EXPECT_TRUE(scene.FrontElements().empty() && scene.BackElements().empty());

    // A new scene has a 9 x 9 grid size but no tiles: none are saved.
    BGScene fresh;
    const std::string text = Saved(fresh);
    EXPECT_NE(text.find("      Width = 9,\n      Height = 9,\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("BackgroundTiles"), std::string::npos);
    EXPECT_EQ(text.find("Waypoints"), std::string::npos);

    // A grid far larger than any background is refused.
    files.Put("bg/huge.lua", "BGScene = { Info = { Width = 100000, Height = 100000 } }");
    ASSERT_TRUE(scene.Load("bg/huge.lua"));
    EXPECT_EQ(scene.Width, 3) << "the grid stays";
    EXPECT_TRUE(log.Contains("Background grid of 100000 x 100000 tiles refused", util::MSG_BADDATA)) << log.All();
}

TEST_F(BGSceneFileTest, PathsAndWaypointsTakeTheFreeIDs)
{
    BGScene scene;
    ASSERT_TRUE(scene.Load("backgrounds/demo.lua"));
    ASSERT_EQ(scene.Paths().size(), 2u);
    EXPECT_EQ(scene.Paths()[0]->ID, 1) << "a path without ID in a fresh scene gets 1";
    EXPECT_EQ(scene.Paths()[0]->spline.GetNodeCount(), 2);
    EXPECT_EQ(scene.Paths()[1]->ID, 4);
    ASSERT_EQ(scene.Waypoints().size(), 3u);
    EXPECT_EQ(scene.Waypoints()[0]->ID, 1);
    EXPECT_FLOAT_EQ(scene.Waypoints()[0]->position.x, 0.5f);
    EXPECT_EQ(scene.Waypoints()[1]->ID, 2);
    EXPECT_EQ(scene.Waypoints()[2]->ID, 3) << "2 is taken";
    EXPECT_NE(scene.FindPathAt({0.7f, 0.9f}), nullptr);
    EXPECT_EQ(scene.FindPathAt({0.7f, 0.5f}), nullptr);
    EXPECT_EQ(scene.FindWaypoint(3), scene.Waypoints()[2].get());

    // The last path ID after a load feeds the next automatic one.
    math::Spline2D spline(4);
    spline.AddNode({0.0f, 0.0f});
    EXPECT_EQ(scene.AddPath(spline, -1)->ID, 5);
}

TEST_F(BGSceneFileTest, WaypointsStandAndAreWrittenInAscendingIDOrder)
{
    const auto scene = Read("BGScene = { Waypoints = { { Pos = { 0.5, 0.1 }, ID = 5 }, "
                            "{ Pos = { 0.2, 0.1 }, ID = 2 }, { Pos = { 0.9, 0.1 }, ID = 9 } } }");
    std::vector<int32_t> ids;
    for (const auto& waypoint : scene->Waypoints())
        ids.push_back(waypoint->ID);
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 5, 9}));
    EXPECT_FLOAT_EQ(scene->Waypoints()[0]->position.x, 0.2f) << "each keeps its own position";

    // One added later takes its place in the order.
    scene->AddWaypoint({0.3f, 0.3f}, 3);
    const std::string text = Saved(*scene);
    std::vector<size_t> at;
    for (const char* id : {"ID = 2", "ID = 3", "ID = 5", "ID = 9"})
        at.push_back(text.find(id, text.find("Waypoints")));
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()) && at.back() != std::string::npos) << text;

    // The order compares IDs as signed numbers.
    background::BGWaypoint low, high;
    low.ID = -3;
    high.ID = 2;
    EXPECT_TRUE(BGScene::WaypointLess(low, high));
    EXPECT_FALSE(BGScene::WaypointLess(high, low));
    EXPECT_FALSE(BGScene::WaypointLess(high, high));
}

TEST_F(BGSceneFileTest, ElementsPlacedForThisScreenKeepTheirPlaceToTheLastDigit)
{
    // Placed by their centre, they would move by a rounding at each save.
    const auto scene = Read("BGScene = { Info = { OrigWidth = 1366, OrigHeight = 768 }, Background = { "
                            "{ Type = 'decal', Pos = { 4.192166, 0.3 }, Size = { 0.527452, 0.18 } } } }");
    ASSERT_EQ(scene->FrontElements().size(), 1u);
    EXPECT_EQ(scene->FrontElements()[0]->Pos.x, 4.192166f);
    EXPECT_EQ(scene->FrontElements()[0]->Pos.y, 0.3f);
}

TEST_F(BGSceneFileTest, ElementsPlacedForAnotherScreenAreScaledAboutItsCentre)
{
    // Written for a screen half as wide: the sizes halve along x, and the
    // centre moves halfway towards the screen's centre.
    const auto scene = Read("BGScene = { Info = { OrigWidth = 683, OrigHeight = 768 }, Background = { "
                            "{ Type = 'decal', Pos = { 0.9, 0.4 }, Size = { 0.2, 0.2 } } } }");
    ASSERT_EQ(scene->FrontElements().size(), 1u);
    const background::BGElement& decal = *scene->FrontElements()[0];
    EXPECT_FLOAT_EQ(decal.Size.x, 0.1f);
    EXPECT_FLOAT_EQ(decal.Size.y, 0.2f);
    EXPECT_FLOAT_EQ(decal.Pos.x + decal.Size.x / 2, 1.0f * 0.5f + 0.25f);
    EXPECT_FLOAT_EQ(decal.Pos.y, 0.4f);
}

} // namespace
