/*
 * Ties each classic interface key to a function that builds the matching class from a room and a
 * panel. One template supplies all those functions, so a further kind takes one more row, as long
 * as its class has a constructor with the same two arguments.
 */
#include "hom/minigames/ui/hom_minigame_ui_kinds.h"

#include "hom/minigames/hom_minigame_ui_factory.h"
#include "hom/minigames/ui/hom_minigame_counter_ui.h"
#include "hom/minigames/ui/hom_minigame_hosprite_ui.h"
#include "hom/minigames/ui/hom_minigame_zoom_ui.h"

namespace hom {

namespace {

template <typename Kind> HOMMinigameUIBase* Make(HOMRoom* room, ui::UIWidget* panel) { return new Kind(room, panel); }

} // namespace

void RegisterClassicMinigameUIs(HOMMinigameUIFactory& factory)
{
    // Two keys lead to the same class here.
    factory.Register("default", &Make<HOMGenUI>, false);
    factory.Register("ui_generic", &Make<HOMGenUI>, false);
    factory.Register("ui_ho", &Make<HOMHOUI>, false);
    factory.Register("ui_hosprite", &Make<HOMHOSpriteUI>, false);
    factory.Register("ui_horeverse", &Make<HOMHOReverseUI>, false);
    factory.Register("ui_simonsays", &Make<HOMSimonSaysUI>, false);
    factory.Register("ui_zoom", &Make<HOMZoomUI>, false);
    factory.Register("ui_ho_zoom", &Make<HOMZoomHOUI>, false);
    factory.Register("ui_counter", &Make<HOMCounterUI>, false);
    factory.Register("ui_ho_counter", &Make<HOMCounterHOUI>, false);
}

} // namespace hom
