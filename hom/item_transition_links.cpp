/*
 * Answers when no scene overrides the ask: it logs a warning, leaves pos untouched and returns
 * false.
 */
#include "hom/item_transition_links.h"

#include "engine/util/log.h"

namespace hom {

bool HOListTargets::GetItemListPos(HOMRoom* /*room*/, const std::string& name, math::Vec2& /*pos*/)
{
    LOG_MSG(util::MSG_WARNING, "hom_transition") << "No hidden-object list shows '" << name
                                                 << "': the found item stays where it was";
    return false;
}

} // namespace hom
