#pragma once
// A line through a list of points, such as a path on a map or a connector
// in a diagram. Only horizontal and vertical segments are drawn; each is a
// rectangle of the segment image as thick as the line and half a line
// width longer at both ends, so that segments meeting at a right angle
// join without a gap.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_trsprite.h"
#include "engine/ui/ui_widget.h"

namespace ui {

class UIPolyLine : public UIWidget {
public:
    static constexpr int32_t kKind = 16;

    explicit UIPolyLine(UIWidget* parent = nullptr, const std::string& name = "");

    bool Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent) override;
    bool Load(const luaplus::Value& table) override;
    // The common parts, then the segments over them.
    bool Render(bool force) override;
    bool WriteProperties(script::WriteLua& writer) override;

    // The rectangle of the segment from a to b (screen positions); false
    // for a pair that is neither horizontal nor vertical, or one point twice.
    bool SegmentRect(const math::Vec2& a, const math::Vec2& b, math::Vec2& topLeft, math::Vec2& bottomRight) const;

    math::Vec2 lineWidth; // of vertical (x) and horizontal (y) segments
    std::vector<math::Vec2> linePoints; // relative to the widget's position
    TrSprite segment;
    math::Vec4 segmentColour{0.0f, 0.0f, 0.0f, 0.0f};
    bool segmentAdditive = false;
};

} // namespace ui
