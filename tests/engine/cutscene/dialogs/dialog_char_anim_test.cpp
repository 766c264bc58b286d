// The character animations of dialogs on one character place whose actor
// is a quarter of the screen wide and half of it high, with the fixture
// settings' anchors at x 0.2, 0.5 and 0.8 (y 0.9): where each kind starts
// and ends, which way the character faces, the fades, frozen ticks, places
// with nobody on them, and the factory.
#include "engine/cutscene/dialogs/dialog_char_anim.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/cutscene/dialogs/dialog_scene_data.h"
#include "tests/engine/cutscene/dialog_kit.h"

namespace {

using cutscene::DialogAnim;
using cutscene::DialogAnimFactory;

// An actor of a fixed size.
class Box : public cutscene::CutsceneElement {
public:
    Box() : CutsceneElement(nullptr) { size = math::Vec2(kWidth, kHeight); }
    void Update(float) override {}
    void Render(const math::Vec2&, float) override {}
    void Load(const std::string&) override {}
    void SetAnimation(const std::string&) override {}

    // The sizes and most steps below are binary fractions, so sums such as 0.375 + 0.25 / 2 = 0.5
    // come out exact and a case can sit right on a boundary.
    static constexpr float kWidth = 0.25f;
    static constexpr float kHeight = 0.5f;
};

constexpr float kAnchorX[] = {0.2f, 0.5f, 0.8f};
// An actor's position is its top left corner, while the anchor marks the middle of its bottom
// edge: 0.9 - 0.5 puts the top at 0.4.
constexpr float kTargetY = 0.9f - Box::kHeight;

// Half a width left of the anchor, so that the actor is centred on it: 0.075, 0.375 and 0.675 for
// places 0, 1 and 2.
float TargetX(int index) { return kAnchorX[index] - Box::kWidth / 2.0f; }

class DialogCharAnimTest : public ::testing::Test {
protected:
    DialogCharAnimTest()
    {
        files.PutFixtures();
        // Must follow PutFixtures: the scene table takes in the put files only when it is read
        // again, and the expected positions rest on the anchors in them.
        files.Load();
        place.actor = std::make_unique<Box>();
        place.scene = &scene;
    }

    // A new animation of that kind on the place, started.
    std::unique_ptr<DialogAnim> Start(const std::string& kind)
    {
        // Create hands back a raw pointer that the caller owns. The animation keeps working on the
        // fixture's place, so a test sees each move there.
        std::unique_ptr<DialogAnim> anim(DialogAnimFactory::Get().Create(kind, &place));
        // An unknown kind gives null, which is passed on so that the test can assert on it.
        if (anim)
            anim->Start();
        return anim;
    }

    // The tolerance allows for rounding in the interpolated positions.
    void ExpectAt(float x, float y) const
    {
        EXPECT_NEAR(place.position.x, x, 1e-5f);
        EXPECT_NEAR(place.position.y, y, 1e-5f);
    }

    // Declared first and so destroyed last: the process-wide scene table is read again from no
    // files only after the place and its scene are gone.
    dialogtest::DialogFiles files;
    cutscene::DialogScene scene;
    cutscene::DialogCharPlace place;
};

TEST_F(DialogCharAnimTest, ACharacterEntersFromTheNearerSideOntoItsAnchor)
{
    struct Case {
        int index;
        float startX;
        bool mirrored;
    };
    // The middle place counts as the right half.
    for (const Case c : {Case{0, -Box::kWidth, false}, Case{1, 1.0f, true}, Case{2, 1.0f, true}}) {
        SCOPED_TRACE(c.index);
        place.index = c.index;
        // The cases share one place, so the facing left by the case before is cleared.
        place.mirrored = false;
        std::unique_ptr<DialogAnim> enter = Start("enter");
        ASSERT_NE(enter, nullptr);
        ExpectAt(c.startX, kTargetY);
        EXPECT_EQ(place.mirrored, c.mirrored);
        enter->Tick(0.25f);
        // A move takes half a second, so 0.25 s is halfway: place 0 goes from -0.25 towards 0.075
        // and stands at -0.0875.
        ExpectAt((c.startX + TargetX(c.index)) / 2.0f, kTargetY);
        enter->Tick(0.25f);
        ExpectAt(TargetX(c.index), kTargetY);
        EXPECT_FALSE(enter->IsDone()); // the counter stands at 0, not below
        enter->Tick(0.125f);
        EXPECT_TRUE(enter->IsDone());
        enter->Finish();
        ExpectAt(TargetX(c.index), kTargetY);
        EXPECT_FALSE(place.gone);
    }
}

TEST_F(DialogCharAnimTest, ASlideFacesLeftOnlyRightOfTheMiddleAndEndsOnItsTarget)
{
    struct Case {
        int from;
        int to;
        bool mirrored;
    };
    // Sliding to the middle place does not mirror the character, though entering there does.
    for (const Case c : {Case{0, 1, false}, Case{0, 2, true}, Case{2, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // A slide starts from wherever the character stands; the index names only the place it
        // goes to.
        place.position = math::Vec2(TargetX(c.from), kTargetY);
        // Set to the opposite of what is expected, so the check passes only if Start writes the
        // facing itself.
        place.mirrored = !c.mirrored;
        place.index = c.to;
        std::unique_ptr<DialogAnim> slide = Start("slide");
        EXPECT_EQ(place.mirrored, c.mirrored);
        ExpectAt(TargetX(c.from), kTargetY);
        slide->Tick(0.2f);
        slide->Tick(0.2f);
        // 0.4 s of 0.5 s is 0.8 of the way: from 0.075 to 0.375 that is 0.315.
        ExpectAt(TargetX(c.from) + (TargetX(c.to) - TargetX(c.from)) * 0.8f, kTargetY);
        // The tick that runs the counter out moves nothing; finishing puts
        // the character on its target all the same.
        slide->Tick(0.2f);
        ASSERT_TRUE(slide->IsDone());
        slide->Finish();
        ExpectAt(TargetX(c.to), kTargetY);
    }
}

TEST_F(DialogCharAnimTest, ACharacterLeavesPastTheSideItsMiddleIsOn)
{
    struct Case {
        float x; // the middle is a width's half to the right
        float endX;
    };
    // A middle exactly at 0.5 leaves to the right.
    for (const Case c : {Case{0.375f, 1.0f}, Case{0.37f, -Box::kWidth}, Case{0.8f, 1.0f}}) {
        SCOPED_TRACE(c.x);
        // The height differs from the anchor's 0.4, which shows that leaving keeps the character's
        // own height.
        place.position = math::Vec2(c.x, 0.25f);
        place.gone = false;
        // The same index for every case: the side must come from the position, not from the
        // place's number.
        place.index = 1;
        std::unique_ptr<DialogAnim> exit = Start("EXIT");
        ASSERT_NE(exit, nullptr);
        exit->Tick(0.25f);
        ExpectAt((c.x + c.endX) / 2.0f, 0.25f);
        EXPECT_FALSE(place.gone);
        exit->Tick(0.25f);
        ExpectAt(c.endX, 0.25f);
        exit->Tick(0.01f);
        ASSERT_TRUE(exit->IsDone());
        exit->Finish();
        EXPECT_TRUE(place.gone);
    }
}

TEST_F(DialogCharAnimTest, FrozenTicksHoldTheCharacterAndTheMoveLastsHalfASecondOfTheRest)
{
    place.index = 0;
    std::unique_ptr<DialogAnim> enter = Start("enter");
    float unfrozen = 0.0f;
    int ticks = 0;
    // The cap ends the loop if the animation never finishes; the assertion after it then fails.
    while (!enter->IsDone() && ticks < 100) {
        ++ticks;
        // Two of every three ticks pass no time, so the fifth moving tick is the fifteenth in all.
        if (ticks % 3 != 0) {
            const math::Vec2 before = place.position;
            enter->Tick(0.0f);
            ExpectAt(before.x, before.y);
            continue;
        }
        enter->Tick(0.125f);
        unfrozen += 0.125f;
    }
    ASSERT_TRUE(enter->IsDone());
    // Four steps of 1/8 s bring the counter to 0; the fifth runs it out.
    EXPECT_FLOAT_EQ(unfrozen, 0.625f);
    // Holds without Finish: the fourth moving tick already reached the target and the fifth moves
    // nothing.
    ExpectAt(TargetX(0), kTargetY);
}

TEST_F(DialogCharAnimTest, FadesStandOnTheAnchorAndAFadeOutLeavesThePlaceGone)
{
    struct Case {
        const char* kind;
        float first;
        float last;
        bool gone;
    };
    for (const Case c : {Case{"fadein", 0.0f, 1.0f, false}, Case{"FadeOut", 1.0f, 0.0f, true}}) {
        SCOPED_TRACE(c.kind);
        place.index = 2;
        place.mirrored = false;
        place.gone = false;
        // Away from the anchor, so that Start has to put the character there; a fade has no move
        // of its own.
        place.position = math::Vec2(0.0f, 0.0f);
        std::unique_ptr<DialogAnim> fade = Start(c.kind);
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(place.colour.w, c.first);
        ExpectAt(TargetX(2), kTargetY);
        fade->Tick(0.125f);
        // An eighth of a second is a quarter of the fade: 0.25 when fading in, 0.75 when fading
        // out.
        EXPECT_FLOAT_EQ(place.colour.w, c.first + (c.last - c.first) * 0.25f);
        while (!fade->IsDone())
            fade->Tick(0.125f);
        fade->Finish();
        EXPECT_FLOAT_EQ(place.colour.w, c.last);
        ExpectAt(TargetX(2), kTargetY);
        EXPECT_EQ(place.gone, c.gone);
        EXPECT_FALSE(place.mirrored); // only entering and sliding turn a character
    }
}

TEST_F(DialogCharAnimTest, APlaceWithoutActorOrSceneIsDoneAtOnce)
{
    struct Case {
        const char* kind;
        bool goneAtStart;
    };
    for (const bool noActor : {true, false}) {
        // Leaving and sliding mark such a place gone as early as Start; entering and both fades
        // leave the mark alone.
        for (const Case c : {Case{"enter", false}, Case{"exit", true}, Case{"slide", true}, Case{"fadein", false},
                             Case{"fadeout", false}}) {
            SCOPED_TRACE(std::string(c.kind) + (noActor ? " without actor" : " without scene"));
            // A new place for each case, because gone and the colour are checked against their
            // initial values.
            cutscene::DialogCharPlace empty;
            empty.index = 0;
            empty.position = math::Vec2(0.3f, 0.3f);
            if (noActor)
                empty.scene = &scene;
            else
                empty.actor = std::make_unique<Box>();
            std::unique_ptr<DialogAnim> anim(DialogAnimFactory::Get().Create(c.kind, &empty));
            anim->Start();
            EXPECT_TRUE(anim->IsDone());
            EXPECT_EQ(empty.gone, c.goneAtStart);
            // Even a fade in, which otherwise starts at 0, leaves the opacity untouched here.
            EXPECT_FLOAT_EQ(empty.colour.w, 1.0f);
        }
    }
}

TEST_F(DialogCharAnimTest, TheFactoryKnowsFiveKinds)
{
    // Mixed case on purpose: kinds are matched without regard to it.
    for (const char* kind : {"enter", "Exit", "SLIDE", "fadein", "fadeOut"}) {
        std::unique_ptr<DialogAnim> anim(DialogAnimFactory::Get().Create(kind, &place));
        EXPECT_NE(anim, nullptr) << kind;
    }
    // The whole name has to match: "fade" begins two kinds but is neither.
    for (const char* kind : {"", "wobble", "fade"})
        EXPECT_EQ(DialogAnimFactory::Get().Create(kind, &place), nullptr) << kind;
}

} // namespace
