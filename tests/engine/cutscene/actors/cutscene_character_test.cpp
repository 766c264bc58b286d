// Cutscene characters played on a scripted clock through the recording
// renderer: idle picks, how layers run out and wrap, what follows a
// finished animation, talking, clicks, the two observer lists, parts, and a
// biped character. The pictures are plain images, so every frame lasts one
// update.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bones/biped.h"
#include "engine/cutscene/actors/character_data.h"
#include "engine/cutscene/actors/cutscene_character.h"
#include "engine/math/crt_rand.h"
#include "tests/engine/cutscene/character_kit.h"
#include "tests/engine/cutscene/video_vis_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"

namespace {

using cutscene::CharAnim;
using cutscene::CharLayer;
using cutscene::CutsceneCharacter;

constexpr float kFrameStep = 1.0f / 30.0f;
constexpr const char* kFigure = "char_figure";

// cleo cannot talk and has no lip sync; still has an empty Idle set.
constexpr const char* kCleo = R"(
Character = { AnimSets = { "Idle" }, Animations = { "cleo_nod" }, Idle = { "cleo_nod" } }
cleo_nod = { Layers = { { Frames = { "nod0.png", "nod1.png" } } } }
)";
constexpr const char* kStill = R"(
Character = { AnimSets = { "Idle", "Talk" }, Animations = { "still_pose" }, Talk = { } }
still_pose = { Layers = { { Frames = "pose.png" } } }
)";

// What one observer list heard: the names of the animations (""
// for none).
struct Heard {
    static void Record(CharAnim* anim, void* subscriber, void*)
    {
        static_cast<Heard*>(subscriber)->names.push_back(anim ? anim->name : "");
    }
    void Listen(num::NotifyEvent<CharAnim>& event) { event.Subscribe(this, &Record, nullptr); }
    std::vector<std::string> names;
};

class CutsceneCharacterTest : public ::testing::Test {
protected:
    CutsceneCharacterTest()
    {
        files_.PutFixture("anna.lua");
        files_.PutFixture("ben.lua");
        files_.Put("cleo.lua", kCleo);
        files_.Put("still.lua", kStill);
        files_.Load();
        finished_.Listen(character_.GetNotifyEvent(CutsceneCharacter::kFinished));
        clicked_.Listen(character_.GetNotifyEvent(CutsceneCharacter::kClicked));
    }

    std::string Playing() const { return character_.current ? character_.current->name : ""; }
    CharLayer& Layer(size_t index) { return *character_.current->layers.at(index); }

    testkit::RecordingGraphics gfx_{1366, 768};
    testkit::LogCapture log_;
    chartest::CharacterFiles files_;
    CutsceneCharacter character_{nullptr};
    Heard finished_;
    Heard clicked_;
};

TEST_F(CutsceneCharacterTest, ElementsAreCharactersSortedInCreationOrder)
{
    CutsceneCharacter later(nullptr);
    EXPECT_EQ(character_.kind, cutscene::CutsceneElement::kCharacter);
    EXPECT_FLOAT_EQ(later.sortKey, character_.sortKey + 1.0f);
    EXPECT_EQ(&character_.GetNotifyEvent(2), &character_.GetNotifyEvent(0));
    EXPECT_EQ(&character_.GetNotifyEvent(-1), &character_.GetNotifyEvent(0));
    EXPECT_NE(&character_.GetNotifyEvent(1), &character_.GetNotifyEvent(0));

    // Unloaded, nothing happens; a name without a record leaves it unloaded.
    character_.Load("nobody");
    character_.Update(kFrameStep);
    character_.SetAnimation("anna_idle");
    character_.Talk(true);
    character_.OnClick();
    EXPECT_EQ(character_.data, nullptr);
    EXPECT_EQ(Playing(), "");
    EXPECT_FALSE(character_.HitTest({0.5f, 0.5f}));
    EXPECT_FALSE(character_.CanTalk());
    EXPECT_TRUE(finished_.names.empty());
    EXPECT_EQ(clicked_.names, (std::vector<std::string>{""}));
}

TEST_F(CutsceneCharacterTest, IdleAnimationsArePickedWithTheCRuntimeGenerator)
{
    // The runtime's first values after seed 1: 41, 18467, 6334, 26500.
    math::CrtSrand(1);
    std::vector<std::string> picks;
    for (int i = 0; i < 4; ++i) {
        character_.Load("anna");
        EXPECT_EQ(Playing(), "") << "nothing starts on loading";
        character_.Update(kFrameStep);
        picks.push_back(Playing());
    }
    EXPECT_EQ(picks, (std::vector<std::string>{"anna_wave", "anna_wave", "anna_idle", "anna_idle"}));

    // An empty Idle set never starts anything.
    character_.Load("still");
    for (int i = 0; i < 5; ++i)
        character_.Update(kFrameStep);
    EXPECT_EQ(Playing(), "");
    EXPECT_TRUE(finished_.names.empty());
}

TEST_F(CutsceneCharacterTest, LayersRunOutWrapOrHoldTheirLastFrame)
{
    character_.Load("anna");
    character_.SetAnimation("anna_wave");
    ASSERT_EQ(Playing(), "anna_wave");
    // Per update: hand (2 frames, no wrap), arm (4 frames), blink (1 frame).
    struct Row {
        int32_t hand, arm, blink;
        bool handDone, armDone, blinkDone;
    };
    const Row rows[] = {
        {1, 1, 0, false, false, true},
        {1, 2, 0, true, false, true},
        {1, 3, 0, true, false, true},
    };
    for (const Row& row : rows) {
        character_.Update(kFrameStep);
        EXPECT_EQ(Layer(0).frameIndex, row.hand);
        EXPECT_EQ(Layer(1).frameIndex, row.arm);
        EXPECT_EQ(Layer(2).frameIndex, row.blink);
        EXPECT_EQ(Layer(0).done, row.handDone);
        EXPECT_EQ(Layer(1).done, row.armDone);
        EXPECT_EQ(Layer(2).done, row.blinkDone);
        EXPECT_EQ(Layer(0).sprite.name, "anna_hand" + std::to_string(row.hand) + ".png");
        EXPECT_EQ(character_.frame, 1);
        EXPECT_TRUE(finished_.names.empty());
    }
    // The arm's pass ends the animation, which goes on to its NextAnim.
    CharAnim* wave = character_.current;
    character_.Update(kFrameStep);
    EXPECT_EQ(finished_.names, (std::vector<std::string>{"anna_wave"}));
    EXPECT_EQ(character_.frame, 0);
    EXPECT_EQ(Playing(), "anna_idle");
    EXPECT_EQ(wave->layers[0]->frameIndex, 1) << "the hand stays on its last frame";
    EXPECT_EQ(wave->layers[1]->frameIndex, 0) << "the arm wrapped";
    // The blink's one picture (missing here) was not loaded again at each
    // of its wraps.
    EXPECT_EQ(log_.Count("Unable to load image anna_blink.png"), 1) << log_.All();
}

TEST_F(CutsceneCharacterTest, WhatFollowsAFinishedAnimation)
{
    character_.Load("anna");

    // No layers: finished at the first update; its NextAnim follows.
    character_.SetAnimation("anna_bow");
    character_.Update(kFrameStep);
    EXPECT_EQ(finished_.names, (std::vector<std::string>{"anna_bow"}));
    EXPECT_EQ(Playing(), "anna_idle");

    // A NextAnim naming nothing: finished again at every update.
    finished_.names.clear();
    character_.SetAnimation("anna_lost");
    for (int i = 0; i < 3; ++i)
        character_.Update(kFrameStep);
    EXPECT_EQ(finished_.names, (std::vector<std::string>(3, "anna_lost")));
    EXPECT_EQ(Playing(), "anna_lost");

    // Unknown names change nothing.
    character_.SetAnimation("anna_nothing");
    EXPECT_EQ(Playing(), "anna_lost");

    // No NextAnim: the animation is dropped and an idle one starts in the
    // same update.
    files_.Put("finn.lua", R"(
Character = { Animations = { "finn_a", "finn_b" }, Idle = { "finn_b" } }
finn_a = { }
finn_b = { Layers = { { Frames = { "b0.png", "b1.png", "b2.png" } } } }
)");
    files_.Load();
    character_.Load("finn");
    character_.SetAnimation("finn_a");
    finished_.names.clear();
    character_.Update(kFrameStep);
    EXPECT_EQ(finished_.names, (std::vector<std::string>{"finn_a"}));
    EXPECT_EQ(Playing(), "finn_b");

    // A listener that picks the next animation itself keeps its choice.
    struct Chooser {
        static void Choose(CharAnim*, void* subscriber, void*)
        {
            static_cast<CutsceneCharacter*>(subscriber)->SetAnimation("finn_a");
        }
    };
    character_.SetAnimation("finn_a");
    character_.GetNotifyEvent(0).Subscribe(&character_, &Chooser::Choose, nullptr);
    character_.Update(kFrameStep);
    EXPECT_EQ(Playing(), "finn_a");
    character_.GetNotifyEvent(0).Unsubscribe(&character_);
}

TEST_F(CutsceneCharacterTest, TalkingPicksTalkAnimationsOrRepeatsTheAnimation)
{
    character_.Load("anna");
    character_.SetAnimation("anna_wave");
    EXPECT_TRUE(character_.CanTalk());
    character_.Talk(true);
    EXPECT_TRUE(character_.talking);
    EXPECT_EQ(Playing(), "anna_talk");
    // While talking, a finished animation without NextAnim is followed by
    // a talk animation; the lip-synced mouth is done at its first tick.
    character_.Update(kFrameStep);
    EXPECT_EQ(finished_.names, (std::vector<std::string>{"anna_talk"}));
    EXPECT_EQ(Playing(), "anna_talk");
    character_.Talk(false);
    EXPECT_FALSE(character_.talking);
    EXPECT_TRUE(Playing() == "anna_idle" || Playing() == "anna_wave") << Playing();

    // Without a Talk set and without lip sync the talk flag makes the
    // animation repeat until it is cleared; then idle picks go on.
    character_.Load("cleo");
    character_.Update(kFrameStep);
    ASSERT_EQ(Playing(), "cleo_nod");
    EXPECT_FALSE(character_.CanTalk());
    character_.Talk(true);
    EXPECT_TRUE(character_.talkFlag);
    EXPECT_FALSE(character_.talking);
    finished_.names.clear();
    for (int i = 0; i < 4; ++i) {
        character_.Update(kFrameStep);
        EXPECT_EQ(Playing(), "cleo_nod");
    }
    EXPECT_EQ(finished_.names, (std::vector<std::string>(2, "cleo_nod")));
    EXPECT_EQ(Layer(0).frameIndex, 0) << "restarted, not wrapped on";
    character_.Talk(false);
    character_.Update(kFrameStep);
    character_.Update(kFrameStep);
    EXPECT_EQ(finished_.names.size(), 3u);

    // A Talk set without members does not count; an animation with a
    // lip-synced mouth talks by itself, going on as it is.
    character_.Load("still");
    EXPECT_FALSE(character_.CanTalk());
    files_.Put("gil.lua", R"(
Character = { Animations = { "gil_idle" }, Idle = { "gil_idle" } }
gil_idle = { Layers = { { LipSync = true, Frames = { "g0.png", "g1.png" } } } }
)");
    files_.Load();
    character_.Load("gil");
    character_.Update(kFrameStep);
    ASSERT_EQ(Playing(), "gil_idle");
    character_.Talk(true);
    EXPECT_TRUE(character_.talking);
    EXPECT_FALSE(character_.talkFlag);
    EXPECT_EQ(Playing(), "gil_idle");
    character_.Talk(false);
    EXPECT_FALSE(character_.talking);
}

TEST_F(CutsceneCharacterTest, TheMouthShowsFrameZeroWhileNotTalking)
{
    character_.Load("anna");
    character_.SetAnimation("anna_idle");
    EXPECT_TRUE(character_.hasLipSync);
    // A mouth left open by an earlier line is closed at the next update.
    CharLayer& mouth = Layer(1);
    mouth.frameIndex = 2;
    mouth.sprite.Create("anna_mouth2.png", {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    character_.Update(kFrameStep);
    EXPECT_EQ(mouth.frameIndex, 0);
    EXPECT_EQ(mouth.sprite.name, "anna_mouth0.png");
    // Talking with no voice player: the mouth stays shut.
    character_.Talk(true);
    ASSERT_EQ(Playing(), "anna_talk");
    for (int i = 0; i < 3; ++i) {
        character_.Update(kFrameStep);
        EXPECT_EQ(Layer(1).frameIndex, 0);
    }
}

TEST_F(CutsceneCharacterTest, ClicksTellTheClickedListAndSwitchToTheClickAnimation)
{
    character_.Load("anna");
    // Before any animation plays: the list hears of none, nothing changes.
    character_.OnClick();
    EXPECT_EQ(clicked_.names, (std::vector<std::string>{""}));
    EXPECT_EQ(Playing(), "");

    character_.SetAnimation("anna_idle");
    character_.OnClick();
    EXPECT_EQ(clicked_.names, (std::vector<std::string>{"", "anna_idle"}));
    EXPECT_EQ(Playing(), "anna_bow");
    // The bow has no click animation.
    character_.OnClick();
    EXPECT_EQ(Playing(), "anna_bow");
    EXPECT_EQ(clicked_.names.back(), "anna_bow");
    EXPECT_TRUE(finished_.names.empty());
}

TEST_F(CutsceneCharacterTest, PartsAreFoundByTheirElementNames)
{
    character_.Load("anna");
    EXPECT_FALSE(character_.IsPartVisible("mouth")) << "no animation plays";
    character_.SetAnimation("anna_idle");
    EXPECT_TRUE(character_.IsPartVisible("MOUTH"));
    character_.SetPartVisible("Mouth", false);
    EXPECT_FALSE(character_.IsPartVisible("mouth"));
    EXPECT_TRUE(character_.IsPartVisible("body"));
    EXPECT_FALSE(character_.IsPartVisible("tail"));
    EXPECT_FALSE(character_.IsPartVisible(""));
    character_.SetPartVisible("mouth", true);
    EXPECT_TRUE(character_.IsPartVisible("mouth"));
}

TEST_F(CutsceneCharacterTest, ABipedCharacterPlaysOneOfItsBipedAnimations)
{
    // The figure is read from disk, without the stand-in archives.
    files_.files.reset();
    ASSERT_TRUE(vistest::AddFigure("ben_stand"));
    character_.Load("ben");
    ASSERT_NE(character_.GetBiped(), nullptr);
    character_.Update(kFrameStep);
    ASSERT_EQ(Playing(), "ben_idle");
    EXPECT_EQ(character_.GetBiped()->GetAnimationName(), "ben_stand");
    EXPECT_FALSE(character_.hasLipSync);
    // The figure's three frames at 30 a second: the fourth update wraps.
    for (int i = 0; i < 2; ++i) {
        character_.Update(kFrameStep * 1.01f);
        EXPECT_EQ(character_.frame, 1);
    }
    EXPECT_TRUE(finished_.names.empty());
    character_.Update(kFrameStep * 1.01f);
    EXPECT_EQ(finished_.names, (std::vector<std::string>{"ben_idle"}));
    EXPECT_EQ(character_.frame, 0);

    character_.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_FLOAT_EQ(character_.GetBiped()->position.x, 0.1f);
    EXPECT_FLOAT_EQ(character_.GetBiped()->position.y, 0.1f);
    EXPECT_GT(character_.size.y, 0.0f);

    // Loading another character lets the biped go.
    character_.Load("anna");
    EXPECT_EQ(character_.GetBiped(), nullptr);
}

} // namespace
