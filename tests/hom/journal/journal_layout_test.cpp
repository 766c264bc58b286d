// Entry layouts: which widgets a layout finds by the numbered names, how an
// entry's text is spread over them, lists and scroll lists, and the set
// that loads the table's layouts once under the journal panel.
#include <string>
#include <vector>

#include "engine/lang/str_man.h"
#include "engine/ui/lists/ui_list.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/ui_widget.h"
#include "hom/journal/hom_journal_layout.h"
#include "tests/hom/journal/journal_kit.h"

namespace journaltest {
namespace {

using hom::JournalLayout;

// Keeps the order it is given, so comparing the result checks the order of the widgets as well as
// which ones were found.
std::vector<std::string> Names(const std::vector<ui::UIWidget*>& widgets)
{
    std::vector<std::string> names;
    for (const ui::UIWidget* widget : widgets)
        names.push_back(widget->GetName());
    return names;
}

class JournalLayoutTest : public JournalTest {
protected:
    // Find gives null for a name it does not know, so these two accessors need both layouts loaded
    // before a test body runs.
    JournalLayout& Clue() { return *hom::JournalLayoutSet::Get().Find("clue"); }
    JournalLayout& Ledger() { return *hom::JournalLayoutSet::Get().Find("ledger"); }
};

TEST_F(JournalLayoutTest, NumberedWidgetsWinOverTheUnnumberedOneAndAGapEndsThem)
{
    // The body names must come in ascending number order. Image and scroll list are found by a
    // name without a number, and kind 7, which has no suffix, yields an empty list instead of
    // failing.
    const std::vector<std::pair<int32_t, std::vector<std::string>>> cases = {
        {JournalLayout::kTitle, {"clue_title1"}},
        {JournalLayout::kBody, {"clue_body1", "clue_body2", "clue_body3"}},
        {JournalLayout::kCaption, {"clue_caption1"}},
        {JournalLayout::kImage, {"clue_image"}},
        {JournalLayout::kScrollList, {"clue_scrolllist"}},
        {7, {}},
    };
    for (const auto& [kind, names] : cases)
        EXPECT_EQ(Names(Clue().GetWidgets(kind)), names) << "kind " << kind;
    EXPECT_EQ(JournalLayout::FieldSuffix(7), std::string());
}

TEST_F(JournalLayoutTest, TextPiecesGoToTheWidgetsInTurnAndTheRestAreEmptied)
{
    // Fills all three body widgets first, so that the two pieces of the next call must empty the
    // third. The empty piece between the two commas takes no widget: KEY_B lands in clue_body2,
    // not clue_body3.
    Clue().SetField(JournalLayout::kBody, "KEY_A,KEY_B,KEY_C");
    Clue().SetField(JournalLayout::kBody, "KEY_A,,KEY_B");
    EXPECT_EQ(TextOf("clue_body1"), "KEY_A");
    EXPECT_EQ(TextOf("clue_body2"), "KEY_B");
    EXPECT_EQ(TextOf("clue_body3"), "") << "past the last piece";
    // There is one title widget, so it takes the first piece and the others have nowhere to go.
    Clue().SetField(JournalLayout::kTitle, "ONE;TWO|THREE:FOUR");
    EXPECT_EQ(TextOf("clue_title1"), "ONE");
}

TEST_F(JournalLayoutTest, AListTakesTheWholeField)
{
    ui::UIWidget* second = JournalPanel()->FindChild("ledger_body2");
    // A marker text: the list uses up the field alone, so the widget after it must be neither
    // given a piece nor emptied.
    second->SetText("kept");
    Ledger().SetField(JournalLayout::kBody, "a;b|c");
    auto* list = dynamic_cast<ui::UIListWidget*>(JournalPanel()->FindChild("ledger_body1"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetDataRowCount(), 3);
    for (int32_t row = 0; row < 3; ++row)
        EXPECT_EQ(list->GetItem(row, 0)->text, std::u16string(1, u"abc"[row])) << "in the field's order";
    EXPECT_EQ(second->GetText(), "kept");
    // A shorter second field tells replacing from appending, which would leave four rows.
    Ledger().SetField(JournalLayout::kBody, "d");
    EXPECT_EQ(list->GetDataRowCount(), 1) << "emptied first";
}

TEST_F(JournalLayoutTest, AScrollListShowsEachLineOfTheTextsOnce)
{
    lang::StrMan& strings = lang::StrMan::Instance();
    // The text starts with a line break, mixes both kinds of line ending and holds a blank line,
    // yet must give three lines without empty ones or stray carriage returns. The string table is
    // shared, so both entries are removed at the end.
    strings.Add("CLUE_LINES", new lang::StrEntry{u"\nfirst\r\nsecond\n\nthird", "CLUE_LINES"});
    strings.Add("CLUE_MORE", new lang::StrEntry{u"fourth\r\n", "CLUE_MORE"});
    Clue().SetField(JournalLayout::kScrollList, "CLUE_LINES");
    EXPECT_EQ(Clue().GetLines(), (std::vector<std::u16string>{u"first", u"second", u"third"}));
    auto* list = dynamic_cast<ui::UIScrollList*>(JournalPanel()->FindChild("clue_scrolllist"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ItemCount(), 3);

    // Every piece's lines, filled into the rows as the list binds them.
    Clue().SetField(JournalLayout::kScrollList, "CLUE_LINES,NO_SUCH_KEY,CLUE_MORE");
    // Three lines, none for the unknown key and one from CLUE_MORE, whose closing line break adds
    // no row. Appending to the earlier lines would give seven.
    EXPECT_EQ(list->ItemCount(), 4);
    // Both panels are made visible and ticked once before the row widgets are collected, because
    // the rows get their text when the list binds them.
    JournalPanel()->SetVisible(true);
    Clue().GetPanel()->SetVisible(true);
    JournalPanel()->Tick(0.0f);
    std::vector<ui::UIWidget*> rows;
    ASSERT_EQ(list->CollectItemWidgets(rows), 4);
    std::vector<std::string> shown;
    for (ui::UIWidget* row : rows) {
        const ui::UIWidget* text = row->FindChild("clue_scrolllist_text");
        // A row without its text child shows up as a readable mismatch below instead of a null
        // dereference.
        shown.push_back(text ? text->GetText() : "<no text widget>");
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"first", "second", "third", "fourth"}));
    strings.Remove("CLUE_LINES", true);
    strings.Remove("CLUE_MORE", true);
}

TEST_F(JournalLayoutTest, TheSetLoadsTheTablesLayoutsOnceUnderTheLayoutsChild)
{
    hom::JournalLayoutSet& set = hom::JournalLayoutSet::Get();
    ASSERT_TRUE(set.IsLoaded());
    ASSERT_EQ(set.GetLayouts().size(), 2u) << "the table's third layout has no file";
    ui::UIWidget* container = JournalPanel()->FindChild("layouts");
    for (const JournalLayout* layout : set.GetLayouts())
        EXPECT_EQ(layout->GetPanel()->GetParent(), container) << layout->GetName();
    // A second Load with another parent must change nothing: still two layouts, and the clue panel
    // stays under its first container.
    ui::UIWidget other(nullptr, "other");
    set.Load(&other);
    EXPECT_EQ(set.GetLayouts().size(), 2u);
    EXPECT_EQ(Clue().GetPanel()->GetParent(), container);

    set.Activate(&Ledger());
    EXPECT_TRUE(Ledger().GetPanel()->IsVisible());
    EXPECT_FALSE(Clue().GetPanel()->IsVisible());
    // Null is a valid argument and means that no layout is active, so the one shown before is
    // hidden.
    set.Activate(nullptr);
    EXPECT_FALSE(Ledger().GetPanel()->IsVisible());
    EXPECT_EQ(set.Find(""), nullptr);
    EXPECT_EQ(set.Find("missing"), nullptr);
}

} // namespace
} // namespace journaltest
