#pragma once
// The small base of several engine effects: an object its owner (a room
// effect, a cutscene entry, a minigame) ticks with the frame time and draws
// at a view position with a scale, on the main thread.
#include "engine/math/vector.h"

namespace vfx {

class SFXSet {
public:
    virtual ~SFXSet() = default;
    virtual void Render(const math::Vec2& position, float scale) = 0;
    virtual void Update(float dt) = 0;
    // A hook no effect uses yet.
    virtual void OnEvent() {}
};

} // namespace vfx
