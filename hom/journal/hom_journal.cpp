/*
 * Keeps the journal as a list of owned pages and moves a reading position over them. The position
 * has two parts: currentPage here and the current entry inside each page. AddEntry finds or makes
 * the page of a table record, reveals entries on it, and then refreshes an open panel and notifies
 * listeners. Open, PrevPage and NextPage choose what the panel shows, while groupFilter limits
 * which pages stepping to another page, counting and the first and last tests consider. Pages need
 * BindWidgets with the panel before they are shown, which both AddEntry and Open see to.
 */
#include "hom/journal/hom_journal.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "hom/journal/hom_journal_notify.h"
#include "hom/journal/hom_journal_page.h"
#include "hom/journal/hom_journal_screen_links.h"
#include "hom/sys_opt/factory_policy.h"
#include "hom/tables/story/story_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_journal";
constexpr const char* kBlankID = "_blank";

// A 1-based range end from data as a 0-based index, kept inside 32 bits.
int32_t ToIndex(int32_t oneBased)
{
    // Widened to 64 bits because subtracting 1 from the smallest 32-bit value would overflow. Data
    // 1 gives 0, and data 0 gives -1.
    return static_cast<int32_t>(std::max<int64_t>(int64_t(oneBased) - 1, std::numeric_limits<int32_t>::min()));
}

} // namespace

// The profile record writes and reads journals exactly while it has a
// journal maker, so the maker is the switch.
void EnableJournals()
{
    SubgameBlockMakers::Get().journal = []() -> std::unique_ptr<SubgameBlock> {
        HOMFactoryPolicy* opt = HOMFactoryPolicy::Get();
        // Without a factory policy the maker yields null, and GetCurrent then reports no journal
        // although journals are enabled.
        return std::unique_ptr<SubgameBlock>(opt ? opt->CreateJournal() : nullptr);
    };
}

bool JournalsEnabled() { return static_cast<bool>(SubgameBlockMakers::Get().journal); }

void JournalScreenLinks::Open(const std::string& page, int32_t /*index*/)
{
    LOG_MSG(util::MSG_WARNING, kLog) << "The journal screen is not available in this build: cannot open the journal"
                                     << (page.empty() ? std::string() : " at '" + page + "'");
}

HOMJournal* HOMJournal::GetCurrent()
{
    if (!JournalsEnabled())
        return nullptr;
    const ProfileInfo* profile = HOMProfileData::Get().GetCurrent();
    if (!profile || !profile->currentSubgame)
        return nullptr;
    return dynamic_cast<HOMJournal*>(profile->currentSubgame->journal.get());
}

HOMJournal::~HOMJournal()
{
    for (HOMJournalPage* page : pages)
        delete page;
}

void HOMJournal::Clear()
{
    for (HOMJournalPage* page : pages)
        delete page;
    pages.clear();
    entriesAdded = false;
}

HOMJournalPage* HOMJournal::MakePage(JournalInfo* info)
{
    HOMJournalPage* page = nullptr;
    if (!info->Type.empty())
        page = GetJournalPageFactory().Create(info->Type, this, info);
    // A plain page stands in both for an empty type and for a type the factory makes no page for.
    return page ? page : CreateJournalPage(this, info);
}

HOMJournalPage* HOMJournal::AddEntry(const std::string& name, const std::string& ranges, bool makeCurrent)
{
    JournalScreenLinks& screen = JournalScreenLinks::Current();
    ui::UIWidget* panel = screen.GetPanel();
    // Cleared up front, so after the call the flag tells whether this call added anything.
    entriesAdded = false;
    JournalInfo* info = name.empty() ? nullptr : JournalData::Get().Find(name);
    if (!info) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find journal entry " << name << " to add!!!";
        return nullptr;
    }
    const std::vector<std::pair<int32_t, int32_t>> list = util::ParseRangeList(ranges);
    // The smallest start, the entry a current page shows first.
    int32_t first = -1;
    // Ranges may come in any order: starts 5 and 2 become indices 4 and 1, and first ends as 1. It
    // stays -1 for an empty list.
    for (size_t i = 0; i < list.size(); ++i)
        first = i == 0 ? ToIndex(list[i].first) : std::min(first, ToIndex(list[i].first));

    HOMJournalPage* page = FindPage(name, nullptr);
    if (page) {
        // No ranges means no change for a page that exists, but the whole page for a new one, as
        // the branch below shows.
        if (list.empty())
            return page;
        int32_t changed = 0;
        for (const auto& [from, to] : list)
            changed += page->RevealRange(ToIndex(from), ToIndex(to));
        // Nothing newly revealed ends the call here, so currentPage stays, even with makeCurrent,
        // and listeners hear nothing.
        if (changed == 0)
            return page;
    } else {
        page = MakePage(info);
        if (!page) {
            LOG_MSG(util::MSG_WARNING, kLog) << "Warning: Invalid journal entry type " << info->Type << " !!!";
            return nullptr;
        }
        pages.push_back(page);
        if (list.empty())
            page->RevealRange(0, page->GetEntryCount() - 1);
        for (const auto& [from, to] : list)
            page->RevealRange(ToIndex(from), ToIndex(to));
        // With no panel yet the page stays unbound until Open binds all pages.
        if (panel)
            page->BindWidgets(panel);
    }
    entriesAdded = true;
    if (makeCurrent) {
        // Searched from the back, where a new page was just put. For index 2 of 4 pages, rend - at
        // is 3, and minus 1 gives 2.
        const auto at = std::find(pages.rbegin(), pages.rend(), page);
        currentPage = static_cast<int32_t>(pages.rend() - at) - 1;
        // A negative first comes from an empty list or a range starting at 0 in the data; both
        // fall back to the first entry.
        page->SetCurrentEntry(first < 0 ? 0 : first);
    }
    if (panel && screen.IsPanelVisible())
        ShowPage(page);
    // Comes last, so listeners find the page already in the list and its entries revealed.
    HOMJournalNotify::NotifyAll(info);
    return page;
}

void HOMJournal::Open(const std::string& entryName, int32_t entryIndex)
{
    ui::UIWidget* panel = JournalScreenLinks::Current().GetPanel();
    if (!panel)
        return;
    for (HOMJournalPage* page : pages)
        page->BindWidgets(panel);
    if (!entryName.empty()) {
        // An unknown name leaves the reading position alone. A known page becomes current even if
        // entryIndex is not revealed; it then keeps its own current entry.
        int32_t index = currentPage;
        HOMJournalPage* page = FindPage(entryName, &index);
        if (page) {
            currentPage = index;
            if (page->IsRevealed(entryIndex))
                page->SetCurrentEntry(entryIndex);
        }
    }
    if (ValidPage(currentPage) && pages[currentPage]) {
        ShowPage(pages[currentPage]);
        return;
    }
    // Reached when there is no usable current page, as in an empty journal.
    HOMJournalPage* blank = GetBlankPage();
    blank->BindWidgets(panel);
    ShowPage(blank);
}

void HOMJournal::OnViewed()
{
    if (ClearsNewOnView())
        MarkAllSeen();
}

void HOMJournal::PrevPage()
{
    if (!ValidPage(currentPage))
        return;
    HOMJournalPage* page = pages[currentPage];
    // Steps inside the page first. Only when that fails does the search move to the nearest
    // earlier page of the group, entered at its last entry so that paging back reads continuously.
    // With no such page nothing changes.
    if (page->PrevEntry()) {
        ShowPage(page);
        return;
    }
    for (int32_t i = currentPage - 1; i >= 0; --i)
        if (pages[i]->MatchesGroup(groupFilter)) {
            currentPage = i;
            pages[i]->SelectLastEntry();
            ShowPage(pages[i]);
            return;
        }
}

void HOMJournal::NextPage()
{
    if (!ValidPage(currentPage))
        return;
    HOMJournalPage* page = pages[currentPage];
    // Mirror of PrevPage: a later page of the group is entered at its first entry.
    if (page->NextEntry()) {
        ShowPage(page);
        return;
    }
    for (int32_t i = currentPage + 1; i < static_cast<int32_t>(pages.size()); ++i)
        if (pages[i]->MatchesGroup(groupFilter)) {
            currentPage = i;
            pages[i]->SelectFirstEntry();
            ShowPage(pages[i]);
            return;
        }
}

void HOMJournal::Update(float dt)
{
    if (ValidPage(currentPage))
        pages[currentPage]->Update(dt);
}

void HOMJournal::RenderUnder(const math::Vec2& pos, float alpha)
{
    if (ValidPage(currentPage))
        pages[currentPage]->RenderUnder(pos, alpha);
}

void HOMJournal::RenderOver(const math::Vec2& pos, float alpha)
{
    if (ValidPage(currentPage))
        pages[currentPage]->RenderOver(pos, alpha);
}

void HOMJournal::ShowPage(HOMJournalPage* page)
{
    if (page)
        page->Show();
}

HOMJournalPage* HOMJournal::GetBlankPage()
{
    // One record and page for the run. The record's only entry takes the
    // layout of the table's first entry, so that an empty journal looks
    // like a page of it.
    static JournalInfo record{kBlankID, "", "", {JournalPage{}}};
    static std::unique_ptr<HOMJournalPage> blank;
    if (!blank) {
        const auto& records = JournalData::Get().Records();
        if (records.begin() != records.end()) {
            const JournalInfo* firstRecord = (*records.begin()).value;
            if (firstRecord && !firstRecord->pages.empty())
                record.pages.front().Layout = firstRecord->pages.front().Layout;
        }
        // The page is built on a pointer to record, which is declared first and so outlives it at
        // exit.
        blank.reset(CreateJournalPage(this, &record));
    }
    if (blank->GetState(0) < HOMJournalPage::kNew)
        blank->RevealRange(0, 0);
    return blank.get();
}

// --- Queries -------------------------------------------------------------------------------------

HOMJournalPage* HOMJournal::FindPage(const std::string& name, int32_t* outIndex) const
{
    const JournalInfo* info = name.empty() ? nullptr : JournalData::Get().Find(name);
    if (!info)
        return nullptr;
    // Pages are matched by the address of their table record, not by name. On failure outIndex
    // keeps the caller's value.
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]->GetInfo() == info) {
            if (outIndex)
                *outIndex = static_cast<int32_t>(i);
            return pages[i];
        }
    return nullptr;
}

void HOMJournal::GetPageNumbers(int32_t& outCurrent, int32_t& outTotal) const
{
    // Both numbers count revealed entries of matching pages. With 3, 2 and 4 revealed, currentPage
    // 1 and GetEntryNumber giving 1, the result is 3 + 1 + 1 = 5 of 9. If the filter excludes the
    // current page, only the matching pages before it count towards the first number.
    outCurrent = 0;
    outTotal = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(pages.size()); ++i) {
        const HOMJournalPage* page = pages[i];
        if (!page->MatchesGroup(groupFilter))
            continue;
        const int32_t revealed = page->CountRevealed();
        outTotal += revealed;
        if (i < currentPage)
            outCurrent += revealed;
        else if (i == currentPage)
            outCurrent += page->GetEntryNumber(true) + 1;
    }
}

bool HOMJournal::HasNewEntries(bool filtered) const
{
    for (const HOMJournalPage* page : pages)
        if ((!filtered || page->MatchesGroup(groupFilter)) && page->CountNew() > 0)
            return true;
    return false;
}

int32_t HOMJournal::FirstMatching() const
{
    for (int32_t i = 0; i < static_cast<int32_t>(pages.size()); ++i)
        if (pages[i]->MatchesGroup(groupFilter))
            return i;
    return -1;
}

int32_t HOMJournal::LastMatching() const
{
    for (int32_t i = static_cast<int32_t>(pages.size()) - 1; i >= 0; --i)
        if (pages[i]->MatchesGroup(groupFilter))
            return i;
    return -1;
}

bool HOMJournal::IsAtFirst() const
{
    // An empty journal is at its first and its last entry at once. If pages exist but none matches
    // the filter, both tests are false.
    if (pages.empty())
        return true;
    const int32_t first = FirstMatching();
    return first >= 0 && first == currentPage && pages[first]->IsAtFirstEntry();
}

bool HOMJournal::IsAtLast() const
{
    if (pages.empty())
        return true;
    const int32_t last = LastMatching();
    return last >= 0 && last == currentPage && pages[last]->IsAtLastEntry();
}

bool HOMJournal::HasPrev() const
{
    const int32_t first = FirstMatching();
    if (first < 0)
        return false;
    // Not the plain opposite of IsAtFirst, since the current page may lie outside the group. With
    // the first match at 2 and currentPage 4 there is always something before; with both at 2 the
    // page's own entry decides.
    return !(first >= currentPage && pages[first]->IsAtFirstEntry());
}

bool HOMJournal::HasNext() const
{
    const int32_t last = LastMatching();
    if (last < 0)
        return false;
    // With the last match at 3, currentPage 1 gives true, and currentPage 3 gives true until that
    // page is at its last entry.
    return !(currentPage >= last && pages[last]->IsAtLastEntry());
}

void HOMJournal::MarkAllSeen()
{
    for (HOMJournalPage* page : pages)
        page->MarkAllSeen();
    // Seen pages also settle the flag left by the last AddEntry.
    entriesAdded = false;
}

} // namespace hom
