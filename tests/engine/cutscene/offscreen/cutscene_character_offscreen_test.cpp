// A two-layer character drawn for real on an offscreen device (64 x 64
// pixels) and read back, plain and mirrored, and its pixel hit test where
// the picture is drawn: a 16 x 16 body (red left half, blue right half, a
// transparent 8 x 8 top-left corner) and an 8 x 8 green hat 16 pixels to
// its right and 8 down. (The sprite's pixel test has always looked two
// pixels right of and below the point: the probes keep clear of edges.)
#include <gtest/gtest.h>

#include <string>

#include "engine/cutscene/actors/character_data.h"
#include "engine/cutscene/actors/cutscene_character.h"
#include "tests/engine/cutscene/character_kit.h"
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

constexpr const char* kHatter = R"(
Character = { Animations = { "stand" }, Idle = { "stand" } }
stand = { Layers = { { ElementID = "body", Frames = "hat_body.png" },
                     { ElementID = "hat", Offset = { 16, 8 }, Frames = "hat_hat.png" } } }
)";

class CharacterOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        testkit::Picture body = Solid(16, 16, kRed);
        for (uint32_t y = 0; y < 16; ++y)
            for (uint32_t x = 0; x < 16; ++x)
                body.argb[y * 16 + x] = x < 8 && y < 8 ? 0x00000000u : x < 8 ? kRed : kBlue;
        Write("hat_body.png", testkit::MakePng(body, testkit::PngOptions()));
        Write("hat_hat.png", testkit::MakePng(Solid(8, 8, kGreen), testkit::PngOptions()));
        files_.Put("hatter.lua", kHatter);
        files_.Load();
        character_.Load("hatter");
        character_.Update(1.0f / 30.0f);
        ASSERT_NE(character_.current, nullptr);
        // Its top-left corner on pixel (16, 16).
        character_.SetPosition({16.0f / kScreen, 16.0f / kScreen});
    }

    static testkit::Picture Solid(uint32_t width, uint32_t height, uint32_t colour)
    {
        testkit::Picture picture;
        picture.width = width;
        picture.height = height;
        picture.argb.assign(static_cast<size_t>(width) * height, colour);
        return picture;
    }

    testkit::Picture Frame()
    {
        if (!g_->BeginScene())
            return {};
        g_->SetDefaultStates();
        g_->Clear(kBlack, 1.0f, 0, true, false, false);
        character_.Render({0.0f, 0.0f}, 1.0f);
        End();
        return dev_.Read();
    }

    bool HitsPixel(uint32_t x, uint32_t y)
    {
        return character_.HitTest({(x + 0.5f) / kScreen, (y + 0.5f) / kScreen});
    }

    chartest::CharacterFiles files_;
    cutscene::CutsceneCharacter character_{nullptr};
};

TEST_F(CharacterOffscreenTest, DrawnPlainAndMirroredAndHitWhereThePictureIsDrawn)
{
    struct Probe {
        uint32_t x, y, plain, mirrored;
    };
    const Probe probes[] = {
        {20, 28, kRed, kGreen},   // the body's lower left; mirrored, the hat
        {28, 28, kBlue, kRed},    // its lower right
        {36, 28, kGreen, kBlack}, // right of the body: the hat, then nothing
        {20, 20, kBlack, kBlue},  // the transparent corner, then the body
        {28, 20, kBlue, kBlack},  // the body, then the corner mirrored
    };
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "plain");
        character_.SetFlipped(mirrored);
        const testkit::Picture picture = Frame();
        ASSERT_EQ(picture.width, kScreen);
        for (const Probe& probe : probes)
            EXPECT_TRUE(testkit::NearColour(Opaque(picture.At(probe.x, probe.y)), mirrored ? probe.mirrored : probe.plain))
                << probe.x << "," << probe.y << ": " << std::hex << picture.At(probe.x, probe.y);
        EXPECT_FLOAT_EQ(character_.size.x, 24.0f / kScreen);
        EXPECT_FLOAT_EQ(character_.size.y, 16.0f / kScreen);
    }

    // The hit test answers for the picture of the last drawing.
    struct Hit {
        uint32_t x, y;
        bool plain, mirrored;
    };
    const Hit hits[] = {
        {18, 18, false, true}, // the transparent corner drawn plain; the body mirrored
        {28, 18, true, false}, // the body drawn plain; the corner mirrored
        {36, 28, true, false}, // the hat drawn plain; nothing mirrored
        {20, 28, true, true},
        {40, 40, false, false},
    };
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "plain");
        character_.SetFlipped(mirrored);
        Frame();
        for (const Hit& hit : hits)
            EXPECT_EQ(HitsPixel(hit.x, hit.y), mirrored ? hit.mirrored : hit.plain) << hit.x << "," << hit.y;
    }

    // Parts are hit by their rectangles, drawn as last time (mirrored).
    struct PartHit {
        uint32_t x, y;
        const char* asked;
        const char* found; // "" for a miss
    };
    const PartHit parts[] = {
        {18, 18, "", "body"}, {18, 28, "", "body"}, {18, 28, "HAT", "hat"}, {28, 18, "hat", ""}, {40, 40, "", ""},
    };
    for (const PartHit& part : parts) {
        std::string name = part.asked;
        const bool hit = character_.HitTestPart({(part.x + 0.5f) / kScreen, (part.y + 0.5f) / kScreen}, &name);
        EXPECT_EQ(hit, *part.found != '\0') << part.x << "," << part.y << " " << part.asked;
        if (hit) {
            EXPECT_EQ(name, part.found);
        }
    }
    EXPECT_TRUE(character_.HitTestPart({18.5f / kScreen, 18.5f / kScreen}, nullptr));

    // Reloading another character's pictures leaves these alone; reloading
    // this one's drops the masks the hit test built.
    ui::UISprite& body = character_.current->layers.at(0)->sprite;
    ASSERT_NE(body.mask, nullptr);
    cutscene::ReloadCharacterImages("somebody");
    EXPECT_NE(body.mask, nullptr);
    cutscene::ReloadCharacterImages("HATTER");
    EXPECT_EQ(body.mask, nullptr);
    EXPECT_TRUE(HitsPixel(20, 28)) << "the mask is built again when needed";
}

} // namespace
