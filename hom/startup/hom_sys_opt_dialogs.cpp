// The policy object's dialog and interaction overlays.
#include "hom/dialogs/hom_dialog.h"
#include "hom/dialogs/hom_interaction_ui.h"
#include "hom/sys_opt/factory_policy.h"

namespace hom {

HOMDialog* HOMFactoryPolicy::CreateDialog(HOMRoom* room, const std::string& endActions)
{
    return new HOMDialog(room, endActions);
}

HOMInteractionUI* HOMFactoryPolicy::CreateInteractionUI(HOMRoom* room) { return new HOMInteractionUI(room); }

} // namespace hom
