/*
 * Runs the spawn timer and the list of live puffs: an update may append one puff and then ticks
 * the whole list, so a new puff gets its first tick in the call that made it. Spawn settings are
 * copied into a puff at birth, so changing them affects later puffs alone, whereas alpha is pushed
 * into each puff again at every draw.
 */
#include "engine/vfx/env/smoke_generator.h"

#include "engine/math/random.h"
#include "engine/util/log.h"
#include "engine/vfx/env/smoke.h"

namespace vfx {

SmokeGenerator::SmokeGenerator()
{
    spawnTimer.Start(0.4f);
}

SmokeGenerator::~SmokeGenerator()
{
    for (Smoke* puff : puffs_)
        delete puff;
}

Smoke* SmokeGenerator::CreatePuff()
{
    return new Smoke;
}

void SmokeGenerator::Configure(float interval, int32_t framesLeft, const std::string& name, int32_t frameCount)
{
    baseName = name;
    spawnTimer.Start(interval);
    puffFramesLeft = framesLeft;
    // Name, interval and frames left have been taken over by now, so a count of 0 holds back the
    // count alone.
    if (frameCount < 1) {
        LOG_MSG(util::MSG_BADDATA, "smoke") << "Smoke '" << name << "': a frame count of " << frameCount
                                            << " is refused, " << puffFrameCount << " stays";
        return;
    }
    puffFrameCount = frameCount;
}

void SmokeGenerator::Update(float dt)
{
    if (enabled) {
        spawnTimer.Advance(dt);
        if (spawnTimer.remaining < 0.0f) {
            spawnTimer.Restart();
            Smoke* puff = CreatePuff();
            puff->framesLeft = puffFramesLeft;
            puff->frameCount = puffFrameCount;
            puff->SetBaseName(baseName);
            math::Vec2 point = spawnPosition;
            if (spreadEnabled) {
                math::Random& random = math::Random::Instance();
                // Offsets start at 0, so spawnPosition is a corner of the box, not its centre: x
                // 0.3 with spread.x 0.2 gives 0.3 to 0.5.
                point.x += random.RangeFloat(0.0f, spread.x);
                point.y += random.RangeFloat(0.0f, spread.y);
            }
            puff->position = point;
            puff->alphaFactor = alpha;
            puffs_.push_back(puff);
        }
    }
    // Walking backwards keeps the indices still to be visited valid when an erase closes the gap.
    for (size_t i = puffs_.size(); i-- > 0;) {
        Smoke* puff = puffs_[i];
        puff->Update(dt);
        if (puff->dead) {
            delete puff;
            puffs_.erase(puffs_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void SmokeGenerator::Render(const math::Vec2& view, float scale)
{
    for (size_t i = puffs_.size(); i-- > 0;) {
        puffs_[i]->alphaFactor = alpha;
        puffs_[i]->Render(view, scale);
    }
}

} // namespace vfx
