// Adding entries by range lists, the current page and entry they select,
// paging over the revealed entries across the group filter, page numbers,
// the new and seen states, the blank page of an empty journal, what a page
// shows, and who hears of an added entry.
#include <string>
#include <vector>

#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "hom/journal/hom_journal_layout.h"
#include "hom/journal/hom_journal_notify.h"
#include "hom/tables/story/story_data.h"
#include "tests/hom/journal/journal_kit.h"

namespace journaltest {
namespace {

using hom::HOMJournalNotify;
using hom::HOMJournalPage;

// Counts the notifications while it lives.
class Listener {
public:
    // The listener's own address is registered, so the entry must be removed before the object
    // goes, which the destructor does. The last argument replaces a callback already held under
    // this name.
    Listener() { HOMJournalNotify::Register(kName, &Heard, this, true); }
    ~Listener() { HOMJournalNotify::Get().Remove(kName, true); }

    std::vector<std::string> heard;

private:
    static constexpr const char* kName = "TestListener";
    // Static, because the registry takes a plain function and a user pointer; the pointer leads
    // back to the listener. A null record is noted as an empty name, so it still counts as a call.
    static void Heard(hom::JournalInfo* record, void* user)
    {
        static_cast<Listener*>(user)->heard.push_back(record ? record->ID : "");
    }
};

// Both numbers count from 0, unlike the range lists and page numbers, which start at 1.
struct Position {
    int32_t page;
    int32_t entry;
    bool operator==(const Position&) const = default;
};

Position Where(const hom::HOMJournal& journal)
{
    const int32_t page = journal.GetCurrentPage();
    const auto& pages = journal.GetPages();
    // The current page can be an index without a page: an empty journal reports 0. The entry is
    // then -1 instead of an access past the end.
    return {page, page >= 0 && page < int32_t(pages.size()) ? pages[page]->GetCurrentEntry() : -1};
}

std::pair<int32_t, int32_t> Numbers(const hom::HOMJournal& journal)
{
    std::pair<int32_t, int32_t> numbers;
    // Fills in the current number first and the total second, so (1, 7) reads as page 1 of 7.
    journal.GetPageNumbers(numbers.first, numbers.second);
    return numbers;
}

// GoogleTest finds this through the argument's namespace and uses it to print a Position in
// failure messages, so it has to stay in the same namespace as the type.
void PrintTo(const Position& at, std::ostream* out) { *out << "page " << at.page << " entry " << at.entry; }

TEST_F(JournalTest, AnEmptyRangeListRevealsANewPageWholeAndAgainChangesNothing)
{
    Listener listener;
    HOMJournalPage* six = journal.AddEntry("six", "", true);
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(States(six), (std::vector<int32_t>{1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(journal.EntriesAdded());
    // With true as last argument the page becomes current, which moves the journal from six at
    // index 0 to three at index 1.
    ASSERT_NE(journal.AddEntry("three", "", true), nullptr);
    EXPECT_EQ(Where(journal), (Position{1, 0}));
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"six", "three"}));

    // Returns the existing page even though nothing was revealed. The result therefore does not
    // tell whether anything is new; EntriesAdded does, and it describes the latest call.
    for (int again = 0; again < 2; ++again) {
        EXPECT_EQ(journal.AddEntry("SIX", "", true), six) << "names ignore case";
        EXPECT_EQ(Where(journal), (Position{1, 0})) << "the current page stays";
        EXPECT_FALSE(journal.EntriesAdded());
        EXPECT_EQ(States(six), (std::vector<int32_t>{1, 1, 1, 1, 1, 1}));
    }
    EXPECT_EQ(listener.heard.size(), 2u) << "nobody hears of nothing";
    EXPECT_EQ(journal.GetPages().size(), 2u);
}

TEST_F(JournalTest, ARangeListRevealsItsEntriesAndSelectsItsSmallestStart)
{
    Listener listener;
    // Entry 6 is index 5. Three is then made current, so the next call for six has to move both
    // the page and the entry.
    HOMJournalPage* six = journal.AddEntry("six", "6", false);
    ASSERT_NE(six, nullptr);
    ASSERT_NE(journal.AddEntry("three", "1", true), nullptr);
    six->SetCurrentEntry(5);

    // Reveals indexes 2, 3 and 0 and keeps index 5 from before. The smallest start is 1, so index
    // 0 is selected although it comes last in the list.
    EXPECT_EQ(journal.AddEntry("six", "3-4,1", true), six);
    EXPECT_EQ(States(six), (std::vector<int32_t>{1, 0, 1, 1, 0, 1}));
    EXPECT_EQ(Where(journal), (Position{0, 0}));
    EXPECT_TRUE(journal.EntriesAdded());
    EXPECT_EQ(listener.heard.back(), "six");

    // Moves the entry and the page away from what the same list selected before, so that a
    // selection made without anything revealed would show.
    six->SetCurrentEntry(5);
    journal.SetCurrentPage(1);
    const size_t heard = listener.heard.size();
    EXPECT_EQ(journal.AddEntry("six", "3-4,1", true), six);
    EXPECT_EQ(States(six), (std::vector<int32_t>{1, 0, 1, 1, 0, 1}));
    EXPECT_FALSE(journal.EntriesAdded());
    EXPECT_EQ(Where(journal), (Position{1, 0})) << "nothing revealed, nothing selected";
    EXPECT_EQ(six->GetCurrentEntry(), 5);
    EXPECT_EQ(listener.heard.size(), heard);
}

TEST_F(JournalTest, RangesRevealOnlyTheEntriesThatExist)
{
    // The record has three entries: 2 and 3 are revealed, 4 to 9 are passed over, and the start 2
    // selects index 1.
    HOMJournalPage* three = journal.AddEntry("three", "2-9", true);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(States(three), (std::vector<int32_t>{0, 1, 1}));
    EXPECT_EQ(three->GetCurrentEntry(), 1);
    // Numbers above the last entry, at the top of the integer range and below 1 all reveal
    // nothing. A loop counting up to 2147483647 inclusive would overflow its counter.
    EXPECT_EQ(journal.AddEntry("three", "7|2147483647-2147483647/0", true), three);
    EXPECT_FALSE(journal.EntriesAdded());
    EXPECT_EQ(States(three), (std::vector<int32_t>{0, 1, 1}));

    // A range as wide as a number goes ends at once.
    HOMJournalPage* free = journal.AddEntry("free", "-2147483647-2147483647", true);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(States(free), std::vector<int32_t>{1});
}

TEST_F(JournalTest, AnUnknownRecordIsBadDataAndAddsNothing)
{
    // A successful call first, so that EntriesAdded being false below shows that a failed call
    // clears it.
    ASSERT_NE(journal.AddEntry("six", "1", true), nullptr);
    EXPECT_EQ(journal.AddEntry("nowhere", "1", true), nullptr);
    EXPECT_EQ(journal.AddEntry("", "", true), nullptr);
    EXPECT_TRUE(log.Contains("Could not find journal entry nowhere to add!!!", util::MSG_BADDATA)) << log.All();
    EXPECT_FALSE(journal.EntriesAdded());
    EXPECT_EQ(journal.GetPages().size(), 1u);
    EXPECT_EQ(journal.FindPage("nowhere", nullptr), nullptr);
}

TEST_F(JournalTest, AJournalWithoutPagesShowsTheBlankPage)
{
    // With nothing to page through, the journal is at its first and its last position at once, and
    // both turns leave the current page at 0.
    EXPECT_TRUE(journal.IsAtFirst());
    EXPECT_TRUE(journal.IsAtLast());
    EXPECT_FALSE(journal.HasPrev());
    EXPECT_FALSE(journal.HasNext());
    EXPECT_EQ(Numbers(journal), std::make_pair(0, 0));
    journal.NextPage();
    journal.PrevPage();
    EXPECT_EQ(journal.GetCurrentPage(), 0);

    // Text from an earlier page, which the blank page has to empty.
    JournalPanel()->FindChild("clue_title1")->SetText("left over");
    journal.Open("", -1);
    HOMJournalPage* blank = journal.GetBlankPage();
    EXPECT_EQ(blank->GetInfo()->ID, "_blank");
    // The blank page has a single entry that is already revealed, so it can be shown like any
    // other page.
    EXPECT_EQ(States(blank), std::vector<int32_t>{1});
    // The table's first entry names the layout "clue".
    ASSERT_NE(blank->GetLayout(), nullptr);
    EXPECT_EQ(blank->GetLayout()->GetName(), "clue");
    EXPECT_TRUE(blank->GetLayout()->GetPanel()->IsVisible());
    EXPECT_EQ(TextOf("clue_title1"), "");
    EXPECT_EQ(journal.GetBlankPage(), blank) << "one blank page for the run";

    // Without a screen the journal does not open.
    blank->GetLayout()->GetPanel()->SetVisible(false);
    screen.panel = nullptr;
    journal.Open("", -1);
    EXPECT_FALSE(blank->GetLayout()->GetPanel()->IsVisible());
}

TEST_F(JournalTest, PagesTurnOverTheRevealedEntriesAndCountThem)
{
    // Reveals three entries of six, all three of three and the one of free, hence the total of 7.
    // With false in each call the current page stays at index 0.
    HOMJournalPage* six = journal.AddEntry("six", "1-2,5", false);
    HOMJournalPage* three = journal.AddEntry("three", "", false);
    HOMJournalPage* free = journal.AddEntry("free", "", false);
    ASSERT_TRUE(six && three && free);
    six->SelectFirstEntry();
    EXPECT_TRUE(journal.IsAtFirst());
    EXPECT_FALSE(journal.HasPrev());
    EXPECT_TRUE(journal.HasNext());
    EXPECT_EQ(Numbers(journal), std::make_pair(1, 7));

    // Each row is a position and its page number. Six's hidden indexes 2 and 3 are stepped over
    // and not counted: the move from index 1 to 4 takes the number from 2 to 3.
    const std::vector<std::pair<Position, int32_t>> forward = {
        {{0, 1}, 2}, {{0, 4}, 3}, {{1, 0}, 4}, {{1, 1}, 5}, {{1, 2}, 6}, {{2, 0}, 7}};
    for (const auto& [at, number] : forward) {
        journal.NextPage();
        EXPECT_EQ(Where(journal), at);
        EXPECT_EQ(Numbers(journal), std::make_pair(number, 7));
    }
    EXPECT_EQ(States(six), (std::vector<int32_t>{2, 2, 0, 0, 2, 0})) << "stepped onto: seen";
    EXPECT_TRUE(journal.IsAtLast());
    EXPECT_FALSE(journal.HasNext());
    journal.NextPage();
    EXPECT_EQ(Where(journal), (Position{2, 0})) << "nothing after the last";

    journal.PrevPage();
    EXPECT_EQ(Where(journal), (Position{1, 2})) << "the previous page's last revealed entry";
    journal.SetCurrentPage(1);
    // At the page's first entry the next step back has to cross into six, where it lands on index
    // 4, since index 5 is hidden.
    three->SetCurrentEntry(0);
    journal.PrevPage();
    EXPECT_EQ(Where(journal), (Position{0, 4}));

    // Opening at an entry that is revealed selects it; at a hidden one the
    // page only becomes current.
    journal.Open("three", 1);
    EXPECT_EQ(Where(journal), (Position{1, 1}));
    journal.Open("six", 2);
    // Index 2 of six is hidden, so the page keeps index 4, where PrevPage left it.
    EXPECT_EQ(Where(journal), (Position{0, 4}));
}

TEST_F(JournalTest, AGroupFilterThatNoPageMatchesKeepsTheTurnsInsideTheCurrentPage)
{
    HOMJournalPage* six = journal.AddEntry("six", "", true);
    ASSERT_NE(journal.AddEntry("three", "", false), nullptr);
    journal.SetGroupFilter("nobody");
    six->SelectFirstEntry();
    // Five steps reach the last index, 5, and two more stay there instead of going on to page
    // three. The loop back does the same at index 0.
    for (int32_t i = 1; i <= 7; ++i) {
        journal.NextPage();
        EXPECT_EQ(Where(journal), (Position{0, std::min(i, 5)}));
    }
    for (int32_t i = 4; i >= -2; --i) {
        journal.PrevPage();
        EXPECT_EQ(Where(journal), (Position{0, std::max(i, 0)}));
    }
    // When no page matches the filter there is no first or last position, so all four answers are
    // false. IsAtFirst is therefore not simply the opposite of HasPrev, and both Has calls can say
    // false while the turns still move inside the page.
    EXPECT_FALSE(journal.HasPrev());
    EXPECT_FALSE(journal.HasNext());
    EXPECT_FALSE(journal.IsAtFirst());
    EXPECT_FALSE(journal.IsAtLast());
    EXPECT_EQ(Numbers(journal), std::make_pair(0, 0));

    // Groups compare without regard to case; "six" is not in "places".
    journal.SetGroupFilter("PLACES");
    // Starts from six's last entry, so that the next step must leave the page and look for one
    // that matches the filter.
    six->SelectLastEntry();
    journal.NextPage();
    EXPECT_EQ(Where(journal), (Position{1, 0}));
    journal.PrevPage();
    EXPECT_EQ(Where(journal), (Position{1, 0})) << "no matching page before";
    // Only pages that match the filter are counted: three's three entries, without six's.
    EXPECT_EQ(Numbers(journal), std::make_pair(1, 3));

    // Two of three's entries are still new; none of six's.
    EXPECT_TRUE(journal.HasNewEntries(true));
    journal.SetGroupFilter("story");
    EXPECT_FALSE(journal.HasNewEntries(true));
    EXPECT_TRUE(journal.HasNewEntries(false));
}

TEST_F(JournalTest, NewEntriesBecomeSeenWhenTheStoryIsViewed)
{
    HOMJournalPage* six = journal.AddEntry("six", "1-3", true);
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(six->CountNew(), 3);
    EXPECT_TRUE(journal.HasNewEntries(false));
    journal.OnViewed();
    EXPECT_EQ(States(six), (std::vector<int32_t>{2, 2, 2, 0, 0, 0}));
    EXPECT_FALSE(journal.HasNewEntries(false));
    EXPECT_FALSE(journal.EntriesAdded());
    // Entry 3 has been seen and stays at 2; entry 4 alone goes from 0 to 1.
    journal.AddEntry("six", "3-4", true);
    EXPECT_EQ(States(six), (std::vector<int32_t>{2, 2, 2, 1, 0, 0})) << "a seen entry is not new again";
}

TEST_F(JournalTest, APageShowsItsEntryInTheEntrysLayoutOrInTheDefaultWidgets)
{
    // Set before the entry is added, because AddEntry shows the page itself when the screen is on
    // show.
    screen.visible = true;
    HOMJournalPage* six = journal.AddEntry("six", "", true);
    ASSERT_NE(six, nullptr);
    // Given in capitals to check that layout names are found without regard to case.
    const hom::JournalLayout* clue = hom::JournalLayoutSet::Get().Find("CLUE");
    const hom::JournalLayout* ledger = hom::JournalLayoutSet::Get().Find("ledger");
    ASSERT_TRUE(clue && ledger);
    // Shown at once: the screen is on show.
    EXPECT_EQ(six->GetLayout(), clue);
    EXPECT_TRUE(clue->GetPanel()->IsVisible());
    EXPECT_FALSE(ledger->GetPanel()->IsVisible());
    EXPECT_EQ(TextOf("clue_title1"), "SIX_T1");
    EXPECT_EQ(TextOf("clue_body1"), "SIX_B1");
    EXPECT_EQ(TextOf("clue_caption1"), "SIX_C1");
    EXPECT_EQ(TextOf("title"), "");
    EXPECT_EQ(TextOf("body"), "");

    journal.NextPage();
    // The second entry has no layout, so the page hides the first one's panel and writes into the
    // default widgets.
    EXPECT_EQ(six->GetLayout(), nullptr);
    EXPECT_FALSE(clue->GetPanel()->IsVisible());
    EXPECT_EQ(TextOf("title"), "SIX_T2");
    EXPECT_EQ(TextOf("body"), "SIX_B2");
    EXPECT_EQ(TextOf("caption"), "SIX_C2");

    journal.NextPage();
    EXPECT_EQ(six->GetLayout(), ledger);
    EXPECT_TRUE(ledger->GetPanel()->IsVisible());
    EXPECT_EQ(TextOf("title"), "") << "a layout empties the default widgets";

    // A layout that could not be loaded falls back to the default widgets.
    journal.NextPage();
    EXPECT_EQ(six->GetLayout(), nullptr);
    EXPECT_FALSE(ledger->GetPanel()->IsVisible());
    EXPECT_EQ(TextOf("title"), "SIX_T4");

    // Out of the record: nothing changes.
    six->SetCurrentEntry(6);
    six->Show();
    EXPECT_EQ(TextOf("title"), "SIX_T4");
}

TEST_F(JournalTest, ANotificationKeepsItsFirstCallbackUnlessReplaced)
{
    std::vector<std::string> calls;
    // The callbacks capture nothing, so that they convert to plain functions; the vector reaches
    // them through the user pointer.
    auto first = [](hom::JournalInfo*, void* user) { static_cast<std::vector<std::string>*>(user)->push_back("1"); };
    auto second = [](hom::JournalInfo*, void* user) { static_cast<std::vector<std::string>*>(user)->push_back("2"); };
    HOMJournalNotify::Register("NotifyUpdateJournal", first, &calls, false);
    // The same name in other capitals, without leave to replace, so this call has no effect. If
    // case mattered, both callbacks would be held and the first entry would add an extra "2".
    HOMJournalNotify::Register("notifyupdatejournal", second, &calls, false);
    journal.AddEntry("six", "1", true);
    HOMJournalNotify::Register("NotifyUpdateJournal", second, &calls, true);
    // Reveals a different entry than the call before, since adding one that is already revealed
    // notifies nobody.
    journal.AddEntry("six", "2", true);
    // The registry outlives this test and holds the address of the local vector, so the callback
    // has to go before the vector does.
    HOMJournalNotify::Get().Remove("NotifyUpdateJournal", true);
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "2"}));
}

} // namespace
} // namespace journaltest
