#pragma once
// What a background scene's soft-body element needs of the spring-mass
// soft bodies, which the soft-body subsystem provides: a body read from its
// file, advanced, drawn, clicked, with its position, size, rotation, colour
// and blending. The subsystem installs its maker; until then the maker says
// once in the log that there are none, and soft-body elements stay empty.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace background {

class SoftbodyBody {
public:
    virtual ~SoftbodyBody() = default;

    virtual bool Load(const std::string& file) = 0;
    virtual void Update(float dt) = 0;
    virtual void Draw(const math::Vec2& view, float zoom) = 0;
    virtual void DrawDebug(const math::Vec2& view, float zoom) = 0;
    virtual void Click() = 0;
    virtual void ReloadImage() = 0;
    // Screen fractions.
    virtual math::Vec2 GetSize() const = 0;
    // Degrees, as the last update left it.
    virtual float GetRotation() const = 0;

    // Set by the element before each call.
    math::Vec2 position{0.0f, 0.0f};
    uint32_t colour = 0xFFFFFFFFu;
    bool additive = false;
};

class SoftbodyMaker : public ui::ServiceSlot<SoftbodyMaker> {
public:
    virtual ~SoftbodyMaker() = default;
    // A body not yet loaded; null while there are no soft bodies.
    virtual std::unique_ptr<SoftbodyBody> Create();
};

} // namespace background
