#include "hom/minigames/ui/hom_minigame_hosprite_ui.h"

#include "engine/ui/lists/ui_list.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/util/log.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/sys_opt/ho_list_policy.h"
#include "hom/sys_opt/icon_policy.h"

namespace hom {

namespace {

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
    scrollList = panel ? static_cast<ui::UIScrollList*>(panel->FindChildOfKind(
                             policy ? policy->GetHOSpriteScrollListName() : "ho_sprite_scrolllist",
                             ui::UIScrollList::kKind))
                       : nullptr;
}

void HOMHOSpriteUI::SetControlsLocked(bool locked)
{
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
    HOGridList::PlaceIcons(list, cells_, listed, icons, colours, rebuild);
}

void HOMHOSpriteUI::FillScrollList(HOListEntry* entries, int32_t count, bool /*flag*/)
{
    if (scrollList)
        HOScrollItems::Sync(scrollList, Listed(entries, count, true, true));
}

void HOMHOReverseUI::Setup()
{
    HOMHOSpriteUI::Setup();
    if (list)
        list->onClick = {&HOMHOReverseUI::OnCellClicked, this};
    if (!scrollList)
        return;
    scrollList->SetItemCallback(ui::UIScrollList::kSelect, &HOMHOReverseUI::OnSlotSelected, this);
    HOScrollItems::PassReleases(scrollList, this);
}

void HOMHOReverseUI::Close()
{
    if (list)
        list->onClick = {};
    if (scrollList) {
        scrollList->SetItemCallback(ui::UIScrollList::kSelect, nullptr, nullptr);
        scrollList->SetItemCallback(ui::UIScrollList::kDeselect, nullptr, nullptr);
    }
    HOMHOSpriteUI::Close();
}

void HOMHOReverseUI::SelectEntry(const HOListEntry* entry)
{
    if (entry && minigame)
        minigame->OnUIItemSelected(entry->name, 0);
}

void HOMHOReverseUI::OnCellClicked(ui::UIListItem* item, bool /*selectedNow*/, ui::UIListWidget* /*list*/, void* self)
{
    if (item)
        static_cast<HOMHOReverseUI*>(self)->SelectEntry(static_cast<const HOListEntry*>(item->userData));
}

void HOMHOReverseUI::OnSlotSelected(ui::UIScrollList* /*list*/, ui::UIWidget* /*slot*/, void* value, void* self)
{
    if (!self) {
        LOG_MSG(util::MSG_FATAL, "hom_minigame_ui") << "--- PROGRAMMER ASSERT!!! --- reverse list without its interface";
        return;
    }
    static_cast<HOMHOReverseUI*>(self)->SelectEntry(static_cast<const HOListEntry*>(value));
}

} // namespace hom
