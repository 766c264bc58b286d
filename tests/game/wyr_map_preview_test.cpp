// The travel map's preview picture: a change of area cross-fades in a
// quarter of a second with a picture on screen throughout, leaving every
// area clears the picture only after a second (and coming back within it
// keeps it), the same picture asked for again changes nothing, and the
// picture follows the map's view.
#include <gtest/gtest.h>

#include <string>

#include "game/states/wyr_map_preview.h"
#include "game/states/wyr_map_state.h"

namespace {

constexpr float kStep = 0.05f;

void Advance(WyrMapPreviewHelper& helper, float seconds)
{
    for (float t = 0.0f; t + kStep / 2 < seconds; t += kStep)
        helper.Tick(kStep);
}

// The pictures the helper draws this frame.
std::string Shown(const WyrMapPreviewHelper& helper)
{
    if (!helper.IsFading())
        return helper.FrontImage();
    return helper.FrontImage() + ">" + helper.BackImage();
}

TEST(WyrMapPreviewTest, AnotherAreaCrossFadesInAQuarterOfASecondWithoutABlank)
{
    WyrMapPreviewHelper helper;
    helper.SetPreviewImage("map/hall.png");
    helper.Tick(kStep);
    Advance(helper, 0.3f);
    EXPECT_EQ(Shown(helper), "map/hall.png");

    helper.SetPreviewImage("map/study.png");
    helper.Tick(kStep);
    ASSERT_TRUE(helper.IsFading());
    EXPECT_EQ(Shown(helper), "map/hall.png>map/study.png");
    // Half-way the two pictures share the screen; a picture is always there.
    Advance(helper, 0.1f);
    EXPECT_NEAR(helper.FadeProgress(), 0.5f, 0.21f);
    float faded = 0.0f;
    while (helper.IsFading() && faded < 1.0f) {
        EXPECT_FALSE(helper.FrontImage().empty() && helper.BackImage().empty());
        helper.Tick(kStep);
        faded += kStep;
    }
    EXPECT_NEAR(0.1f + faded, 0.25f, kStep + 1e-4f) << "a quarter of a second in all";
    EXPECT_EQ(Shown(helper), "map/study.png");
}

TEST(WyrMapPreviewTest, LeavingEveryAreaClearsAfterASecondAndComingBackKeepsThePicture)
{
    WyrMapPreviewHelper helper;
    helper.SetPreviewImage("map/garden.png");
    Advance(helper, 0.5f);
    ASSERT_EQ(Shown(helper), "map/garden.png");

    // Off every area: the picture stays a second.
    helper.SetPreviewImage("");
    EXPECT_TRUE(helper.IsClearing());
    Advance(helper, 0.9f);
    EXPECT_EQ(Shown(helper), "map/garden.png");
    Advance(helper, 0.6f);
    EXPECT_EQ(Shown(helper), "") << "cleared once the second is over";

    // Back on the area within the second: nothing changes.
    helper.SetPreviewImage("map/garden.png");
    Advance(helper, 0.5f);
    helper.SetPreviewImage("");
    Advance(helper, 0.5f);
    helper.SetPreviewImage("MAP/Garden.png");
    EXPECT_FALSE(helper.IsClearing());
    for (int i = 0; i < 40; ++i) {
        helper.Tick(kStep);
        EXPECT_FALSE(helper.IsFading()) << "the same picture, its case aside, does nothing";
        EXPECT_EQ(helper.FrontImage(), "map/garden.png");
    }
}

TEST(WyrMapPreviewTest, ThePictureFollowsTheMapsView)
{
    WyrMapState map(nullptr);
    WyrMapPreviewHelper helper;
    helper.ApplyMapView();
    EXPECT_FLOAT_EQ(helper.renderOffset.x, 0.0f) << "not attached: left as it is";
    helper.SetMap(&map);
    map.position = math::Vec2(0.3f, 0.1f);
    map.scale = 1.5f;
    helper.ApplyMapView();
    EXPECT_FLOAT_EQ(helper.renderOffset.x, 0.3f);
    EXPECT_FLOAT_EQ(helper.renderOffset.y, 0.1f);
    EXPECT_FLOAT_EQ(helper.renderScale, 1.5f);
    map.scale = 0.0f;
    map.position = math::Vec2(0.5f, 0.0f);
    helper.ApplyMapView();
    EXPECT_FLOAT_EQ(helper.renderOffset.x, 0.5f);
    EXPECT_FLOAT_EQ(helper.renderScale, 1.5f) << "a zoom of 0 is not taken";
}

} // namespace
