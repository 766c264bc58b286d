/*
 * Draws a chain of straight segments by stretching one sprite over each pair of neighbouring
 * points. Load fills the points, width and sprite settings; Render adds the widget's position to
 * each pair, has SegmentRect turn it into a rectangle and reuses the single segment sprite for it.
 * Pairs that SegmentRect refuses leave a gap without ending the line.
 */
#include "engine/ui/widgets/ui_polyline.h"

#include "engine/math/colour.h"
#include "engine/math/screen_metrics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"

namespace ui {

namespace {

// The size of one pixel as a fraction of the screen, which is the default line width on each axis.
math::Vec2 OnePixel()
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    return math::Vec2(screen.invWidth, screen.invHeight);
}

} // namespace

UIPolyLine::UIPolyLine(UIWidget* parent, const std::string& name) : UIWidget(parent, name), lineWidth(OnePixel())
{
    kind = kKind;
}

bool UIPolyLine::Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent)
{
    UIWidget::Init(name, localPos, extent);
    return true;
}

bool UIPolyLine::Load(const luaplus::Value& table)
{
    if (!UIWidget::Load(table))
        return false;
    lineWidth = script::GetVec2(table, "LineWidth", OnePixel());
    const luaplus::Value list = script::GetField(table, "Points");
    const int32_t count = list.Count();
    // A list needs two points to make a segment, so a shorter one is ignored. Script lists count
    // from 1.
    if (list.IsTable() && count > 1)
        for (int32_t i = 1; i <= count; ++i)
            linePoints.push_back(script::ToVec2(list.Entry(i), math::Vec2()));
    segment.CreateWhole(script::GetString(table, "SegmentImage", ""));
    segmentColour = script::ReadVec4(table, "SegmentColor", math::Vec4(1.0f, 1.0f, 1.0f, 1.0f));
    segmentAdditive = script::GetBool(table, "SegmentAdditive", false);
    return true;
}

bool UIPolyLine::SegmentRect(const math::Vec2& a, const math::Vec2& b, math::Vec2& topLeft,
                             math::Vec2& bottomRight) const
{
    const math::Vec2 half = lineWidth * 0.5f;
    // The comparison is exact, so even a slightly slanted pair is refused. Render adds the same
    // position to both points, which keeps equal coordinates equal.
    const bool vertical = a.x == b.x && a.y != b.y;
    const bool horizontal = a.y == b.y && a.x != b.x;
    if (!vertical && !horizontal)
        return false;
    // From the upper or left end to the other, each end half a width out.
    const bool bFirst = vertical ? b.y < a.y : b.x < a.x;
    const math::Vec2& from = bFirst ? b : a;
    const math::Vec2& to = bFirst ? a : b;
    // With a width of 0.02 on both axes, a = (0.5, 0.2) and b = (0.1, 0.2) start from b and give
    // (0.09, 0.19) to (0.51, 0.21).
    topLeft = from - half;
    bottomRight = to + half;
    return true;
}

bool UIPolyLine::Render(bool force)
{
    if (!UIWidget::Render(force))
        return false;
    // Colour and blend are passed on each time, so changes to the public fields show in the next
    // frame.
    segment.SetColour(math::MakeARGB(segmentColour.x, segmentColour.y, segmentColour.z, segmentColour.w));
    segment.additive = segmentAdditive;
    const math::Vec2& at = GetPos();
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // list.
    for (size_t i = 0; i + 1 < linePoints.size(); ++i) {
        math::Vec2 topLeft, bottomRight;
        if (!SegmentRect(at + linePoints[i], at + linePoints[i + 1], topLeft, bottomRight))
            continue;
        segment.SetRect(topLeft, bottomRight);
        segment.Render();
    }
    return true;
}

bool UIPolyLine::WriteProperties(script::WriteLua& writer)
{
    UIWidget::WriteProperties(writer);
    writer.WriteVec2("LineWidth", lineWidth);
    writer.WriteString("SegmentImage", segment.name);
    writer.WriteVec4("SegmentColor", segmentColour);
    // The points and the blend too, so that a layout written back keeps its line.
    if (segmentAdditive)
        writer.WriteInt("SegmentAdditive", 1);
    writer.BeginTable("Points");
    for (const math::Vec2& p : linePoints)
        writer.WriteLine("{ " + script::WriteLua::FormatFloat(p.x) + ", " + script::WriteLua::FormatFloat(p.y) + " },");
    writer.EndTable(true);
    return true;
}

} // namespace ui
