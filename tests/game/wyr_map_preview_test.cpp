// The travel map's preview picture: a change of area cross-fades in a
// quarter of a second with a picture on screen throughout (read back
// half-way on an offscreen device), leaving every area clears the picture
// only after a second (and coming back within it keeps it), the same
// picture asked for again changes nothing, and the picture follows the
// map's view.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/dx9/dx9_graphics.h"
#include "engine/res/res_man.h"

#include "game/states/wyr_map_preview.h"
#include "game/states/wyr_map_state.h"
#include "tests/support/device_graphics.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/offscreen_device.h"
#include "tests/support/temp_dir.h"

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

namespace {

constexpr uint32_t kWidth = 1366;
constexpr uint32_t kHeight = 768;

testkit::Picture Plain(uint32_t argb)
{
    testkit::Picture picture;
    picture.width = picture.height = 64;
    picture.argb.assign(64 * 64, argb);
    return picture;
}

bool Near(uint32_t a, uint32_t b, int tolerance)
{
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(d) > tolerance)
            return false;
    }
    return true;
}

// The cross-fade drawn for real and read back half-way: each picture at
// half strength over the screen, nothing outside the widget.
TEST(WyrMapPreviewPixelsTest, HalfWayThroughTheCrossFadeBothPicturesShowAtHalfStrength)
{
    testkit::OffscreenDevice device{testkit::OffscreenDevice::Options{kWidth, kHeight, false}};
    ASSERT_TRUE(device.Ok()) << device.Error();
    Dx9Graphics* graphics = testkit::AttachGraphics(device, kWidth, kHeight);
    ASSERT_NE(graphics, nullptr);
    testkit::TempDir dir;
    testkit::WorkingFolder cwd(dir.Path());
    for (const auto& [name, colour] : {std::pair{"map/red.png", 0xFFFF0000u}, std::pair{"map/blue.png", 0xFF0000FFu}}) {
        const std::vector<uint8_t> png = testkit::MakePng(Plain(colour), testkit::PngOptions());
        ASSERT_TRUE(dir.WriteFile(name, std::string(png.begin(), png.end())));
    }
    {
        WyrMapPreviewHelper helper;
        helper.Init(WyrMapPreviewHelper::kName, math::Vec2(0.25f, 0.25f), math::Vec2(0.5f, 0.5f));
        constexpr float kEighth = 0.0625f;
        helper.SetPreviewImage("map/red.png");
        Advance(helper, 0.5f);
        helper.SetPreviewImage("map/blue.png");
        helper.Tick(kEighth); // the fade begins
        helper.Tick(kEighth);
        helper.Tick(kEighth);
        ASSERT_TRUE(helper.IsFading());
        EXPECT_NEAR(helper.FadeProgress(), 0.5f, 1e-4f);
        ASSERT_TRUE(graphics->BeginScene());
        graphics->SetDefaultStates();
        graphics->Clear(0xFF00FF00u, 1.0f, 0, true, false, false);
        helper.Render(true);
        graphics->EndScene();
        const testkit::Picture frame = device.Read();
        // Red at half over green, then blue at half over that.
        EXPECT_TRUE(Near(frame.At(kWidth / 2, kHeight / 2), 0xFF404080u, 14)) << std::hex << frame.At(kWidth / 2, kHeight / 2);
        EXPECT_TRUE(Near(frame.At(kWidth / 8, kHeight / 8), 0xFF00FF00u, 4)) << std::hex << frame.At(kWidth / 8, kHeight / 8);
    }
    res::ResMan::Get().ReleaseAll();
    Dx9Graphics::DestroyInstance();
}

} // namespace
