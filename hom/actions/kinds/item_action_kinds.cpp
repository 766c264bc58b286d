/*
 * Gives start-up a single call that runs the five registration functions one after another, so a
 * further group of item actions is hooked in here.
 */
#include "hom/actions/kinds/item_action_kinds.h"

#include "hom/actions/kinds/complex_gears_action.h"
#include "hom/actions/kinds/gen_fx_action.h"
#include "hom/actions/kinds/item_attribute_actions.h"
#include "hom/actions/kinds/item_fade_actions.h"
#include "hom/actions/kinds/item_motion_actions.h"

namespace hom {

void RegisterItemActionKinds()
{
    RegisterItemFadeActions();
    RegisterItemAttributeActions();
    RegisterItemMotionActions();
    RegisterGenFXAction();
    RegisterComplexGearsActions();
}

} // namespace hom
