/*
 * Counts down the pause between idle clips and picks the next name without regard to the previous
 * one, so a clip can come twice running.
 */
#include "engine/ui/widgets/ui_video_anim_set.h"

#include <cstdint>

#include "engine/math/random.h"

namespace ui {

bool VideoAnimSet::TickDelay(float dt)
{
    delay.Tick(dt);
    if (!delay.IsExpired())
        return false;
    delay.Restart();
    return true;
}

std::string VideoAnimSet::Pick() const
{
    if (names.empty())
        return std::string();
    const auto last = static_cast<int32_t>(names.size()) - 1;
    return names[static_cast<size_t>(math::Random::Instance().RangeInt(0, last))];
}

} // namespace ui
