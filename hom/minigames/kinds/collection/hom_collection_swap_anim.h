#pragma once
// The flight of a matched collection piece: with two slots both copies of
// the piece fly to the midpoint of their slots while turning (the converge
// phase), rest there (the pause), then fly to the found slot while turning
// once more (the final flight). Without a found slot the flight ends after
// the pause and the moving item is deleted with the animation. Effects
// named after the minigame ("_onbegin", "_onfollow", "_onmatch", "_onend")
// are spawned when the minigame's EnableFX is on. Created, ticked, drawn and
// deleted by its collection minigame only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"

namespace hom {

class HOMEffect;
class HOMItem;
class HOMMinigameCollection;
struct WaypointInfo;

class HOMCollectionSwapAnim {
public:
    static constexpr float kFinalSeconds = 0.7f;
    static constexpr float kConvergeSeconds = 0.3f;
    static constexpr float kPauseSeconds = 0.4f;

    struct SWAP_SEGMENT {
        HOMEffect* follow = nullptr;
        math::Vec2 start{0.0f, 0.0f};
        math::Vec2 end{0.0f, 0.0f};
        float startRot = 0.0f;
        float endRot = 0.0f;
        // 0 converge, 1 final flight.
        int32_t phase = 1;
    };

    // foundSlot and slotB may be null.
    HOMCollectionSwapAnim(HOMMinigameCollection* owner, HOMItem* item, WaypointInfo* foundSlot, WaypointInfo* slotA,
                          WaypointInfo* slotB);
    virtual ~HOMCollectionSwapAnim();
    HOMCollectionSwapAnim(const HOMCollectionSwapAnim&) = delete;
    HOMCollectionSwapAnim& operator=(const HOMCollectionSwapAnim&) = delete;

    virtual void Start();
    virtual void End();
    virtual void Tick(float dt);
    virtual void Render(const math::Vec2& offset, float scale);

    bool IsDone() const { return finalTimer.IsExpired(); }

    HOMMinigameCollection* owner;
    HOMItem* movingItem;
    WaypointInfo* foundSlot;
    WaypointInfo* slotA;
    WaypointInfo* slotB;
    math::Counter finalTimer;
    math::Counter convergeTimer;
    math::Counter pauseTimer;
    int32_t turns = 1;
    bool deleteItem = false;
    bool effectsOn = false;
    std::vector<SWAP_SEGMENT> segments;

private:
    math::Vec2 TopLeftOn(const WaypointInfo* waypoint) const;
    // The effect named after the minigame with the suffix, at the point.
    HOMEffect* Spawn(const char* suffix, const math::Vec2& topLeft);
};

} // namespace hom
