/*
 * Holds the behaviour that follows the cursor and the registry that makes behaviours from a text.
 * Create splits the text, runs the creator found under the name and stores the parameters; the
 * caller then owns the result and has to link it with SetEyes, as the follower does nothing
 * without eyes.
 */
#include "engine/vfx/eye_behavior.h"

#include "engine/input/mouse.h"
#include "engine/vfx/eyes.h"

namespace vfx {

VFXEyeBehavior::VFXEyeBehavior()
{
    Timer.Start(0.5f);
}

void VFXEyeFollowCursor::Update(float dt)
{
    if (!Eyes)
        return;
    Timer.Advance(dt);
    // The timer also runs down during a glide, so after a glide of 1 second the next aim comes as
    // soon as it ends, not half a second later.
    if (Timer.remaining < 0.0f && Eyes->Glide().remaining < 0.0f) {
        Timer.Restart();
        Eyes->LookAt(input::Mouse::Instance().pointers[0].position, false);
    }
}

namespace {

VFXEyeBehavior* MakeFollowCursor()
{
    return new VFXEyeFollowCursor;
}

} // namespace

VFXEyeBehaviorFactory::VFXEyeBehaviorFactory()
{
    Register("follow_cursor", &MakeFollowCursor);
}

VFXEyeBehaviorFactory& VFXEyeBehaviorFactory::Get()
{
    static VFXEyeBehaviorFactory factory;
    return factory;
}

void VFXEyeBehaviorFactory::Register(const std::string& name, Creator create)
{
    if (name.empty())
        return;
    if (!create) {
        creators_.Remove(name, true);
        return;
    }
    if (EyeCreatorInfo* present = creators_.Find(name))
        present->create = create;
    else
        creators_.Add(name, new EyeCreatorInfo{create});
}

VFXEyeBehavior* VFXEyeBehaviorFactory::Create(const std::string& spec) const
{
    std::string name = spec;
    std::string params;
    // First opening and last closing bracket, so inner ones survive: "look[a[1]]" gives "look" and
    // "a[1]". Without a closing bracket the name is still cut and Params stays empty.
    const size_t open = spec.find('[');
    const size_t close = spec.rfind(']');
    if (open != std::string::npos) {
        name = spec.substr(0, open);
        if (close != std::string::npos && close > open)
            params = spec.substr(open + 1, close - open - 1);
    }
    if (name.empty())
        return nullptr;
    const EyeCreatorInfo* info = creators_.Find(name);
    VFXEyeBehavior* behaviour = info ? info->create() : nullptr;
    if (behaviour)
        behaviour->Params = params;
    return behaviour;
}

} // namespace vfx
