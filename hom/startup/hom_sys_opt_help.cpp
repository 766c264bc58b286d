// The policy object's factory operation for the help screen.
#include "hom/guide/hom_help_ui.h"
#include "hom/sys_opt/factory_policy.h"

namespace hom {

HOMHelpUI* HOMFactoryPolicy::CreateHelpUI() { return new HOMHelpUI; }

} // namespace hom
