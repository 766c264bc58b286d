/*
 * Adds the list of items to find and the leave button to the generic panel. Init finds all the
 * candidate list widgets, then Setup settles on one form and nulls the pointers of the others, so
 * later calls pick their path by which pointer is left. The minigame pushes its entries through
 * UpdateItemList, which filters and colours them and hands them to the helpers for that form.
 * Close puts fonts, sizes and callbacks back, using values saved during Init and Setup.
 */
#include "hom/minigames/ui/hom_minigame_ho_ui.h"

#include "engine/input/mouse.h"
#include "engine/ui/lists/ui_list.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/widget_event.h"
#include "engine/util/string_utils.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/sys_opt/hom_sys_opt.h"

namespace hom {

namespace {

// The interaction manager's built-in "down" cursor.
constexpr int32_t kLeaveCursor = 4;

} // namespace

HOMHOUI::HOMHOUI(HOMRoom* uiRoom, ui::UIWidget* uiPanel) : HOMGenUI(uiRoom, uiPanel) {}

// The effect is a member and dies with this object, so it is detached from the grid first.
HOMHOUI::~HOMHOUI() { foundEffect.Unhook(list); }

void HOMHOUI::Init()
{
    HOMGenUI::Init();
    if (!panel)
        return;
    HOMSysOpt* policy = HOMSysOpt::Get();
    list = static_cast<ui::UIListWidget*>(
        panel->FindChildOfKind(policy ? policy->GetHOListName() : "ho_list", kListWidgetKind));
    scrollList = static_cast<ui::UIScrollList*>(panel->FindChildOfKind(
        policy ? policy->GetHOScrollListName() : "ho_scrolllist", ui::UIScrollList::kKind));
    textWidget = panel->FindChild(policy ? policy->GetHOTextName() : "ho_text");
    leaveButton = panel->FindChild(policy ? policy->GetLeaveButtonName() : "ho_leave");
    // Taken before the minigame's settings are applied to the grid, so that Close can hand the
    // original font back to Restore.
    if (list)
        listFontName = list->dataFont;
    if (leaveButton)
        leaveButton->SetVisible(false);
    if (textWidget)
        textWidget->text.localize = false;
}

void HOMHOUI::Setup()
{
    HOMGenUI::Setup();
    foundEffect.Forget();
    if (leaveButton) {
        const bool shown = minigame && minigame->IsFullscreen();
        if (shown)
            leaveButton->SetEventCallback<&HOMHOUI::OnLeaveReleased>(ui::kEventLmbRelease, this);
        else
            leaveButton->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
        // Set both ways, as the same button may serve a full-screen scene first and a windowed one
        // next.
        leaveButton->SetVisible(shown);
    }
    if (!minigame)
        return;
    ChooseMode();
}

// The first match wins: scroll list, then text, then grid. UseText picks the text line whatever
// UseList says. When only the policy asks for text, UseList decides: left out it reads -1, which
// is not above 0, so text is used; a value of 1 falls through to the grid.
void HOMHOUI::ChooseMode()
{
    HOMSysOpt* policy = HOMSysOpt::Get();
    mode = kNoList;
    if (scrollList && (PrefersScrollList() || minigame->GetCustomFlag("UseScrollList"))) {
        mode = kScrollMode;
        scrollList->SetItemCallback(ui::UIScrollList::kFill, &HOMHOUI::DecorateSlot, this);
    } else if (textWidget &&
               (minigame->GetCustomFlag("UseText") ||
                (policy && policy->hoListTextByDefault && AllowsTextMode() &&
                 minigame->GetCustomValue("UseList", -1.0f) <= 0.0f))) {
        mode = kTextMode;
        HOTextLine::Setup(textWidget, minigame, listFontName, separator, customFont, savedTextSize);
    } else if (list) {
        mode = kGridMode;
        HOGridList::ApplySettings(list, minigame, listFontName, customFont, savedColumnCount);
    }
    rebuild = true;
    // Each form not chosen is emptied and its pointer dropped, which is what the other methods
    // test. Choosing a different form later therefore needs Init to find the widgets again.
    if (mode != kGridMode && list) {
        list->Clear();
        list = nullptr;
    }
    if (mode != kScrollMode && scrollList) {
        scrollList->Clear();
        scrollList = nullptr;
    }
    if (mode != kTextMode && textWidget) {
        textWidget->SetTextW(u"");
        textWidget = nullptr;
    }
    // With a policy that fits the text, the parameter is not read and showFound keeps its value.
    if (!(policy && policy->hoListFitsText))
        showFound = minigame->GetCustomFlag("ShowFound");
    // Zero, the default, means no limit.
    maxEntries = minigame->GetCustomInt("MaxItemListC", 0);
    if (mode == kGridMode)
        foundEffect.Load(minigame->GetCustomString("FoundUIFX", ""), list);
}

void HOMHOUI::Close()
{
    HOMGenUI::Close();
    foundEffect.Forget();
    if (leaveButton) {
        leaveButton->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
        leaveButton->SetVisible(false);
    }
    if (scrollList) {
        // The callback carries this object as its context, so it is removed before the list is
        // emptied.
        scrollList->SetItemCallback(ui::UIScrollList::kFill, nullptr, nullptr);
        scrollList->Clear();
    }
    if (list) {
        // The effect lets go of the grid before its font and column count are restored.
        foundEffect.Unhook(list);
        HOGridList::Restore(list, listFontName, customFont, savedColumnCount);
    }
    if (textWidget) {
        textWidget->SetTextW(u"");
        textWidget->SetSize(savedTextSize);
    }
}

void HOMHOUI::Tick(float dt)
{
    HOMGenUI::Tick(dt);
    foundEffect.Tick(dt);
    TickLeaveCursor();
    TickScrollList(dt);
}

void HOMHOUI::UpdateItemList(HOListEntry* entries, int32_t count, bool flag)
{
    if (list)
        FillList(entries, count, flag);
    else if (scrollList)
        FillScrollList(entries, count, flag);
    else if (textWidget)
        FillText(entries, count, flag);
}

bool HOMHOUI::IsListed(const HOListEntry& entry, bool honoursKeep)
{
    return IncludesEntry(entry) && (!entry.found || showFound || (honoursKeep && entry.keepListed));
}

// The result points into the caller's array and is good only as long as that array is. The limit
// counts listed entries, not those passed over: with a maximum of 2 and A already found and
// hidden, A, B, C, D gives B and C. A null array gives an empty list.
std::vector<const HOListEntry*> HOMHOUI::Listed(HOListEntry* entries, int32_t count, bool honoursKeep, bool limited)
{
    std::vector<const HOListEntry*> out;
    for (int32_t i = 0; entries && i < count; ++i) {
        if (limited && maxEntries > 0 && static_cast<int32_t>(out.size()) >= maxEntries)
            break;
        if (IsListed(entries[i], honoursKeep))
            out.push_back(&entries[i]);
    }
    return out;
}

void HOMHOUI::FillList(HOListEntry* entries, int32_t count, bool flag)
{
    if (!list || list->GetColumnCount() < 1)
        return;
    if (rebuild) {
        // The layout is given the count of all entries, listed or not, and is done once per
        // rebuild, so finding an item does not lay the grid out again.
        HOGridList::Layout(list, count, minigame ? minigame->GetCustomInt("RowC", -1) : -1,
                           ShrinksColumnsToFit());
        rebuild = false;
    }
    // Refilling may move the copies in memory, so the cells' old pointers are stale until Place
    // hands over the new ones. Nothing may read the grid in between. Colours run parallel to the
    // copies, one per index.
    cells_.clear();
    std::vector<uint32_t> colours;
    for (const HOListEntry* entry : Listed(entries, count, true, false)) {
        cells_.push_back(*entry);
        colours.push_back(EntryColour(*entry, entry->found));
    }
    HOGridList::Place(list, cells_, colours, flag);
}

void HOMHOUI::FillScrollList(HOListEntry* entries, int32_t count, bool /*flag*/)
{
    if (!scrollList)
        return;
    if (!rebuild) {
        // Entries found since the rebuild stay, recoloured.
        for (int32_t i = 0; entries && i < count; ++i) {
            const int32_t at = HOScrollItems::IndexOf(scrollList, entries[i].name, false);
            if (at >= 0) {
                *HOScrollItems::At(scrollList, at) = entries[i];
                // The entry was overwritten in place, so the list has to be told that this item
                // changed.
                scrollList->MarkItemChanged(at);
            }
        }
        return;
    }
    // The maximum applies here only. With a maximum of 3 and 5 open entries, the last two are not
    // in the list, the later updates do not find them, and they stay out until the next rebuild.
    HOScrollItems::Rebuild(scrollList, Listed(entries, count, true, true));
    rebuild = false;
}

// The text line has its own filter: only the found flag and the maximum count, not IncludesEntry
// or keepListed.
void HOMHOUI::FillText(HOListEntry* entries, int32_t count, bool /*flag*/)
{
    std::vector<const HOListEntry*> shown;
    std::vector<uint32_t> colours;
    for (int32_t i = 0; entries && i < count; ++i) {
        if (maxEntries > 0 && static_cast<int32_t>(shown.size()) >= maxEntries)
            break;
        if (entries[i].found && !showFound)
            continue;
        shown.push_back(&entries[i]);
        colours.push_back(EntryColour(entries[i], entries[i].found));
    }
    HOMSysOpt* policy = HOMSysOpt::Get();
    HOTextLine::Fill(textWidget, shown, colours, separator, policy && policy->hoListFitsText, savedTextSize);
}

bool HOMHOUI::ListsItem(const std::string& name)
{
    if (list)
        return HOGridList::Lists(list, name);
    if (scrollList)
        return HOScrollItems::ListsInView(scrollList, name);
    if (textWidget)
        return HOTextLine::Lists(textWidget, name);
    // With no list form at all, every name counts as listed.
    return true;
}

bool HOMHOUI::GetItemListPosition(const std::string& name, math::Vec2& position)
{
    if (list)
        return HOGridList::CellCentre(list, name, position);
    if (scrollList) {
        math::Vec2 size;
        // The helper also reports the cell's size, which is not needed here.
        return HOScrollItems::CellOf(scrollList, minigame, name, position, size);
    }
    if (textWidget) {
        // Every name gets the same point, the middle of the line: position (100, 40) and size
        // (200, 20) give (200, 50).
        position = textWidget->GetPos() + textWidget->GetSize() * 0.5f;
        return true;
    }
    return false;
}

void HOMHOUI::ScrollToItem(const std::string& name)
{
    if (!scrollList || name.empty())
        return;
    const int32_t at = HOScrollItems::IndexOf(scrollList, name, false);
    if (at >= 0)
        scrollList->ScrollTo(at, false);
}

void HOMHOUI::OnItemFound(HOMItem* item, HOMItem* group)
{
    foundEffect.Start(item, group);
    HOScrollItems::ScrollToFound(scrollList, item, group);
    // Each find sets the timer to the full delay again, 2 seconds unless a subclass says
    // otherwise; TickScrollList works on it from there.
    scrollBackTimer = GetScrollBackDelay();
}

void HOMHOUI::TickScrollList(float dt) { HOScrollItems::TickScrollBack(scrollList, scrollBackTimer, dt); }

void HOMHOUI::DecorateScrollItem(ui::UIWidget* slot, const HOListEntry& entry)
{
    HOScrollItems::DecorateText(scrollList, slot, entry, EntryColour(entry, entry.found));
}

// The list's plain callback comes back to the object here. The call is virtual, so a subclass can
// draw its slots differently without registering its own. The item values must be HOListEntry
// objects.
void HOMHOUI::DecorateSlot(ui::UIScrollList* /*list*/, ui::UIWidget* slot, void* value, void* self)
{
    static_cast<HOMHOUI*>(self)->DecorateScrollItem(slot, *static_cast<const HOListEntry*>(value));
}

void HOMHOUI::OnLeaveReleased(int32_t /*event*/, ui::UIWidget* /*widget*/) { OnLeaveClicked(); }

HOMMinigameBase* HOMHOUI::LeaveTargetOf(HOMMinigameBase* minigame)
{
    if (!minigame)
        return nullptr;
    // A minigame above that is not a full-screen scene of this family gives null, not the minigame
    // below, so leaving is blocked while it is open.
    if (HOMMinigameBase* above = HOMMinigameEventHub::Get().Above(minigame))
        return above->IsFullscreen() && above->familyCode == 1 ? above : nullptr;
    if (minigame->AllFound() || minigame->IsEndEffectActive(false))
        return nullptr;
    return minigame;
}

void HOMHOUI::OnLeaveClicked()
{
    // Closes directly, without the confirmation the close button may ask for.
    if (HOMMinigameBase* target = LeaveTarget(); target && target->RequestClose(true))
        target->closing = true;
}

void HOMHOUI::TickLeaveCursor()
{
    // A hidden leave button (a scene that is not full screen) has no hover.
    if (!leaveButton || !leaveButton->IsShown() ||
        !leaveButton->ContainsPoint(input::Mouse::Instance().GetCursorPos(0)))
        return;
    HOMInteractionManager& cursors = HOMInteractionManager::Get();
    if (cursors.IsLocked(HOMInteractionManager::kLockItemUse))
        return;
    // This runs each tick while the mouse is over the button, and passes false where the click
    // passes true.
    if (HOMMinigameBase* target = LeaveTarget(); target && target->RequestClose(false))
        cursors.RequestCursor(kLeaveCursor, true, false);
}

} // namespace hom
