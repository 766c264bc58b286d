/*
 * Calls each set's Get only for its effect, the building of the set ahead of its first use.
 */
#include "engine/bones/animation_preload.h"

#include "engine/bones/biped_animation_set.h"
#include "engine/bones/vanim_set.h"

namespace bones {

AnimationPreload& AnimationPreload::Get()
{
    static AnimationPreload preload;
    return preload;
}

void AnimationPreload::LoadBipedPack()
{
    BipedAnimationSet::Get();
    VAnimSet::Get();
}

} // namespace bones
