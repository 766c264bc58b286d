#pragma once
// The shared spline brush: left clicks drop nodes of a spline into the
// scene, the last node follows the pointer, a left click on an inner node
// picks it up and the next click drops it, a right click deletes a node.
// When the brush ends, a spline of two nodes or more goes to the editor's
// AddSpline; the brush keeps nothing. Nodes are in scene coordinates.
// Main thread only.
#include <cstdint>

#include "editor/editor_brush.h"
#include "engine/math/spline_cache.h"

namespace editor {

class SplineBrush : public EditorBrush {
public:
    static constexpr float kTolerance = 0.001f;
    static constexpr int kSteps = 50;

    explicit SplineBrush(EditorMain* owner);
    // Hands the spline over.
    ~SplineBrush() override;

    // The first node appears at the pointer, then the live node follows it.
    void Render(const math::Vec2& view, float zoom) override;
    void OnLeftClick() override;
    bool OnRightClick(const math::Vec2& point) override;

    // The selected node, or the last one when none is, to the pointer.
    void MoveSelectedNode();

    const math::SplineCache2D& GetSpline() const { return spline_; }
    int32_t GetSelectedNode() const { return selected_; }

private:
    // The first node near the pointer; -1 when none is.
    int32_t NodeUnderMouse() const;

    math::SplineCache2D spline_{kTolerance, kSteps};
    int32_t selected_ = -1;
};

} // namespace editor
