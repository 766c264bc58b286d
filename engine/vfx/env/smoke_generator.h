#pragma once
// Emits smoke puffs at a spot of a scene on a timer and owns them: at most
// one new puff per update, each drifting and cross-fading through its
// pictures until it dies, when the generator deletes it. The smoke item
// derives from it to vary the interval, the colour and each puff.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"

namespace vfx {

class Smoke;

class SmokeGenerator {
public:
    SmokeGenerator();
    virtual ~SmokeGenerator();
    SmokeGenerator(const SmokeGenerator&) = delete;
    SmokeGenerator& operator=(const SmokeGenerator&) = delete;

    // Spawns when the interval has run out (the first puff after one whole
    // interval), then updates every puff, newest first, deleting the dead.
    virtual void Update(float dt);
    // Newest first, so the oldest puff is drawn over the others.
    virtual void Render(const math::Vec2& view, float scale);
    virtual void RenderDebug(const math::Vec2& /*view*/, float /*scale*/) {}
    // A new puff with its constructor's values; the generator owns it.
    virtual Smoke* CreatePuff();

    // The spawn interval (duration and remaining time), the puffs' frame
    // changes, picture series and number of pictures. A series of fewer
    // than one picture is refused with a log line and the frame count
    // stays as it was.
    void Configure(float interval, int32_t framesLeft, const std::string& name, int32_t frameCount);

    const std::vector<Smoke*>& Puffs() const { return puffs_; }

    std::string baseName = "mist";
    int32_t puffFramesLeft = 5;
    int32_t puffFrameCount = 4;
    math::Counter spawnTimer;
    math::Vec2 spawnPosition;
    math::Vec2 spread; // the box of random offsets, when spreadEnabled
    float alpha = 1.0f;
    bool spreadEnabled = false;
    bool enabled = true;

private:
    std::vector<Smoke*> puffs_; // owned, oldest first
};

} // namespace vfx
