#pragma once
// What steers an eyes effect (eyes.h): a behaviour made by name, attached
// to the eyes, ticked by their update. The engine's own is "follow_cursor",
// which re-aims the eyes at the mouse at most every half second and never
// while they are still turning; the game and the minigames register more.
#include <string>

#include "engine/math/counter.h"
#include "engine/num/named_set.h"

namespace vfx {

class VFXEyes;

class VFXEyeBehavior {
public:
    VFXEyeBehavior();
    virtual ~VFXEyeBehavior() = default;
    VFXEyeBehavior(const VFXEyeBehavior&) = delete;
    VFXEyeBehavior& operator=(const VFXEyeBehavior&) = delete;

    virtual void SetEyes(VFXEyes* eyes) { Eyes = eyes; }
    // Called when the eyes replace or drop the behaviour, just before they
    // delete it.
    virtual void Detach() {}
    virtual void Update(float dt) = 0;

    VFXEyes* Eyes = nullptr; // not owned
    std::string Params;      // the bracket part of the name it was made with
    math::Counter Timer;
};

class VFXEyeFollowCursor : public VFXEyeBehavior {
public:
    void Update(float dt) override;
};

// The behaviours by name (case ignored).
class VFXEyeBehaviorFactory {
public:
    using Creator = VFXEyeBehavior* (*)();

    struct EyeCreatorInfo {
        Creator create;
    };

    // Built on first use with "follow_cursor".
    static VFXEyeBehaviorFactory& Get();

    // Nothing for an empty name; a null creator removes the name; a name
    // that is present takes the new creator.
    void Register(const std::string& name, Creator create);
    // "name" or "name[parameters]": the behaviour of the name with the
    // parameters in its Params; null for an empty or unknown name.
    VFXEyeBehavior* Create(const std::string& spec) const;

private:
    VFXEyeBehaviorFactory();

    num::NamedSet<EyeCreatorInfo*> creators_{true, true, false};
};

} // namespace vfx
