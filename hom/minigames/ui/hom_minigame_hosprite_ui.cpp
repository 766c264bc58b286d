/*
 * Shows the hidden-object list as icons in place of names, and adds a variant whose entries can be
 * picked. The base class still chooses the form and filters the entries; the overrides here
 * replace what is put into each cell or slot. The picking variant hooks the lists after the base
 * Setup and reports a picked entry to the minigame by name.
 */
#include "hom/minigames/ui/hom_minigame_hosprite_ui.h"

#include "engine/ui/lists/ui_list.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/sys_opt/ho_list_policy.h"
#include "hom/sys_opt/icon_policy.h"

namespace hom {

namespace {

// Without a policy, "key" becomes "icon_key_sm".
std::string IconName(const std::string& name)
{
    HOMIconPolicy* policy = HOMIconPolicy::Get();
    return policy ? policy->GetSmallIconName(name) : "icon_" + name + "_sm";
}

} // namespace

void HOMHOSpriteUI::Init()
{
    HOMHOUI::Init();
    HOMHOListPolicy* policy = HOMHOListPolicy::Get();
    // Replaces the scroll list the base found, even with null, so the base Setup chooses among the
    // icon widgets.
    scrollList = panel ? static_cast<ui::UIScrollList*>(panel->FindChildOfKind(
                             policy ? policy->GetHOSpriteScrollListName() : "ho_sprite_scrolllist",
                             ui::UIScrollList::kKind))
                       : nullptr;
}

void HOMHOSpriteUI::SetControlsLocked(bool locked)
{
    // Only touch scrolling is locked; the base is not called, so the close and skip buttons keep
    // their state.
    if (ui::UIWidget* touch = scrollList ? scrollList->GetControl(ui::UIScrollList::kTouchScroll) : nullptr)
        touch->SetActive(!locked);
}

void HOMHOSpriteUI::DecorateScrollItem(ui::UIWidget* slot, const HOListEntry& entry)
{
    HOMHOListPolicy* policy = HOMHOListPolicy::Get();
    ui::UIWidget* icon = slot->FindChild(policy ? policy->GetHOSpriteSampleIconName() : "ho_sprite_sample_icon");
    if (!icon)
        return;
    icon->SetImage(ui::UIWidget::kSpriteOff, IconName(entry.name));
    icon->SetColor(EntryColour(entry, entry.found));
}

void HOMHOSpriteUI::FillList(HOListEntry* entries, int32_t count, bool /*flag*/)
{
    const std::vector<const HOListEntry*> listed = Listed(entries, count, true, false);
    std::vector<std::string> icons;
    std::vector<uint32_t> colours;
    for (const HOListEntry* entry : listed) {
        icons.push_back(IconName(entry->name));
        colours.push_back(EntryColour(*entry, entry->found));
    }
    // Entries, icons and colours share one index, so all three must be filled in the same order.
    HOGridList::PlaceIcons(list, cells_, listed, icons, colours, rebuild);
}

void HOMHOSpriteUI::FillScrollList(HOListEntry* entries, int32_t count, bool /*flag*/)
{
    // Passes the current selection on every update, unlike the base, which patches items in place.
    if (scrollList)
        HOScrollItems::Sync(scrollList, Listed(entries, count, true, true));
}

void HOMHOReverseUI::Setup()
{
    HOMHOSpriteUI::Setup();
    // Comes after the base Setup, which has by then nulled the list that is not used.
    HOReverseList::Hook(list, scrollList, this, this);
}

void HOMHOReverseUI::Close()
{
    // Unhooked first, while the lists are still as Setup left them.
    HOReverseList::Unhook(list, scrollList);
    HOMHOSpriteUI::Close();
}

void HOMHOReverseUI::PickEntry(const HOListEntry* entry)
{
    if (entry && minigame)
        minigame->OnUIItemSelected(entry->name, 0);
}

} // namespace hom
