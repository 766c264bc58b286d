// An interface cutscene drawn for real on an offscreen device (64 x 64
// pixels) and read back: the picture of a widget, taken into the atlas and
// drawn by its element at the widget's place and size, against the widget
// drawn directly; and the same picture turned by a quarter.
#include <gtest/gtest.h>

#include <string>

#include "engine/cutscene/effects/ui_cutscene.h"
#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/render/atlas_cache.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/colours.h"
#include "tests/support/image_fixtures.h"

namespace {

using image_test::kScreen;

using testkit::kBlack;
using testkit::kRed;
using testkit::kGreen;
using testkit::kBlue;

using testkit::Opaque;

class UICutsceneOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        // 32 x 16 pixels: red left half, blue right half, a green band on top.
        testkit::Picture picture;
        picture.width = 32;
        picture.height = 16;
        for (uint32_t y = 0; y < 16; ++y)
            for (uint32_t x = 0; x < 32; ++x)
                picture.argb.push_back(y < 4 ? kGreen : x < 16 ? kRed : kBlue);
        Write("ui_halves.png", testkit::MakePng(picture, testkit::PngOptions()));
        picture.argb.assign(picture.argb.size(), kRed);
        Write("ui_red.png", testkit::MakePng(picture, testkit::PngOptions()));
        picture.argb.assign(picture.argb.size(), kBlue);
        Write("ui_blue.png", testkit::MakePng(picture, testkit::PngOptions()));
        // "Boxed" (red, 16 x 16 pixels from (16, 16)) has a blue tag that
        // sticks out above it and to its right.
        WriteText("ui/pic.ui", R"lua(Panel = { Name = "Pic", Type = "Panel", Pos = { 0, 0 }, Size = { 1, 1 },
            Children = {
                { Name = "Halves", Pos = { 0.25, 0.375 }, Size = { 0.5, 0.25 }, MouseOff = "ui_halves.png" },
                { Name = "Boxed", Pos = { 0.25, 0.25 }, Size = { 0.25, 0.25 }, MouseOff = "ui_red.png", Visible = 0,
                  Children = { { Name = "Tag", Pos = { 0.1875, -0.125 }, Size = { 0.125, 0.125 },
                                 MouseOff = "ui_blue.png" } } },
            } })lua");
    }
    void TearDown() override
    {
        set_.Clear(false);
        // The pages' images belong to the renderer that goes now.
        AtlasCache::Get().ReleasePages();
        ui::UIManager::Get().ClearAll();
        ui::UIManager::Get().invalidPanels.Clear();
        ImageEnv::TearDown();
    }

    void WriteText(const std::string& name, const std::string& text)
    {
        Write(name, std::vector<uint8_t>(text.begin(), text.end()));
    }

    // A cutscene of one element picturing the widget, turned by the angle.
    cutscene::UICutscene* LoadTurned(const std::string& name, float degrees, const std::string& widget = "Halves",
                                     bool withChildren = false)
    {
        WriteText("cutscenes/" + name + ".lua",
                  "UICutscene = { Settings = { UIFile = \"ui/pic.ui\" }, Elements = { { Name = \"e\", "
                  "Widget = \"" + widget + "\", WithChildren = " + (withChildren ? "true" : "false") +
                      ", Timeline = { { Name = \"Rotation\", Values = { { Frame = 0, Value = " +
                      std::to_string(degrees) + " } } } } } } }");
        return static_cast<cutscene::UICutscene*>(set_.Acquire("uianim", name));
    }

    // One frame cleared to black with the default states, read back.
    template <typename Draw> testkit::Picture Frame(Draw draw)
    {
        if (!g_->BeginScene())
            return {};
        g_->SetDefaultStates();
        g_->Clear(kBlack, 1.0f, 0, true, false, false);
        draw();
        End();
        return dev_.Read();
    }

    // Every pixel whose 5 x 5 neighbourhood has one colour in the expected
    // picture (as `at` maps it) matches within two levels per channel; at
    // least that many of them are coloured.
    template <typename At> void ExpectSame(const testkit::Picture& shown, At expectedAt, int minColoured = 150)
    {
        int compared = 0, coloured = 0, differing = 0;
        for (uint32_t y = 2; y + 2 < kScreen; ++y)
            for (uint32_t x = 2; x + 2 < kScreen; ++x) {
                const uint32_t centre = Opaque(expectedAt(x, y));
                bool uniform = true;
                for (uint32_t dy = 0; dy < 5 && uniform; ++dy)
                    for (uint32_t dx = 0; dx < 5 && uniform; ++dx)
                        uniform = Opaque(expectedAt(x + dx - 2, y + dy - 2)) == centre;
                if (!uniform)
                    continue;
                ++compared;
                coloured += centre != kBlack ? 1 : 0;
                if (!testkit::NearColour(Opaque(shown.At(x, y)), centre, 2) && ++differing <= 5)
                    ADD_FAILURE() << "at " << x << ", " << y << ": " << std::hex << shown.At(x, y) << " for "
                                  << centre;
            }
        EXPECT_GE(coloured, minColoured);
        EXPECT_GT(compared, 2500);
        EXPECT_EQ(differing, 0);
    }

    cutscene::VFXEntryCacheSet set_{cutscene::VFXEntryFactory::Get()};
};

TEST_F(UICutsceneOffscreenTest, AnElementDrawsTheWidgetsPictureAsTheWidgetIsDrawn)
{
    cutscene::UICutscene* anim = LoadTurned("pic_flat", 0.0f);
    ASSERT_NE(anim, nullptr);
    ASSERT_EQ(anim->Elements().size(), 1u);
    ui::UIWidget* widget = anim->Elements()[0]->widget;
    ASSERT_NE(widget, nullptr);

    // The widget itself, drawn directly where its layout puts it.
    const testkit::Picture expected = Frame([&] {
        widget->SetRenderTransform(math::Vec2(0.0f, 0.0f), 1.0f);
        widget->Render(false);
    });
    ASSERT_EQ(expected.width, kScreen);
    EXPECT_EQ(Opaque(expected.At(20, 34)), kRed);
    EXPECT_EQ(Opaque(expected.At(44, 34)), kBlue);
    EXPECT_EQ(Opaque(expected.At(32, 25)), kGreen);

    anim->Tick(0.0f, false); // the atlas draws its page
    ASSERT_NE(anim->Elements()[0]->atlasEntry->page, nullptr);
    const testkit::Picture shown = Frame([&] { anim->Render(math::Vec2(0.0f, 0.0f), 1.0f); });
    ASSERT_EQ(shown.width, kScreen);
    ExpectSame(shown, [&](uint32_t x, uint32_t y) { return expected.At(x, y); });
}

TEST_F(UICutsceneOffscreenTest, TurnedByAQuarterItShowsTheTurnedPicture)
{
    cutscene::UICutscene* anim = LoadTurned("pic_turned", 90.0f);
    ASSERT_NE(anim, nullptr);
    ui::UIWidget* widget = anim->Elements()[0]->widget;
    ASSERT_NE(widget, nullptr);
    const testkit::Picture flat = Frame([&] {
        widget->SetRenderTransform(math::Vec2(0.0f, 0.0f), 1.0f);
        widget->Render(false);
    });
    anim->Tick(0.0f, false);
    const testkit::Picture shown = Frame([&] { anim->Render(math::Vec2(0.0f, 0.0f), 1.0f); });
    ASSERT_EQ(shown.width, kScreen);
    // A quarter turn counter-clockwise on screen about the centre: what was
    // right of the centre is above it, the green top band is on the left.
    ExpectSame(shown, [&](uint32_t x, uint32_t y) { return flat.At(63 - y, x); });
    EXPECT_EQ(Opaque(shown.At(34, 20)), kBlue);
    EXPECT_EQ(Opaque(shown.At(34, 44)), kRed);
    EXPECT_EQ(Opaque(shown.At(25, 32)), kGreen);
}

TEST_F(UICutsceneOffscreenTest, WithChildrenThePictureHoldsThemEvenWhereTheyStickOut)
{
    for (bool withChildren : {true, false}) {
        SCOPED_TRACE(withChildren ? "with children" : "alone");
        cutscene::UICutscene* anim = LoadTurned(withChildren ? "boxed_all" : "boxed", 0.0f, "Boxed", withChildren);
        ASSERT_NE(anim, nullptr);
        ui::UIWidget* widget = anim->Elements()[0]->widget;
        ASSERT_NE(widget, nullptr);
        ui::UIWidget* tag = widget->FindChild("Tag");
        ASSERT_NE(tag, nullptr);
        // The widget drawn directly (it is hidden in its layout, which the
        // picture does not mind), its tag shown or not.
        widget->SetVisible(true);
        tag->SetVisible(withChildren);
        const testkit::Picture expected = Frame([&] {
            widget->SetRenderTransform(math::Vec2(0.0f, 0.0f), 1.0f);
            widget->Render(false);
        });
        tag->SetVisible(true);
        EXPECT_EQ(Opaque(expected.At(32, 12)), withChildren ? kBlue : kBlack);
        EXPECT_EQ(Opaque(expected.At(20, 24)), kRed);

        anim->Tick(0.0f, false);
        const testkit::Picture shown = Frame([&] { anim->Render(math::Vec2(0.0f, 0.0f), 1.0f); });
        ASSERT_EQ(shown.width, kScreen);
        ExpectSame(shown, [&](uint32_t x, uint32_t y) { return expected.At(x, y); }, withChildren ? 160 : 140);
        EXPECT_TRUE(tag->IsVisible()) << "the tag is shown again after the picture";
        EXPECT_FLOAT_EQ(widget->GetPos().x, 0.25f) << "and the widget back in its place";
        widget->SetVisible(false);
    }
}

} // namespace
