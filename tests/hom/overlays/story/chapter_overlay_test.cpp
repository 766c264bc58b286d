// The chapter's title card on the real overlay stack: its texts fade in over
// a second, it holds for five, the card and then the texts fade out a second
// each; a click cuts the hold short and, with the fast switch, the fade runs
// four times faster, and the card gone leaves the pointer to the room; a
// chapter with a cutscene keeps the card hidden until its story panel has
// come and gone; a chapter the manager starts shows its card, and its end
// actions run only once the card has gone.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "hom/checkpoint/hom_chapter_manager.h"
#include "hom/checkpoint/progress_hooks.h"
#include "hom/game_state/hom_progress_links.h"
#include "hom/overlays/story/hom_chapter_overlay.h"
#include "hom/tables/story/story_data.h"
#include "tests/hom/overlays/overlay_kit.h"
#include "tests/hom/support/design_rows.h"

namespace {

constexpr const char* kLayout =
    "Panel = { Name = \"chapter\", Pos = { 0, 0 }, Size = { 1, 1 }, Children = {"
    " { Name = \"bg\", Pos = { 0, 0 }, Size = { 1, 1 }, MouseOff = \"ui_img/black_bg.png\" },"
    " { Name = \"title_text\", Pos = { 0.2, 0.4 }, Size = { 0.6, 0.1 } },"
    " { Name = \"desc_text\", Pos = { 0.2, 0.5 }, Size = { 0.6, 0.1 } } } }";

constexpr const char* kChapters =
    "Chapters = { { Name = \"plain\", Desc = \"PLAIN_DESC\", OnEndActions = \"after_plain\" },"
    " { Name = \"told\", Cutscene = \"intro\" } }";

class ChapterOverlayTest : public overlaykit::StackTest {
protected:
    ChapterOverlayTest()
    {
        files.Put("ui/chapter.ui", kLayout);
        homkit::ReadRows<hom::ChapterData>(kChapters);
    }
    ~ChapterOverlayTest() override
    {
        manager.overlayOptions = {};
        manager.ResetProgress();
        hom::ProgressHooks::Get() = {};
        for (auto& channel : manager.overlayEvents)
            channel.Unsubscribe(this);
    }
    hom::HOMChapterOverlay* Push(const std::string& chapter)
    {
        auto* card = new hom::HOMChapterOverlay(chapter);
        stack.PushOverlay(card, true, "", "", "");
        stack.Tick(0.0f);
        return card;
    }
    // Ticks in steps of 0.05 s until the card is gone; the seconds taken.
    float RunOut(hom::HOMChapterOverlay* card, float limit = 20.0f)
    {
        float seconds = 0.0f;
        while (stack.FindOverlay("", hom::HOMOverlay::kChapter, nullptr) == card && seconds < limit) {
            stack.Tick(0.05f);
            seconds += 0.05f;
        }
        return seconds;
    }
    hom::HOMChapterManager& manager = hom::HOMChapterManager::Get();
};

TEST_F(ChapterOverlayTest, TextsFadeInHoldThenCardAndTextsFadeOut)
{
    hom::HOMChapterOverlay* card = Push("plain");
    for (int i = 0; i < 5 && !(card->panel && card->panel->IsVisible()); ++i)
        stack.Tick(0.05f);
    ASSERT_TRUE(card->panel && card->panel->IsVisible());
    card->textAlpha = 0.0f;
    card->displayTimer.Restart();
    for (int i = 0; i < 10; ++i)
        stack.Tick(0.05f);
    EXPECT_NEAR(card->textAlpha, 0.5f, 0.01f) << "half a second into the one-second fade-in";
    EXPECT_FLOAT_EQ(card->screenAlpha, 1.0f);
    for (int i = 0; i < 90; ++i) // to 5.0 s: the hold runs out
        stack.Tick(0.05f);
    EXPECT_FLOAT_EQ(card->textAlpha, 1.0f);
    EXPECT_TRUE(card->IsFadingOut());
    for (int i = 0; i < 10; ++i)
        stack.Tick(0.05f);
    EXPECT_NEAR(card->screenAlpha, 0.5f, 0.06f) << "the card fades first";
    EXPECT_FLOAT_EQ(card->textAlpha, 1.0f);
    const float rest = RunOut(card);
    EXPECT_NEAR(rest, 1.5f, 0.15f) << "the card's last half second, then the texts' second";
}

TEST_F(ChapterOverlayTest, AClickEndsTheHoldAndTheFastSwitchFadesFourTimesFaster)
{
    for (const bool fast : {false, true}) {
        SCOPED_TRACE(fast ? "fast fade" : "normal fade");
        manager.overlayOptions[hom::HOMChapterOverlay::kFastFadeAfterClick] = fast;
        hom::HOMChapterOverlay* card = Push("plain");
        for (int i = 0; i < 30; ++i)
            stack.Tick(0.05f);
        card->background->FireEvent(ui::kEventLmbRelease);
        EXPECT_TRUE(card->IsFadingOut());
        EXPECT_NEAR(RunOut(card), fast ? 0.5f : 2.0f, 0.12f);
        // Gone from the stack, the card's panel must not keep taking the
        // pointer from the room below.
        const ui::UIWidget* panel = ui::UIManager::Get().FindPanel(hom::HOMChapterOverlay::kPanelName);
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->IsVisible());
        EXPECT_EQ(ui::UIManager::Get().WidgetAt(math::Vec2(0.5f, 0.5f), false, nullptr), nullptr);
    }
}

TEST_F(ChapterOverlayTest, AChapterCutsceneKeepsTheCardHiddenUntilItsStoryHasGone)
{
    hom::HOMChapterOverlay* card = Push("told");
    for (int i = 0; i < 40; ++i)
        stack.Tick(0.05f);
    ASSERT_NE(card->panel, nullptr);
    EXPECT_FALSE(card->panel->IsVisible()) << "no story panel yet";
    EXPECT_FLOAT_EQ(card->textAlpha, 0.0f);
    overlaykit::Script notBlocking;
    notBlocking.blocksBelow = false;
    overlaykit::ScriptedOverlay* story = Make("intro", notBlocking, hom::HOMOverlay::kStory);
    stack.PushOverlay(story, true, "", "", "");
    for (int i = 0; i < 10; ++i)
        stack.Tick(0.05f);
    EXPECT_FALSE(card->panel->IsVisible()) << "the story panel is in front";
    story->closeRequested = true;
    for (int i = 0; i < 10; ++i)
        stack.Tick(0.05f);
    EXPECT_TRUE(card->panel->IsVisible());
    EXPECT_GT(card->textAlpha, 0.0f);
}

TEST_F(ChapterOverlayTest, TheManagersChapterShowsItsCardBeforeItsEndActions)
{
    overlaykit::Journal calls;
    hom::InstallProgressLinks();
    hom::ProgressHooks& hooks = hom::ProgressHooks::Get();
    hooks.hasGameState = [] { return true; };
    hooks.currentRoom = [] { return reinterpret_cast<hom::HOMRoom*>(0x10); };
    hooks.runRoomActions = [&calls](hom::HOMRoom*, const std::string& actions) { calls.push_back(actions); };
    manager.overlayEvents[hom::HOMChapterOverlay::kShown].Subscribe(
        this, [](hom::HOMChapterOverlay*, void*, void* user) { static_cast<overlaykit::Journal*>(user)->push_back("shown"); },
        &calls);
    ASSERT_TRUE(manager.StartChapter("plain", false, false));
    EXPECT_TRUE(calls.empty());
    for (int i = 0; i < 5 && calls.empty(); ++i)
        stack.Tick(0.05f);
    ASSERT_NE(stack.FindOverlay("plain", hom::HOMOverlay::kChapter, nullptr), nullptr);
    EXPECT_EQ(calls, overlaykit::Journal{"shown"}) << "the card shows; the end actions wait";
    RunOut(static_cast<hom::HOMChapterOverlay*>(stack.FindOverlay("plain", hom::HOMOverlay::kChapter, nullptr)));
    EXPECT_EQ(calls, (overlaykit::Journal{"shown", "after_plain"}));
    EXPECT_EQ(manager.GetChapter(), nullptr) << "the start is over: another may begin";
    hom::RemoveProgressLinks();
}

} // namespace
