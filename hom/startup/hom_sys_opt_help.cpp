// The policy object's factory operation for the help screen.
#include "hom/guide/hom_help_ui.h"
#include "hom/sys_opt/hom_sys_opt.h"

namespace hom {

HOMHelpUI* HOMSysOpt::CreateHelpUI() { return new HOMHelpUI; }

} // namespace hom
