/*
 * Presents the hidden-object entries of the flex interface as a grid of texts, a row of icons, a
 * scroll list of texts or icons, or one line of text. Each presenter wraps one widget: its
 * constructor applies settings or hooks callbacks, Fill filters the entries through Shown and
 * passes them to the shared helpers, and the lookup methods tell whether and where a name is on
 * show. The rebuild flag asks the next Fill of a list for a full layout, which later fills reuse.
 * Clear detaches a list presenter from its widget.
 */
#include "hom/minigames/ui/hom_minigame_flexui_ho_lists.h"

#include "engine/ui/lists/ui_list.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/util/log.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/sys_opt/hom_sys_opt.h"

namespace hom {

std::string HOMFlexUIHOListOwner::GetEntryIconName(const HOListEntry& entry)
{
    HOMSysOpt* policy = HOMSysOpt::Get();
    // Without a policy the name is built here: key gives icon_key_sm.
    return policy ? policy->GetSmallIconName(entry.name) : "icon_" + entry.name + "_sm";
}

// The pointers lead into the caller's array, so they are good only while it lives and stays in
// place. Order is kept: of three entries with the middle one hidden, the first and third come
// back. A null array gives an empty result.
std::vector<const HOListEntry*> HOMMinigameFlexUIHOList::Shown(HOListEntry* entries, int32_t count)
{
    std::vector<const HOListEntry*> out;
    for (int32_t i = 0; entries && i < count; ++i)
        if (entries[i].shown)
            out.push_back(&entries[i]);
    return out;
}

// --- Grid list -------------------------------------------------------------------------------

HOMMinigameFlexUIHOListWidget::HOMMinigameFlexUIHOListWidget(HOMFlexUIHOListOwner* owner, ui::UIListWidget* list)
    : HOMMinigameFlexUIHOList(owner, list)
{
    HOMMinigameBase* minigame = Minigame();
    if (list && minigame) {
        // Noted before ApplySettings, which compares the minigame's font with it; Clear hands it
        // back through Restore.
        listFontName = list->dataFont;
        HOGridList::ApplySettings(list, minigame, listFontName, customFont, savedColumnCount);
        foundEffect.Load(minigame->GetCustomString("FoundUIFX", ""), list);
    }
    foundEffect.Forget();
}

// The list's drawing hook uses foundEffect, which dies with this object. Font and column count are
// given back by Clear, not here.
HOMMinigameFlexUIHOListWidget::~HOMMinigameFlexUIHOListWidget() { foundEffect.Unhook(List()); }

ui::UIListWidget* HOMMinigameFlexUIHOListWidget::List() const { return static_cast<ui::UIListWidget*>(widget); }

void HOMMinigameFlexUIHOListWidget::Fill(HOListEntry* entries, int32_t count, bool flag)
{
    ui::UIListWidget* list = List();
    // Layout may divide by the column count, so a list without columns stops here, with rebuild
    // still set for a later fill.
    if (!list || list->GetColumnCount() < 1)
        return;
    if (rebuild) {
        HOMMinigameBase* minigame = Minigame();
        const int32_t rowC = minigame ? minigame->GetCustomInt("RowC", -1) : -1;
        // The count includes hidden entries, so the grid is sized for the full set: without RowC,
        // 12 entries in 4 columns give 3 rows even when only 9 are shown.
        HOGridList::Layout(list, count, rowC, module && module->ShrinksColumnsToFit());
        rebuild = false;
    }
    // The cells will point at these copies, so the whole vector is filled before Place runs; a
    // push_back afterwards could move them and leave the list with dangling pointers.
    cells_.clear();
    std::vector<uint32_t> colours;
    for (const HOListEntry* entry : Shown(entries, count)) {
        cells_.push_back(*entry);
        colours.push_back(static_cast<uint32_t>(entry->displayColour));
    }
    HOGridList::Place(list, cells_, colours, flag);
}

bool HOMMinigameFlexUIHOListWidget::ListsItem(const std::string& name) { return HOGridList::Lists(List(), name); }

bool HOMMinigameFlexUIHOListWidget::GetItemPosition(const std::string& name, math::Vec2& position)
{
    return HOGridList::CellCentre(List(), name, position);
}

bool HOMMinigameFlexUIHOListWidget::GetItemSize(const std::string& /*name*/, math::Vec2& size)
{
    ui::UIListWidget* list = List();
    if (!list)
        return false;
    // The first column and row stand for every cell, so the name is not looked up and an unlisted
    // one gets a size too.
    size = math::Vec2(list->GetColumnWidth(0), list->GetRowHeight(0, false));
    return true;
}

void HOMMinigameFlexUIHOListWidget::Tick(float dt) { foundEffect.Tick(dt); }

void HOMMinigameFlexUIHOListWidget::Clear()
{
    if (ui::UIListWidget* list = List()) {
        foundEffect.Unhook(list);
        HOGridList::Restore(list, listFontName, customFont, savedColumnCount);
    }
    foundEffect.Forget();
}

void HOMMinigameFlexUIHOListWidget::OnItemFound(HOMItem* item, HOMItem* group) { foundEffect.Start(item, group); }

void HOMMinigameFlexUIHOSpriteListWidget::Fill(HOListEntry* entries, int32_t count, bool /*flag*/)
{
    const std::vector<const HOListEntry*> shown = Shown(entries, count);
    std::vector<std::string> icons;
    std::vector<uint32_t> colours;
    // The entries, icons and colours stay in step by index, one element of each per cell.
    for (const HOListEntry* entry : shown) {
        icons.push_back(module ? module->GetEntryIconName(*entry) : std::string());
        colours.push_back(static_cast<uint32_t>(entry->displayColour));
    }
    HOGridList::PlaceIcons(List(), cells_, shown, icons, colours, rebuild);
}

// --- Scroll list -----------------------------------------------------------------------------

HOMMinigameFlexUIHOScrollList::HOMMinigameFlexUIHOScrollList(HOMFlexUIHOListOwner* owner, ui::UIScrollList* list)
    : HOMMinigameFlexUIHOList(owner, list)
{
    // The list holds on to this object until Clear takes the callback off.
    if (list)
        list->SetItemCallback(ui::UIScrollList::kFill, &HOMMinigameFlexUIHOScrollList::DecorateSlot, this);
}

ui::UIScrollList* HOMMinigameFlexUIHOScrollList::List() const { return static_cast<ui::UIScrollList*>(widget); }

void HOMMinigameFlexUIHOScrollList::Fill(HOListEntry* entries, int32_t count, bool /*flag*/)
{
    ui::UIScrollList* list = List();
    if (!list)
        return;
    if (rebuild) {
        HOScrollItems::Rebuild(list, Shown(entries, count));
        rebuild = false;
    } else {
        HOScrollItems::Sync(list, Shown(entries, count));
    }
}

// An entry scrolled out of view counts as not listed.
bool HOMMinigameFlexUIHOScrollList::ListsItem(const std::string& name)
{
    return List() && HOScrollItems::ListsInView(List(), name);
}

bool HOMMinigameFlexUIHOScrollList::GetItemPosition(const std::string& name, math::Vec2& position)
{
    math::Vec2 size;
    return HOScrollItems::CellOf(List(), Minigame(), name, position, size);
}

bool HOMMinigameFlexUIHOScrollList::GetItemSize(const std::string& name, math::Vec2& size)
{
    math::Vec2 centre;
    return HOScrollItems::CellOf(List(), Minigame(), name, centre, size);
}

void HOMMinigameFlexUIHOScrollList::Tick(float dt) { TickScrollBack(dt); }

void HOMMinigameFlexUIHOScrollList::Clear()
{
    if (ui::UIScrollList* list = List()) {
        // Taken off first, so that emptying the list can no longer call into this object.
        list->SetItemCallback(ui::UIScrollList::kFill, nullptr, nullptr);
        list->Clear();
    }
}

void HOMMinigameFlexUIHOScrollList::ScrollToItem(const std::string& name)
{
    ui::UIScrollList* list = List();
    if (!list || name.empty())
        return;
    // Case matters here, unlike in ListsItem; an unknown name gives -1 and the list stays where it
    // is.
    const int32_t at = HOScrollItems::IndexOf(list, name, false);
    if (at >= 0)
        list->ScrollTo(at, false);
}

void HOMMinigameFlexUIHOScrollList::OnItemFound(HOMItem* item, HOMItem* group)
{
    HOScrollItems::ScrollToFound(List(), item, group);
    // Each find restarts the delay, so the scroll back counts from the latest one.
    scrollBackTimer = module ? module->GetScrollBackDelay() : 2.0f;
}

void HOMMinigameFlexUIHOScrollList::DecorateScrollItem(ui::UIWidget* slot, const HOListEntry* entry)
{
    if (slot && entry)
        HOScrollItems::DecorateText(List(), slot, *entry, static_cast<uint32_t>(entry->displayColour));
}

void HOMMinigameFlexUIHOScrollList::TickScrollBack(float dt)
{
    HOScrollItems::TickScrollBack(List(), scrollBackTimer, dt);
}

void HOMMinigameFlexUIHOScrollList::DecorateSlot(ui::UIScrollList* /*list*/, ui::UIWidget* slot, void* value,
                                                 void* self)
{
    // The pointer is the one the constructor registered, so the cast must name that same class;
    // the value is the list's own copy of the entry.
    static_cast<HOMMinigameFlexUIHOScrollList*>(self)->DecorateScrollItem(slot,
                                                                          static_cast<const HOListEntry*>(value));
}

void HOMMinigameFlexUIHOSpriteScrollList::DecorateScrollItem(ui::UIWidget* slot, const HOListEntry* entry)
{
    if (!slot || !entry)
        return;
    HOMSysOpt* policy = HOMSysOpt::Get();
    ui::UIWidget* icon = slot->FindChild(policy ? policy->GetHOSpriteSampleIconName() : "ho_sprite_sample_icon");
    if (!icon)
        return;
    icon->SetImage(ui::UIWidget::kSpriteOff, module ? module->GetEntryIconName(*entry) : std::string());
    icon->SetColor(static_cast<uint32_t>(entry->displayColour));
}

// --- Text --------------------------------------------------------------------------------------

HOMMinigameFlexUIHOTextWidget::HOMMinigameFlexUIHOTextWidget(HOMFlexUIHOListOwner* owner, ui::UIWidget* text)
    : HOMMinigameFlexUIHOList(owner, text)
{
    if (HOMMinigameBase* minigame = Minigame(); minigame && text)
        HOTextLine::Setup(text, minigame, std::string(), separator, customFont, savedSize);
}

void HOMMinigameFlexUIHOTextWidget::Fill(HOListEntry* entries, int32_t count, bool /*flag*/)
{
    const std::vector<const HOListEntry*> shown = Shown(entries, count);
    std::vector<uint32_t> colours;
    for (const HOListEntry* entry : shown)
        colours.push_back(static_cast<uint32_t>(entry->displayColour));
    HOMSysOpt* policy = HOMSysOpt::Get();
    // Without a policy the line is not cut to the size saved by Setup.
    HOTextLine::Fill(widget, shown, colours, separator, policy && policy->hoListFitsText, savedSize);
}

bool HOMMinigameFlexUIHOTextWidget::ListsItem(const std::string& name) { return HOTextLine::Lists(widget, name); }

bool HOMMinigameFlexUIHOTextWidget::GetItemPosition(const std::string& /*name*/, math::Vec2& position)
{
    if (!widget)
        return false;
    // The line as a whole answers for any name: a widget at (100, 40) of size (200, 60) gives
    // (200, 70).
    position = widget->GetPos() + widget->GetSize() * 0.5f;
    return true;
}

} // namespace hom
