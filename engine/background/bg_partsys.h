#pragma once
// A particle system of a background scene, taken from the particle cache
// by file name and given back when the name changes or the element goes:
// to the cache that handed it out, even when that cache is no longer the
// installed one (scenes of cached rooms outlive the application).
// It emits over its rectangle; a positive StartTime runs the system ahead
// by that many seconds at its first tick.
#include <string>

#include "engine/background/bg_element.h"

namespace ui {
class ParticleCache;
class ParticleSystem;
}

namespace background {

class BGPartSys : public BGElement {
public:
    static constexpr float kPrewarmStep = 0.01f;

    explicit BGPartSys(BGScene* owner);
    ~BGPartSys() override;

    void Render(const math::Vec2& view, float zoom) override;
    void Tick(float dt) override;
    void Read(const luaplus::Value& table) override;
    void Write(script::WriteLua& writer) const override;
    void ResetState() override;
    std::string GetResourceName() const override { return PartSys; }
    void CopyFrom(const BGElement& other) override;
    // The old system goes back to the cache, a system of the file comes.
    void SetResourceName(const std::string& name) override;
    void SetStartTime(float seconds) { StartTime = seconds; }
    float GetStartTime() const { return StartTime; }

    ui::ParticleSystem* system = nullptr; // from the particle cache
    ui::ParticleCache* systemCache = nullptr; // the cache that handed out the system
    std::string PartSys;
    float StartTime = -1.0f;
    bool prewarmPending = false;

private:
    void ReleaseSystem();
};

} // namespace background
