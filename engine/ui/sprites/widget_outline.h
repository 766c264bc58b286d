#pragma once
// Outline points of a widget or of a sprite, for effects that place
// particles or sparkles along the edge of what is drawn. The point
// generators are the object edge's own; this adds the two shape sources and
// the builds from them. Both sources follow the image's opaque pixels
// through its alpha mask, which a build makes when it is missing.
#include "engine/math/object_edges.h"

namespace ui {

class UISprite;
class UIWidget;

// A widget as a shape: its hit test (mask included) over its rectangle.
class UIObjEdgeWidget : public math::ObjectEdgeBase {
public:
    explicit UIObjEdgeWidget(UIWidget* widget) : widget_(widget) {}

    bool Contains(const math::Vec2& point) const override;
    math::Vec2 GetOrigin() const override;
    math::Vec2 GetSize() const override;

private:
    UIWidget* widget_; // not owned
};

// A sprite as a shape: its mask hit test over its rectangle.
class UIObjEdgeSprite : public math::ObjectEdgeBase {
public:
    explicit UIObjEdgeSprite(UISprite* sprite) : sprite_(sprite) {}

    bool Contains(const math::Vec2& point) const override;
    math::Vec2 GetOrigin() const override;
    math::Vec2 GetSize() const override;

private:
    UISprite* sprite_; // not owned
};

class UIObjectEdge : public math::ObjectEdge {
public:
    // The sprite's mask is built (or refreshed) first; a sprite without an
    // image has no inside points.
    virtual void BuildFromSprite(UISprite& sprite, float granularity, float offset, bool interpolate, int kind);
    // Switches the widget to mask hit tests for good, so that the points
    // follow its image's opaque pixels.
    virtual void BuildFromWidget(UIWidget& widget, float granularity, float offset, bool interpolate, int kind);
};

} // namespace ui
