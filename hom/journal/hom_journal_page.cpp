/*
 * Tracks which entries of a journal record are revealed and seen, moves between them and writes
 * the current one into widgets. The states vector, one number per entry, is what the counting,
 * stepping and revealing methods share, and FindRevealed does the walking for stepping and
 * selecting. Those change only the index and the state; Show has to be called afterwards to
 * display the entry. Show first chooses a layout from JournalLayoutSet, then fills either that
 * layout or the default widgets of the bound panel.
 */
#include "hom/journal/hom_journal_page.h"

#include <algorithm>

#include "engine/ui/ui_widget.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/journal/hom_journal_layout.h"
#include "hom/tables/story/story_data.h"

namespace hom {

namespace {

constexpr const char* kTitleWidget = "title";
constexpr const char* kBodyWidget = "body";
constexpr const char* kImageWidget = "image";
constexpr const char* kCaptionWidget = "caption";

void SetText(ui::UIWidget* widget, const std::string& text)
{
    if (widget)
        widget->SetText(text);
}

void SetImage(ui::UIWidget* widget, const std::string& name)
{
    if (widget)
        widget->SetImage(ui::UIWidget::kSpriteOff, name);
}

} // namespace

JournalPageFactory& GetJournalPageFactory()
{
    static JournalPageFactory factory;
    return factory;
}

HOMJournalPage* CreateJournalPage(HOMJournal* owner, JournalInfo* info) { return new HOMJournalPage(owner, info); }

// A null record gives no states at all, so GetEntryCount is 0 and GetState answers kHidden for
// every index.
HOMJournalPage::HOMJournalPage(HOMJournal* owner, JournalInfo* record)
    : journal(owner), info(record), groups(util::Tokenize(record ? record->Group : "", ",;|/", false)),
      states(record ? record->pages.size() : 0, kHidden)
{
}

void HOMJournalPage::BindWidgets(ui::UIWidget* screenPanel)
{
    panel = screenPanel;
    FindDefaultWidgets();
}

void HOMJournalPage::FindDefaultWidgets()
{
    title = panel ? panel->FindChild(kTitleWidget) : nullptr;
    body = panel ? panel->FindChild(kBodyWidget) : nullptr;
    image = panel ? panel->FindChild(kImageWidget) : nullptr;
    caption = panel ? panel->FindChild(kCaptionWidget) : nullptr;
}

void HOMJournalPage::Show()
{
    // The states were sized from the record; a record that has shrunk since
    // (the tables read again) is not indexed past its end.
    if (!info || currentEntry < 0 || currentEntry >= GetEntryCount() ||
        currentEntry >= static_cast<int32_t>(info->pages.size()))
        return;
    const JournalPage& entry = info->pages[currentEntry];
    // Comes before any widget is written: it sets layout and may find the default widgets again.
    SelectLayout(entry);
    if (layout) {
        layout->SetField(JournalLayout::kTitle, entry.Title);
        layout->SetField(JournalLayout::kBody, entry.Body);
        layout->SetField(JournalLayout::kImage, entry.Image);
        layout->SetField(JournalLayout::kCaption, entry.Caption);
        // The body text goes to the scroll list field as well; a field for which the layout has no
        // widgets is passed over.
        layout->SetField(JournalLayout::kScrollList, entry.Body);
        SetText(title, "");
        SetText(body, "");
        SetText(caption, "");
        SetImage(image, "");
        return;
    }
    SetText(title, entry.Title);
    SetText(body, entry.Body);
    SetImage(image, entry.Image);
    SetText(caption, entry.Caption);
}

void HOMJournalPage::SelectLayout(const JournalPage& entry)
{
    JournalLayoutSet& set = JournalLayoutSet::Get();
    // Looked up afresh each time, because the set forgets its layouts when one of their panels is
    // destroyed.
    layout = set.Find(entry.Layout);
    if (!layout)
        FindDefaultWidgets();
    set.Activate(layout);
}

// --- Entries ---------------------------------------------------------------------------------------

bool HOMJournalPage::IsRevealed(int32_t entry) const { return GetState(entry) > kHidden; }

int32_t HOMJournalPage::GetState(int32_t entry) const
{
    return entry >= 0 && entry < GetEntryCount() ? states[entry] : kHidden;
}

int32_t HOMJournalPage::FindRevealed(int32_t from, int32_t step) const
{
    // The start itself is not tested: with states 0, 2, 1 a walk from -1 by 1 gives index 1, and
    // one from 3 by -1 gives index 2.
    for (int32_t i = from + step; i >= 0 && i < GetEntryCount(); i += step)
        if (states[i] > kHidden)
            return i;
    return -1;
}

bool HOMJournalPage::MatchesGroup(const std::string& filter) const
{
    if (filter.empty() || groups.empty())
        return true;
    for (const std::string& group : groups)
        if (util::EqualsNoCase(group, filter))
            return true;
    return false;
}

bool HOMJournalPage::IsAtFirstEntry() const
{
    // With nothing revealed, first is -1 and the answer is false, even when currentEntry is 0.
    const int32_t first = FindRevealed(-1, 1);
    return first >= 0 && first == currentEntry;
}

bool HOMJournalPage::IsAtLastEntry() const
{
    if (GetEntryCount() == 0)
        return true;
    const int32_t last = FindRevealed(GetEntryCount(), -1);
    return last >= 0 && last == currentEntry;
}

int32_t HOMJournalPage::GetEntryNumber(bool countRevealed) const
{
    if (!countRevealed)
        return currentEntry;
    int32_t before = 0;
    // With states 2, 0, 1 and currentEntry 2 this counts 1, since entry 1 is hidden.
    for (int32_t i = 0; i < GetEntryCount() && i < currentEntry; ++i)
        before += states[i] > kHidden ? 1 : 0;
    return before;
}

int32_t HOMJournalPage::CountNew() const
{
    int32_t count = 0;
    for (const int32_t state : states)
        count += state == kNew ? 1 : 0;
    return count;
}

int32_t HOMJournalPage::CountRevealed() const
{
    int32_t count = 0;
    for (const int32_t state : states)
        count += state > kHidden ? 1 : 0;
    return count;
}

void HOMJournalPage::SelectFirstEntry()
{
    // The fallback when nothing is revealed: entry 0 is then current but keeps its hidden state.
    currentEntry = 0;
    const int32_t first = FindRevealed(-1, 1);
    if (first >= 0) {
        currentEntry = first;
        states[first] = kSeen;
    }
}

void HOMJournalPage::SelectLastEntry()
{
    currentEntry = 0;
    const int32_t last = FindRevealed(GetEntryCount(), -1);
    if (last >= 0) {
        currentEntry = last;
        states[last] = kSeen;
    }
}

bool HOMJournalPage::PrevEntry()
{
    // From an index past the end the walk starts at the last entry.
    const int32_t found = FindRevealed(std::min(currentEntry, GetEntryCount()), -1);
    if (found < 0)
        return false;
    currentEntry = found;
    states[found] = kSeen;
    return true;
}

bool HOMJournalPage::NextEntry()
{
    // SetCurrentEntry takes any number; from -5 the walk would begin at -4 and stop at once, while
    // -1 makes it begin at 0.
    const int32_t found = FindRevealed(std::max(currentEntry, -1), 1);
    if (found < 0)
        return false;
    currentEntry = found;
    states[found] = kSeen;
    return true;
}

int32_t HOMJournalPage::RevealRange(int32_t from, int32_t to)
{
    // Clamped first: a range from data may reach far past the record.
    const int32_t first = std::max(from, 0);
    // For 5 entries a range 2..100 becomes 2..4; an empty record gives last = -1 and the loop does
    // not run.
    const int32_t last = std::min(to, GetEntryCount() - 1);
    int32_t changed = 0;
    for (int32_t i = first; i <= last; ++i)
        if (states[i] <= kHidden) {
            states[i] = kNew;
            ++changed;
        }
    // Entries already new or seen are not counted, so revealing the same range twice in a row
    // gives 0 the second time.
    return changed;
}

void HOMJournalPage::MarkAllSeen()
{
    for (int32_t& state : states)
        if (state == kNew)
            state = kSeen;
}

} // namespace hom
