// The notification box under the real UI manager and the real log: which
// entries it takes, messages collected before the box exists, the click
// sequence through the input service, the bounded hand-over, and entries
// logged from a worker thread reaching the widgets on the main thread
// (run under ThreadSanitizer with -DTSAN=ON).
#include "engine/ui/widgets/ui_notifications.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/app/game_application.h"
#include "engine/app/window_handler_win32.h"
#include "engine/audio/bass_audio.h"
#include "engine/util/log.h"
#include "platform/bass/bass.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_dir.h"

namespace {

using ui::UINotifications;

// The least application: the box starts only while one exists.
class NotifyApp : public GameApp {
public:
    explicit NotifyApp(const std::string& logPath) : GameApp(new WindowHandlerWin32(), "", logPath) {}
    bool InitFonts() override { return true; }
    bool InitScripts() override { return true; }
    bool PostInit() override { return true; }
    std::string GetSaveFileName() const override { return "notify.sav"; }
    bool MountArchives() override { return true; }
};

class NotificationsTest : public uitest::ManagerTest {
protected:
    NotificationsTest() { app = std::make_unique<NotifyApp>(dir.Join("notify.log")); }
    ~NotificationsTest() override
    {
        notes.Stop();
        notes.Update();
        notes.messages.clear();
        app.reset();
        util::Log::Instance().Close(); // also drops the listener
    }

    // What the box shows: its text, or "" while it is hidden.
    std::string Shown() const
    {
        ui::UIWidget* box = manager.FindPanel(UINotifications::kPanelName);
        if (!box || !box->IsVisible() || !notes.textLabel)
            return "";
        return notes.textLabel->GetText();
    }
    bool MoreShown() const { return notes.moreLabel && notes.moreLabel->IsVisible(); }
    static std::string Entry(const std::string& text)
    {
        return "notify_test(" + std::to_string(kLine) + ")> " + text + "  [MSG_BADDATA]\n";
    }
    static void BadData(const std::string& text) { util::LogEntry(util::MSG_BADDATA, "notify_test", kLine) << text; }

    static constexpr int kLine = 7;
    testkit::TempDir dir;
    std::unique_ptr<NotifyApp> app;
    UINotifications& notes = UINotifications::Get();
};

TEST_F(NotificationsTest, FilterTable)
{
    const struct {
        int32_t level;
        const char* text;
        bool shown;
    } cases[] = {
        {util::MSG_BADDATA, "Missing image", true},
        {util::MSG_ERROR, "CreateTexture failed: E_OUTOFMEMORY", true},
        {util::MSG_ERROR, "CreateTexture failed", false},
        {util::MSG_SCRIPT, "attempt to index a nil value", true},
        {util::MSG_SCRIPT, "Unable to parse script file x.lua", true},
        {util::MSG_SCRIPT, "attempt to call global 'f' (a nil value)", false},
        {util::MSG_WARNING, "a nil value E_OUTOFMEMORY", false},
        {util::MSG_FATAL, "Missing image", false},
        {util::MSG_COMMENT, "anything", false},
    };
    notes.Listen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        notes.messages.clear();
        util::LogEntry(c.level, "notify_test", 1) << c.text;
        manager.Tick(0.0f);
        ASSERT_EQ(notes.messages.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_NE(notes.messages.front().find(c.text), std::string::npos);
        }
    }
}

TEST_F(NotificationsTest, CollectedBeforeTheBoxAndShownAtOnce)
{
    notes.Listen();
    notes.Stop(); // no box yet: the listener keeps collecting
    notes.Listen();
    BadData("early");
    EXPECT_EQ(Shown(), "");
    notes.CreatePanel();
    ASSERT_NE(notes.panel, nullptr);
    EXPECT_EQ(Shown(), Entry("early"));
    EXPECT_FALSE(MoreShown());
    ui::UIWidget* box = manager.FindPanel(UINotifications::kPanelName);
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->GetSize().x, 0.33f, 1e-5f);
    EXPECT_NEAR(box->GetSize().y, 0.25f, 1e-5f);
    EXPECT_NEAR(box->GetPos().x, 0.67f, 1e-5f);
    EXPECT_NEAR(box->GetPos().y, 0.75f, 1e-5f);
    EXPECT_EQ(manager.TopPanel(false), box);

    // Stopping with a box drops the box, the queue and the listener.
    notes.Stop();
    EXPECT_EQ(manager.FindPanel(UINotifications::kPanelName), nullptr);
    BadData("late");
    manager.Tick(0.0f);
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(NotificationsTest, ThreeMessagesDismissedByClicks)
{
    notes.CreatePanel();
    EXPECT_EQ(Shown(), "");
    BadData("one");
    BadData("two");
    manager.Tick(0.0f);
    EXPECT_EQ(Shown(), Entry("one"));
    EXPECT_TRUE(MoreShown());
    BadData("three"); // the box shows "one" still
    manager.Tick(0.0f);
    EXPECT_EQ(Shown(), Entry("one"));

    Click(0.9f, 0.9f); // on the text
    EXPECT_EQ(Shown(), Entry("two"));
    EXPECT_TRUE(MoreShown());
    Click(0.7f, 0.98f); // on the background
    EXPECT_EQ(Shown(), Entry("three"));
    EXPECT_FALSE(MoreShown());
    Click(0.9f, 0.9f);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(notes.messages.empty());
}

// Heard on the sound library's capture device: the box sounds when it
// appears, not when a message joins a box already showing.
TEST_F(NotificationsTest, TheBoxSoundsOnlyWhenItAppears)
{
    bass::SetCaptureDefault(true);
    testkit::TempDir sounds;
    testkit::WorkingFolder folder(sounds.Path());
    testkit::Tone tone;
    tone.seconds = 0.05;
    ASSERT_TRUE(sounds.WriteFile("button_press", testkit::SineWav(tone)));
    audio::BassAudio& audio = audio::BassAudio::Get();
    audio.Init("", false);
    ASSERT_TRUE(audio.IsEnabled());
    auto heard = [] {
        EXPECT_TRUE(bass::CaptureRender(44100 / 10));
        return testkit::Peak(bass::CaptureTake(), 0) > 0.05f;
    };

    notes.CreatePanel();
    heard();
    BadData("one");
    manager.Tick(0.0f);
    EXPECT_TRUE(heard());
    BadData("two");
    manager.Tick(0.0f);
    EXPECT_FALSE(heard());
    EXPECT_EQ(Shown(), Entry("one"));
    notes.OnPanelClicked();
    notes.OnPanelClicked();
    EXPECT_FALSE(heard());
    BadData("three");
    manager.Tick(0.0f);
    EXPECT_TRUE(heard());

    audio.Shutdown();
    bass::SetCaptureDefault(false);
}

TEST_F(NotificationsTest, TheHandOverIsBounded)
{
    notes.CreatePanel();
    for (size_t i = 0; i < UINotifications::kMaxPending + 3; ++i)
        BadData("flood");
    testkit::LogCapture log;
    manager.Tick(0.0f);
    EXPECT_EQ(notes.messages.size(), UINotifications::kMaxPending);
    EXPECT_TRUE(log.Contains("Notification queue full: 3 messages dropped", util::MSG_WARNING)) << log.All();
}

// The log calls its listeners on the writer's thread; the widgets change
// on the main thread only, in the UI manager's tick.
TEST_F(NotificationsTest, EntriesFromAWorkerThreadReachTheBoxOnTheMainThread)
{
    constexpr int kEntries = 40;
    util::Log::Instance().EnableThreadSafety(true);
    notes.CreatePanel();
    std::thread worker([] {
        for (int i = 0; i < kEntries; ++i)
            BadData("worker " + std::to_string(i));
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (notes.messages.size() < static_cast<size_t>(kEntries) && std::chrono::steady_clock::now() < deadline) {
        manager.Tick(0.0f);
        LOG_MSG(util::MSG_COMMENT, "notify_test") << "main thread";
        std::this_thread::yield();
    }
    worker.join();
    manager.Tick(0.0f);
    util::Log::Instance().EnableThreadSafety(false);
    ASSERT_EQ(notes.messages.size(), static_cast<size_t>(kEntries));
    EXPECT_EQ(Shown(), Entry("worker 0"));
    EXPECT_EQ(notes.messages.back(), Entry("worker 39"));
    EXPECT_TRUE(MoreShown());
}

} // namespace
