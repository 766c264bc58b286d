// A room's texts on the demo's game screen, with the display that start-up
// installs: a text key shows its text in the line over the inventory bar
// for its seconds, a hover text waits while a message is up, an empty
// message takes the text away, the line lets the room keep its clicks, and
// a screen without the line says so once.
#include <gtest/gtest.h>

#include <string>

#include "engine/lang/str_man.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_text_widget.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

class Policy : public hom::HOMSysOpt {
public:
    bool AllowsScriptReload() override { return false; }
};

class RoomTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        files.Put("ui/game_screen.ui", testkit::ReadDemoFile("ui/game_screen.ui"));
        panel = ui::UIManager::Get().LoadPanel("ui/game_screen.ui");
        ASSERT_NE(panel, nullptr);
        panel->Show();
        line = panel->FindChild(hom::HOMRoomTextWidget::kWidgetName);
        ASSERT_NE(line, nullptr);
        lang::StrMan::Instance().Add(kKey, new lang::StrEntry{u"The door is stuck.", kKey});
        policy.OnDataLoaded();
    }
    void TearDown() override
    {
        policy.Shutdown();
        lang::StrMan::Instance().Remove(kKey, true);
        if (panel)
            ui::UIManager::Get().RemovePanel(panel, true);
    }

    // The user interface's frames, a tenth of a second each.
    static void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            ui::UIManager::Get().Tick(0.1f);
    }
    std::string Shown() const { return line->IsVisible() ? line->GetDisplayText() : std::string(); }

    static constexpr const char* kKey = "TIP_TEST_DOOR";
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
    Policy policy;
    hom::HOMRoom room;
    ui::UIWidget* panel = nullptr;
    ui::UIWidget* line = nullptr;
};

TEST_F(RoomTextTest, AKeyShowsItsTextForItsSeconds)
{
    EXPECT_FALSE(line->IsVisible()) << "the line is hidden while it has no text";
    EXPECT_FALSE(room.IsShowingText());
    room.ShowText(kKey, 2.0f, 0);
    EXPECT_EQ(Shown(), "The door is stuck.");
    EXPECT_TRUE(room.IsShowingText());
    Frames(19);
    EXPECT_EQ(Shown(), "The door is stuck.") << "still within its two seconds";
    Frames(3);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(room.IsShowingText());
    room.ShowText("A text as it stands", 1.0f, 0);
    EXPECT_EQ(Shown(), "A text as it stands");
}

TEST_F(RoomTextTest, AHoverTextWaitsWhileAMessageIsUp)
{
    room.ShowText("Oil can", 4.0f, -1);
    EXPECT_EQ(Shown(), "Oil can");
    room.ShowText(kKey, 2.0f, 0);
    EXPECT_EQ(Shown(), "The door is stuck.") << "a message replaces a hover text";
    Frames(10);
    room.ShowText("Oil can", 4.0f, -1);
    EXPECT_EQ(Shown(), "The door is stuck.") << "the pointer resting on an item waits";
    Frames(12);
    room.ShowText("Oil can", 4.0f, -1);
    EXPECT_EQ(Shown(), "Oil can") << "once the message has had its time";
    // The pointer resting on the item keeps its text up.
    for (int i = 0; i < 50; ++i) {
        room.ShowText("Oil can", 4.0f, -1);
        Frames(1);
    }
    EXPECT_EQ(Shown(), "Oil can");
    room.ShowText("", 4.0f, 0);
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(line->IsVisible());
}

TEST_F(RoomTextTest, TheLineLeavesTheRoomItsClicks)
{
    room.ShowText(kKey, 4.0f, 0);
    const math::Vec2 middle = line->GetPos() + line->GetSize() * 0.5f;
    EXPECT_LT(middle.y, panel->GetPos().y) << "the line lies over the room, above the bar";
    EXPECT_EQ(ui::UIManager::Get().WidgetAt(middle, false, nullptr), nullptr);
    EXPECT_FALSE(ui::UIManager::Get().IsOverUI(middle));
}

TEST_F(RoomTextTest, AScreenWithoutTheLineSaysSoOnce)
{
    ui::UIManager::Get().RemovePanel(panel, true);
    panel = nullptr;
    room.ShowText(kKey, 4.0f, 0);
    room.ShowText("Oil can", 4.0f, -1);
    EXPECT_EQ(log.Count("No widget room_text shows the rooms' texts", util::MSG_BADDATA), 1);
    EXPECT_FALSE(room.IsShowingText());
}

} // namespace
