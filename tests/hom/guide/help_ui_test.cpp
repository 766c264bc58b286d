// The help screen: paging with and without wrapping, the arrows that lead
// somewhere, and topics in a layout's numbered widgets.
#include <string>

#include <gtest/gtest.h>

#include "engine/gameflow/popups/ui_popup.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "hom/guide/hom_help_ui.h"
#include "hom/overlays/hom_popup_manager.h"
#include "tests/hom/guide/guide_kit.h"

namespace guidetest {
namespace {

class HelpTest : public GuideTest {
protected:
    hom::HOMHelpUI& Help()
    {
        hom::HOMHelpUI* help = hom::HOMHelpUI::Get();
        EXPECT_NE(help, nullptr);
        return *help;
    }
    ui::UIWidget* Widget(const std::string& name)
    {
        ui::UIWidget* root = Help().GetRoot();
        // The search starts at the screen's root, so it also finds the widgets of a layout placed
        // inside it. A missing name is reported here, and Text then answers "?", which matches no
        // expected text.
        ui::UIWidget* widget = root ? root->FindChild(name) : nullptr;
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    std::string Text(const std::string& name)
    {
        ui::UIWidget* widget = Widget(name);
        return widget ? widget->GetText() : "?";
    }
    // Which arrows show: "<", ">", "<>" or "".
    std::string Arrows()
    {
        return std::string(Widget("leftarrow")->IsVisible() ? "<" : "") +
               (Widget("rightarrow")->IsVisible() ? ">" : "");
    }
    // Sends the release event straight to the widget, without a pointer position or a test of what
    // lies under it. What is checked is the handler, not whether the button could be hit.
    void Click(const std::string& name) { Widget(name)->FireEvent(ui::kEventLmbRelease); }
};

TEST_F(HelpTest, TheArrowsLeadOnlyWhereThereIsAPage)
{
    // The table has four rows but three pages, because the two rows titled "ONE" make up one
    // topic.
    ASSERT_EQ(Help().GetPages().size(), 3u);
    Help().OpenFirst();
    EXPECT_EQ(Text("title"), "ONE");
    EXPECT_EQ(Arrows(), ">");
    Click("rightarrow");
    EXPECT_EQ(Text("title"), "TWO");
    EXPECT_EQ(Arrows(), "<>");
    // An index outside the pages is held at the nearest end: with three pages, 10 becomes 2, and
    // -4 further down becomes 0.
    Help().Open(10);
    EXPECT_EQ(Help().GetCurrentIndex(), 2);
    EXPECT_EQ(Text("title"), "THREE");
    EXPECT_EQ(Arrows(), "<");
    Help().NextPage();
    EXPECT_EQ(Text("title"), "THREE") << "no wrapping: the last page stays";
    Help().Open(-4);
    EXPECT_EQ(Text("title"), "ONE");
    Help().PrevPage();
    EXPECT_EQ(Help().GetCurrentIndex(), 0);
    // The title in the table is "THREE", so the lookup ignores case.
    Help().ShowPageByTitle("three");
    EXPECT_EQ(Text("title"), "THREE");
}

TEST_F(HelpTest, WrappingLeadsFromTheLastPageToTheFirstAndBack)
{
    // Wrapping is set before opening, and the last page then shows both arrows. The fixture
    // destroys the help screen after each test, so the setting does not reach the others.
    Help().SetWrap(true);
    Help().Open(2);
    EXPECT_EQ(Arrows(), "<>");
    // From index 2 the right arrow goes to 0, and the left arrow then goes from 0 back to 2.
    Click("rightarrow");
    EXPECT_EQ(Text("title"), "ONE");
    EXPECT_EQ(Arrows(), "<>");
    Click("leftarrow");
    EXPECT_EQ(Text("title"), "THREE");
}

TEST_F(HelpTest, ATopicInALayoutFillsItsNumberedWidgets)
{
    Help().OpenFirst();
    // The first row of the topic picks the layout. The second row names one called "ignored", for
    // which there is no panel, and its text still lands in text2 of the first row's layout.
    EXPECT_EQ(Text("text1"), "one_1");
    EXPECT_EQ(Text("text2"), "one_2") << "the topic's second row";
    EXPECT_EQ(Text("text"), "") << "the default widget is emptied";
    Help().NextPage();
    // The new topic writes over text1 in the layout that stayed, so the screen's default text
    // widget remains empty.
    EXPECT_EQ(Text("text1"), "two") << "a topic without a layout uses the one still shown";
    EXPECT_EQ(Text("text"), "");
}

TEST_F(HelpTest, TheScreenIsAPopupThatItsCloseButtonHides)
{
    Help().OpenFirst();
    for (int i = 0; i < 5; ++i)
        Frame();
    gameflow::UIPopup* popup = HOMPopupManager::Get().FindUIPopup("help");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_TRUE(popup->closable) << "the back key closes it";
    Click("close_button");
    // Hiding takes some frames. The loop stops as soon as the popup is gone and gives up after 60
    // frames, or two seconds, so a popup that never hides fails the check below and does not hang
    // the test.
    for (int i = 0; i < 60 && popup->IsVisible(); ++i)
        Frame();
    EXPECT_FALSE(popup->IsVisible());
}

} // namespace
} // namespace guidetest
