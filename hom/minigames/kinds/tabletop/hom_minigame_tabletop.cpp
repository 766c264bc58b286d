/*
 * Runs the frame common to card table games, from set-up to the end effect, and leaves the game
 * itself to virtual calls. SetData makes the table item and then restores a saved state or asks
 * the kind for a fresh set-up. Clicks on the item go to OnTableClick, and IsRoundComplete asks
 * CheckGameOver until it says yes, then waits for the end effect.
 */
#include "hom/minigames/kinds/tabletop/hom_minigame_tabletop.h"

#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/kinds/tabletop/hom_item_tabletop.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tabletop/table_base.h"

namespace hom {

namespace {


} // namespace

HOMMinigameTabletop::HOMMinigameTabletop(HOMRoom* playRoom) : HOMMinigameBase(playRoom) { familyCode = kFamily; }

HOMMinigameTabletop::~HOMMinigameTabletop()
{
    if (tableItem && room)
        room->RemoveItem(tableItem, true);
}

tabletop::TableBase* HOMMinigameTabletop::GetTable() const { return tableItem ? tableItem->table.get() : nullptr; }

bool HOMMinigameTabletop::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameBase::SetData(row);
    if (!data)
        return unbounded;
    if (!data->ItemList.empty()) {
        itemList = ItemListData::Get().Find(data->ItemList);
        if (!itemList)
            LOG_MSG(util::MSG_BADDATA, "hom_minigame_tabletop") << "Warning! Could not find itemlist " << data->ItemList
                                                                 << " for minigame " << GetName() << " !!!";
    }
    BuildRuleList();
    // Made once; a later SetData keeps the item and its table. CreateTable is pure virtual here,
    // so the constructor could not call it.
    if (room && !tableItem) {
        tableItem = new HOMItemTabletop(room, this, CreateTable());
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        tableItem->Init(GetName(), GetName(), 0, 0, static_cast<int32_t>(screen.width),
                        static_cast<int32_t>(screen.height), -1, std::string());
        tableItem->SetActive(true);
        room->AddItem(tableItem);
        room->SortItems(true);
    }
    CreateEndDelay(false);
    // Comes after the item is made, since a kind reaches its table through it.
    if (RestoreState(data))
        freshStart = false;
    else
        SetupTable();
    return unbounded;
}

void HOMMinigameTabletop::Open()
{
    CreateEndDelay(false);
    if (freshStart)
        OnFreshOpen();
    HOMMinigameBase::Open();
}

bool HOMMinigameTabletop::IsRoundComplete()
{
    // Once the effect runs, the game is not checked again and the effect's end completes the
    // round. The call that finds the game over still returns false.
    if (IsEndEffectActive(false))
        return IsEndEffectDone();
    if (!CheckGameOver())
        return false;
    Solve();
    StartEndEffect(false);
    ShowClickToContinue();
    return false;
}

void HOMMinigameTabletop::OnComplete()
{
    // A call during the effect cuts it short; otherwise the game is solved and the effect started.
    if (IsEndEffectActive(false)) {
        FinishEndEffect(true);
        return;
    }
    Solve();
    StartEndEffect(false);
}

int32_t HOMMinigameTabletop::OnItemClick(HOMGameItem* clicked)
{
    HOMItem* item = GetGameItem(clicked);
    if (const int32_t answer = ClickPrelude(item, {}); answer >= 0)
        return answer;
    if (item != tableItem)
        return 0;
    if (OnTableClick())
        UpdateProgress();
    // A click on the table is handled even if it changed nothing.
    return 1;
}

bool HOMMinigameTabletop::HasEditor()
{
    const tabletop::TableBase* table = GetTable();
    return table && table->HasEditor();
}

} // namespace hom
