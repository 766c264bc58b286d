// The policy object's base answers about minigames.
#include "engine/app/game_application.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/developer_policy.h"
#include "hom/sys_opt/help_policy.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

// An opening hint passes the short delay and 0, any other the long delay and -1. A null minigame,
// or one without a room or data record, shows nothing.
void HOMHelpPolicy::ShowMinigameHint(HOMMinigameBase* minigame, bool opening)
{
    if (!minigame || !minigame->room || !minigame->data)
        return;
    minigame->room->ShowMessageKey(minigame->data->HintID, opening ? GetShortDelay() : GetLongDelay(),
                                   opening ? 0 : -1, 0);
}

bool HOMDeveloperPolicy::AllowsCheats()
{
    GameApp* app = GameApp::Get();
    // With no application object the answer is no.
    return app && app->IsCheatModeOn();
}

} // namespace hom
