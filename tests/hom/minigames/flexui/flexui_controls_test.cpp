// The control modules: the skip charge (running, complete with its sound
// heard once, resumed from the save store, kept along a chain of games,
// solved, skipped, never complete without skipping, confirmed by the yes
// button), the active area, the reversed progress bar, the reset button,
// the counter beside another module's widget, the leave button's hover
// cursor and the message line.
#include <gtest/gtest.h>

#include "engine/audio/audio_data.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/bass_audio.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_progress.h"
#include "engine/ui/widgets/ui_videowidget.h"
#include "engine/util/log.h"
#include "hom/minigames/flexui/flexui_control_modules.h"
#include "hom/minigames/flexui/flexui_message_module.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "platform/bass/bass.h"
#include "tests/hom/items/saved_kit.h"
#include "tests/hom/minigames/flexui/flexui_kit.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_dir.h"

namespace flexkit {
namespace {

class SkipTest : public FlexTest {
protected:
    // The widgets stand in the panel before an interface is opened, because the module looks them
    // up by name when it is activated.
    SkipTest()
    {
        button = Add(new ui::UIWidget(), "minigame_skip", math::Vec2(0.8f, 0.8f), math::Vec2(0.1f, 0.1f));
        bar = Add(new ui::UIProgress(), "skip_progress", math::Vec2(0.8f, 0.7f), math::Vec2(0.1f, 0.05f));
    }
    // The interface is made without setup, the counting module is added, and then the setup
    // activates it. The interface owns the module, so skip is valid until that interface goes.
    TestSkip* OpenSkip(const std::string& row)
    {
        TestFlexUI* flex = OpenFlex(row, {}, false);
        skip = new TestSkip(flex);
        flex->AddModule(skip);
        hom::HOMMinigameUIStack::Get().SetCurrent(flex, true);
        return skip;
    }
    void Store(const std::string& row, const std::string& text)
    {
        // The entry is kept under the minigame's row name as two numbers, the time remaining and
        // the whole duration, with a bar between them.
        store.GetStringData().Set("skipcharge", row, text, {});
    }
    // The interface goes (saving the charge of an active skip module).
    void Drop()
    {
        // A test may call this before it has opened a game. The minigame's pointer is cleared
        // first, so it never points at a destroyed interface.
        if (minigame)
            minigame->ui = nullptr;
        ui.reset();
    }
    std::string Stored(const std::string& row)
    {
        std::string text;
        store.GetStringData().Get("skipcharge", row, &text, nullptr, nullptr, GenStringData::kKeep);
        return text;
    }

    // Declared before the store, which takes its path: members are built in the order they are
    // declared and destroyed in reverse.
    testkit::TempDir dir;
    savedkit::PlayerStore store{dir.Path()};
    ui::UIWidget* button = nullptr;
    ui::UIProgress* bar = nullptr;
    TestSkip* skip = nullptr;
};

TEST_F(SkipTest, TheButtonTurnsOnOnTheFirstTickPastTheChargeTime)
{
    OpenSkip("plain");
    EXPECT_FALSE(button->IsActive());
    EXPECT_TRUE(bar->IsVisible());
    // Twenty ticks of 0.5 add up to exactly the 10 seconds of the charge, with no rounding as 0.5
    // is exact in binary. The bar is full by then, but the button waits for a tick that goes past
    // the time, the twenty-first.
    for (int tick = 1; tick <= 20; ++tick) {
        Flex()->Tick(0.5f);
        ASSERT_FALSE(button->IsActive()) << "tick " << tick;
    }
    EXPECT_FLOAT_EQ(bar->GetValue(false), 1.0f);
    EXPECT_EQ(skip->effects, 0);
    Flex()->Tick(0.5f);
    EXPECT_TRUE(button->IsActive());
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_EQ(skip->effects, 1);
    // More ticks on a finished charge must not start the effect again.
    for (int tick = 0; tick < 5; ++tick)
        Flex()->Tick(0.5f);
    EXPECT_EQ(skip->effects, 1) << "the effect starts once";
    EXPECT_TRUE(button->IsActive());
}

TEST_F(SkipTest, TheChargedButtonPlaysItsSkipVideoOnce)
{
    registry.Add("skip_spark", testkit::SolidPicture(8, 8, 0xFFFFFF00u));
    Clips clips(panel);
    clips.Put("skip_glow", 6, "skip_spark");
    auto* fx = Add(new ui::UIVideoWidget(), "SkipFX", math::Vec2(0.8f, 0.8f), math::Vec2(0.1f, 0.1f));
    clips.Own(fx);
    // Looping is switched on first, so finding it off later shows that the module changed it.
    fx->SetLooping(true);
    fx->SetVideo("skip_glow");
    OpenSkip("plain");
    EXPECT_EQ(skip->videoWidget, fx);
    EXPECT_FALSE(fx->IsVisible()) << "hidden while the charge runs";
    // Twenty-one ticks, one past the full charge.
    for (int tick = 0; tick < 21; ++tick)
        Flex()->Tick(0.5f);
    ASSERT_EQ(skip->effects, 1);
    EXPECT_TRUE(fx->IsVisible());
    EXPECT_TRUE(fx->playingOnce);
    EXPECT_FALSE(fx->IsLooping()) << "once, though the clip looped before";
    int frames = 0;
    // Only the panel is ticked here, so it is the widget that hides itself at the end of its clip.
    // The limit of 100 stops the loop if that never happens, and the check below allows 8 frames,
    // a little over a quarter of a second.
    while (fx->IsVisible() && frames < 100) {
        panel.Tick(1.0f / 30.0f);
        ++frames;
    }
    EXPECT_FALSE(fx->IsVisible()) << "hidden again at the clip's end";
    EXPECT_LE(frames, 8);
    // The interface goes before the clip's widget, which it still holds.
    minigame->ui = nullptr;
    ui.reset();
}

TEST_F(SkipTest, ASkipEffectOfAnotherKindIsReportedAndLeftOut)
{
    // A plain widget under the effect's name is neither a video nor a particle widget, so both
    // pointers stay null and the module runs without an effect.
    Add(new ui::UIWidget(), "SkipFX", math::Vec2(0.8f, 0.8f), math::Vec2(0.1f, 0.1f));
    // The capture has to start before the module is activated, since that is when the widget is
    // looked up and reported.
    testkit::LogCapture log;
    OpenSkip("plain");
    EXPECT_EQ(skip->videoWidget, nullptr);
    EXPECT_EQ(skip->particleWidget, nullptr);
    EXPECT_TRUE(log.Contains("SkipFX widget is not the correct type!!", util::MSG_BADDATA)) << log.All();
}

TEST_F(SkipTest, TheChargeLeftIsSavedAndResumedAndBadEntriesStartAFreshOne)
{
    OpenSkip("plain");
    for (int tick = 0; tick < 8; ++tick)
        Flex()->Tick(0.5f);
    // Eight ticks of 0.5 use up 4 of the 10 seconds, so closing writes 6 remaining of 10.
    Flex()->Close();
    EXPECT_EQ(Stored("plain"), "6.000000|10.000000");

    struct Case {
        const char* saved;
        float remaining;
        float duration;
    };
    // Text that is no number reads as 0. As the remaining time that means a finished charge, as
    // the duration it makes the entry unusable, just like 4|0. An entry needs two parts, but empty
    // parts are skipped, so |4||8| reads as 4 and 8. A saved duration of 4 is kept although the
    // row asks for 10, and a remaining time below 0 is kept as already over.
    const Case cases[] = {
        {"6.000000|10.000000", 6.0f, 10.0f}, {"2|4", 2.0f, 4.0f},   {"soon|10", 0.0f, 10.0f},
        {"4|soon", 10.0f, 10.0f},            {"4", 10.0f, 10.0f},   {"4|0", 10.0f, 10.0f},
        {"nan|10", 10.0f, 10.0f},            {"1|2|3", 10.0f, 10.0f}, {"|4||8|", 4.0f, 8.0f},
        {"-1|10", -1.0f, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // The old interface goes before the entry is written, because it saves its own charge on
        // the way out and would overwrite the text under test.
        Drop();
        Store("plain", c.saved);
        OpenSkip("plain");
        EXPECT_FLOAT_EQ(skip->charge.remaining, c.remaining);
        EXPECT_FLOAT_EQ(skip->charge.duration, c.duration);
    }
    // Numbers no save writes, that would keep the button off for good,
    // are refused with a warning and a fresh charge starts.
    for (const char* saved : {"inf|10", "4|inf", "8|4", "1e30|1e30", "20|30"}) {
        // Refused are an infinite part, more time remaining than the duration, and numbers that
        // are finite and in order but beyond the row's 10 seconds, such as 20|30.
        SCOPED_TRACE(saved);
        Drop();
        Store("plain", saved);
        testkit::LogCapture log;
        OpenSkip("plain");
        // A refused entry gives the same state as having none: all 10 seconds still to run.
        EXPECT_FLOAT_EQ(skip->charge.remaining, 10.0f);
        EXPECT_FLOAT_EQ(skip->charge.duration, 10.0f);
        EXPECT_TRUE(log.Contains("Saved skip charge '" + std::string(saved) + "' of plain refused", util::MSG_WARNING))
            << log.All();
    }
    // A remaining time of 0 completes at the next tick with time in it.
    Drop();
    Store("plain", "soon|10");
    OpenSkip("plain");
    Flex()->Tick(0.0f);
    EXPECT_FALSE(button->IsActive());
    Flex()->Tick(0.01f);
    EXPECT_TRUE(button->IsActive());
}

TEST_F(SkipTest, SolvingSkippingAndASkipNotAllowedLeaveTheButtonOff)
{
    OpenSkip("plain");
    // Solving ends the charge at once. An expired charge alone therefore does not mean the button
    // is on: the module must also know that the game is over.
    Flex()->OnSolved();
    Flex()->Tick(0.1f);
    EXPECT_TRUE(skip->charge.IsExpired());
    EXPECT_FALSE(button->IsActive());
    EXPECT_FALSE(bar->IsVisible());

    OpenSkip("second");
    // Fifteen seconds, well past the charge, so the button is on before the skip.
    for (int tick = 0; tick < 30; ++tick)
        Flex()->Tick(0.5f);
    ASSERT_TRUE(button->IsActive());
    Flex()->OnSkip();
    Flex()->Tick(0.5f);
    EXPECT_FALSE(button->IsActive());
    // Unlocking the controls is what would normally bring a charged button back, so it must not do
    // so after a skip.
    Flex()->SetControlsLocked(false);
    EXPECT_FALSE(button->IsActive());

    TestFlexUI* flex = OpenFlex("fast", {}, false);
    skip = new TestSkip(flex);
    // Set before the setup, so the module is activated with skipping already refused.
    skip->skippable = false;
    flex->AddModule(skip);
    hom::HOMMinigameUIStack::Get().SetCurrent(flex, true);
    // Fifty seconds pass without using up any of the charge, and the bar stays at 0: where
    // skipping is not allowed the time does not run.
    for (int tick = 0; tick < 100; ++tick)
        Flex()->Tick(0.5f);
    EXPECT_FALSE(skip->charge.IsExpired());
    EXPECT_FLOAT_EQ(bar->GetValue(false), 0.0f);
    EXPECT_FALSE(button->IsActive());
    EXPECT_EQ(skip->effects, 0);
}

TEST_F(SkipTest, TheNextGameOfAChainKeepsTheChargeItsModuleHad)
{
    // A new module has no charge left, so the next game of a chain can be
    // skipped as soon as time passes; any other game charges in full.
    hom::HOMMinigameHolder holder(&room);
    struct Case {
        const char* previous;
        float remaining;
        bool activeAfterATick;
    };
    // The row named first leads on to the row second, so that game counts as the one before it in
    // the chain. The row plain does not, and without a previous game there is no chain either;
    // both charge the full 10 seconds.
    const Case cases[] = {{"first", 0.0f, true}, {"plain", 10.0f, false}, {nullptr, 10.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.previous ? c.previous : "no previous game");
        holder.previousData = c.previous ? hom::MinigameData::Get().Find(c.previous) : nullptr;
        // An entry without a second part is unusable, so it cancels the charge that the previous
        // round saved when its interface went. Without it the later cases would resume that
        // charge.
        Store("second", "none");
        TestFlexUI* flex = OpenFlex("second", {}, false);
        // Opening has made a new minigame, so the holder is set again for each case, and before
        // the setup, because the activation reads the previous game through it.
        minigame->holder = &holder;
        skip = new TestSkip(flex);
        flex->AddModule(skip);
        hom::HOMMinigameUIStack::Get().SetCurrent(flex, true);
        EXPECT_FLOAT_EQ(skip->charge.duration, 10.0f);
        EXPECT_FLOAT_EQ(skip->charge.remaining, c.remaining);
        EXPECT_FALSE(button->IsActive()) << "not before time passes";
        Flex()->Tick(0.01f);
        EXPECT_EQ(button->IsActive(), c.activeAfterATick);
        Drop();
        // The holder is local to this test while the minigame belongs to the fixture, so the
        // pointer is cleared before the holder goes.
        minigame->holder = nullptr;
    }
}

TEST_F(SkipTest, TheYesButtonOfTheConfirmationSkips)
{
    testkit::MemoryScriptSource files;
    // The popup loads its layout from the script source under this spelling, so the file is there
    // before the button is released.
    files.Put("ui/Yesno.ui", testkit::ReadDemoFile("ui/yesno.ui"));
    hom::HOMSysOpt policy;
    // With this set, releasing the button asks first and does not skip by itself.
    policy.minigameConfirmsSkip = true;
    OpenSkip("plain");
    // The charge has to be complete, or the button would still be off.
    for (int tick = 0; tick < 30; ++tick)
        Flex()->Tick(0.5f);
    button->FireEvent(ui::kEventLmbRelease);
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    EXPECT_FALSE(minigame->skipped);
    ASSERT_NE(popups.yesButton, nullptr);
    ASSERT_NE(popups.yesText, nullptr);
    EXPECT_EQ(popups.yesText->GetText(), "YES_TXT");
    EXPECT_EQ(popups.noText->GetText(), "NO_TXT");
    popups.yesButton->FireEvent(ui::kEventLmbRelease);
    EXPECT_TRUE(minigame->skipped);
    // The popup manager and the UI manager outlive the test. The callbacks could still refer to
    // this game and the queues to its popup, so all of them are emptied for the next test.
    popups.yesCallback = {};
    popups.noCallback = {};
    popups.showRequests.Clear();
    popups.hideRequests.Clear();
    ui::UIManager::Get().ClearAll();
}

// The charged sound on the program's audio layer, heard on the sound
// library's capture device, in a program folder of its own.
class ChargedSoundTest : public SkipTest {
protected:
    // One sound and nothing else; the other kinds report a count of 0, so their names are never
    // needed.
    class Sounds : public audio::AudioData {
    public:
        int32_t GetMusicCount() const override { return 0; }
        int32_t GetStingCount() const override { return 0; }
        int32_t GetSoundCount() const override { return 1; }
        int32_t GetLoopCount() const override { return 0; }
        std::string GetMusicName(int32_t) const override { return {}; }
        std::string GetStingName(int32_t) const override { return {}; }
        std::string GetSoundName(int32_t) const override { return "skip_charged"; }
        std::string GetLoopName(int32_t) const override { return {}; }
    };

    void SetUp() override
    {
        testkit::Tone tone;
        tone.seconds = 0.2;
        ASSERT_TRUE(dir.WriteFile("skip_charged", testkit::SineWav(tone)));
        // The capture device is chosen before the audio layer starts, because the device is opened
        // during Init.
        bass::SetCaptureDefault(true);
        ASSERT_TRUE(audio::AudioManager::Get().Init(new Sounds, true, false));
    }
    void TearDown() override
    {
        // Taken down in the reverse order: the manager lets go of its sounds, the device closes,
        // and then the default device is restored for later tests.
        audio::AudioManager::Get().Clear();
        audio::BassAudio::Get().Shutdown();
        bass::SetCaptureDefault(false);
    }
    // One frame: the interface and the audio layer tick, then the loudest
    // sample of that long a mix.
    float Frame(float dt)
    {
        // The interface ticks before the audio layer, so a sound the module starts is already in
        // the mix of this same frame. A frame of 0.5 seconds renders 22050 samples.
        Flex()->Tick(dt);
        audio::AudioManager::Get().Tick(dt);
        EXPECT_TRUE(bass::CaptureRender(static_cast<uint32_t>(dt * 44100)));
        return testkit::Peak(bass::CaptureTake(), 0);
    }

    // The sound is opened by a path relative to the working folder, so the folder holding the tone
    // is made the current one for the whole test.
    testkit::WorkingFolder folder{dir.Path()};
};

TEST_F(ChargedSoundTest, TheChargedSoundIsHeardOnceAsTheChargeCompletes)
{
    OpenSkip("plain");
    skip->sound = "skip_charged";
    for (int tick = 1; tick <= 20; ++tick)
        ASSERT_EQ(Frame(0.5f), 0.0f) << "tick " << tick;
    // The tone lasts 0.2 seconds and fits inside this one frame of 0.5. The frames after it are
    // therefore exactly silent unless the sound is started again.
    EXPECT_GT(Frame(0.5f), 0.05f) << "heard at the tick the charge completes";
    for (int tick = 1; tick <= 6; ++tick)
        EXPECT_EQ(Frame(0.5f), 0.0f) << "not again, tick " << tick;
    EXPECT_EQ(skip->effects, 1);
}

using ControlTest = FlexTest;

TEST_F(ControlTest, TheActiveAreaNarrowsThePlayArea)
{
    Add(new ui::UIWidget(), "active_area", math::Vec2(0.1f, 0.1f), math::Vec2(0.5f, 0.5f));
    // The modules on either side of the active area leave the bounds as they are. The area starts
    // at 0.1 and is 0.5 wide and high, so it ends at 0.6.
    TestFlexUI* flex = OpenFlex("plain", {"close", "activearea", "progress"});
    math::Vec2 min;
    math::Vec2 max;
    flex->GetBounds(min, max);
    EXPECT_FLOAT_EQ(min.x, 0.1f);
    EXPECT_FLOAT_EQ(min.y, 0.1f);
    EXPECT_FLOAT_EQ(max.x, 0.6f);
    EXPECT_FLOAT_EQ(max.y, 0.6f);
    ui::UIWidget* area = panel.FindChild("active_area");
    EXPECT_FALSE(area->IsActive()) << "clicks fall through";
}

TEST_F(ControlTest, ProgressBarsShowTheShareDoneOrLeft)
{
    auto* bar = Add(new ui::UIProgress(), "minigame_progress", math::Vec2(), math::Vec2(0.3f, 0.05f));
    // Three of four found is a share of 0.75, and the reversed bar shows the rest, 0.25. The
    // counts are set before the setup, which puts the share on the bar.
    for (const auto& [key, shown] : {std::pair{"progress", 0.75f}, std::pair{"progress_reverse", 0.25f}}) {
        SCOPED_TRACE(key);
        OpenFlex("plain", {key}, false);
        minigame->found = 3;
        minigame->total = 4;
        hom::HOMMinigameUIStack::Get().SetCurrent(Flex(), true);
        EXPECT_FLOAT_EQ(bar->GetValue(false), shown);
    }
    // A minigame that moves its count after announcing a correct pick tells
    // the interface afterwards; the bar heads for the new share.
    minigame->found = 4;
    Flex()->OnProgressChanged();
    EXPECT_FLOAT_EQ(bar->GetValue(false), 0.0f) << "the reversed bar shows nothing left";
}

TEST_F(ControlTest, TheResetButtonShowsOnlyWhenNoRoomItemResets)
{
    ui::UIWidget* reset = Add(new ui::UIWidget(), "minigame_reset", math::Vec2(), math::Vec2(0.1f, 0.1f));
    for (const auto& [row, shown] : {std::pair{"plain", true}, std::pair{"resetitem", false}}) {
        OpenFlex(row, {"reset"}, false);
        // Both games can be reset, so the difference between the two rows comes from the room item
        // alone.
        minigame->resettable = true;
        hom::HOMMinigameUIStack::Get().SetCurrent(Flex(), true);
        EXPECT_EQ(reset->IsVisible(), shown) << row;
    }
}

TEST_F(ControlTest, TheLeaveButtonAsksForItsCursorWhileItsSceneMayClose)
{
    hom::HOMInteractionManager& cursors = hom::HOMInteractionManager::Get();
    const int32_t normal = uikit::BuiltInCursorIndex(0);
    const int32_t down = uikit::BuiltInCursorIndex(4);
    const int32_t hand = uikit::BuiltInCursorIndex(7);
    math::Vec2& mouse = ui::UIManager::Get().mousePos;
    struct Case {
        const char* what;
        const char* module;
        bool fullscreen;
        math::Vec2 mouse;
        bool locked;
        bool done;
        int32_t shown;
    };
    // The button covers 0.8 to 0.9 across and 0 to 0.1 down, so the first point is its centre and
    // the second is well outside.
    const math::Vec2 over(0.85f, 0.05f), beside(0.5f, 0.5f);
    for (const Case& c : {Case{"over it", "leave", true, over, false, false, down},
                          Case{"the cursor its argument names", "leave[HAND]", true, over, false, false, hand},
                          Case{"beside it", "leave", true, beside, false, false, normal},
                          Case{"interface locked", "leave", true, over, true, false, normal},
                          Case{"scene done", "leave", true, over, false, true, normal},
                          Case{"not full screen, so hidden", "leave", false, over, false, false, normal}}) {
        SCOPED_TRACE(c.what);
        // A new panel for each case, so the button of the case before is not found by name.
        FreshPanel();
        Add(new ui::UIWidget(), "ho_leave", math::Vec2(0.8f, 0.0f), math::Vec2(0.1f, 0.1f));
        OpenFlex("plain", {c.module}, false);
        minigame->fullscreen = c.fullscreen;
        minigame->done = c.done;
        hom::HOMMinigameUIStack::Get().SetCurrent(Flex(), true);
        mouse = c.mouse;
        // The cursor starts from the default each time, so whatever is shown after the tick was
        // asked for in that tick.
        cursors.SetDefaultCursor(true, false);
        ASSERT_EQ(uikit::ShownCursor(), normal);
        // The lock is taken after the setup and given back right after the tick, so the shared
        // manager's locks balance before the next case.
        if (c.locked)
            cursors.PushLock(hom::HOMInteractionManager::kLockUI);
        Flex()->Tick(0.0f);
        if (c.locked)
            cursors.PopLock(hom::HOMInteractionManager::kLockUI);
        EXPECT_EQ(uikit::ShownCursor(), c.shown);
    }
    // The mouse position and the cursor belong to shared managers, so both are put back for the
    // tests that follow.
    mouse = math::Vec2(0.0f, 0.0f);
    cursors.SetDefaultCursor(true, false);
    uikit::ShownCursor();
}

TEST_F(ControlTest, TheCounterLeavesAnotherModulesWidgetAlone)
{
    // Under the counter's widget, the progress module's bar comes first.
    ui::UIWidget* counter = Add(new ui::UIWidget(), "minigame_counter", math::Vec2(), math::Vec2(0.3f, 0.1f));
    auto* progress = new ui::UIProgress();
    progress->Init("minigame_progress", math::Vec2(), math::Vec2(0.3f, 0.05f));
    // The order of the children matters: the counter takes the first progress bar under its widget
    // that no other module has recorded.
    counter->AddChild(progress);
    auto* own = new ui::UIProgress();
    own->Init("counter_bar", math::Vec2(0.0f, 0.05f), math::Vec2(0.3f, 0.05f));
    counter->AddChild(own);
    struct Case {
        std::vector<std::string> modules;
        ui::UIWidget* taken;
    };
    // Alone, the counter takes the first bar. With the progress module listed before it, that bar
    // is already recorded and the counter moves on to the next one.
    const Case cases[] = {{{"counter"}, progress}, {{"progress", "counter"}, own}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modules.size());
        TestFlexUI* flex = OpenFlex("plain", c.modules);
        auto* module = dynamic_cast<hom::HOMFlexUICounterModule*>(flex->Modules().back());
        ASSERT_NE(module, nullptr);
        EXPECT_EQ(module->counterWidgets, std::vector<ui::UIWidget*>{c.taken});
        EXPECT_TRUE(flex->OwnsWidget(c.taken, false));
    }
}

// A room item that takes the text it is given.
class TextItem : public itemkit::TestItem {
public:
    using TestItem::TestItem;
    // The message module hands its text to the item through this method, so recording the calls
    // shows what was sent and how often.
    void SetImage(const std::string& name) override { texts.push_back(name); }
    std::vector<std::string> texts;
};

TEST_F(ControlTest, MessagesWaitForTheTickAndAnEmptyOneOrAHashClears)
{
    auto* item = new TextItem(&room);
    // The module finds its item by the row's name followed by _message, so the item is in the room
    // before the interface opens.
    item->Init("plain_message", "", 0, 0, 10, 10, 0, "");
    room.AddItem(item);
    TestFlexUI* flex = OpenFlex("plain", {"message"});
    EXPECT_TRUE(flex->ShowsMessages());
    EXPECT_EQ(item->texts, std::vector<std::string>{""}) << "cleared when activated";
    item->texts.clear();
    const std::pair<std::u16string, std::string> cases[] = {{u"Find the key", "Find the key"}, {u"", ""}, {u"#", ""}};
    for (const auto& [sent, shown] : cases) {
        // ShowMessage only stores the text; the next tick passes it on, even one with no time in
        // it.
        flex->ShowMessage(sent, u"caption");
        EXPECT_TRUE(item->texts.empty()) << "not before the tick";
        flex->Tick(0.0f);
        EXPECT_EQ(item->texts, std::vector<std::string>{shown});
        item->texts.clear();
        // A second tick finds nothing waiting, so a text reaches the item once and is not repeated
        // each frame.
        flex->Tick(0.0f);
        EXPECT_TRUE(item->texts.empty()) << "shown once";
    }
}

} // namespace
} // namespace flexkit
