// The letterbox bars: the bands and texts drawn in each phase of the fade,
// whose texts show, the fade itself, and which keys and clicks they take and
// which pending videos those ask to run to their end.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <new>
#include <string>

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_text.h"
#include "hom/services/hom_drag_item_overlays.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/items/hom_item.h"
#include "hom/presentation/hom_cutscene_bars.h"
#include "hom/tables/presentation/noninteractive_scenes_data.h"
#include "tests/support/demo_files.h"
#include "tests/support/fixed_font.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"

namespace {

using hom::HOMCutsceneBars;
using hom::NonInteractiveScenesInfo;
using hom::VideoSkipFlags;

// Has to equal the height given to RecordingGraphics in the fixture, since the band limits are
// computed from it: 0.15 * 768 = 115.2 and 0.85 * 768 = 652.8.
constexpr float kHeight = 768.0f;

// A live room item of a kind.
class KindItem : public hom::HOMItem {
public:
    explicit KindItem(std::string kind) : HOMItem(nullptr), kind_(std::move(kind)) {}
    // Empty because these items only serve as requesters with a kind; the draws the tests count
    // come from the bars.
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
    std::string GetKindName() const override { return kind_; }

private:
    std::string kind_;
};

// The players of the video items the test gives one.
class Videos : public hom::CutsceneBarVideos {
public:
    VideoSkipFlags* Player(hom::HOMItem* item) override
    {
        // Looked up with find rather than operator[], so asking about an item without a player
        // yields null and adds no entry; a test below counts the entries afterwards.
        const auto found = players.find(item);
        return found == players.end() ? nullptr : &found->second;
    }
    // The addresses handed out by Player stay good while other items are added, because map nodes
    // do not move; clearing the map ends them.
    std::map<hom::HOMItem*, VideoSkipFlags> players;
};

class CutsceneBarsTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the recording graphics already exists
    // when the font is registered and the videos are installed.
    CutsceneBarsTest()
    {
        FontManager::Get().Add("smallfont", font);
        hom::CutsceneBarVideos::Install(&videos);
        intro.Name = "intro";
        intro.TextTop = "Long ago";
        intro.TextBottom = "in the hall";
    }
    // The bars are one shared object, so settings such as skipKey or fadeRate would carry over
    // into the next test. Reset first gives back what the bars hold, then the object is destroyed
    // and built again in place with its default settings. Its address does not change, so
    // references to it stay usable. The fixture's own members still exist at this point.
    ~CutsceneBarsTest() override
    {
        // Withdrawn before the videos member is destroyed, so the installed pointer never outlives
        // its object.
        hom::CutsceneBarVideos::Install(nullptr);
        // Gives back the locks, the interface and the cursor.
        bars.Reset();
        bars.~HOMCutsceneBars();
        new (&bars) HOMCutsceneBars();
        FontManager::Get().RemoveFont("smallfont");
    }

    // Where the draws after the bands put glyphs: in the top band, in the bottom one.
    struct Texts {
        bool top = false;
        bool bottom = false;
    };
    // The caller passes 1 when draw 0 holds the bands and 0 when the bands are turned off;
    // otherwise the bands' own vertices would count as text.
    Texts TextsDrawn(size_t firstTextDraw) const
    {
        Texts texts;
        for (size_t d = firstTextDraw; d < graphics.draws.size(); ++d)
            for (const ScreenVertex& v : graphics.draws[d].vertices) {
                // y grows downwards: a vertex at 20 counts as top text, one at 700 as bottom text,
                // and one at 400 as neither.
                texts.top |= v.y < 0.15f * kHeight;
                texts.bottom |= v.y > 0.85f * kHeight;
            }
        return texts;
    }

    testkit::RecordingGraphics graphics{1366, 768};
    testkit::FixedFont* font = new testkit::FixedFont("smallfont", 10, 20);
    Videos videos;
    HOMCutsceneBars& bars = HOMCutsceneBars::Get();
    NonInteractiveScenesInfo intro;
    // Spelled with a capital, unlike the "video" items made in a later test; this is still the
    // item that the skip tests expect to be asked.
    KindItem video{"Video"};
    KindItem stream{"stream"};
};

// Sets fadeLevel by hand instead of calling Update, so what is drawn at a level is checked apart
// from the timing.
TEST_F(CutsceneBarsTest, EachPhaseDrawsItsBandsAndFromNearlyShownOnTheNewestTexts)
{
    bars.Add(&video, &intro);
    // The expected alpha is the level times 255 with the fraction dropped: 0.5 gives 127.5 and so
    // 127, 0.95 gives 242.25 and so 242. Texts need a level strictly above 0.95, hence the pair
    // 0.95 and 0.9501 with equal alpha but different texts. Zero, negative and NaN levels draw
    // nothing; NaN fails every ordered comparison, so a test for "level <= 0" alone would let it
    // through.
    const struct {
        float level;
        bool bands;
        uint32_t alpha;
        bool texts;
    } cases[] = {
        {0.0f, false, 0, false},     {-0.5f, false, 0, false},  {NAN, false, 0, false},
        {0.5f, true, 127, false},    {0.95f, true, 242, false}, {0.9501f, true, 242, true},
        {1.0f, true, 255, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The recorder collects draws across cases; without clearing, draws[0] would still be the
        // first case's bands.
        graphics.ClearRecords();
        bars.fadeLevel = c.level;
        bars.Render();
        if (!c.bands) {
            EXPECT_TRUE(graphics.draws.empty());
            continue;
        }
        // An assertion and not an expectation, because draws[0] is indexed next.
        ASSERT_FALSE(graphics.draws.empty());
        const testkit::RecordingGraphics::Draw& bands = graphics.draws[0];
        // Two rectangles of two triangles with three vertices each make 12; the loop below relies
        // on the first six belonging to the top band and the last six to the bottom one.
        EXPECT_EQ(bands.count, 12u) << "both bands in one draw";
        EXPECT_EQ(bands.primitive, static_cast<uint32_t>(kPrimTriangleList));
        EXPECT_EQ(bands.textures[0], nullptr);
        // Each extreme starts at the far edge of the screen, so the loop finds the lower edge of
        // the top band and the upper edge of the bottom band.
        float topMax = 0.0f, bottomMin = kHeight;
        for (size_t i = 0; i < 12; ++i) {
            // Alpha sits in the highest byte and the colour bytes stay zero: 127 << 24 is
            // 0x7F000000, half-transparent black.
            EXPECT_EQ(bands.vertices[i].colour, c.alpha << 24) << "black at the fade level";
            if (i < 6)
                topMax = std::fmax(topMax, bands.vertices[i].y);
            else
                bottomMin = std::fmin(bottomMin, bands.vertices[i].y);
        }
        EXPECT_NEAR(topMax, 0.15f * kHeight, 1.0f);
        EXPECT_NEAR(bottomMin, 0.85f * kHeight, 1.0f);
        const Texts texts = TextsDrawn(1);
        EXPECT_EQ(texts.top, c.texts);
        EXPECT_EQ(texts.bottom, c.texts);
    }
}

TEST_F(CutsceneBarsTest, WithoutBandsTheTextsStillShowAndAnEmptyTextIsLeftOut)
{
    NonInteractiveScenesInfo bottomOnly;
    bottomOnly.TextBottom = "Later";
    bars.drawBars = false;
    bars.Add(&video, &bottomOnly);
    EXPECT_EQ(bars.topText, nullptr) << "no top text, no element for it";
    ASSERT_NE(bars.bottomText, nullptr);
    EXPECT_EQ(bars.bottomText->GetFontName(), "smallfont");
    bars.fadeLevel = 1.0f;
    bars.Render();
    // Counts from draw 0, since with drawBars off no band draw comes first.
    const Texts texts = TextsDrawn(0);
    EXPECT_FALSE(texts.top);
    EXPECT_TRUE(texts.bottom);

    // At half level the texts are below their threshold and the bands are off, so not even an
    // empty draw may be issued.
    graphics.ClearRecords();
    bars.fadeLevel = 0.5f;
    bars.Render();
    EXPECT_TRUE(graphics.draws.empty());
}

TEST_F(CutsceneBarsTest, OnlyTheNewestRequestsTextsShowUntilItGoes)
{
    NonInteractiveScenesInfo later;
    later.TextTop = "Later";
    bars.Add(&video, &intro);
    bars.Add(&stream, &later);
    // Repeats a requester already on the list, this time with other texts. The request must keep
    // its first information: once the stream is removed below, the top text is "Long ago" and not
    // "Later".
    bars.Add(&video, &later);
    ASSERT_EQ(bars.requests.size(), 2u) << "a requester stands on the list once";
    bars.fadeLevel = 1.0f;
    bars.Render();
    EXPECT_EQ(bars.topText->displayText, u"Later");
    bars.Remove(&stream);
    bars.Render();
    EXPECT_EQ(bars.topText->displayText, u"Long ago");

    graphics.ClearRecords();
    // The newest request decides even when it has no scene information: the older video's texts do
    // not show in its place, which leaves the single band draw.
    bars.Add(&stream, nullptr);
    bars.Render();
    EXPECT_EQ(graphics.draws.size(), 1u) << "a request without scene information draws no texts";
    bars.Remove(&stream);
    bars.Remove(&video);
    graphics.ClearRecords();
    bars.Render();
    EXPECT_EQ(graphics.draws.size(), 1u) << "fading out with no request: only the bands";
}

// With a rate of 2 per second a step of 0.1 adds 0.2. After the last request goes, the first step
// is used up by the 0.1-second hold and the level stays at 1. Then it falls at 4 per second, 0.4 a
// step: 0.6, 0.2, and 0 instead of -0.2.
TEST_F(CutsceneBarsTest, TheFadeRisesWhileRequestsArePendingAndFallsTwiceAsFastAfterTheHold)
{
    bars.fadeRate = 2.0f;
    bars.holdTime = 0.1f;
    bars.Add(&video, &intro);
    const float rising[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f};
    for (const float expected : rising) {
        bars.Update(0.1f);
        EXPECT_NEAR(bars.fadeLevel, expected, 1e-5f);
    }
    // Compared without tolerance: summing 0.2f can miss 1 by a rounding error, so the level has to
    // be clamped to the limit itself.
    EXPECT_EQ(bars.fadeLevel, 1.0f) << "exactly 1";
    bars.Remove(&video);
    const float falling[] = {1.0f, 0.6f, 0.2f, 0.0f};
    for (const float expected : falling) {
        bars.Update(0.1f);
        EXPECT_NEAR(bars.fadeLevel, expected, 1e-5f);
    }
    EXPECT_EQ(bars.fadeLevel, 0.0f) << "exactly 0";
    EXPECT_FALSE(bars.IsShown());

    // Raises the level to 0.2 first, so that the reset has something to bring down without hold or
    // fade.
    bars.Add(&video, &intro);
    bars.Update(0.1f);
    bars.Reset();
    EXPECT_FALSE(bars.HasRequests());
    EXPECT_EQ(bars.fadeLevel, 0.0f) << "a reset hides the bars at once";
}

TEST_F(CutsceneBarsTest, KeysAndClicksTheSettingsTakeSkipThePendingVideosOnlyWhenFullyShown)
{
    KindItem other{"sprite"};
    bars.Add(&video, &intro);
    bars.Add(&stream, &intro);
    bars.Add(&other, &intro);
    // Taking input and skipping are separate results. A matching key or an allowed click is taken
    // at whatever level the case sets, even 0, but a video is asked only at full level, where
    // 0.99999 still counts as full. A skipKey of 0 means no key, so key 0 does not match it. Force
    // overrides a video's canSkip but not the need for a matching key.
    const struct {
        const char* what;
        uint32_t skipKey;
        bool anyKey;
        bool clicks;
        bool force;
        bool canSkip;
        float level;
        uint32_t key;
        bool keyTaken;
        bool clickTaken;
        bool skipped;
    } cases[] = {
        {"no skip key and no any-key", 0, false, false, false, true, 1.0f, 0, false, false, false},
        {"another key", 32, false, false, false, true, 1.0f, 27, false, false, false},
        {"the skip key while fading", 32, false, false, false, true, 0.5f, 32, true, false, false},
        {"the skip key fully shown", 32, false, false, false, true, 1.0f, 32, true, false, true},
        {"any key, within the shown band", 0, true, false, false, true, 0.99999f, 65, true, false, true},
        {"a video that may not skip", 32, false, false, false, false, 1.0f, 32, true, false, false},
        {"forced", 32, false, false, true, false, 1.0f, 32, true, false, true},
        {"clicks skip", 0, false, true, false, true, 1.0f, 65, false, true, true},
        {"clicks skip, hidden", 0, false, true, false, true, 0.0f, 65, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bars.skipKey = c.skipKey;
        bars.anyKeySkips = c.anyKey;
        bars.clickSkips = c.clicks;
        bars.forceSkip = c.force;
        bars.fadeLevel = c.level;
        // Starts each case with fresh flags; otherwise the request made in "the skip key fully
        // shown" would still be set in "a video that may not skip".
        videos.players.clear();
        videos.players[&video].canSkip = c.canSkip;
        videos.players[&stream].canSkip = true;
        videos.players[&other].canSkip = true;
        EXPECT_EQ(bars.OnKey(c.key), c.keyTaken);
        EXPECT_EQ(bars.OnClick(), c.clickTaken);
        // Read after both the key and the click, so it tells whether either of them asked the
        // video to skip.
        EXPECT_EQ(videos.players[&video].skipRequested, c.skipped);
        EXPECT_FALSE(videos.players[&stream].skipRequested) << "only video items are asked";
        EXPECT_FALSE(videos.players[&other].skipRequested);
    }
}

TEST_F(CutsceneBarsTest, SkippingPassesOverGoneItemsAndVideosWithoutPlayers)
{
    auto* gone = new KindItem("video");
    KindItem silent{"video"};
    bars.Add(gone, &intro);
    bars.Add(&silent, &intro);
    bars.Add(&video, &intro);
    // Deleted while its request is still on the list, so SkipVideos meets a request whose item no
    // longer exists and has to pass over it without touching it.
    delete gone;
    videos.players[&video].canSkip = false;
    bars.SkipVideos(true);
    EXPECT_TRUE(videos.players[&video].skipRequested) << "forced, a video without CanSkip is asked too";
    // Still one entry: asking for the player of the silent video did not create one.
    EXPECT_EQ(videos.players.size(), 1u);

    // Empties the list while the local item is still alive, and leaves the two settings below as
    // the only reason for input to be taken.
    bars.Reset();
    bars.clickSkips = true;
    bars.anyKeySkips = true;
    EXPECT_TRUE(bars.OnKey(65)) << "taken with no request pending, nothing skipped";
    EXPECT_TRUE(bars.OnClick());
}

// The bars on their own take keys and clicks with no request pending, as the test above shows; it
// is BarsTake that must check for requests, or play would lose its input whenever these settings
// are on.
TEST_F(CutsceneBarsTest, TheGameStatesOverlaysAskTheBarsOnlyWhileRequestsArePending)
{
    hom::HOMDragItemOverlays overlays;
    bars.anyKeySkips = true;
    bars.clickSkips = true;
    hom::StateInput key;
    key.kind = hom::StateInput::Kind::Key;
    key.key = 65;
    hom::StateInput release;
    release.kind = hom::StateInput::Kind::Release;
    hom::StateInput move;
    move.kind = hom::StateInput::Kind::Move;
    EXPECT_FALSE(overlays.BarsTake(key)) << "no request pending";
    EXPECT_FALSE(overlays.BarsTake(release));

    bars.Add(&video, &intro);
    EXPECT_TRUE(overlays.BarsTake(key));
    EXPECT_TRUE(overlays.BarsTake(release)) << "a release is the bars' click";
    EXPECT_FALSE(overlays.BarsTake(move));
    // Adding a request does not raise the fade by itself; the bars count as shown only after a
    // tick has lifted the level above 0.
    EXPECT_FALSE(overlays.BarsShown());
    overlays.TickBars(0.5f);
    EXPECT_TRUE(overlays.BarsShown());
    overlays.RenderBars();
    // Half a second at the default rate of 1 per second gives level 0.5, enough for the bands but
    // too low for the texts, hence one draw.
    EXPECT_EQ(graphics.draws.size(), 1u) << "the bands at half strength";
    overlays.ResetBars();
    EXPECT_FALSE(overlays.BarsShown());
    EXPECT_FALSE(bars.HasRequests());
}

} // namespace

namespace {

// The bars' notices and locks while scenes run, timed in small steps.
class CutsceneBarsLifeTest : public CutsceneBarsTest {
protected:
    CutsceneBarsLifeTest()
    {
        // The last argument comes back to Heard as its user pointer. The cast only fits the
        // literal to a non-const void*; Heard reads it and never writes through it.
        bars.Started.Subscribe(this, &Heard, const_cast<char*>("started"));
        bars.Opened.Subscribe(this, &Heard, const_cast<char*>("opened"));
        bars.ScenesEnded.Subscribe(this, &Heard, const_cast<char*>("ended"));
        bars.Closed.Subscribe(this, &Heard, const_cast<char*>("closed"));
    }
    // Runs before the base destructor, whose Reset can send the closed notice. The subscriptions
    // must be gone by then, because the notices list is destroyed in between.
    ~CutsceneBarsLifeTest() override
    {
        for (auto* channel : {&bars.Started, &bars.Opened, &bars.ScenesEnded, &bars.Closed})
            channel->Unsubscribe(this);
        gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
        // The popup manager is shared too, so a yes/no popup left by a test would go on holding
        // back the bars' locks in the next one.
        popups.yesCallback = {};
        popups.noCallback = {};
        popups.showRequests.Clear();
        ui::UIManager::Get().ClearAll();
    }
    static void Heard(HOMCutsceneBars*, void* self, void* user)
    {
        static_cast<CutsceneBarsLifeTest*>(self)->notices.push_back(static_cast<const char*>(user));
    }
    static int32_t Locks(int32_t channel) { return hom::HOMInteractionManager::Get().LockCount(channel); }
    // Seconds of 0.01-second steps until the notice is heard; -1 after 10 s.
    float SecondsUntil(const std::string& notice)
    {
        // At most 1000 steps of 0.01 make the 10 seconds. Only the newest notice is compared, and
        // only after a step: one that was already last before the call returns 0.01, and one
        // followed by another in the same step is missed.
        for (int32_t step = 1; step <= 1000; ++step) {
            bars.Update(0.01f);
            if (!notices.empty() && notices.back() == notice)
                return 0.01f * static_cast<float>(step);
        }
        return -1.0f;
    }

    std::vector<std::string> notices;
    testkit::MemoryScriptSource files;
};

// The game's own settings are timed on the game's start-up, in tests/game.
TEST_F(CutsceneBarsLifeTest, TheFrameworkDefaultsOpenAndCloseInTheirTimesHoldingEveryLockMeanwhile)
{
    bars.Add(&video, &intro);
    EXPECT_EQ(notices, std::vector<std::string>{"started"});
    for (int32_t channel = 0; channel <= 3; ++channel)
        EXPECT_EQ(Locks(channel), 1) << "lock " << channel;
    // The tolerance is just over one step, as the rounding of the summed steps may delay the
    // notice by one.
    EXPECT_NEAR(SecondsUntil("opened"), 1.0f, 0.011f);
    EXPECT_FALSE(ui::UIManager::Get().enabled) << "the interface hidden once fully shown";
    bars.Remove(&video);
    // Heard straight from Remove, before another Update; the closed notice comes only when the
    // fade has finished.
    EXPECT_EQ(notices.back(), "ended");
    // Twice the opening rate brings the level from 1 to 0 in half the time, so the default hold
    // can add no more than about a step.
    EXPECT_NEAR(SecondsUntil("closed"), 0.5f, 0.011f);
    EXPECT_TRUE(ui::UIManager::Get().enabled);
    for (int32_t channel = 0; channel <= 3; ++channel)
        EXPECT_EQ(Locks(channel), 0) << "lock " << channel;
    EXPECT_FALSE(bars.active);
}

TEST_F(CutsceneBarsLifeTest, OverlappingScenesKeepTheBarsOpenUntilTheLastHasEnded)
{
    bars.Add(&video, &intro);
    bars.Add(&stream, nullptr);
    SecondsUntil("opened");
    bars.Remove(&video);
    // The helper's -1 is the expected result here: ten seconds pass with one request left and the
    // bars do not close.
    EXPECT_LT(SecondsUntil("closed"), 0.0f) << "the second scene still runs";
    EXPECT_EQ(bars.fadeLevel, 1.0f);
    bars.Remove(&stream);
    EXPECT_NEAR(SecondsUntil("closed"), 0.5f, 0.011f);
    // The whole list is compared, so a second "started" from the stream's request or an "ended"
    // from the first removal would fail here.
    EXPECT_EQ(notices, (std::vector<std::string>{"started", "opened", "ended", "closed"})) << "one start, one end";
}

TEST_F(CutsceneBarsLifeTest, AnEnginePopupGetsTheInterfaceTheCursorAndLockZeroBackWhileItShows)
{
    bars.hideCursor = true;
    bars.Add(&video, &intro);
    SecondsUntil("opened");
    EXPECT_TRUE(bars.cursorHidden);
    EXPECT_FALSE(ui::UIManager::Get().enabled);

    files.Put("ui/Yesno.ui", testkit::ReadDemoFile("ui/yesno.ui"));
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    // The layout has to be in the script source before this call, and the test stops here if no
    // popup comes up.
    ASSERT_NE(popups.ShowYesNo(u"Skip?", {}, {}, true, u"YES", u"NO", true, true), nullptr);
    // The bars react to the popup on their next Update, not when it is shown; the same holds for
    // its going further down.
    bars.Update(0.01f);
    EXPECT_EQ(Locks(0), 0) << "the popup takes input";
    for (int32_t channel = 1; channel <= 3; ++channel)
        EXPECT_EQ(Locks(channel), 1) << "lock " << channel;
    EXPECT_FALSE(bars.cursorHidden);
    EXPECT_TRUE(ui::UIManager::Get().enabled);
    EXPECT_EQ(bars.fadeLevel, 1.0f) << "the bars stay";

    // Dropping the show requests stands for the popup closing, without playing its own hide.
    popups.showRequests.Clear();
    bars.Update(0.01f);
    EXPECT_EQ(Locks(0), 1) << "taken again once it has gone";
    EXPECT_TRUE(bars.cursorHidden);

    bars.Reset();
    EXPECT_FALSE(bars.HasRequests());
    EXPECT_EQ(bars.fadeLevel, 0.0f) << "a full reset closes at once";
    // Lock 0 was released and taken again meanwhile; a count of exactly 0 shows that the takes and
    // releases still balance.
    for (int32_t channel = 0; channel <= 3; ++channel)
        EXPECT_EQ(Locks(channel), 0) << "lock " << channel;
    EXPECT_FALSE(bars.cursorHidden);
    EXPECT_TRUE(ui::UIManager::Get().enabled);
    EXPECT_EQ(notices.back(), "closed");
}

TEST_F(CutsceneBarsLifeTest, AClickWhileOpeningIsTakenButSkipsOnlyOnceFullyOpen)
{
    bars.clickSkips = true;
    bars.Add(&video, &intro);
    // The player is entered after the request was added, which works because it is looked up when
    // the skip is asked for.
    videos.players[&video].canSkip = true;
    bars.Update(0.5f);
    EXPECT_TRUE(bars.OnClick());
    EXPECT_FALSE(videos.players[&video].skipRequested);
    // The second half second brings the level from 0.5 to 1, and only then does the same click
    // reach the video.
    bars.Update(0.5f);
    EXPECT_TRUE(bars.OnClick());
    EXPECT_TRUE(videos.players[&video].skipRequested);
}

} // namespace
