// The highlight kinds through the item that owns them: the factory's keys
// and its fallback, the pulse of "glow" rising while hovered and running
// out afterwards (never while forced), the fade speeds of the highlight
// kinds, the swing of the spectral glow, and what the item draws on the
// recording renderer while each is on: the body, then the highlight pass
// in the kind's tint.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/math/colour.h"
#include "engine/util/frame_timer.h"
#include "hom/items/glow/hom_item_glow_kinds.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/rooms/hom_room.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/items/kinds/kinds_kit.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/test_clock.h"

namespace {

// Colours are packed as ARGB with alpha in the top byte, so 0x80FFFFFF gives 0x80.
uint8_t AlphaOf(uint32_t argb) { return static_cast<uint8_t>(argb >> 24); }

// Items here run their whole frame, tick and drawing, against a clock that moves only when a test
// advances it, so the fades come out the same on each run.
class GlowKindsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kindskit::LoadTables();
        // The item asks for "pic.png" and the room's folder is put in front, so the picture is
        // registered under the joined path.
        gfx.pictures["room/pic.png"] = testkit::SolidPicture(100, 50, 0xFFFFFFFFu);
        room.folder = "room";
    }

    // The item's name decides which glow it starts with, since nothing else differs between calls;
    // the tables must be loaded first. The pointer returned is only borrowed, as the item has been
    // handed to the room.
    hom::HOMItemSprite* Make(const std::string& name)
    {
        auto* item = new hom::HOMItemSprite(&room);
        item->Init(name, "pic.png", 10, 10, 100, 50, 0, "");
        room.AddItem(item);
        return item;
    }

    // Only changes the room's record of what is hovered. The glow notices during the next frame,
    // so a Frame has to follow before anything is checked.
    void Hover(hom::HOMItem* item) { room.hoveredItems[0] = item; }

    // One frame: the clock and frame timer move on, the item ticks and is
    // drawn; the draws of the frame are left in gfx.draws.
    void Frame(hom::HOMItem* item, float dt = 0.01f)
    {
        // The clock has to move before the frame timer is updated, or the timer would measure a
        // frame of no length.
        clock.Advance(dt);
        util::FrameTimer::Instance().Update();
        item->Tick(dt);
        // Cleared just before drawing, so the count of draws covers this frame alone.
        gfx.ClearRecords();
        item->Render({0.0f, 0.0f}, 1.0f);
    }

    // Reads the first vertex as standing for the whole draw; a draw that is not there throws
    // instead of reading past the end.
    uint32_t DrawColour(size_t index) const { return gfx.draws.at(index).vertices.at(0).colour; }

    itemkit::ScreenSize screen{1000, 500};
    testkit::RecordingGraphics gfx{1000, 500};
    testkit::TestClock clock;
    // Refers to the clock above, so it is declared after it and goes away before it.
    testkit::ScopedProcessClock processClock{clock};
    kindskit::KindServices services;
    hom::HOMRoom room;
};

TEST_F(GlowKindsTest, TheFactoryMakesEveryKeyAndGivesTheDefaultForAnythingElse)
{
    struct Case {
        const char* spec;
        const char* key;
        const char* parameter;
        float strength; // for the glow kinds; negative for the others
    };
    // An absent or unclosed parameter leaves the strength at 1. Otherwise the leading number
    // counts: "2.5x" reads as 2.5 and "abc" as 0. An unknown key falls back to "default" and loses
    // its parameter as well, so "sparkles[3]" has strength 1, not 3. A known key is matched
    // regardless of case but kept as it was written.
    const Case cases[] = {
        {"", "default", "", 1.0f},
        {"glow[0.5]", "glow", "0.5", 0.5f},
        {"glow[", "glow", "", 1.0f},
        {"glow[abc]", "glow", "abc", 0.0f},
        {"Default[2.5x]", "Default", "2.5x", 2.5f},
        {"sparkles[3]", "default", "", 1.0f},
        {"float", "float", "", -1.0f},
        {"highlight_s", "highlight_s", "", -1.0f},
        {"colorize_y", "colorize_y", "", -1.0f},
        {"spectral_b", "spectral_b", "", -1.0f},
        {"spec_glow_m", "spec_glow_m", "", -1.0f},
        {"none", "none", "", -1.0f},
    };
    hom::HOMItemSprite* item = Make("chest");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        // The factory hands ownership to the caller, and these objects never become the item's
        // current glow.
        std::unique_ptr<hom::HOMItemGlow> glow(hom::HOMItemGlowFactory::Get().Create(c.spec, item));
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(glow->key, c.key);
        EXPECT_EQ(glow->parameter, c.parameter);
        EXPECT_EQ(glow->item, item);
        EXPECT_FALSE(glow->IsOn());
        auto* pulse = dynamic_cast<hom::HOMItemGlowFX*>(glow.get());
        // A strength of 0 is still a glow kind, as "glow[abc]" shows; only a negative one marks
        // the rows of other kinds.
        EXPECT_EQ(pulse != nullptr, c.strength >= 0.0f);
        if (pulse) {
            EXPECT_FLOAT_EQ(pulse->strength, c.strength);
        }
    }
    const std::unique_ptr<hom::HOMItemGlow> spectral(hom::HOMItemGlowFactory::Get().Create("spectral", item));
    EXPECT_NE(dynamic_cast<hom::HOMItemSpectral*>(spectral.get()), nullptr);
}

TEST_F(GlowKindsTest, AHoveredGlowPulsesOverTheBodyAndRunsOutAfterwards)
{
    hom::HOMItemSprite* item = Make("lamp");
    auto* glow = dynamic_cast<hom::HOMItemGlowFX*>(item->currentGlow);
    ASSERT_NE(glow, nullptr);
    Frame(item);
    EXPECT_EQ(gfx.draws.size(), 1u) << "only the body while nothing wants the glow";

    Hover(item);
    int frames = 0;
    // The limit of 100 frames ends the loop when the level never arrives, so a broken glow fails
    // the checks below instead of hanging.
    while (glow->level < 1.0f && frames < 100) {
        Frame(item);
        ++frames;
    }
    EXPECT_TRUE(glow->IsOn());
    // At 0.1 per frame of 0.01 s, ten frames reach full level; twenty leave room for how the first
    // frames are counted.
    EXPECT_LE(frames, 20) << "a net rise of about 10 per second";
    for (int i = 0; i < 30; ++i) {
        Frame(item);
        ASSERT_EQ(gfx.draws.size(), 2u);
        EXPECT_EQ(DrawColour(0), 0xFFFFFFFFu) << "the body as it is";
        const uint8_t alpha = AlphaOf(DrawColour(1));
        // As bytes, 0.375 x 255 is 95.6, which is 0x5F once cut to a whole number, and 0.5 x 255
        // is 127.5, at most 0x80 when rounded up.
        EXPECT_GE(alpha, 0x5F) << "the pulse between 0.375 and 0.5 of strength 0.5";
        EXPECT_LE(alpha, 0x80);
    }

    Hover(nullptr);
    frames = 0;
    while (glow->IsOn() && frames < 100) {
        Frame(item);
        ++frames;
    }
    // From full level the fall takes 0.1 s, ten frames, with two to spare.
    EXPECT_LE(frames, 12) << "fades out at 10 per second";
    Frame(item);
    EXPECT_EQ(gfx.draws.size(), 1u);
}

TEST_F(GlowKindsTest, AForcedGlowNeverSwitchesItselfOff)
{
    hom::HOMItemSprite* item = Make("lamp");
    item->SetGlowing(true, false, true, "");
    // One second of ticks is ten times what a full glow needs to run out, so being on afterwards
    // is due to the force alone.
    for (int i = 0; i < 50; ++i) {
        clock.Advance(0.02);
        util::FrameTimer::Instance().Update();
        item->Tick(0.02f); // no drawn frame, so the level never rises
    }
    EXPECT_TRUE(item->currentGlow->IsOn());
    // With the force gone and nothing hovered, a single frame is enough, because the level has no
    // height left to fade from.
    item->SetGlowing(false, false, true, "");
    Frame(item);
    EXPECT_EQ(gfx.draws.size(), 1u);
}

TEST_F(GlowKindsTest, TheHighlightKindsFadeInAndOutAtTheirSpeeds)
{
    struct Case {
        const char* spec;
        float fullAfter;
    };
    hom::HOMItemSprite* item = Make("chest");
    // The times are one over the fade speed: 20, 4, 2 and 10 per second.
    for (const Case& c : {Case{"highlight_f", 0.05f}, Case{"highlight", 0.25f}, Case{"highlight_s", 0.5f},
                          Case{"colorize_r", 0.1f}}) {
        SCOPED_TRACE(c.spec);
        std::unique_ptr<hom::HOMItemGlow> glow(hom::HOMItemGlowFactory::Get().Create(c.spec, item));
        auto* highlight = dynamic_cast<hom::HOMItemHighlight*>(glow.get());
        ASSERT_NE(highlight, nullptr);
        glow->TurnOn();
        // Two halves of the full time show that the rise is even and not a jump at the end.
        glow->Tick(c.fullAfter * 0.5f);
        EXPECT_NEAR(highlight->level, 0.5f, 1e-5f);
        glow->Tick(c.fullAfter * 0.5f);
        EXPECT_NEAR(highlight->level, 1.0f, 1e-5f);
        glow->TurnOff();
        EXPECT_TRUE(glow->IsOn()) << "still on while it fades";
        // The first 0.6 of the fade time leaves the level at 0.4, still on; the second would take
        // it below 0 and switches the glow off.
        glow->Tick(c.fullAfter * 0.6f);
        EXPECT_TRUE(glow->IsOn());
        glow->Tick(c.fullAfter * 0.6f);
        EXPECT_FALSE(glow->IsOn());
        // TurnOff lets the glow fade, while TurnOffNow skips the fade, so no tick is needed before
        // the check.
        glow->TurnOn();
        glow->TurnOffNow();
        EXPECT_FALSE(glow->IsOn());
    }
}

TEST_F(GlowKindsTest, TheColorizeTintsMultiplyTheItemColour)
{
    hom::HOMItemSprite* item = Make("chest");
    // Half red, so that a tint which replaced the item's colour would differ from one that
    // multiplies it.
    item->colour = math::Vec4(0.5f, 1.0f, 1.0f, 1.0f);
    struct Case {
        const char* spec;
        uint32_t colourAtFull;
    };
    for (const Case& c : {Case{"colorize_y", math::MakeARGB(1.0f, 1.0f, 0.0f, 1.0f)},
                          Case{"colorize_r2", math::MakeARGB(0.98f, 0.22f, 0.35f, 0.4f)},
                          Case{"colorize_g2", math::MakeARGB(0.4f, 0.9f, 0.07f, 0.7f)}}) {
        SCOPED_TRACE(c.spec);
        item->SetGlowing(true, false, true, c.spec);
        ASSERT_EQ(item->currentGlow->GetName(), c.spec);
        // Twenty frames make 0.2 s, twice the 0.1 s that "colorize_r" takes to reach full.
        for (int i = 0; i < 20; ++i)
            Frame(item);
        EXPECT_EQ(item->currentGlow->GetColour(), c.colourAtFull);
        ASSERT_EQ(gfx.draws.size(), 2u);
        // Built from the packed tint and not from the floats above, so the rounding to bytes is
        // already in it. For "colorize_y" red becomes 0.5 x 1.0 and the other channels stay.
        const uint32_t expected = math::MakeARGB(0.5f * math::GetRed(c.colourAtFull), math::GetGreen(c.colourAtFull),
                                                 math::GetBlue(c.colourAtFull), math::GetAlpha(c.colourAtFull));
        EXPECT_EQ(DrawColour(1), expected) << "the item colour times the tint";
    }
}

TEST_F(GlowKindsTest, ASecondRequestForTheSameSpecKeepsTheRunningObject)
{
    hom::HOMItemSprite* item = Make("chest");
    item->SetGlowing(true, true, true, "colorize_y");
    hom::ItemHighlight* first = item->currentGlow;
    Frame(item);
    Frame(item);
    const float level = static_cast<hom::HOMItemColorize*>(first)->level;
    EXPECT_GT(level, 0.0f);
    // Specs are compared without regard to case, so the same object carries on at the same level.
    item->SetGlowing(true, true, true, "COLORIZE_Y");
    EXPECT_EQ(item->currentGlow, first);
    EXPECT_FLOAT_EQ(static_cast<hom::HOMItemColorize*>(first)->level, level) << "not restarted";
    // A different spec does replace the object, so the old pointer is not used again from here on.
    item->SetGlowing(true, true, true, "glow");
    EXPECT_EQ(item->currentGlow->GetName(), "glow");
}

TEST_F(GlowKindsTest, SpectralKindsFadeTheBodyOutWhileTheTintedCopyFadesIn)
{
    hom::HOMItemSprite* item = Make("ghost");
    // Three short frames leave the fade partway, where both body and copy are drawn and their
    // alphas add up to one.
    Hover(item);
    Frame(item);
    Frame(item);
    Frame(item);
    auto* spectral = static_cast<hom::HOMItemSpectral*>(item->currentGlow);
    const float level = spectral->level;
    ASSERT_GT(level, 0.0f);
    ASSERT_LT(level, 1.0f);
    ASSERT_EQ(gfx.draws.size(), 2u);
    EXPECT_EQ(AlphaOf(DrawColour(0)), math::MakeARGB(1, 1, 1, 1.0f - level) >> 24) << "the body at 1 - level";
    EXPECT_EQ(DrawColour(1), math::MakeARGB(1.0f, 0.0f, 0.0f, level)) << "the red copy at level";
    // The body is faded by lowering the item's own alpha while it is drawn, so it has to be
    // restored or the next frame would start from the lowered value.
    EXPECT_FLOAT_EQ(item->alpha, 1.0f) << "the item's alpha is put back";
    for (int i = 0; i < 20; ++i)
        Frame(item);
    // The body's share, 1 - level, is now 0, so it is left out and the opaque red copy becomes the
    // first draw.
    ASSERT_EQ(gfx.draws.size(), 1u) << "at full level only the copy is drawn";
    EXPECT_EQ(DrawColour(0), 0xFFFF0000u);
}

TEST_F(GlowKindsTest, TheSpectralGlowSwingsBetweenItsLimitsStartingDownwards)
{
    hom::HOMItemSprite* item = Make("orb");
    auto* swing = static_cast<hom::HOMItemSpectralGlow*>(item->currentGlow);
    // The swing starts at its upper limit, so the first move can only be downwards.
    EXPECT_FLOAT_EQ(swing->level, 0.9f);
    Hover(item);
    Frame(item, 0.1f);
    // 0.1 s at 1.5 per second takes 0.15 off 0.9.
    EXPECT_NEAR(swing->level, 0.75f, 1e-5f) << "first falls at 1.5 per second";
    float lowest = 1.0f, highest = 0.0f;
    // Two seconds cover the fall and the way back up. Falling in steps of 0.075 from 0.75, eight
    // steps reach 0.15 and a ninth would pass the limit, so finding exactly 0.1 shows that the
    // level is held there.
    for (int i = 0; i < 40; ++i) {
        Frame(item, 0.05f);
        lowest = std::min(lowest, swing->level);
        highest = std::max(highest, swing->level);
        ASSERT_EQ(gfx.draws.size(), 2u);
        EXPECT_EQ(AlphaOf(DrawColour(0)), math::MakeARGB(1, 1, 1, 1.0f - swing->level) >> 24);
    }
    EXPECT_FLOAT_EQ(lowest, 0.1f);
    EXPECT_FLOAT_EQ(highest, 0.9f);
    Hover(nullptr);
    Frame(item);
    // Unlike the fading kinds, a single frame without the hover ends it.
    EXPECT_FALSE(swing->IsOn()) << "off at once";
}

TEST_F(GlowKindsTest, NoneDrawsAnUntintedCopyWhileHovered)
{
    hom::HOMItemSprite* item = Make("blank");
    Hover(item);
    Frame(item);
    ASSERT_EQ(gfx.draws.size(), 2u);
    // White at full alpha, so the copy neither tints nor fades the picture.
    EXPECT_EQ(DrawColour(1), 0xFFFFFFFFu);
    Hover(nullptr);
    Frame(item);
    EXPECT_EQ(gfx.draws.size(), 1u);
}

TEST_F(GlowKindsTest, TheSelectedObjectShowsWhileMarkedAndHandsBackToTheDefault)
{
    hom::HOMItemSprite* item = Make("gem");
    ASSERT_NE(item->selectedGlow, nullptr);
    EXPECT_EQ(item->selectedGlow->GetName(), "colorize_y");
    // The second flag marks the item as selected and so brings in the selected glow in place of
    // the default one. The checks wait for a frame before they look at the change.
    item->SetGlowing(true, true, true, "");
    Frame(item);
    EXPECT_EQ(item->currentGlow, item->selectedGlow);
    EXPECT_TRUE(item->selectedGlow->IsOn());

    item->SetGlowing(false, false, true, "");
    Frame(item);
    EXPECT_EQ(item->currentGlow, item->defaultGlow) << "both kinds agree to hand over";
    EXPECT_FALSE(item->selectedGlow->IsOn()) << "stopped at once";
    // The default glow works as usual after the handover and comes on again with the next hover.
    Hover(item);
    Frame(item);
    EXPECT_TRUE(item->defaultGlow->IsOn());
    EXPECT_EQ(item->defaultGlow->GetName(), "highlight_f");
}

} // namespace
