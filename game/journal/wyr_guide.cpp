/*
 * Opens the strategy guide and the help screen from the play screen's buttons and keeps the guide
 * updated through its popups. CreateUI hands each screen's popup the Tick callback with the guide
 * as its data, and Tick passes the frame time on to Update.
 */
#include "game/journal/wyr_guide.h"

#include "engine/gameflow/game_state.h"
#include "engine/gameflow/popups/ui_popup.h"
#include "engine/gameflow/ui_state.h"
#include "engine/guide/guide_ui.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/frame_timer.h"
#include "hom/guide/hom_help_ui.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/save/profile_data.h"

WyrGuide& WyrGuide::Get()
{
    static WyrGuide guide;
    return guide;
}

void WyrGuide::BindOpenButtons(gameflow::GameState* play)
{
    // A null state, or one that is no UI state, fails the cast and nothing is bound.
    auto* screen = dynamic_cast<gameflow::UIState*>(play);
    if (!screen)
        return;
    if (ui::UIWidget* button = screen->FindWidget(kGuideButton))
        button->SetEventCallback(ui::kEventLmbRelease, nullptr,
                                 [](void*, int32_t, ui::UIWidget*) { OpenAtProgress(); });
    if (ui::UIWidget* button = screen->FindWidget(kHelpButton))
        button->SetEventCallback(ui::kEventLmbRelease, nullptr, [](void*, int32_t, ui::UIWidget*) {
            if (hom::HOMHelpUI* help = hom::HOMHelpUI::Get())
                help->OpenForPlay();
        });
}

void WyrGuide::OpenAtProgress()
{
    WyrGuide& guide = Get();
    if (!guide.IsOpen())
        guide.Open();
    // Sent for a guide that was already open too, not just for one opened here.
    guide.Notify("", "");
}

guide::GuideUI* WyrGuide::CreateUI(const std::string& layoutName, const std::string& kind)
{
    guide::GuideUI* screen = HOMStrategyGuide::CreateUI(layoutName, kind);
    if (screen && screen->GetPanel())
        ::HOMPopupManager::Get().RegisterUIPopup(screen->GetPanel()->GetName(), &Tick, nullptr, nullptr, this);
    return screen;
}

std::string WyrGuide::GetRoomName(bool bottom)
{
    // The framework's answer comes first. The profile's room fills in when that is empty, and
    // without a profile or subgame the result stays empty.
    std::string room = HOMStrategyGuide::GetRoomName(bottom);
    if (!room.empty())
        return room;
    const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
    return profile && profile->currentSubgame ? profile->currentSubgame->currentRoom : std::string();
}

void WyrGuide::Tick(gameflow::UIPopup* /*popup*/, void* self)
{
    // The pointer is the one CreateUI registered as a WyrGuide, which this cast relies on.
    static_cast<WyrGuide*>(self)->Update(util::FrameTimer::Instance().SmoothedDelta());
}
