// The policy object's tutorial, tutorial trigger and message texts.
#include "engine/tutorial/tutorial_data.h"
#include "hom/sys_opt/factory_policy.h"
#include "hom/sys_opt/help_policy.h"
#include "hom/tutorial/hom_tutorial.h"
#include "hom/tutorial/hom_tutorial_trigger.h"

namespace hom {

// Each call makes a new tutorial, which the caller receives as a raw pointer.
HOMTutorial* HOMFactoryPolicy::CreateTutorial(HOMGameState* state) { return new HOMTutorial(state); }

HOMTutorialTrigger* HOMFactoryPolicy::CreateTutorialTrigger(HOMGameState* state)
{
    return new HOMTutorialTrigger(state);
}

// Returned by value: the caller gets its own copy of the record's text, unchanged.
std::string HOMHelpPolicy::GetTutorialMessage(const tutorial::TutorialInfo& record) { return record.Message; }

} // namespace hom
