// The policy object's base answers about minigames.
#include "engine/app/game_application.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

void HOMSysOpt::ShowMinigameHint(HOMMinigameBase* minigame, bool opening)
{
    if (!minigame || !minigame->room || !minigame->data)
        return;
    minigame->room->ShowMessageKey(minigame->data->HintID, opening ? GetShortDelay() : GetLongDelay(),
                                   opening ? 0 : -1, 0);
}

bool HOMSysOpt::AllowsCheats()
{
    GameApp* app = GameApp::Get();
    return app && app->IsCheatModeOn();
}

} // namespace hom
