// The guide manager: one set of screens however often it is opened, screens
// made only from panels and known kinds, closing everything while the
// application runs and while it shuts down, and screens that go before or
// after their panels without leaving anything to call them.
#include "engine/guide/guide_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/guide/guide_ui.h"
#include "tests/engine/guide/guide_kit.h"
#include "tests/support/bare_app.h"
#include "tests/support/temp_dir.h"

namespace {

using Names = std::vector<std::string>;

class GuideManagerTest : public guidetest::GuideTest {
protected:
    bool PanelVisible(const char* name) { return manager.FindPanel(name)->IsVisible(); }
};

TEST_F(GuideManagerTest, OpeningTwiceMakesOneSetOfScreens)
{
    guide.Open();
    const guide::GuideUI* screens[] = {guide.FindUI(kTOC), guide.FindUI(kPage), guide.FindUI(kPopup)};
    EXPECT_EQ(screens[0]->GetKind(), "toc");
    EXPECT_EQ(screens[1]->GetKind(), "page");
    EXPECT_EQ(screens[2]->GetKind(), "popup");
    guide.Open();
    EXPECT_EQ(guide.FindUI("GUIDE_TOC"), screens[0]);
    EXPECT_EQ(guide.FindUI(kPage), screens[1]);
    EXPECT_EQ(guide.FindUI(kPopup), screens[2]);
    EXPECT_EQ(guide.CreateUI(kTOC, "toc"), nullptr);

    // One click opens one page.
    ASSERT_TRUE(guide.Notify(kTOC, ""));
    guide.notified.clear();
    ClickOn(kTOC, "chapter_1");
    EXPECT_EQ(guide.notified, Names{"guide_page arrival"});
}

TEST_F(GuideManagerTest, ScreensComeOnlyFromPanelsAndKnownKinds)
{
    EXPECT_EQ(guide.CreateUI("guide_nothing", "toc"), nullptr);
    EXPECT_EQ(guide.CreateUI(kTOC, "nonsense"), nullptr);
    EXPECT_EQ(guide.CreateUI("", "toc"), nullptr);
    EXPECT_EQ(guide.FindUI(kTOC), nullptr);
    // The panel was found and hidden all the same, and can still make a screen.
    EXPECT_FALSE(PanelVisible(kTOC));
    guide::GuideUI* toc = guide.CreateUI(kTOC, "TOC");
    ASSERT_NE(toc, nullptr);
    EXPECT_EQ(toc->GetPanel(), manager.FindPanel(kTOC));
    EXPECT_FALSE(guide.Notify("", ""));
    EXPECT_FALSE(guide.Notify("guide_nothing", ""));
    EXPECT_TRUE(guide.Notify(kTOC, ""));
}

TEST_F(GuideManagerTest, CloseAllHidesTheScreensOnlyWhileTheApplicationRuns)
{
    testkit::TempDir dir;
    testkit::BareApp app(dir.Join("game.log"));
    app.initialised = true;
    guide.Open();
    ASSERT_TRUE(guide.Notify(kPage, "arrival"));
    ASSERT_TRUE(guide.Notify(kPopup, "garden"));
    guide.CloseAll();
    EXPECT_TRUE(Shown().empty());
    // Closing the page does not bring back the contents.
    for (const char* panel : {kTOC, kPage, kPopup})
        EXPECT_FALSE(PanelVisible(panel)) << panel;

    ASSERT_TRUE(guide.Notify(kPage, "arrival"));
    ASSERT_TRUE(guide.Notify(kPopup, "garden"));
    app.initialised = false;
    app.shuttingDown = true;
    guide.CloseAll();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(PanelVisible(kPage));
    EXPECT_TRUE(PanelVisible(kPopup));
    EXPECT_FALSE(PanelVisible(kTOC));
}

TEST_F(GuideManagerTest, AClosedGuideLeavesNothingOnThePanelsToCall)
{
    guide.Open();
    ASSERT_TRUE(guide.Notify(kTOC, ""));
    guide.Close();
    EXPECT_EQ(guide.FindUI(kTOC), nullptr);
    EXPECT_FALSE(guide.Notify(kTOC, ""));
    // The panel stays with the interface; clicking it reaches no screen.
    manager.FindPanel(kTOC)->SetVisible(true);
    guide.notified.clear();
    ClickOn(kTOC, "chapter_1");
    ClickOn(kTOC, "exit_btn");
    EXPECT_TRUE(guide.notified.empty());
    // Opened again, the screens answer once more.
    guide.Open();
    ASSERT_TRUE(guide.Notify(kTOC, ""));
    ClickOn(kTOC, "chapter_1");
    EXPECT_EQ(guide.notified, (Names{"guide_toc ", "guide_page arrival"}));
}

TEST_F(GuideManagerTest, PanelsDestroyedFirstLeaveTheScreensHarmless)
{
    testkit::TempDir dir;
    testkit::BareApp app(dir.Join("game.log"));
    app.initialised = true;
    guide.Open();
    ASSERT_TRUE(guide.Notify(kPage, "arrival"));
    ASSERT_TRUE(guide.Notify(kPopup, "garden"));
    manager.ClearAll();
    EXPECT_EQ(guide.FindUI(kPage)->GetPanel(), nullptr);
    guide.Update(0.1f);
    guide.Notify(kPage, "letter");
    guide.Close();
    EXPECT_TRUE(Shown().empty());
}

} // namespace
