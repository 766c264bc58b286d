// HOMMinigameHO: the developer aids of a hidden-object scene, offered in
// its category of the developer menu while the menu is enabled: making the
// items to find glow, and swapping the scene for its cheat copy (and back).
#include <vector>

#include "engine/dd/debug_menu.h"
#include "engine/input/keyboard.h"
#include "engine/input/modifier_keys.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/ho/hom_cheat_minigame_ho.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/ho_list_policy.h"
#include "hom/sys_opt/icon_policy.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kRevealItems = "Reveal Items";
constexpr const char* kRevealEverything = "Reveal Everything";
constexpr const char* kStartCheat = "Start cheat ho";
constexpr const char* kStopCheat = "Stop cheat ho";
constexpr int32_t kRevealItemsId = 1;
constexpr int32_t kRevealEverythingId = 2;
constexpr int32_t kCheatId = 3;
constexpr int32_t kKeyA = 0x41;

// The menu acts on the scene only while it is the current minigame.
HOMMinigameHO* CurrentScene(uintptr_t scene)
{
    // The number is only compared with the address of the top minigame and never followed itself.
    // An entry chosen while another minigame, or none, is on top yields null, and the callers then
    // do nothing.
    HOMMinigameBase* top = HOMMinigameEventHub::Get().Top();
    return top && reinterpret_cast<uintptr_t>(top) == scene ? dynamic_cast<HOMMinigameHO*>(top) : nullptr;
}

void RevealFromMenu(uintptr_t scene, uintptr_t all)
{
    // The second value comes from the registration in AddDebugMenu: 0 for the open entries, 1 for
    // every row of the item list.
    if (HOMMinigameHO* current = CurrentScene(scene))
        current->HighlightItems(all != 0, current->room);
}

void StartCheatFromMenu(uintptr_t scene, uintptr_t)
{
    if (HOMMinigameHO* current = CurrentScene(scene))
        HOMCheatHO::Get().Start(current);
}

// Both values go unused, because the stop request goes to the shared cheat object and does not
// depend on which scene is on top.
void StopCheatFromMenu(uintptr_t, uintptr_t) { HOMCheatHO::Get().RequestStop(); }

std::string HintGlow()
{
    HOMHOListPolicy* policy = HOMHOListPolicy::Get();
    return policy ? policy->GetHintGlow() : "colorize_y";
}

void Glow(HOMItem* item, const std::string& glow)
{
    // Null is accepted, so results of a name lookup can be passed straight in. An invisible item
    // gets no glow, which is why HighlightItems makes hidden entries visible first.
    if (item && item->IsVisible())
        item->SetGlowing(true, true, true, glow);
}

// The visible room items of the group, by any of their groups.
void GlowGroup(HOMRoom* in, const std::string& group, const std::string& glow)
{
    std::vector<HOMItem*> members;
    in->FindItemsMatching(group, &members, true, false, false);
    for (HOMItem* item : members)
        Glow(item, glow);
}

} // namespace

bool HOMMinigameHO::OnKey(const input::KeyState& key)
{
    HOMCheatHO& cheat = HOMCheatHO::Get();
    // Ctrl+A is consumed only while a cheat scene exists; otherwise the key is reported as
    // unhandled.
    if (key.code == kKeyA && cheat.cheatScene && input::IsCtrlDown()) {
        cheat.RequestStop();
        return true;
    }
    return false;
}

void HOMMinigameHO::AddDebugMenu()
{
    HOMMinigameBase::AddDebugMenu();
    // Entries are filed under the scene's name from its data row, so without a row only the base's
    // entries are added.
    if (!data)
        return;
    dd::DebugMenu& menu = dd::DebugMenu::Instance();
    const auto self = reinterpret_cast<uintptr_t>(this);
    menu.AddItem(kRevealItems, data->Name, kRevealItemsId, true, &RevealFromMenu, self, 0);
    menu.AddItem(kRevealEverything, data->Name, kRevealEverythingId, true, &RevealFromMenu, self, 1);
    // The copy opens before its overlay starts it, so it may add its entries
    // after it was told it is the copy.
    if (cheatCopy)
        menu.AddItem(kStopCheat, data->Name, kCheatId, true, &StopCheatFromMenu);
    else
        menu.AddItem(kStartCheat, data->Name, kCheatId, true, &StartCheatFromMenu, self);
}

void HOMMinigameHO::SwitchCheatMenu()
{
    // Set before the data check, so that a later AddDebugMenu offers the stop entry even if there
    // is no menu to change yet.
    cheatCopy = true;
    if (!data)
        return;
    dd::DebugMenu& menu = dd::DebugMenu::Instance();
    // The start entry is found by its label and category, so both must match what AddDebugMenu
    // registered.
    menu.RemoveItem(kStartCheat, data->Name);
    menu.AddItem(kStopCheat, data->Name, kCheatId, true, &StopCheatFromMenu);
}

void HOMMinigameHO::HighlightItems(bool all, HOMRoom* in)
{
    if (!in)
        return;
    const std::string glow = HintGlow();
    if (!all) {
        for (HO_ITEM& entry : items) {
            HOMItem* item = entry.item;
            if (entry.found || !item)
                continue;
            // The temporary hiding must be lifted and the visibility refreshed before Glow, which
            // would otherwise skip the item.
            if (!item->IsVisible()) {
                item->TempInvisible = false;
                item->RefreshVisibility(false);
            }
            Glow(item, glow);
        }
        for (HO_GROUP& entry : groups) {
            // Counter 0 is the number found and counter 1 the number needed: 2 of 5 still glows, 5
            // of 5 is skipped.
            if (entry.counters[0] >= entry.counters[1] || !entry.group)
                continue;
            // An entry with no room items of its own falls back to a search by group name; the
            // loop below then has nothing to do.
            if (entry.roomItems.empty())
                GlowGroup(in, entry.group->name, glow);
            for (HOMItem* item : entry.roomItems)
                Glow(item, glow);
        }
        return;
    }
    if (!itemList)
        return;
    for (const ItemListEntry& row : itemList->entries) {
        if (row.isGroup) {
            GlowGroup(in, row.item, glow);
        } else if (row.variationC < 2) {
            Glow(FindItemByName(in->items, row.item), glow);
        } else {
            // A row with variations stands for several numbered items: with variationC 3, the
            // names built for 1, 2 and 3 are each looked up. A row with 0 or 1 uses its plain name
            // above.
            for (int32_t k = 1; k <= row.variationC; ++k)
                Glow(FindItemByName(in->items, IndexedName(row.item, -1, k)), glow);
        }
    }
}

} // namespace hom
