// Stories from the fixture tables through the real overlay stack, opened
// as START_STORY opens them over a test room: the kind the reference
// names, the summary a skipped story offers and the room's actions that
// wait for it to close, the story played to its end, keys, the right
// button's half-second and the click anywhere on a page without one, a
// second start, the unlock keyword, the room's suspension, a start behind
// a backdrop, the fade-to-story effect's link and the chapter card that
// waits for its cutscene.
#include "tests/hom/stories/story_kit.h"

#include <memory>
#include <string>

#include "engine/cutscene/stories/cutscene_storyboard.h"
#include "engine/gameflow/storyboard/storyboard.h"
#include "engine/ui/widget_event.h"
#include "hom/overlays/story/hom_chapter_overlay.h"
#include "hom/room_fx/hom_room_fade_to_story.h"
#include "hom/room_fx/hom_room_fx.h"

namespace {

using storytest::Lines;

// Time in these tests is counted in frames of 0.05 s: Frames(10) is the half-second between page
// turns, and Frames(12), at 0.6 s, is past it.
class StoryOverlayTest : public storytest::StoryTest {
protected:
    // The storyboard's current page; empty for another kind or no page.
    static std::string StoryboardPage()
    {
        // The cast gives null for a video story or when there is no story object, and the player
        // may have no page. Each of these ends as an empty name, so a comparison fails instead of
        // crashing.
        auto* board = dynamic_cast<hom::HOMStoryboardObj*>(Story().GetObject());
        const gameflow::StoryboardPage* page = board && board->player ? board->player->GetCurrentPage() : nullptr;
        return page ? page->name : std::string();
    }
    static void Press(const char* button)
    {
        // The event goes straight to the widget, with no click position involved. A missing widget
        // ends only this helper: ASSERT returns from the function it stands in, and the test goes
        // on.
        ui::UIWidget* widget = Widget(button);
        ASSERT_NE(widget, nullptr) << button;
        widget->FireEvent(ui::kEventLmbRelease);
    }
    bool StoryOnStack() const { return stack.FindOverlay("", hom::HOMOverlay::kStory, nullptr) != nullptr; }
};

TEST_F(StoryOverlayTest, TheReferencesKindChoosesTheStoryObject)
{
    struct Case {
        const char* reference;
        bool video;
    };
    // The page table and the video table both have a "tale", so the text tells which of them was
    // read. An unknown kind in the brackets falls back to the storyboard.
    for (const Case& c : {Case{"tale", false}, Case{"tale[storyboard]", false}, Case{"tale[video]", true},
                          Case{"tale[nonsense]", false}}) {
        SCOPED_TRACE(c.reference);
        ASSERT_NE(Push(c.reference, ""), nullptr);
        hom::HOMStoryObj* object = Story().GetObject();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(Story().storyName, "tale");
        if (c.video) {
            EXPECT_NE(dynamic_cast<hom::HOMVideoStoryObj*>(object), nullptr);
            EXPECT_EQ(object->GetText(), "video tale") << "the video storyboard's page of that name";
        } else {
            EXPECT_NE(dynamic_cast<hom::HOMStoryboardObj*>(object), nullptr);
            EXPECT_EQ(StoryboardPage(), "tale");
            EXPECT_EQ(object->GetText(), "TALE_1");
        }
        // A start is ignored while another story is active, so each round has to end its story
        // before the next Push().
        stack.CloseAll(false);
        Frame();
        EXPECT_FALSE(Story().IsActive());
    }
}

TEST_F(StoryOverlayTest, ASkippedStoryShowsItsSummaryAndTheRoomsActionsWaitUntilItCloses)
{
    NoteSet("after");
    ASSERT_NE(Push("tale", "after"), nullptr);
    EXPECT_TRUE(room.ambientStopped) << "the room is suspended while the story is up";
    Press("btn_skip");
    Frames(5);
    EXPECT_TRUE(SummaryOpen());
    EXPECT_TRUE(Story().OffersSummary());
    Frames(20);
    EXPECT_TRUE(TakeNotes().empty()) << "not while the summary is up";
    EXPECT_TRUE(StoryOnStack());
    EXPECT_TRUE(room.ambientStopped);

    ASSERT_NE(Summary()->closeButton, nullptr);
    Summary()->closeButton->FireEvent(ui::kEventLmbRelease);
    Frames(5);
    EXPECT_FALSE(SummaryOpen());
    EXPECT_EQ(TakeNotes(), Lines{"after@hall"});
    EXPECT_FALSE(StoryOnStack());
    EXPECT_FALSE(room.ambientStopped) << "resumed on close";
    Frames(5);
    EXPECT_TRUE(TakeNotes().empty()) << "once";
}

TEST_F(StoryOverlayTest, AStoryPlayedToItsEndShowsNoSummary)
{
    NoteSet("after");
    ASSERT_NE(Push("tale", "after"), nullptr);
    // Each press comes 0.6 s after the start or the last turn, past the button's half-second. The
    // second one leaves "tale2", whose Next is END, and so ends the story. The summary table does
    // have rows for "tale", so missing data is not why no popup opens.
    for (const char* page : {"tale", "tale2"}) {
        Frames(12);
        EXPECT_EQ(StoryboardPage(), page);
        Press("btn_right");
    }
    Frames(5);
    EXPECT_FALSE(SummaryOpen());
    EXPECT_FALSE(Story().OffersSummary());
    EXPECT_EQ(TakeNotes(), Lines{"after@hall"});
    EXPECT_FALSE(StoryOnStack());
}

TEST_F(StoryOverlayTest, AnyKeyStopsTheStoryWithoutASummaryAndF7OnlyInDeveloperMode)
{
    NoteSet("after");
    policy.developer = true;
    ASSERT_NE(Push("tale", "after"), nullptr);
    EXPECT_TRUE(stack.OnKeyDown(hom::HOMStory::kKeyF7));
    EXPECT_TRUE(Story().GetObject()->debug) << "developer mode: the debug view";
    EXPECT_TRUE(Story().IsActive());
    // Developer mode is asked for at the key press, so switching it off in mid-story is enough for
    // the same key to stop the story.
    policy.developer = false;
    EXPECT_TRUE(stack.OnKeyDown(hom::HOMStory::kKeyF7)) << "otherwise a key like any other";
    EXPECT_FALSE(Story().IsActive());
    Frames(5);
    EXPECT_FALSE(SummaryOpen());
    EXPECT_FALSE(Story().OffersSummary());
    EXPECT_EQ(TakeNotes(), Lines{"after@hall"});
    EXPECT_FALSE(StoryOnStack());
}

TEST_F(StoryOverlayTest, RightButtonClicksLessThanHalfASecondApartTurnOnePage)
{
    ASSERT_NE(Push("tale", ""), nullptr);
    Press("btn_right");
    Frames(2);
    EXPECT_EQ(StoryboardPage(), "tale") << "the button waits half a second after the start";
    Frames(10);
    Press("btn_right");
    Frames(6);
    EXPECT_EQ(StoryboardPage(), "tale2");
    // Refused, 0.3 s after the turn. The next press comes 0.6 s after the turn but only 0.3 s
    // after this one, so a refused press must not restart the wait.
    Press("btn_right");
    Frames(6);
    EXPECT_EQ(StoryboardPage(), "tale2") << "0.3 s after the last turn";
    EXPECT_FALSE(Story().IsDone());
    Press("btn_right");
    Frames(2);
    EXPECT_TRUE(Story().IsDone() || !Story().IsActive());
}

TEST_F(StoryOverlayTest, AClickAnywhereTurnsAPageWithoutARightButtonAtMostEveryHalfSecond)
{
    ASSERT_NE(Push("quiet1", ""), nullptr);
    ASSERT_NE(Story().rightButton, nullptr);
    EXPECT_FALSE(Story().rightButton->IsVisible()) << "a page without interface that goes on by itself";
    EXPECT_TRUE(Widget("story_text2")->IsVisible());
    EXPECT_FALSE(Widget("story_main_frame")->IsVisible());
    // The point lies where the main frame would be if it showed, and above the three buttons,
    // which begin at y = 0.92.
    const math::Vec2 anywhere(0.3f, 0.3f);
    EXPECT_TRUE(stack.OnClick(anywhere, 0));
    Frames(2);
    EXPECT_EQ(StoryboardPage(), "quiet1") << "too soon after the start";
    Frames(10);
    EXPECT_TRUE(stack.OnClick(anywhere, 0));
    Frames(2);
    EXPECT_EQ(StoryboardPage(), "quiet2");
    EXPECT_EQ(Widget("story_text2")->GetText(), "Q2");
    // OnClick() reports the click as handled although the page stays: the wait holds back the
    // turn, not the click.
    EXPECT_TRUE(stack.OnClick(anywhere, 0));
    Frames(2);
    EXPECT_EQ(StoryboardPage(), "quiet2") << "0.2 s after the last turn";
    Frames(8);
    EXPECT_TRUE(stack.OnClick(anywhere, 0));
    Frames(2);
    EXPECT_EQ(StoryboardPage(), "quiet3");
}

TEST_F(StoryOverlayTest, AStartWhileAStoryIsActiveIsIgnoredAndTheUnlockKeywordIsSet)
{
    // Started directly, with no overlay to end it, so the test stops the story itself. The second
    // start must leave no trace: the same object, the same name and no keyword for "other".
    Story().Start("tale", false);
    hom::HOMStoryObj* first = Story().GetObject();
    ASSERT_NE(first, nullptr);
    EXPECT_GT(store.GetKeywordLevel("tale_unlocked"), 0);
    Story().Start("other[video]", false);
    EXPECT_EQ(Story().GetObject(), first);
    EXPECT_EQ(Story().storyName, "tale");
    EXPECT_EQ(store.GetKeywordLevel("other_unlocked"), 0);
    Story().Stop();
    EXPECT_TRUE(Story().IsDone());
}

TEST_F(StoryOverlayTest, BehindABackdropTheStoryStartsOnceTheBackdropIsReady)
{
    NoteSet("after");
    hom::HOMStoryOverlay* overlay = Push("tale", "after", "fadetoblack");
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->backdrop, nullptr);
    // Push() has already run two frames of 0.05 s, hence 0.1. The limit of 5 s keeps a story that
    // never starts from hanging the test.
    float waited = 0.1f;
    while (!Story().IsActive() && waited < 5.0f) {
        EXPECT_FALSE(overlay->backdrop->IsFadedIn());
        Frame();
        waited += 0.05f;
    }
    EXPECT_TRUE(Story().IsActive());
    EXPECT_NEAR(waited, 1.0f, 0.15f) << "the black takes a second";
    EXPECT_FALSE(overlay->IsSeeThrough()) << "the room is not drawn under the story";
    Press("btn_skip");
    Frames(3);
    ASSERT_TRUE(SummaryOpen());
    Summary()->closeButton->FireEvent(ui::kEventLmbRelease);
    // Allows up to 3 s for the black to fade out. The overlay may be gone once the loop ends, so
    // its pointer is not used from here on.
    for (int i = 0; i < 60 && StoryOnStack(); ++i)
        Frame();
    EXPECT_EQ(TakeNotes(), Lines{"after@hall"});
    EXPECT_FALSE(StoryOnStack()) << "the black has faded out";
}

TEST_F(StoryOverlayTest, TheFadeToStoryEffectPlaysItsStoryOnceBlackAndFadesOutAsTheStoryCloses)
{
    NoteSet("after");
    hom::HOMRoomFXList& effects = hom::HOMRoomFXList::Get();
    auto* fade = dynamic_cast<hom::HOMRoomFadeToStory*>(effects.Start(&room, "fadestory[scene[tale],action[after]]"));
    ASSERT_NE(fade, nullptr);
    // Frame() does not tick the room's effects, so the loop does it, for at most 2 s. The effect
    // is not ticked again afterwards, which is why the end of the test looks at fadingIn and not
    // at a falling alpha.
    for (int i = 0; i < 40 && !StoryOnStack(); ++i) {
        effects.Tick(&room, 0.05f);
        Frame();
    }
    ASSERT_TRUE(StoryOnStack()) << "once the room is black";
    EXPECT_FLOAT_EQ(fade->alpha, 1.0f);
    Frames(2);
    EXPECT_TRUE(Story().IsActive());
    EXPECT_TRUE(TakeNotes().empty());
    EXPECT_TRUE(stack.OnKeyDown('x'));
    Frames(3);
    EXPECT_EQ(TakeNotes(), Lines{"after@hall"});
    EXPECT_FALSE(fade->fadingIn) << "the black fades out once the story closes";
    // Comes last, as fade points into this list. The list outlives the test and would otherwise
    // keep an effect for a room that is gone.
    effects.Clear(&room);
}

TEST_F(StoryOverlayTest, AChapterCardWaitingForItsCutsceneHearsWhenTheStoryCloses)
{
    auto card = std::make_unique<hom::HOMChapterOverlay>("told");
    EXPECT_EQ(Story().onStopData, card.get());
    card->waitingForCutscene = true;
    Story().Start("tale", false);
    EXPECT_TRUE(card->waitingForCutscene);
    Story().Stop();
    EXPECT_FALSE(card->waitingForCutscene);
    // The card goes before the story manager here, so its destructor has to remove the hook, or a
    // later Stop() would call into a deleted card.
    card.reset();
    EXPECT_EQ(Story().onStop, nullptr) << "the card's hook goes with it";
    EXPECT_EQ(Story().onStopData, nullptr);
}

} // namespace
