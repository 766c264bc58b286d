// The boot pages: a page's fades, stay and sound delay, skipping by key and
// mouse, the pages file with its defaults, pages that cannot be made
// dropped in the same update, the loader's own frame, and the page after the
// current one made ahead and drawn once, covered, under it.
#include "engine/gameflow/loading/boot_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/loading/boot_loader_kinds.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/util/log.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_audio.h"

namespace {

// Runs boot pages against recorded graphics and audio. Tests of a single page make it with
// MakePage and drive it by Tick; tests of the loader store a pages file, call LoadPages and then
// Update, which makes the first usable page current. Time is passed to Tick by hand, so fades and
// delays can be checked at exact moments.
class BootTest : public uitest::ManagerTest {
protected:
    BootTest()
    {
        flow.SetBackends(&audio, nullptr);
        AddPicture("distro/logo.png", 200, 100);
    }
    // The flow manager is a single object that outlives the test, so it must let go of the audio
    // recorder before that member is destroyed.
    ~BootTest() override { flow.SetBackends(nullptr, nullptr); }

    // A page of the kind made as the loader makes it, with the record applied.
    std::unique_ptr<gameflow::BootLoaderState> MakePage(const gameflow::BootPage& record)
    {
        // An unknown kind gives null here, so callers check the result or use a kind known to
        // exist. The record is passed by address and must stay alive while the page is in use.
        std::unique_ptr<gameflow::BootLoaderState> page(gameflow::BootLoaderState::Create(record.kind, &loader));
        if (page) {
            page->SetImage(record.image);
            page->ApplyPage(&record);
        }
        return page;
    }

    // Ticks by dt until the page is done; the number of ticks.
    static int TicksToDone(gameflow::BootLoaderState& page, float dt)
    {
        // The limit keeps a page that never finishes from hanging the run; the count of 10000 then
        // fails any comparison with an expected number.
        int ticks = 0;
        while (!page.done && ticks < 10000) {
            page.Tick(dt);
            ++ticks;
        }
        return ticks;
    }

    // Wraps the entries in the Pages table and stores them; nothing is parsed until the test calls
    // LoadPages.
    void Pages(const std::string& text) { files.Put("distro/distro.lua", "Pages = {\n" + text + "\n}\n"); }

    testkit::RecordingAudio audio;
    testkit::LogCapture log;
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    gameflow::BootLoader loader{true};
};

TEST_F(BootTest, APageFadesInStaysAndFadesOut)
{
    gameflow::BootPage record;
    record.image = "distro/logo.png";
    auto page = MakePage(record);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->typeName, "sprite");
    // Omitted times: a second each; done the tick after the fade-out ran out.
    EXPECT_FLOAT_EQ(page->fadeIn.duration, 1.0f);
    EXPECT_FLOAT_EQ(page->stay.duration, 1.0f);
    EXPECT_FLOAT_EQ(page->fadeOut.duration, 1.0f);
    // A timer that lands exactly on zero hands over on the following tick. With one-second times
    // and ticks of 0.25 s, the fade-in and the stay take 4 + 1 ticks each, so the fade is still
    // full after tick 10 and the first step down, to 0.75, comes at tick 11.
    const struct {
        int ticks;
        float fade;
    } points[] = {{0, 0.0f}, {2, 0.5f}, {4, 1.0f}, {5, 1.0f}, {10, 1.0f}, {11, 0.75f}, {13, 0.25f}};
    int done = 0;
    for (const auto& p : points) {
        // The counter runs on from point to point, so each row gives ticks since the page began,
        // not since the row before it. It ends at 13, and three more ticks make the 16 checked
        // below.
        for (; done < p.ticks; ++done)
            page->Tick(0.25f);
        EXPECT_NEAR(page->GetFade(), p.fade, 1e-4f) << "after " << p.ticks << " ticks";
    }
    EXPECT_EQ(done + TicksToDone(*page, 0.25f), 16);

    gameflow::BootPage timed = record;
    timed.fadeIn = 0.5f;
    timed.stayTime = 2.0f;
    timed.fadeOut = 0.0f;
    auto quick = MakePage(timed);
    EXPECT_FLOAT_EQ(quick->stay.duration, 2.0f);
    // Ticks of 0.5 s: the fade-in takes 1 + 1, the stay 4 + 1, and a fade-out of zero still needs
    // 2 before the page is done. Zero is thus kept as a time of its own and does not turn into the
    // one-second default, which would add two ticks.
    EXPECT_EQ(TicksToDone(*quick, 0.5f), 2 + 5 + 2);
}

TEST_F(BootTest, TheSoundStartsAfterItsDelay)
{
    // A delay of 0 plays on the very first tick, and 1.5 s passes 1.5 / 0.25 = 6 silent ticks and
    // plays on the seventh. A negative delay waits four ticks, as long as the one-second fade-in
    // set below.
    const struct {
        float soundTime;
        int ticksBeforePlay; // ticks of 0.25 s before the sound plays
    } cases[] = {{-1.0f, 4}, {0.0f, 0}, {1.5f, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soundTime);
        // The recorder is shared by the cases, so an earlier case's call would break the check for
        // silence.
        audio.calls.clear();
        gameflow::BootPage record;
        record.image = "distro/logo.png";
        record.sound = "logo_chime";
        record.soundTime = c.soundTime;
        record.fadeIn = 1.0f;
        auto page = MakePage(record);
        for (int i = 0; i < c.ticksBeforePlay; ++i)
            page->Tick(0.25f);
        EXPECT_TRUE(audio.calls.empty());
        page->Tick(0.25f);
        EXPECT_EQ(audio.calls, std::vector<std::string>{"PlaySound(logo_chime, 1)"});
        // Running the page to its end shows that neither the stay nor the fade-out starts the
        // sound again.
        TicksToDone(*page, 0.25f);
        EXPECT_EQ(audio.calls.size(), 1u) << "played once";
    }
}

TEST_F(BootTest, SkippingStartsTheFadeOutFromTheCurrentLevel)
{
    gameflow::BootPage record;
    record.image = "distro/logo.png";
    record.fadeIn = 1.0f;
    record.fadeOut = 2.0f;
    auto page = MakePage(record);
    page->Tick(0.25f);
    page->Tick(0.15f); // 40 % into the fade-in
    ASSERT_NEAR(page->GetFade(), 0.4f, 1e-4f);
    // Skipping at level 0.4 sets the remaining fade-out to 0.4 * 2 s = 0.8 s, so the brightness
    // does not jump. After another 0.4 s, half of that is left and the level is 0.4 / 2 = 0.2.
    EXPECT_TRUE(page->Skip());
    EXPECT_NEAR(page->GetFade(), 0.4f, 1e-4f);
    EXPECT_NEAR(page->fadeOut.remaining, 0.8f, 1e-4f);
    page->Tick(0.4f);
    EXPECT_NEAR(page->GetFade(), 0.2f, 1e-4f);

    // On a page that does not allow it, Skip returns false and leaves the fade-in where it was, at
    // 0.5.
    record.allowSkip = false;
    auto fixed = MakePage(record);
    fixed->Tick(0.5f);
    EXPECT_FALSE(fixed->Skip());
    EXPECT_NEAR(fixed->GetFade(), 0.5f, 1e-4f);
}

TEST_F(BootTest, KeysAndClicksSkipOncePerPageWhereAllowed)
{
    Pages(R"(
        { Image = "distro/logo.png", FadeIn = 1, StayTime = 5, FadeOut = 1 },
        { Image = "distro/logo.png", FadeIn = 1, StayTime = 5, FadeOut = 1, AllowSkip = false },
    )");
    loader.LoadPages(gameflow::BootLoader::kPagesFile);
    ASSERT_EQ(loader.Pages().size(), 2u);
    // Pages come into being in Update, not in LoadPages, so CurrentPage is only asked for after
    // it.
    loader.Update();
    gameflow::BootLoaderState* first = loader.CurrentPage();
    ASSERT_NE(first, nullptr);
    first->Tick(1.5f); // staying

    // The skip arrives through the shared keyboard, as a press and release, and takes effect on
    // the page at once: the next half second already halves the fade.
    input::Keyboard::Instance().KeyDown('A');
    input::Keyboard::Instance().KeyUp('A');
    EXPECT_TRUE(loader.skipRequested);
    EXPECT_NEAR(first->GetFade(), 1.0f, 1e-4f);
    first->Tick(0.5f);
    EXPECT_NEAR(first->GetFade(), 0.5f, 1e-4f);
    input::Mouse::Instance().ButtonDown(0);
    input::Mouse::Instance().ButtonUp(0); // a second request on the page is ignored
    EXPECT_NEAR(first->GetFade(), 0.5f, 1e-4f);

    // 0.5 s of the fade-out was left, so 0.6 s runs it out and Update can move on. The request
    // flag is cleared with the change of page; otherwise the second page would start out as
    // already skipped.
    first->Tick(0.6f);
    loader.Update(); // the first page is done: the second starts
    EXPECT_EQ(loader.pageIndex, 1);
    gameflow::BootLoaderState* second = loader.CurrentPage();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(loader.skipRequested);
    second->Tick(1.5f);
    input::Mouse::Instance().ButtonDown(0);
    input::Mouse::Instance().ButtonUp(0);
    EXPECT_FALSE(loader.skipRequested);
    EXPECT_NEAR(second->GetFade(), 1.0f, 1e-4f);
    // More than 4 of the 5 seconds remain, so the click did not cut the stay short.
    EXPECT_TRUE(second->stay.remaining > 4.0f);
}

TEST_F(BootTest, ThePagesFileAndPagesThatCannotBeMade)
{
    Pages(R"(
        { Type = "slideshow", Image = "distro/logo.png" },
        "not a page",
        { Image = "distro/missing.png" },
        { Type = "SPRITE", Image = "distro/logo.png", Sound = "chime", SoundTime = 2, PlayDuringFadeIn = true,
          Fullscreen = true },
    )");
    loader.LoadPages(gameflow::BootLoader::kPagesFile);
    // Four entries give three pages: the bare string is not a table and is passed over while
    // loading. The unknown type and the absent picture are still in the list, as they only come to
    // light when Update tries to make the pages.
    ASSERT_EQ(loader.Pages().size(), 3u);
    // The entry names only an image, so these are the defaults: kind "sprite", skipping allowed,
    // and -1 for a time that was not given.
    EXPECT_EQ(loader.Pages()[1].kind, "sprite");
    EXPECT_FLOAT_EQ(loader.Pages()[1].stayTime, -1.0f);
    EXPECT_TRUE(loader.Pages()[1].allowSkip);

    loader.Update();
    ASSERT_EQ(loader.Pages().size(), 1u) << "both unusable pages dropped in the same update";
    EXPECT_TRUE(log.Contains("unable to create Visual object object slideshow", util::MSG_ERROR));
    EXPECT_TRUE(log.Contains("Invalid bootloader state : slideshow found. Dropping", util::MSG_ERROR));
    gameflow::BootLoaderState* page = loader.CurrentPage();
    ASSERT_NE(page, nullptr);
    // Dropped pages leave the list, so the index stays 0 and points at the one that remains. Its
    // type was written "SPRITE", which shows that case does not matter.
    EXPECT_EQ(loader.pageIndex, 0);
    EXPECT_EQ(page->soundName, "chime");
    EXPECT_FLOAT_EQ(page->soundDelay.duration, 2.0f);
    EXPECT_TRUE(page->playDuringFadeIn);
    EXPECT_TRUE(page->fullscreen);
    EXPECT_FALSE(loader.IsFinished());

    gameflow::BootLoader empty(true);
    empty.LoadPages("distro/none.lua");
    EXPECT_TRUE(log.Contains("Unable to load bootloader files from file distro/none.lua!", util::MSG_ERROR));
    // Without pages there is nothing to wait for, and a single Update finishes the loader.
    empty.Update();
    EXPECT_TRUE(empty.IsFinished());
}

TEST_F(BootTest, TheLoaderDrawsAndPresentsItsOwnFrame)
{
    Pages(R"({ Image = "distro/logo.png", FadeIn = 1 },)");
    loader.LoadPages(gameflow::BootLoader::kPagesFile);
    loader.Update();
    gameflow::BootLoaderState* page = loader.CurrentPage();
    page->Tick(0.25f);
    const float fade = page->GetFade();
    ASSERT_GT(fade, 0.0f);
    ASSERT_LT(fade, 1.0f);
    // The same rounding as the expected vertex colour: a fade of 0.25 gives 0.25 * 255 + 0.5 =
    // 64.25, cut to 64, thus 0xFF404040. The fade scales the colour and the alpha stays full.
    const auto grey = static_cast<uint32_t>(fade * 255.0f + 0.5f);
    int preCalls = 0;
    // The lambda captures nothing, so it converts to a plain function pointer, and the counter
    // reaches it through the data pointer. That counter is a local, so no Render may follow once
    // this test has returned.
    loader.SetPrePageCallback([](void* data) { ++*static_cast<int*>(data); }, &preCalls);
    gfx.ClearRecords();
    gfx.presents = 0;
    // Set to a known value first, so that a filter left switched on by Render would show in the
    // check below.
    gfx.linearFilter = false;

    loader.Render();
    EXPECT_EQ(preCalls, 1);
    ASSERT_EQ(gfx.clears.size(), 1u);
    EXPECT_EQ(gfx.clears[0].colour, 0xFF000000u);
    EXPECT_EQ(gfx.beginScenes, 1);
    EXPECT_EQ(gfx.presents, 1);
    EXPECT_FALSE(gfx.linearFilter) << "the filter comes back as it was";
    ASSERT_EQ(gfx.draws.size(), 1u);
    // The logo at its own size, centred, darkened by the fade.
    const ScreenVertex* v = gfx.draws[0].vertices.data();
    // Vertices lie half a pixel up and to the left of the edges they stand for, hence the 0.5. A
    // 200 wide logo on a 1000 wide screen runs from (1000 - 200) / 2 = 400 to 600.
    EXPECT_NEAR(v[1].x + 0.5f, 400.0f, 0.01f);
    EXPECT_NEAR(v[1].y + 0.5f, 200.0f, 0.01f);
    EXPECT_NEAR(v[2].x + 0.5f, 600.0f, 0.01f);
    EXPECT_EQ(v[0].colour, 0xFF000000u | grey << 16 | grey << 8 | grey);
}

TEST_F(BootTest, TheNextPageIsMadeAheadAndDrawnOnceCoveredUnderTheFirstFrame)
{
    AddPicture("distro/second.png", 100, 50);
    Pages(R"(
        { Image = "distro/logo.png", FadeIn = 1, StayTime = 1, FadeOut = 1 },
        { Image = "distro/missing.png" },
        { Image = "distro/second.png", FadeIn = 1 },
    )");
    loader.LoadPages(gameflow::BootLoader::kPagesFile);
    loader.Update();
    gameflow::BootLoaderState* first = loader.CurrentPage();
    gameflow::BootLoaderState* ahead = loader.NextPage();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->image, "distro/second.png");
    EXPECT_EQ(loader.Pages().size(), 2u) << "the page that cannot be made is dropped as the next one is made";
    EXPECT_EQ(ahead->page, nullptr) << "its record applies when it begins";

    // Each draw's left and right edge and its first vertex's colour.
    const auto drawn = [this] {
        std::vector<std::tuple<float, float, uint32_t>> spans;
        for (const auto& draw : gfx.draws) {
            // The bounds start beyond any screen position, so the first vertex replaces both.
            float left = 1e9f, right = -1e9f;
            for (const ScreenVertex& v : draw.vertices) {
                left = std::min(left, v.x + 0.5f);
                right = std::max(right, v.x + 0.5f);
            }
            spans.emplace_back(left, right, draw.vertices.empty() ? 0u : draw.vertices[0].colour);
        }
        return spans;
    };
    // Records pile up from one frame to the next, so they are cleared before each Render whose
    // draws are counted.
    gfx.ClearRecords();
    loader.Render();
    const std::vector<std::tuple<float, float, uint32_t>> firstFrame = drawn();
    ASSERT_EQ(firstFrame.size(), 3u);
    // The next page at its own size, a black cover over the whole screen,
    // then the current page on top.
    EXPECT_NEAR(std::get<0>(firstFrame[0]), 450.0f, 0.01f);
    EXPECT_NEAR(std::get<1>(firstFrame[0]), 550.0f, 0.01f);
    EXPECT_NEAR(std::get<0>(firstFrame[1]), 0.0f, 0.01f);
    EXPECT_NEAR(std::get<1>(firstFrame[1]), 1000.0f, 0.01f);
    EXPECT_EQ(std::get<2>(firstFrame[1]), 0xFF000000u);
    EXPECT_NEAR(std::get<0>(firstFrame[2]), 400.0f, 0.01f);
    EXPECT_NEAR(std::get<1>(firstFrame[2]), 600.0f, 0.01f);

    gfx.ClearRecords();
    loader.Render();
    ASSERT_EQ(drawn().size(), 1u) << "drawn ahead once only";

    TicksToDone(*first, 0.5f);
    loader.Update();
    // The same object that was made ahead becomes current, so its picture is not made a second
    // time. Only now is its record applied, which sets the fade-in time, and the index is 1
    // because the unusable page no longer counts.
    EXPECT_EQ(loader.CurrentPage(), ahead);
    EXPECT_EQ(loader.pageIndex, 1);
    ASSERT_NE(ahead->page, nullptr);
    EXPECT_FLOAT_EQ(ahead->fadeIn.duration, 1.0f);
    EXPECT_EQ(loader.NextPage(), nullptr);
    gfx.ClearRecords();
    loader.Render();
    // With no page after the last one there is nothing to draw ahead and no cover, which leaves
    // the current page's single draw.
    EXPECT_EQ(drawn().size(), 1u);
}

} // namespace
