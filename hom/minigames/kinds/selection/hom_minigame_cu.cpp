#include "hom/minigames/kinds/selection/hom_minigame_cu.h"

#include "hom/minigames/hom_minigame_ui.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_res_man.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

HOMMinigameCU::HOMMinigameCU(HOMRoom* playRoom) : HOMMinigameBase(playRoom) { familyCode = kFamily; }

void HOMMinigameCU::ReadSettings()
{
    if (!ignoresOutsideClicks)
        ignoresOutsideClicks = GetCustomFlag("DisableClickClose");
}

void HOMMinigameCU::Close()
{
    // A close-up done for good gives its pictures back at the next clean-up
    // instead of keeping them for a return visit.
    HOMGameRMS* store = HOMGameRMS::Get();
    if (room && data && !data->CompletionKeyword.empty() && store &&
        store->TestKeywords(data->CompletionKeyword, false, room))
        HOMRoomResMan::Get().MarkRoomForFlush(room);
    HOMMinigameBase::Close();
}

void HOMMinigameCU::UpdateProgress()
{
    if (ui)
        ui->UpdateItemList(nullptr, 0, false);
}

} // namespace hom
