#include "hom/transitions/item_transition_links.h"

#include "engine/util/log.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_transition";

} // namespace

bool HOListTargets::GetItemListPos(HOMRoom* /*room*/, const std::string& name, math::Vec2& /*pos*/)
{
    LOG_MSG(util::MSG_WARNING, kLog) << "No hidden-object list shows '" << name
                                     << "': the found item stays where it was";
    return false;
}

std::unique_ptr<TransitionShatter> TransitionEffects::ShatterSprite(const ui::UISprite& /*sprite*/,
                                                                    const math::Vec2& /*pos*/)
{
    LOG_MSG(util::MSG_WARNING, kLog) << "No shatter effect in this build: the found item just goes";
    return nullptr;
}

void TransitionEffects::ShatterImage(const std::string& image, const math::Vec2& /*topLeft*/,
                                     const math::Vec2& /*size*/)
{
    LOG_MSG(util::MSG_WARNING, kLog) << "No effects in this build: '" << image << "' does not break apart";
}

} // namespace hom
