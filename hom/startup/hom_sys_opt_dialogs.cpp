// The policy object's dialog and interaction overlays.
#include "hom/dialogs/hom_dialog.h"
#include "hom/dialogs/hom_interaction_ui.h"
#include "hom/sys_opt/hom_sys_opt.h"

namespace hom {

HOMDialog* HOMSysOpt::CreateDialog(HOMRoom* room, const std::string& endActions)
{
    return new HOMDialog(room, endActions);
}

HOMInteractionUI* HOMSysOpt::CreateInteractionUI(HOMRoom* room) { return new HOMInteractionUI(room); }

} // namespace hom
