// The policy object's tutorial, tutorial trigger and message texts.
#include "hom/sys_opt/hom_sys_opt.h"

#include "engine/tutorial/tutorial_data.h"
#include "hom/tutorial/hom_tutorial.h"
#include "hom/tutorial/hom_tutorial_trigger.h"

namespace hom {

HOMTutorial* HOMSysOpt::CreateTutorial(HOMGameState* state) { return new HOMTutorial(state); }

HOMTutorialTrigger* HOMSysOpt::CreateTutorialTrigger(HOMGameState* state) { return new HOMTutorialTrigger(state); }

std::string HOMSysOpt::GetTutorialMessage(const tutorial::TutorialInfo& record) { return record.Message; }

} // namespace hom
