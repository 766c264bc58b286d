// Cutscene bipeds and decals through the recording renderer: the naming
// conventions of idle, talk and mouth variants, hit tests by part, and a
// decal's cycles.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/vo_lip_sync.h"
#include "engine/cutscene/actors/cutscene_biped.h"
#include "engine/cutscene/actors/cutscene_decal.h"
#include "tests/engine/cutscene/biped_kit.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"

namespace {

// Update times are given in seconds, so this is one tick at thirty updates a second.
constexpr float kStep = 1.0f / 30.0f;
// Same size as the recording renderer below. Positions in these tests are fractions of the screen,
// so a pixel offset is divided by kW or kH before it is added to one.
constexpr float kW = 1366.0f;
constexpr float kH = 768.0f;

// Supplies every picture and animation the tests name. The set of registered names matters as much
// as the pictures, because a biped picks its idle, talk or mouth variant by which names exist.
class CutsceneBipedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gfx_.pictures[bipedkit::kBodyImage] = testkit::SolidPicture(8, 16, 0xFFFF0000u);
        gfx_.pictures[bipedkit::kArmImage] = testkit::SolidPicture(8, 16, 0xFF00FF00u);
        gfx_.pictures["kit_dot.png"] = testkit::SolidPicture(4, 4, 0xFFFFFFFFu);
        ui::SpriteRegistry::Install(&registry_);
        // The undigited "kb_mouth" is registered too, so that kb_hum has a real picture whose name
        // gives no frame count.
        for (const char* mouth : {"kb_mouth1", "kb_mouth2", "kb_mouth3", "kb_mouth4", "kb_mouth5", "kb_mouth"})
            registry_.Add(mouth, testkit::SolidPicture(4, 4, 0xFFFFFFFFu));
        // Four frames at a rate of ten, which the decal test turns into a 0.4 second cycle.
        registry_.Add("kit_sparks", testkit::SolidPicture(40, 4, 0xFFFFFFFFu), 4, 10);
        // Each name covers one case: kb_walk has a plain and an idle form, kb_nap only an idle
        // one, kb_wave a talk form, and kb_sit no variant at all. Adding a variant here changes
        // what the tests below expect.
        for (const char* name : {"kb_walk", "kb_walk_idle", "kb_nap_idle", "kb_wave", "kb_wave_talk", "kb_sit"})
            ASSERT_TRUE(bipedkit::AddAnimation(name));
        ASSERT_TRUE(bipedkit::AddAnimation("kb_say", "kb_mouth5"));
        ASSERT_TRUE(bipedkit::AddAnimation("kb_hum", "kb_mouth"));
    }
    // The registry is a member of the fixture, so it has to be uninstalled before the fixture is
    // destroyed.
    void TearDown() override { ui::SpriteRegistry::Install(nullptr); }

    // Reads the name from the inner biped, which is what really plays; requestedAnimation keeps
    // the name that was asked for.
    static std::string Playing(const cutscene::CutsceneBiped& biped) { return biped.biped.GetAnimationName(); }

    testkit::RecordingGraphics gfx_{1366, 768};
    uitest::TestRegistry registry_;
    testkit::LogCapture log_;
};

TEST_F(CutsceneBipedTest, LoadingPrefersThePlainNameAndLaterAnimationsTheIdleVariant)
{
    // Load and SetAnimation get the same name but resolve it differently: "kb_walk" loads as
    // itself, then becomes "kb_walk_idle" when set. With a single form available, both end on that
    // one.
    const struct {
        const char* name;
        const char* loaded;
        const char* set;
    } cases[] = {
        {"kb_walk", "kb_walk", "kb_walk_idle"},
        {"kb_nap", "kb_nap_idle", "kb_nap_idle"},
        {"kb_sit", "kb_sit", "kb_sit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cutscene::CutsceneBiped biped(nullptr);
        EXPECT_EQ(biped.kind, cutscene::CutsceneElement::kBiped);
        biped.Load(c.name);
        EXPECT_EQ(Playing(biped), c.loaded);
        EXPECT_EQ(biped.frameCount, 3);
        biped.SetAnimation(c.name);
        EXPECT_EQ(Playing(biped), c.set);
        // The request is stored without its suffix, even when the idle variant plays.
        EXPECT_EQ(biped.requestedAnimation, c.name);
        EXPECT_FALSE(biped.CanTalk());
    }
}

TEST_F(CutsceneBipedTest, TalkingPlaysTheTalkVariantAndStoppingKeepsIt)
{
    cutscene::CutsceneBiped biped(nullptr);
    biped.Load("kb_wave");
    EXPECT_TRUE(biped.CanTalk());
    biped.Talk(true);
    EXPECT_EQ(Playing(biped), "kb_wave_talk");
    // The flag is only the fallback for bipeds that have no other way to talk, so it stays clear
    // here.
    EXPECT_FALSE(biped.talkFlag);
    biped.Talk(false);
    EXPECT_EQ(Playing(biped), "kb_wave_talk");
    biped.SetAnimation("kb_wave");
    EXPECT_EQ(Playing(biped), "kb_wave");

    // Without a talk variant or a mouth, talking only sets the flag.
    cutscene::CutsceneBiped mute(nullptr);
    mute.Load("kb_sit");
    mute.Talk(true);
    EXPECT_TRUE(mute.talkFlag);
    EXPECT_FALSE(mute.talking);
}

// "kb_mouth5" splits into the prefix "kb_mouth" and the count 5. Frames count from 0 but pictures
// from 1, so frame 0 shows "kb_mouth1".
TEST_F(CutsceneBipedTest, TheMouthPicturesAreCountedByTheImagesLastDigit)
{
    cutscene::CutsceneBiped biped(nullptr);
    biped.Load("kb_say");
    ASSERT_NE(biped.mouthPart, nullptr);
    EXPECT_EQ(biped.mouthFrameCount, 5);
    EXPECT_EQ(biped.mouthPrefix, "kb_mouth");
    ASSERT_NE(biped.lipSync, nullptr);
    EXPECT_EQ(biped.lipSync->GetCount(), 5);
    EXPECT_TRUE(biped.CanTalk());
    // Not talking, the mouth shows its first picture.
    biped.Update(kStep);
    EXPECT_EQ(biped.mouthPart->sprite.name, "kb_mouth1");
    EXPECT_EQ(biped.currentMouthFrame, 0);

    cutscene::CutsceneBiped hum(nullptr);
    hum.Load("kb_hum");
    EXPECT_EQ(hum.mouthPart, nullptr);
    EXPECT_EQ(hum.mouthFrameCount, 0);
    EXPECT_FALSE(hum.CanTalk());
    hum.Talk(true);
    hum.Update(kStep);
    // The part exists in the figure but was not taken as a mouth, so updating while talking leaves
    // its picture alone.
    EXPECT_EQ(hum.biped.FindPart("kb_hum_lipsync")->sprite.name, "kb_mouth");
}

TEST_F(CutsceneBipedTest, AnAnimationSetByNameAloneLoadsItsPictures)
{
    // Actor cutscenes never load their elements: a frame's animation is all
    // a biped gets.
    cutscene::CutsceneBiped biped(nullptr);
    biped.SetAnimation("kb_sit");
    ASSERT_EQ(biped.biped.Parts().size(), 2u);
    for (const auto& part : biped.biped.Parts())
        EXPECT_TRUE(part->HasImage()) << part->name;
    biped.position = {0.5f, 0.5f};
    biped.Render({0.0f, 0.0f}, 1.0f);
    // One draw for each of the two parts.
    EXPECT_EQ(gfx_.draws.size(), 2u);
}

TEST_F(CutsceneBipedTest, HitsFindPartsWithOrWithoutAName)
{
    cutscene::CutsceneBiped biped(nullptr);
    biped.Load("kb_sit");
    biped.position = {0.5f, 0.75f};
    biped.Render({0.0f, 0.0f}, 1.0f);
    // In pixels the biped stands at (683, 576). The body point is 8 above that, at (683, 568); the
    // arm point is at (671, 552), and the air point mirrors it on the right, at (695, 552), where
    // no part lies.
    const math::Vec2 body{0.5f, 0.75f - 8.0f / kH};
    const math::Vec2 arm{0.5f - 12.0f / kW, 0.75f - 24.0f / kH};
    const math::Vec2 air{0.5f + 12.0f / kW, 0.75f - 24.0f / kH};
    EXPECT_TRUE(biped.HitTest(body));
    EXPECT_FALSE(biped.HitTest(air));
    std::string empty, bodyName = "BODY", armName = "Arm";
    // A null or empty name accepts a hit on whichever part is there, while a given name must
    // belong to the part hit, ignoring case. That is why the body point fails with "Arm".
    const struct {
        math::Vec2 point;
        std::string* part;
        bool hit;
    } cases[] = {
        {body, nullptr, true}, {body, &empty, true},  {body, &bodyName, true},
        {body, &armName, false}, {arm, &armName, true}, {air, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part ? *c.part : "(none)");
        EXPECT_EQ(biped.HitTestPart(c.point, c.part), c.hit);
    }
    // The name is passed by non-const pointer, so this makes sure it comes back unchanged.
    EXPECT_EQ(bodyName, "BODY") << "the name is only compared";
    biped.SetPartVisible("arm", false);
    EXPECT_FALSE(biped.IsPartVisible("Arm"));
    EXPECT_TRUE(biped.IsPartVisible("Body"));
    // A part that does not exist counts as not visible.
    EXPECT_FALSE(biped.IsPartVisible("tail"));
}

// Counts finished cycles through the virtual hook, without calling the base version.
class CountingDecal : public cutscene::CutsceneDecal {
public:
    using CutsceneDecal::CutsceneDecal;
    void OnAnimationFinished() override { ++cycles; }
    int cycles = 0;
};

TEST_F(CutsceneBipedTest, ADecalOfAPlainImageCompletesACycleEveryUpdate)
{
    CountingDecal decal(nullptr);
    EXPECT_EQ(decal.kind, cutscene::CutsceneElement::kDecal);
    decal.SetAnimation("kit_dot.png");
    for (int i = 0; i < 3; ++i)
        decal.Update(kStep);
    EXPECT_EQ(decal.cycles, 3);
    EXPECT_EQ(decal.frame, 0);
    decal.position = {0.5f, 0.25f};
    decal.scale = 2.0f;
    decal.Render({0.25f, 0.0f}, 1.0f);
    ASSERT_EQ(gfx_.draws.size(), 1u);
    // The first argument of Render is subtracted from the position: 0.5 - 0.25 = 0.25. The width
    // is the picture's 4 pixels times the scale of 2, as a fraction of the screen.
    EXPECT_FLOAT_EQ(decal.sprite.pos.x, 0.25f);
    EXPECT_FLOAT_EQ(decal.sprite.size.x, 8.0f / kW);

    // Four frames at ten a second: a cycle takes 0.4 seconds.
    CountingDecal sparks(nullptr);
    sparks.Load("kit_sparks");
    sparks.Update(0.25f);
    EXPECT_EQ(sparks.cycles, 0);
    // 0.25 s at ten frames a second is 2.5 frames, so frame 2 shows. The next step reaches 0.45 s,
    // past the 0.4 s cycle.
    EXPECT_EQ(sparks.frame, 2);
    sparks.Update(0.2f);
    EXPECT_EQ(sparks.cycles, 1);

    // An unknown picture draws nothing.
    CountingDecal none(nullptr);
    none.SetAnimation("kit_missing");
    none.Render({0.0f, 0.0f}, 1.0f);
    // Still the single draw of the first decal, as the sparks were never rendered.
    EXPECT_EQ(gfx_.draws.size(), 1u);
}

} // namespace
