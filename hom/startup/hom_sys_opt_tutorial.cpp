// The policy object's tutorial and tutorial trigger.
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tutorial/hom_tutorial.h"
#include "hom/tutorial/hom_tutorial_trigger.h"

namespace hom {

HOMTutorial* HOMSysOpt::CreateTutorial(HOMGameState* state) { return new HOMTutorial(state); }

HOMTutorialTrigger* HOMSysOpt::CreateTutorialTrigger(HOMGameState* state) { return new HOMTutorialTrigger(state); }

} // namespace hom
