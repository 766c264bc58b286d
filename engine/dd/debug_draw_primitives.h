#pragma once
// The shapes that debug drawing queues for one frame. Positions are screen
// fractions, colours 0xAARRGGBB; each record draws itself into the batch.
#include <cstdint>

#include "engine/math/vector.h"

namespace math { class Spline2D; }

namespace dd {

class DrawBatch2D;

class PrimitiveBase2D {
public:
    virtual ~PrimitiveBase2D() = default;
    virtual void Render(DrawBatch2D& batch) const = 0;

    uint32_t colour = 0;
};

class Line2D : public PrimitiveBase2D {
public:
    void Render(DrawBatch2D& batch) const override;

    math::Vec2 from;
    math::Vec2 to;
    bool arrow = false;
    // The rear points of the arrow head at `to`, set when queued with arrow.
    math::Vec2 wing1;
    math::Vec2 wing2;
};

class Box2D : public PrimitiveBase2D {
public:
    // Filled boxes are filled in translucent red whatever their colour.
    static constexpr uint32_t kFillColour = 0x80FF3A3Au;

    void Render(DrawBatch2D& batch) const override;

    math::Vec2 corner1;
    math::Vec2 corner2;
    bool filled = false;
};

class Circle2D : public PrimitiveBase2D {
public:
    // Filled circles are filled in faint red whatever their colour.
    static constexpr uint32_t kFillColour = 0x3AFF3A3Au;

    void Render(DrawBatch2D& batch) const override;

    math::Vec2 centre;
    float radius = 0.0f; // a fraction of the screen height, on both axes
    math::Vec2 scale{1.0f, 1.0f};
    bool filled = false;
};

// A circle sector; angles in degrees, 0 pointing up, growing to the left.
class Fan2D : public PrimitiveBase2D {
public:
    void Render(DrawBatch2D& batch) const override;

    math::Vec2 centre;
    float radius = 0.0f; // a fraction of the screen height
    float minAngle = 0.0f;
    float maxAngle = 0.0f;
    bool filled = false;
    uint32_t fillColour = 0;
};

class Spline2 : public PrimitiveBase2D {
public:
    void Render(DrawBatch2D& batch) const override;

    // Every point is drawn at (p - offset) * scale.
    math::Vec2 offset;
    // Not owned: must live until the frame is drawn.
    const math::Spline2D* spline = nullptr;
    float width = 0.0f; // kept, not drawn
    float scale = 1.0f;
    bool showNodes = false;
};

} // namespace dd
