// The summary popup over the fixture table: three Text rows in a list
// widget give three items in table order; a plain text widget shows the
// first with the warning; opened by name without a record it finds the
// record itself; a name without a record refuses with the error line.
#include "tests/hom/stories/story_kit.h"

#include <string>

#include "engine/ui/lists/ui_list.h"
#include "engine/util/utf.h"
#include "hom/stories/hom_story_summary.h"

namespace {

constexpr const char* kPlainLayout = R"(Panel = { Name = "plain_summary", Pos = { 0, 0 }, Size = { 1, 1 },
  Children = { { Name = "text", Pos = { 0.1, 0.1 }, Size = { 0.5, 0.1 } } } })";

class StorySummaryTest : public storytest::StoryTest {
protected:
    StorySummaryTest() { Story(); } // registers the popup
};

TEST_F(StorySummaryTest, OpenedByNameItFindsTheRecordAndListsEveryTextInTableOrder)
{
    auto* popup = dynamic_cast<hom::HOMStorySummary*>(Summary());
    ASSERT_NE(popup, nullptr) << "the manager registered it";
    hom::HOMPopupContainer::Get().Show("story_summary", "tale", nullptr);
    Frame();
    EXPECT_TRUE(popup->open);
    ASSERT_NE(popup->record, nullptr);
    EXPECT_EQ(popup->record->Name, "tale");
    EXPECT_EQ(popup->title->GetText(), "TALE_TITLE");
    auto* list = dynamic_cast<ui::UIListWidget*>(popup->text);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetDataRowCount(), 3);
    const char* const expected[] = {"one", "two", "three"};
    for (int32_t row = 0; row < 3; ++row)
        EXPECT_EQ(util::WideToUtf8(list->GetItem(row, 0)->text), expected[row]) << row;
    EXPECT_FALSE(log.Contains("Warning!!")) << log.All();
}

TEST_F(StorySummaryTest, APlainTextWidgetShowsTheFirstTextWithTheWarning)
{
    files.Put("ui/plain_summary.ui", kPlainLayout);
    ui::UIWidget* root = ui::UIManager::Get().LoadPanel("ui/plain_summary.ui");
    ASSERT_NE(root, nullptr);
    hom::HOMStorySummary popup;
    popup.OnLoaded(root);
    EXPECT_TRUE(popup.OnShow("", hom::StorySummaryData::Get().Find("tale")));
    EXPECT_EQ(popup.text->GetText(), "one");
    EXPECT_TRUE(log.Contains("Warning!! Story summary's text widget is not a list!! Only displaying first text entry...",
                             util::MSG_WARNING))
        << log.All();
}

TEST_F(StorySummaryTest, ANameWithoutARecordRefusesWithTheErrorLine)
{
    hom::HOMPopupContainer::Get().Show("story_summary", "nothing", nullptr);
    Frame();
    EXPECT_FALSE(SummaryOpen());
    EXPECT_TRUE(log.Contains("Could not open story summary 'nothing', no data!!", util::MSG_ERROR)) << log.All();
}

} // namespace
