#pragma once
// What the scene-core item kinds need of the engine objects they put into a
// room (background scenes, bipeds, vertex animations, cutscene characters
// and the water-ripple layer), which the animation, background, effect and
// cutscene subsystems provide. Each installs its maker operations; until
// then the maker answers null and an item of that kind loads and runs
// without its object (drawing nothing, never hit), reported once per kind.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace hom {

class HOMRoom;

// Set by the developer room test, which loads every room without assets.
inline bool RoomTestLoadsNoAssets = false;

class SceneBackground {
public:
    virtual ~SceneBackground() = default;
    virtual std::string GetName() const = 0;
    virtual void Tick(float dt) = 0;
    virtual void SetViewPos(const math::Vec2& offset) = 0;
    // The tiles and back elements, then the front elements.
    virtual void Render(float scale) = 0;
    virtual void RenderFront(float scale) = 0;
    virtual bool HitTest(const math::Vec2& point) = 0;
    virtual void Click(const math::Vec2& point) = 0;
    // Whether its scene editor is open.
    virtual bool IsEditing() const = 0;
    // The engine's scene, which the room lists among its backgrounds.
    virtual void* Object() = 0;
};

class SceneBiped {
public:
    using EventCallback = void (*)(void* user);

    virtual ~SceneBiped() = default;
    virtual bool SetAnimation(const std::string& name) = 0;
    virtual bool HasAnimation() const = 0;
    virtual void LoadPartImages() = 0;
    virtual void SetImagesLoaded(bool loaded) = 0;
    virtual void Update(float dt) = 0;
    virtual void Render(const math::Vec2& origin, uint32_t argb, bool additive, float scale) = 0;
    virtual bool GetBounds(math::Vec2& min, math::Vec2& max) = 0;
    virtual bool HitTest(const math::Vec2& point, float tolerance) = 0;
    // The playing animation's length (1 when none plays) and the stored time.
    virtual float AnimationLength() const = 0;
    virtual float AnimationTime() const = 0;
    virtual void SetAnimationTime(float time) = 0;
    // Called for each animation event.
    virtual void SetEventCallback(EventCallback callback, void* user) = 0;
    virtual void GetPartImages(std::vector<std::string>& out) = 0;
    virtual void* Object() = 0;
};

class SceneVertexAnim {
public:
    virtual ~SceneVertexAnim() = default;
    virtual void Load(const std::string& name) = 0;
    virtual void Advance(float dt) = 0;
    virtual void Draw(const math::Vec2& anchor, uint32_t argb, bool additive, const math::Vec2& offset,
                      float scale) = 0;
    virtual bool HitTest(const math::Vec2& point) = 0;
    virtual void* Object() = 0;
};

class SceneCharacter {
public:
    // The character's item event: run the named action when asked.
    using ItemEventCallback = void (*)(void* user, const std::string& action, bool run);

    virtual ~SceneCharacter() = default;
    virtual void Load(const std::string& name) = 0;
    virtual void SetImage(const std::string& name) = 0;
    virtual void Update(float dt) = 0;
    virtual math::Vec2 GetSize() const = 0;
    virtual void Draw(const math::Vec2& at, const math::Vec2& offset, float scale) = 0;
    virtual bool HitTest(const math::Vec2& point) = 0;
    virtual void Click(const math::Vec2& point) = 0;
    virtual void SetItemEventCallback(ItemEventCallback callback, void* user) = 0;
    virtual void* Object() = 0;

    // The listener's callback runs each time the playing animation has run
    // out, until the listener is unwatched; false when the character cannot
    // tell.
    using FinishedCallback = void (*)(void* listener);
    virtual bool WatchFinished(void* /*listener*/, FinishedCallback /*callback*/) { return false; }
    virtual void UnwatchFinished(void* /*listener*/) {}
};

// The ripple layer of a running water room effect.
class SceneWaterLayer {
public:
    virtual ~SceneWaterLayer() = default;
    virtual void SetLayer(int32_t layer) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void Ripple(const math::Vec2& at, bool pressed) = 0;
    // Seconds between ripples; 0 or less for the default.
    virtual float RipplePeriod() const = 0;
    virtual void Draw(const math::Vec2& offset, float scale) = 0;
    virtual void* Object() = 0;
};

class SceneKindMaker {
public:
    virtual ~SceneKindMaker() = default;
    // A shared scene from the background-scene cache, loaded on first use.
    virtual SceneBackground* AcquireBackground(const std::string&) { return nullptr; }
    virtual void ReleaseBackground(SceneBackground*) {}
    virtual SceneBiped* CreateBiped() { return nullptr; }
    virtual SceneVertexAnim* CreateVertexAnim() { return nullptr; }
    virtual SceneCharacter* CreateCharacter() { return nullptr; }
    // Starts the room effect; the room keeps it. Null when it does not start.
    virtual SceneWaterLayer* StartWater(HOMRoom*, const std::string&) { return nullptr; }
};

SceneKindMaker& GetSceneKindMaker();
// Null puts the default back; the installer keeps ownership.
void SetSceneKindMaker(SceneKindMaker* maker);

// Logs, once per kind, that the kind runs without its engine object.
void ReportMissingEngine(const char* kind);

} // namespace hom
