// The storyboard's page transitions: made by key, timed, and drawn as one
// black quad.
#include <gtest/gtest.h>

#include "engine/gameflow/storyboard/storyboard_transition.h"
#include "tests/support/recording_graphics.h"

namespace {

using gameflow::StoryboardTransition;

// Create turns a key into a fade or null, Tick runs its time down and returns true once that has
// run out, and Render draws one untextured quad whose opacity follows the time left. The tests go
// through these calls in that order, then use a kind of their own to check the finishing hook and
// deletion through the base.
TEST(StoryboardTransitionTest, OnlyTheFadeKeysMakeATransitionWhateverTheirCase)
{
    for (const char* key : {"fadein", "FadeIn", "FADEOUT", "fadeOut"})
        EXPECT_NE(StoryboardTransition::Create(key), nullptr) << key;
    // The whole key must match: a shortened one or one with a trailing space gives null, so a
    // caller has to cope with having no transition.
    for (const char* key : {"", "none", "fade", "fadein "})
        EXPECT_EQ(StoryboardTransition::Create(key), nullptr) << key;
}

TEST(StoryboardTransitionTest, AFadeIsHalfDoneAtAFifthOfASecondAndDoneOnTheTickPastItsEnd)
{
    testkit::RecordingGraphics gfx;
    for (const char* key : {"fadein", "fadeout"}) {
        SCOPED_TRACE(key);
        std::unique_ptr<StoryboardTransition> fade = StoryboardTransition::Create(key);
        EXPECT_FALSE(fade->Tick(0.2f));
        gfx.ClearRecords();
        fade->Render();
        ASSERT_EQ(gfx.draws.size(), 1u);
        EXPECT_EQ(gfx.draws[0].count, 6u);
        EXPECT_EQ(gfx.draws[0].textures[0], nullptr);
        // Half of 255 is 127.5, cut to 127, or 0x7F. At the midpoint both directions look alike,
        // so the final colours below are what tell them apart.
        EXPECT_EQ(gfx.draws[0].vertices[0].colour, 0x7F000000u) << "opacity 0.5 either way";

        // 0.4f is exactly twice 0.2f, so the time left is exactly zero here with no rounding
        // error.
        EXPECT_FALSE(fade->Tick(0.2f)) << "at exactly 0 it has not run out";
        EXPECT_TRUE(fade->Tick(0.01f));
        gfx.ClearRecords();
        fade->Render();
        // The last tick overshoots by 0.01 s, yet the opacity stops at its limit instead of
        // wrapping round.
        EXPECT_EQ(gfx.draws[0].vertices[0].colour, std::string(key) == "fadein" ? 0x00000000u : 0xFF000000u);
    }
}

TEST(StoryboardTransitionTest, OnDoneRunsInTheTickThatFinishesItAndAKindIsDeletedWhole)
{
    // A kind with a member that needs destruction, held through the base
    // as the storyboard holds its transitions.
    struct Counted : StoryboardTransition {
        explicit Counted(std::shared_ptr<int> token) : token_(std::move(token)) { timer.Start(0.1f); }
        void OnDone() override { ++done; }
        int done = 0;
        std::shared_ptr<int> token_;
    };
    auto token = std::make_shared<int>(0);
    std::unique_ptr<StoryboardTransition> base = std::make_unique<Counted>(token);
    // Gives access to the counter while base keeps ownership. It must not be used after the reset
    // below.
    auto& counted = static_cast<Counted&>(*base);
    base->Tick(0.05f);
    EXPECT_EQ(counted.done, 0);
    EXPECT_TRUE(base->Tick(0.06f));
    EXPECT_EQ(counted.done, 1);
    // One reference is held here and one by the transition, so a drop to one shows that the
    // derived destructor ran.
    EXPECT_EQ(token.use_count(), 2);
    base.reset();
    EXPECT_EQ(token.use_count(), 1) << "the kind's members went with it";
}

} // namespace
