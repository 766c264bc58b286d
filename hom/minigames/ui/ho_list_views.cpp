/*
 * Puts item list entries on screen in three forms, a grid, one line of coloured text and a scroll
 * list, and finds them there again by name. Grid cells point at entries the caller keeps, while a
 * scroll list gets its own copies, so the two differ in what must stay alive. A grid's settings
 * are applied before it is filled, and the font and column count noted then are what the later
 * restore puts back. The found effect and the pick callbacks hang on the widgets as raw pointers
 * and have to be unhooked before their owners go.
 */
#include "hom/minigames/ui/ho_list_views.h"

#include <algorithm>
#include <cstdio>

#include "engine/input/mouse.h"
#include "engine/lang/str_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font.h"
#include "engine/ui/lists/ui_list.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/lists/ui_touch_scroll.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/utf.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/hom_minigame_ui_factory.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_ui";
// The policy's default column count: the list's own.
constexpr int32_t kDefaultColumnC = -1;
constexpr char16_t kPaletteMark = u'\u00A5';
constexpr uint32_t kGridFlags = ui::UIListWidget::kCanScrollVert | ui::UIListWidget::kCanSort |
                                ui::UIListWidget::kFixedRowHeight;

// x, y and z are red, green and blue, w is alpha. Each is clamped and rounded to the nearest step,
// so (1, 0.5, 0, 1) gives 0xFFFF8000.
uint32_t ToArgb(const math::Vec4& c)
{
    auto channel = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return channel(c.w) << 24 | channel(c.x) << 16 | channel(c.y) << 8 | channel(c.z);
}

// Folds A to Z alone; accented and non-Latin letters keep their case and must match exactly.
std::u16string Lower(std::u16string text)
{
    for (char16_t& c : text)
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    return text;
}

// An entry answers to its record's name as well as its own. The empty test keeps an entry without
// a record from matching an empty name that way.
bool NamesEntry(const HOListEntry& entry, const std::string& name)
{
    const std::string source = EntrySourceName(entry);
    return (!source.empty() && util::EqualsNoCase(source, name)) || util::EqualsNoCase(entry.name, name);
}

} // namespace

// A colour set on the entry wins over the found state; -1 means it has none and the policy
// decides, or fixed grey and white without a policy.
uint32_t EntryColour(const HOListEntry& entry, bool countsAsFound)
{
    if (entry.colour != -1)
        return static_cast<uint32_t>(entry.colour);
    HOMSysOpt* policy = HOMSysOpt::Get();
    if (countsAsFound)
        return policy ? ToArgb(policy->GetHOFoundTextColour()) : 0xFF808080u;
    return policy ? ToArgb(policy->GetHOTextColour()) : 0xFFFFFFFFu;
}

// The item record is asked before the group; an entry with neither gives an empty string.
std::string EntrySourceName(const HOListEntry& entry)
{
    if (const ItemInfo* record = entry.Record())
        return record->name;
    if (const ItemGroupInfo* group = entry.Group())
        return group->name;
    return std::string();
}

// --- Grid list -------------------------------------------------------------------------------

void HOGridList::ApplySettings(ui::UIListWidget* list, HOMMinigameBase* minigame, const std::string& listFont,
                               std::string& customFont, int32_t& savedColumns)
{
    HOMSysOpt* policy = HOMSysOpt::Get();
    const int32_t columns = minigame->GetCustomInt("ColumnC", kDefaultColumnC);
    // Read before the custom count below is applied, so Restore gets the widget's own number back.
    // With the policy off, savedColumns stays as the caller set it.
    if (policy && policy->hoListSavesColumns)
        savedColumns = list->GetColumnCount();
    // A ColumnC of zero or less leaves the widget's own columns alone.
    if (columns > 0 && columns != list->GetColumnCount())
        SetListColumnCount(list, columns);
    if (list->GetColumnCount() < 1)
        LOG_MSG(util::MSG_ERROR, kLog) << "Error!! List widget for minigame UI does not have any valid columns!!";
    customFont = minigame->GetCustomString("Font", "");
    if (!customFont.empty() && !util::EqualsNoCase(customFont, listFont))
        list->SetItemFont(customFont);
}

// Undoes ApplySettings. A negative savedColumns means that no count was kept, and the font is put
// back only where the minigame had named one.
void HOGridList::Restore(ui::UIListWidget* list, const std::string& listFont, const std::string& customFont,
                         int32_t savedColumns)
{
    list->Clear();
    if (!customFont.empty() && !listFont.empty())
        list->SetItemFont(listFont);
    if (savedColumns >= 0)
        SetListColumnCount(list, savedColumns);
}

void HOGridList::Layout(ui::UIListWidget* list, int32_t count, int32_t rowC, bool shrinkColumns)
{
    const int32_t columns = list ? list->GetColumnCount() : 0;
    if (columns < 1)
        return;
    // With rowC at -1 the rows follow from the count: 7 entries in 2 columns give 3, and the
    // remainder adds a fourth.
    int32_t rows = rowC == -1 ? count / columns : rowC;
    if (count % columns != 0)
        ++rows;
    if (rows <= 0)
        return;
    const float spacing = list->rowSpacing;
    list->SetFlags(shrinkColumns ? (kGridFlags | ui::UIListWidget::kAllowReduceWidth) : kGridFlags);
    // The rows share what is left after a gap above, below and between them: a height of 110 with
    // spacing 2 and 4 rows gives (110 - 10) / 4 = 25.
    list->SetRowHeight((list->GetSize().y - static_cast<float>(rows + 1) * spacing) / static_cast<float>(rows));
}

// Fills row by row; colours runs parallel to entries and must be at least as long.
void HOGridList::Place(ui::UIListWidget* list, const std::vector<HOListEntry>& entries,
                       const std::vector<uint32_t>& colours, bool sort)
{
    if (!list)
        return;
    list->Clear();
    const int32_t columns = list->GetColumnCount();
    if (columns < 1)
        return;
    int32_t row = -1;
    for (size_t i = 0; i < entries.size(); ++i) {
        const int32_t column = static_cast<int32_t>(i) % columns;
        // Column 0 opens a new row and the rest write into it: with 2 columns, entry 3 lands in
        // row 1, column 1.
        if (column == 0)
            row = list->AddItemW(entries[i].text, list->GetDataRowCount());
        else
            list->SetItemTextW(entries[i].text, row, column);
        // The cell keeps a pointer into the caller's vector, which must neither go away nor
        // reallocate while the list shows it.
        list->SetItemData(const_cast<HOListEntry*>(&entries[i]), row, column);
        list->SetItemColor(colours[i], row, column);
    }
    // Sorting is kept to one column, where a row is exactly one entry.
    if (sort && columns == 1)
        list->Sort(true);
}

// Fills a single row, one icon to a column; entries beyond the column count are left out. icons
// and colours are read by the same index as the cells.
void HOGridList::PlaceIcons(ui::UIListWidget* list, std::vector<HOListEntry>& cells,
                            const std::vector<const HOListEntry*>& entries, const std::vector<std::string>& icons,
                            const std::vector<uint32_t>& colours, bool& rebuild)
{
    const int32_t columns = list ? list->GetColumnCount() : 0;
    if (columns <= 0)
        return;
    // Flags and row height are set once per request; clearing the flag spares later calls the work
    // until the caller raises it again.
    if (rebuild) {
        list->SetFlags(kGridFlags);
        list->SetRowHeight(list->GetSize().y - list->rowSpacing);
        rebuild = false;
    }
    list->Clear();
    list->AddItemW(u"", 0);
    const float height = list->GetSize().y * 0.99f - list->rowSpacing;
    // The width limit follows from the height by the screen's ratio: at 0.5625 a height of 0.2
    // allows a width of 0.1125.
    const math::Vec2 limit(height * math::GetScreenMetrics().heightOverWidth, height);
    // The list was cleared first, so no cell still points into this vector. All copies are made
    // before the loop below takes their addresses, since push_back may move them.
    cells.clear();
    for (const HOListEntry* entry : entries) {
        if (static_cast<int32_t>(cells.size()) >= columns)
            break;
        cells.push_back(*entry);
    }
    for (size_t c = 0; c < cells.size(); ++c) {
        const auto column = static_cast<int32_t>(c);
        list->SetItemImage(icons[c], limit, 0, column);
        ui::UISprite* icon = list->GetItemIcon(0, column);
        // An icon that fits the limit both ways goes back to its natural size; a larger one keeps
        // the size SetItemImage gave it.
        if (!icon || !icon->HasImage())
            LOG_MSG(util::MSG_ERROR, kLog) << "Cannot find icon sprite for " << cells[c].name;
        else if (const math::Vec2 natural = icon->GetScaledSize(1.0f); natural.x <= limit.x && natural.y <= limit.y)
            icon->size = natural;
        if (icon)
            icon->colour = colours[c];
        list->SetItemData(&cells[c], 0, column);
        list->SetItemColor(colours[c], 0, column);
    }
}

// Gives the middle of the first cell, in row order, that bears the name. On false, centre is
// untouched.
bool HOGridList::CellCentre(ui::UIListWidget* list, const std::string& name, math::Vec2& centre)
{
    if (!list || math::Dot(list->GetSize(), list->GetSize()) < 0.00001f)
        return false;
    // Widths and heights are summed below, so the layout has to be current first.
    list->UpdateLayout(false);
    const int32_t rows = list->GetDataRowCount();
    const int32_t columns = list->GetColumnCount();
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c) {
            auto* entry = static_cast<const HOListEntry*>(list->GetItemData(r, c));
            if (!entry || !NamesEntry(*entry, name))
                continue;
            float x = 0.0f;
            // Adds up the columns to the left with their gaps: with widths of 0.2 and spacing
            // 0.01, column 1 starts at 0.21 and its middle is at 0.31.
            for (int32_t k = 0; k < c; ++k)
                x += list->GetColumnWidth(k) + list->columnSpacing;
            float y = 0.0f;
            for (int32_t k = 0; k < r; ++k)
                y += list->GetRowHeight(k, false) + list->rowSpacing;
            // Data rows are counted without the header, so its height and gap are added
            // separately.
            if (list->HasHeaderRow())
                y += list->GetRowHeight(0, true) + list->rowSpacing;
            centre = list->GetPos() +
                     math::Vec2(x + list->GetColumnWidth(c) * 0.5f, y + list->GetRowHeight(r, false) * 0.5f);
            return true;
        }
    return false;
}

// Compares the entry's own name alone, where CellCentre also takes the record's name.
bool HOGridList::Lists(ui::UIListWidget* list, const std::string& name)
{
    if (!list)
        return false;
    const int32_t rows = list->GetDataRowCount();
    const int32_t columns = list->GetColumnCount();
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c) {
            auto* entry = static_cast<const HOListEntry*>(list->GetItemData(r, c));
            if (entry && util::EqualsNoCase(entry->name, name))
                return true;
        }
    return false;
}

// --- Found effect ----------------------------------------------------------------------------

bool HOFoundEffect::Load(const std::string& name, ui::UIListWidget* list)
{
    loaded_ = !name.empty() && sprite.Create(name, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    if (!loaded_)
        return false;
    const float length = sprite.GetDuration();
    // A sprite that reports no length plays for one second.
    timer.duration = length > 0.0f ? length : 1.0f;
    timer.remaining = -1.0f;
    sprite.SetAnimTime(0.0f);
    if (list) {
        // The list keeps this object's address, so the effect must not move or be destroyed before
        // Unhook.
        list->itemAfter.function = &HOFoundEffect::DrawOver;
        list->itemAfter.data = this;
    }
    return true;
}

// Clears the hook only if it is this effect's, so one that another effect has put there since
// stays in place.
void HOFoundEffect::Unhook(ui::UIListWidget* list)
{
    if (list && list->itemAfter.data == this)
        list->itemAfter = {};
}

// A group takes precedence over the item. What was found is noted even without a sprite, so Marks
// still answers.
void HOFoundEffect::Start(HOMItem* item, HOMItem* group)
{
    kind = group ? HOListEntry::kGroup : (item ? HOListEntry::kItem : HOListEntry::kNone);
    sourceName = group ? group->name : (item && item->info ? item->info->name : std::string());
    if (!loaded_)
        return;
    timer.remaining = timer.duration;
    sprite.SetAnimTime(0.0f);
}

// The timer is left running, but with no kind Marks turns every entry down and DrawOver draws
// nothing.
void HOFoundEffect::Forget()
{
    kind = HOListEntry::kNone;
    sourceName.clear();
}

void HOFoundEffect::Tick(float dt)
{
    if (!IsPlaying())
        return;
    timer.Advance(dt);
    sprite.Tick(dt);
}

// The kNone test matters after Forget: an entry of no kind with an empty source name would
// otherwise count as a match.
bool HOFoundEffect::Marks(const HOListEntry& entry) const
{
    return kind != HOListEntry::kNone && entry.kind == kind && util::EqualsNoCase(EntrySourceName(entry), sourceName);
}

// Called by the list for its items, with the effect as self; draws over the marked entry alone
// while the effect plays.
void HOFoundEffect::DrawOver(ui::UIListItem* item, const math::Vec2& pos, const math::Vec2& size,
                             ui::UIListWidget* list, void* self)
{
    auto* effect = static_cast<HOFoundEffect*>(self);
    auto* entry = item ? static_cast<const HOListEntry*>(item->userData) : nullptr;
    if (!effect->IsPlaying() || !entry || !effect->Marks(*entry))
        return;
    const math::Vec2 natural = effect->sprite.size;
    // Centres the sprite in the cell, then applies the list's offset and scale: cell at 10, 40
    // wide, sprite 20 wide, offset 5 and scale 2 give (10 + 10 - 5) * 2 = 30.
    effect->sprite.pos = (pos + (size - natural) * 0.5f - list->renderOffset) * list->renderScale;
    effect->sprite.size = natural * list->renderScale;
    effect->sprite.Render();
    // The natural size must come back, or the next draw would scale an already scaled sprite.
    effect->sprite.size = natural;
}

// --- Text line -------------------------------------------------------------------------------

void HOTextLine::Setup(ui::UIWidget* text, HOMMinigameBase* minigame, const std::string& otherFont,
                       std::u16string& separator, std::string& customFont, math::Vec2& savedSize)
{
    HOMSysOpt* policy = HOMSysOpt::Get();
    text->SetTextW(u"");
    // Taken before any fitting; Fill measures against this size and returns the widget to it.
    savedSize = text->GetSize();
    const std::string given = minigame->GetCustomString("TextSeparator", "");
    // The minigame's own separator comes first, then the policy's, then a comma and a space.
    separator = !given.empty() ? util::Utf8ToWide(given) : (policy ? policy->GetHOListSeparator() : u", ");
    customFont = minigame->GetCustomString("Font", "");
    if (!customFont.empty() && !util::EqualsNoCase(customFont, otherFont))
        text->SetFont(customFont);
}

// Builds the line from pieces of mark, three-digit palette index, name and mark, so index 7 puts
// 007 before the name. With fit set, it ends at the first name that would make the text too tall,
// and later shorter names are not tried.
void HOTextLine::Fill(ui::UIWidget* text, const std::vector<const HOListEntry*>& entries,
                      const std::vector<uint32_t>& colours, const std::u16string& separator, bool fit,
                      const math::Vec2& savedSize)
{
    if (!text)
        return;
    Font* font = text->text.GetFont();
    std::u16string line;
    for (size_t i = 0; i < entries.size(); ++i) {
        // A colour already in the font's palette is reused before a new one is added. Without a
        // font the index stays -1 and is written as 000.
        int32_t index = font ? font->FindPaletteColour(colours[i]) : -1;
        if (index < 0 && font)
            index = font->AddPaletteColour(colours[i]);
        char digits[8];
        // The clamp keeps the number to the three digits of the format, whatever the palette
        // returns.
        std::snprintf(digits, sizeof digits, "%03d", std::clamp(index, 0, 999));
        const HOListEntry& entry = *entries[i];
        const std::u16string name = lang::StrMan::Instance().GetStringW(entry.text, entry.text);
        std::u16string piece = line.empty() ? std::u16string() : separator;
        piece += kPaletteMark;
        piece += util::Utf8ToWide(digits);
        piece += name;
        piece += kPaletteMark;
        if (fit) {
            // Each trial starts from the saved size, because the fit before it has changed the
            // widget.
            text->SetSize(savedSize);
            text->SetTextW(line + piece);
            text->FitToText(true);
            if (text->GetSize().y > savedSize.y)
                break;
        }
        line += piece;
    }
    // The last trial may have left a grown widget holding a piece that did not fit; both size and
    // text are set anew.
    if (fit)
        text->SetSize(savedSize);
    text->SetTextW(line);
}

// Searches the text as it is shown, so a name Fill left out for want of room is not found.
bool HOTextLine::Lists(ui::UIWidget* text, const std::string& name)
{
    if (!text)
        return false;
    const std::u16string localised = lang::StrMan::Instance().GetString(name, u"");
    return Lower(text->GetTextW()).find(Lower(localised)) != std::u16string::npos;
}

// --- Scroll list -----------------------------------------------------------------------------

void HOScrollItems::Append(ui::UIScrollList* list, const HOListEntry& entry, int32_t index)
{
    // The list holds a heap copy, so the caller's entry need not outlive the call. At casts the
    // data back, which is why nothing but an HOListEntry may be added.
    list->AddItem(new HOListEntry(entry), index, true);
}

HOListEntry* HOScrollItems::At(ui::UIScrollList* list, int32_t index)
{
    return static_cast<HOListEntry*>(list->GetItemData(index));
}

// Gives the first match or -1. Sync asks with exact case, CellOf without regard to it.
int32_t HOScrollItems::IndexOf(ui::UIScrollList* list, const std::string& name, bool ignoreCase)
{
    for (int32_t i = 0; i < list->ItemCount(); ++i) {
        const HOListEntry* entry = At(list, i);
        if (entry && (ignoreCase ? util::EqualsNoCase(entry->name, name) : entry->name == name))
            return i;
    }
    return -1;
}

void HOScrollItems::Rebuild(ui::UIScrollList* list, const std::vector<const HOListEntry*>& entries)
{
    list->Clear();
    int32_t firstOpen = -1;
    for (const HOListEntry* entry : entries) {
        // The count before appending is the index this entry will get. It stays -1 when all are
        // found or there are none.
        if (firstOpen < 0 && !entry->found)
            firstOpen = list->ItemCount();
        Append(list, *entry, -1);
    }
    if (list->HasFlag(ui::UIScrollList::kCanScrollVert))
        list->SetVertPosition(1.0f, true);
    if (list->HasFlag(ui::UIScrollList::kCanScrollHorz))
        list->SetHorzPosition(1.0f, true);
    list->Tick(0.0f);
    list->ScrollTo(firstOpen, true);
}

// Edits the list in place, so entries that stay keep their items. Before each step the first i
// items already match. From A B C D to A, C, E: A stays, B is removed to bring C to 1, E goes in
// at 2 and D is trimmed at the end.
void HOScrollItems::Sync(ui::UIScrollList* list, const std::vector<const HOListEntry*>& entries)
{
    int32_t i = 0;
    for (const HOListEntry* entry : entries) {
        const int32_t n = IndexOf(list, entry->name, false);
        if (n < 0) {
            // An entry that has moved behind one it used to precede also comes here, its old item
            // having been removed on the way.
            Append(list, *entry, i);
        } else if (n < i) {
            // The first match lies in the finished part, so the name occurs twice in entries; the
            // repeat is dropped and i does not advance.
            LOG_MSG(util::MSG_FATAL, kLog) << "Something's wrong here...";
            continue;
        } else {
            // Removes at i each time, since the items behind move up by one.
            for (int32_t k = n; k > i; --k)
                list->RemoveItem(i);
            *At(list, i) = *entry;
            // The entry was overwritten behind the list's back, so the list has to be told.
            list->MarkItemChanged(i);
        }
        ++i;
    }
    while (list->ItemCount() > i)
        list->RemoveItem(i);
}

bool HOScrollItems::ListsInView(ui::UIScrollList* list, const std::string& name)
{
    std::vector<int32_t> inView;
    list->GetVisibleIndices(inView, true);
    for (int32_t index : inView) {
        const HOListEntry* entry = At(list, index);
        if (entry && util::EqualsNoCase(entry->name, name))
            return true;
    }
    return false;
}

bool HOScrollItems::CellOf(ui::UIScrollList* list, HOMMinigameBase* minigame, const std::string& name,
                           math::Vec2& centre, math::Vec2& size)
{
    if (!list || !minigame || minigame->familyCode != 1)
        return false;
    const int32_t index = IndexOf(list, name, true);
    // The index is tested first, so no data is asked for at -1.
    return index >= 0 && list->GetItemScreenPos(list->GetItemData(index), true, centre, size);
}

void HOScrollItems::DecorateText(ui::UIScrollList* list, ui::UIWidget* slot, const HOListEntry& entry,
                                 uint32_t colour)
{
    HOMSysOpt* policy = HOMSysOpt::Get();
    ui::UIWidget* sample = slot->FindChild(policy ? policy->GetHOSampleTextName() : "ho_sample_text");
    if (!sample)
        return;
    sample->SetTextW(entry.text);
    // Measured before fitting; a resizable slot becomes this offset plus the text's size, so 0.01
    // and a text 0.2 wide give 0.21.
    const math::Vec2 offset = sample->GetPos() - slot->GetPos();
    if (list->HasFlag(ui::UIScrollList::kResizableHorz)) {
        sample->FitToText(false);
        slot->SetSize({offset.x + sample->GetSize().x, slot->GetSize().y});
    }
    if (list->HasFlag(ui::UIScrollList::kResizableVert)) {
        sample->FitToText(true);
        slot->SetSize({slot->GetSize().x, offset.y + sample->GetSize().y});
    }
    sample->SetTextColorARGB(colour);
}

// Takes the first entry that stands for the item, for its group, or that bears the item's name,
// and looks no further.
void HOScrollItems::ScrollToFound(ui::UIScrollList* list, HOMItem* item, HOMItem* group)
{
    if (!list || !item || item->name.empty())
        return;
    for (int32_t i = 0; i < list->ItemCount(); ++i) {
        const HOListEntry* entry = At(list, i);
        const bool matches =
            (entry->kind == HOListEntry::kItem && util::EqualsNoCase(EntrySourceName(*entry), item->name)) ||
            (group && entry->kind == HOListEntry::kGroup && util::EqualsNoCase(EntrySourceName(*entry), group->name)) ||
            util::EqualsNoCase(entry->name, item->name);
        if (!matches)
            continue;
        math::Vec2 centre;
        math::Vec2 size;
        // An entry already in view is left where it is; the centre and size are not used.
        if (!list->GetItemScreenPos(entry, true, centre, size))
            list->ScrollTo(i, false);
        return;
    }
}

// Counts down once and acts on the tick that reaches zero; a timer at or below zero is idle until
// the caller sets it again.
void HOScrollItems::TickScrollBack(ui::UIScrollList* list, float& timer, float dt)
{
    if (!list || timer <= 0.0f)
        return;
    timer -= dt;
    if (timer > 0.0f)
        return;
    std::vector<int32_t> inView;
    list->GetVisibleIndices(inView, true);
    // An empty view has no first or last index to read below.
    if (inView.empty())
        return;
    // One visible entry still to find is reason enough to stay.
    for (int32_t index : inView)
        if (!At(list, index)->found)
            return;
    // Looks below the view first, then above it, nearest first. With 3 to 5 in view and 1 and 8
    // open it goes to 8; with only 0 and 1 open, to 1.
    const auto [first, last] = std::minmax_element(inView.begin(), inView.end());
    for (int32_t i = *last + 1; i < list->ItemCount(); ++i)
        if (!At(list, i)->found) {
            list->ScrollTo(i, false);
            return;
        }
    for (int32_t i = *first - 1; i >= 0; --i)
        if (!At(list, i)->found) {
            list->ScrollTo(i, false);
            return;
        }
}

namespace {

// Without a policy object presses stay with the list.
bool ListPressesReachMinigame()
{
    const HOMSysOpt* policy = HOMSysOpt::Get();
    return policy && policy->hoReverseListPassesPresses;
}

void PassRelease(ui::UIScrollList* /*list*/, ui::UIWidget* /*slot*/, void* /*value*/, void* user)
{
    if (!user) {
        LOG_MSG(util::MSG_FATAL, "hom_minigame_ui")
            << "--- PROGRAMMER ASSERT!!! --- list of items to put back without its interface";
        return;
    }
    input::Mouse& mouse = input::Mouse::Instance();
    // The policy is asked again at the time of the call, and a deselect that comes with the button
    // still down is no release.
    if (!ListPressesReachMinigame() || mouse.pointers[0].buttons[0].down)
        return;
    if (HOMMinigameHolder* holder = static_cast<HOMMinigameUIBase*>(user)->holder)
        holder->OnClick(mouse.GetCursorPos(0), false);
}

// The item's data is the entry that Place or PlaceIcons stored in the cell.
void OnCellClicked(ui::UIListItem* item, bool /*selectedNow*/, ui::UIListWidget* /*list*/, void* picker)
{
    if (item)
        static_cast<HOEntryPicker*>(picker)->PickEntry(static_cast<const HOListEntry*>(item->userData));
}

void OnSlotSelected(ui::UIScrollList* /*list*/, ui::UIWidget* /*slot*/, void* value, void* picker)
{
    if (!picker) {
        LOG_MSG(util::MSG_FATAL, "hom_minigame_ui")
            << "--- PROGRAMMER ASSERT!!! --- list of items to put back without its interface";
        return;
    }
    static_cast<HOEntryPicker*>(picker)->PickEntry(static_cast<const HOListEntry*>(value));
}

} // namespace

// The callback is installed only if the policy allows it at this moment. ui passes through a void
// pointer and is cast back to the same base type.
void HOScrollItems::PassReleases(ui::UIScrollList* list, HOMMinigameUIBase* ui)
{
    if (list && ListPressesReachMinigame())
        list->SetItemCallback(ui::UIScrollList::kDeselect, &PassRelease, ui);
}

// Either widget may be null. The picker must go in as an HOEntryPicker pointer, the type the
// callbacks cast back to.
void HOReverseList::Hook(ui::UIListWidget* grid, ui::UIScrollList* scroll, HOEntryPicker* picker,
                         HOMMinigameUIBase* ui)
{
    if (grid)
        grid->onClick = {&OnCellClicked, picker};
    if (!scroll)
        return;
    scroll->SetItemCallback(ui::UIScrollList::kSelect, &OnSlotSelected, picker);
    HOScrollItems::PassReleases(scroll, ui);
}

// Has to run before the picker or the interface is destroyed, as the widgets keep bare pointers to
// them. The deselect callback is cleared whether or not it was set.
void HOReverseList::Unhook(ui::UIListWidget* grid, ui::UIScrollList* scroll)
{
    if (grid)
        grid->onClick = {};
    if (scroll) {
        scroll->SetItemCallback(ui::UIScrollList::kSelect, nullptr, nullptr);
        scroll->SetItemCallback(ui::UIScrollList::kDeselect, nullptr, nullptr);
    }
}

} // namespace hom
