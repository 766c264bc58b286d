/*
 * Turns a list of values into chart geometry in screen fractions and draws it with sprites. Layout
 * takes the chart area from the widget's current place and size and calls ComputePoints, which
 * puts each node's screen y between the zero line and its full height according to heightFactor.
 * Tick moves heightFactor between 0 and 1 while a motion runs, and Render lays the chart out again
 * before the drawing methods read the points. Those methods rely on Render's check for a valid
 * area and at least two nodes.
 */
#include "engine/ui/widgets/ui_graph.h"

#include <algorithm>
#include <cmath>

#include "engine/math/colour.h"
#include "engine/math/screen_metrics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/string_format.h"

namespace ui {

namespace {

const math::Vec4 kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// Dots between two nodes: about one per pixel, and no more than a segment
// across a large screen needs (a broken layout could ask for billions).
constexpr float kMaxDotsPerSegment = 8192.0f;

// Pixels as screen fractions.
math::Vec2 Pixels(float x, float y)
{
    // On a screen 1600 pixels wide, 4 pixels become 4 / 1600 = 0.0025.
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    return math::Vec2(x * screen.invWidth, y * screen.invHeight);
}

// The colour with its alpha scaled by f.
uint32_t Faded(const math::Vec4& c, float f)
{
    return math::MakeARGB(c.x, c.y, c.z, c.w * f);
}

uint32_t ReadColour(const luaplus::Value& table, const char* key)
{
    const math::Vec4 c = script::ReadVec4(table, key, kWhite);
    return math::MakeARGB(c.x, c.y, c.z, c.w);
}

} // namespace

UIGraph::UIGraph(UIWidget* parent, const std::string& name) : UIWidget(parent, name)
{
    kind = kKind;
    // These sizes depend on the screen metrics, so the constructor computes them; Load falls back
    // to the same pixel counts for absent keys.
    pointSize = Pixels(4.0f, 4.0f);
    columnWidth = Pixels(1.0f, 0.0f).x;
    levelHeight = Pixels(0.0f, 1.0f).y;
    markSize = Pixels(8.0f, 8.0f);
}

bool UIGraph::Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent)
{
    UIWidget::Init(name, localPos, extent);
    return true;
}

bool UIGraph::Load(const luaplus::Value& table)
{
    if (!UIWidget::Load(table))
        return false;
    heightSpeed = currentSpeed = script::GetFloat(table, "HeightSpeed", 1.0f);
    // WriteProperties uses the same spelling of this key; changing it in one place alone would
    // lose the value on a reload.
    heightAcceleration = script::GetFloat(table, "HeightAxeleration", 1.0f);
    tlOffset = script::GetVec2(table, "TLOffset", math::Vec2());
    brOffset = script::GetVec2(table, "BROffset", math::Vec2());
    rangeAuto = script::GetBool(table, "RangeAuto", true);
    // With RangeAuto on, these limits last only until ComputePoints replaces them with the lowest
    // and highest node.
    const math::Vec2 range = script::GetVec2(table, "Range", math::Vec2(0.0f, 100.0f));
    rangeMin = range.x;
    rangeMax = range.y;
    const luaplus::Value list = script::GetField(table, "Nodes");
    const int32_t count = list.Count();
    // A curve needs two nodes, so a shorter list is ignored and the nodes already held stay.
    // Script entries count from 1, hence the i + 1 below.
    if (count > 1) {
        nodes.assign(static_cast<size_t>(count), 0.0f);
        for (int32_t i = 0; i < count; ++i)
            nodes[static_cast<size_t>(i)] = script::ToFloat(list.Entry(i + 1), 0.0f);
    }
    zeroHeight = script::GetFloat(table, "ZeroHeight", 0.0f);

    fill.CreateWhole(script::GetString(table, "GraphFillImage", ""));
    fillColour = ReadColour(table, "GraphFillColor");
    fillAdditive = script::GetBool(table, "GraphFillAdditive", false);
    point.CreateWhole(script::GetString(table, "GraphPointImage", ""));
    pointColour = ReadColour(table, "GraphPointColor");
    pointAdditive = script::GetBool(table, "GraphPointAdditive", false);
    pointSize = script::GetVec2(table, "GraphPointSize", Pixels(4.0f, 4.0f));
    column.CreateWhole(script::GetString(table, "GraphColumnImage", ""));
    // Kept as a vector, not packed like the fill and point colours, because DrawColumns scales its
    // alpha by heightFactor at each drawing.
    columnColour = script::ReadVec4(table, "GraphColumnColor", kWhite);
    columnWidth = script::GetFloat(table, "GraphColumnWidth", Pixels(1.0f, 0.0f).x);
    columnEvery = script::GetInt(table, "GraphColumnEvery", 1000);
    columnAdditive = script::GetBool(table, "GraphColumnAdditive", false);
    level.CreateWhole(script::GetString(table, "GraphLevelImage", ""));
    levelHeight = script::GetFloat(table, "GraphLevelHeight", Pixels(0.0f, 1.0f).y);
    levelShift = script::GetFloat(table, "GraphLevelYShift", 0.0f);
    mark.CreateWhole(script::GetString(table, "GraphMarkImage", ""));
    markSize = script::GetVec2(table, "GraphMarkSize", Pixels(8.0f, 8.0f));

    fill.SetColour(fillColour);
    fill.additive = fillAdditive;
    point.SetColour(pointColour);
    point.additive = pointAdditive;
    column.additive = columnAdditive;
    Layout();
    return true;
}

void UIGraph::Rise()
{
    // heightFactor is left alone, so a rise asked for in the middle of a drop goes on from that
    // height; only the speed gained so far is discarded.
    motion = kRising;
    currentSpeed = heightSpeed;
}

void UIGraph::Drop()
{
    motion = kDropping;
    currentSpeed = heightSpeed;
}

void UIGraph::SetNodes(const std::vector<float>& values)
{
    // With fewer than two values ComputePoints returns early and the old points stay, but Render
    // then draws no chart.
    nodes = values;
    ComputePoints();
}

void UIGraph::AddLevel(float value, const math::Vec4& colour, bool additive)
{
    // The y of 0 is filled in by ComputePoints: at once when the area is valid and there are two
    // nodes, otherwise by a later Layout.
    levels.push_back(Level{value, 0.0f, colour, additive});
    ComputePoints();
}

void UIGraph::AddMark(int32_t node, const math::Vec4& colour, bool additive)
{
    marks.push_back(Mark{node, colour, additive});
}

void UIGraph::Layout()
{
    const math::Vec2& at = GetPos();
    const math::Vec2& extent = GetSize();
    area.left = at.x + tlOffset.x;
    area.top = at.y + tlOffset.y;
    area.width = extent.x - tlOffset.x - brOffset.x;
    area.height = extent.y - tlOffset.y - brOffset.y - zeroHeight;
    area.valid = area.width > 0.0f && area.height - zeroHeight > 0.0f;
    ComputePoints();
}

void UIGraph::ComputePoints()
{
    if (!area.valid || nodes.size() < 2)
        return;
    if (rangeAuto) {
        const auto [low, high] = std::minmax_element(nodes.begin(), nodes.end());
        rangeMin = *low;
        rangeMax = *high;
    }
    // Equal nodes would give a span of 0; dividing by 1 instead puts them all on the area's bottom
    // edge.
    const float span = rangeMax - rangeMin > 0.0f ? rangeMax - rangeMin : 1.0f;
    // Screen y grows downwards, hence the 1 minus. With top 0.2, height 0.4 and a range of 0 to
    // 100, the value 75 lands at 0.2 + 0.4 * 0.25 = 0.3.
    auto fullHeightY = [&](float value) { return area.top + area.height * (1.0f - (value - rangeMin) / span); };
    const float y0 = ZeroY();
    points.resize(nodes.size());
    // A blend from the zero line to the full height: with the zero line at 0.6, a full height y of
    // 0.3 and heightFactor 0.5, the point is at 0.45.
    for (size_t i = 0; i < nodes.size(); ++i)
        points[i] = y0 * (1.0f - heightFactor) + fullHeightY(nodes[i]) * heightFactor;
    // Level bands do not move with heightFactor; they stand at full height from the start and
    // DrawLevels fades them in.
    for (Level& band : levels)
        band.y = fullHeightY(band.value);
}

float UIGraph::NodeX(size_t i) const
{
    // The first and last nodes sit on the area's edges: 5 nodes over a width of 0.4 are 0.1 apart.
    // A single node stays at the left edge without a division by zero.
    const float dx = nodes.size() > 1 ? area.width / static_cast<float>(nodes.size() - 1) : 0.0f;
    return area.left + static_cast<float>(i) * dx;
}

bool UIGraph::Tick(float dt)
{
    // The base's answer is only passed on at the end, so a motion advances, and its event fires,
    // even when that answer is false.
    const bool shown = UIWidget::Tick(dt);
    if (motion == kRising)
        StepMotion(dt, true);
    else if (motion == kDropping)
        StepMotion(dt, false);
    return shown;
}

void UIGraph::StepMotion(float dt, bool rising)
{
    // The speed grows before it is used. From height 0 with speed and acceleration 1, a dt of 0.5
    // gives speed 1.5 and height 0.75; the next such step has speed 2, passes 1 and is clamped
    // there.
    currentSpeed += dt * heightAcceleration;
    heightFactor += (rising ? dt : -dt) * currentSpeed;
    if (rising && heightFactor >= 1.0f) {
        heightFactor = 1.0f;
        // The motion is set before the event fires, so a handler that calls Drop starts a drop
        // that this step does not overwrite.
        motion = kRisen;
        FireEvent(kEventGraphRisen);
    } else if (!rising && heightFactor <= 0.0f) {
        heightFactor = 0.0f;
        motion = kDropped;
        FireEvent(kEventGraphDropped);
    }
    ComputePoints();
}

bool UIGraph::Render(bool force)
{
    if (!UIWidget::Render(force))
        return false;
    // A widget moved or resized since it loaded takes its chart along.
    Layout();
    // The drawing methods count on two nodes: DrawColumns takes size() - 1 and DrawDots reads
    // NodeX(1).
    if (!area.valid || nodes.size() < 2 || points.size() != nodes.size())
        return true;
    DrawFill();
    DrawColumns();
    DrawLevels();
    DrawDots();
    DrawMarks();
    return true;
}

void UIGraph::DrawFill()
{
    if (!fill.HasImage())
        return;
    const float y0 = ZeroY();
    // One quad for each pair of neighbouring nodes, with its base on the zero line and its slanted
    // top following the curve.
    for (size_t i = 0; i + 1 < nodes.size(); ++i) {
        const float x0 = NodeX(i);
        const float x1 = NodeX(i + 1);
        fill.SetCorners(math::Vec2(x1, y0), math::Vec2(x0, y0), math::Vec2(x0, points[i]),
                        math::Vec2(x1, points[i + 1]));
        fill.RenderPerspective(area.height);
    }
}

void UIGraph::DrawColumns()
{
    if (!column.HasImage() || heightFactor <= 0.0f)
        return;
    column.SetColour(Faded(columnColour, heightFactor));
    const float y0 = ZeroY();
    const size_t last = nodes.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        // The first and last nodes have a column whatever columnEvery says. Ten nodes with
        // columnEvery 4 give columns at 0, 4, 8 and 9; zero or less leaves the two ends, and
        // testing for it first avoids a modulo by zero.
        if (i != 0 && i != last && (columnEvery <= 0 || i % static_cast<size_t>(columnEvery) != 0))
            continue;
        const float x = NodeX(i);
        column.SetRect(math::Vec2(x - columnWidth * 0.5f, points[i]), math::Vec2(x + columnWidth * 0.5f, y0));
        column.Render();
    }
}

void UIGraph::DrawLevels()
{
    if (levels.empty() || !level.HasImage() || heightFactor <= 0.0f)
        return;
    for (const Level& band : levels) {
        // The one sprite serves all bands, so its colour and blending are set anew for each.
        level.SetColour(Faded(band.colour, heightFactor));
        level.additive = band.additive;
        level.SetPosSize(math::Vec2(area.left, band.y + levelShift), math::Vec2(area.width, levelHeight));
        level.Render();
    }
}

void UIGraph::DrawDots()
{
    if (!point.HasImage())
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const math::Vec2 halfPixel = Pixels(0.5f, 0.5f);
    const float dxPixels = (NodeX(1) - NodeX(0)) * static_cast<float>(screen.width);
    for (size_t i = 0; i + 1 < nodes.size(); ++i) {
        const math::Vec2 a(NodeX(i), points[i]);
        const math::Vec2 b(NodeX(i + 1), points[i + 1]);
        // The longer of the two pixel distances sets the dot count, so steep segments have no
        // gaps: 96 pixels across and 108 up give 110 dots. The cap applies before the cast because
        // a float too large for int32_t has no defined conversion.
        const float rise = std::fabs(b.y - a.y) * static_cast<float>(screen.height);
        const float wanted = std::max(dxPixels + 2.0f, rise + 2.0f);
        // NaN fails both comparisons and becomes 2.
        const int32_t m = wanted >= 2.0f ? static_cast<int32_t>(std::min(wanted, kMaxDotsPerSegment)) : 2;
        for (int32_t j = 0; j < m; ++j) {
            // t stays below 1, so a node shared by two segments is dotted once, as the start of
            // the second.
            const float t = static_cast<float>(j) / static_cast<float>(m);
            point.SetCentreHalf(a + (b - a) * t - halfPixel, pointSize);
            point.Render();
        }
    }
}

void UIGraph::DrawMarks()
{
    if (marks.empty() || !mark.HasImage())
        return;
    for (const Mark& entry : marks) {
        // An index out of range now may fit after a later SetNodes, so the mark is skipped here
        // and not removed.
        if (entry.node < 0 || static_cast<size_t>(entry.node) >= nodes.size())
            continue;
        const size_t i = static_cast<size_t>(entry.node);
        mark.SetColour(Faded(entry.colour, heightFactor));
        mark.additive = entry.additive;
        // markSize is the full size and is halved here, while pointSize is already half a dot.
        mark.SetCentreHalf(math::Vec2(NodeX(i), points[i]), markSize * 0.5f);
        mark.Render();
    }
}

bool UIGraph::WriteProperties(script::WriteLua& writer)
{
    // The keys must match those Load reads. Levels and marks, which are added through code, are
    // not written.
    UIWidget::WriteProperties(writer);
    writer.WriteString("GraphFillImage", fill.name);
    writer.WriteVec4("GraphFillColor", math::ToRGBA(fillColour));
    writer.WriteInt("GraphFillAdditive", fillAdditive ? 1 : 0);
    writer.WriteString("GraphPointImage", point.name);
    writer.WriteVec4("GraphPointColor", math::ToRGBA(pointColour));
    writer.WriteInt("GraphPointAdditive", pointAdditive ? 1 : 0);
    writer.WriteVec2("GraphPointSize", pointSize);
    writer.WriteString("GraphColumnImage", column.name);
    writer.WriteInt("GraphColumnAdditive", columnAdditive ? 1 : 0);
    writer.WriteFloat("GraphColumnWidth", columnWidth);
    writer.WriteInt("GraphColumnEvery", columnEvery);
    writer.WriteVec4("GraphColumnColor", columnColour);
    writer.WriteString("GraphLevelImage", level.name);
    writer.WriteFloat("GraphLevelHeight", levelHeight);
    writer.WriteFloat("GraphLevelYShift", levelShift);
    writer.WriteString("GraphMarkImage", mark.name);
    writer.WriteVec2("GraphMarkSize", markSize);
    writer.WriteVec2("TLOffset", tlOffset);
    writer.WriteVec2("BROffset", brOffset);
    writer.WriteFloat("ZeroHeight", zeroHeight);
    // The range too, so that a layout written back draws the same chart.
    writer.WriteInt("RangeAuto", rangeAuto ? 1 : 0);
    writer.WriteVec2("Range", math::Vec2(rangeMin, rangeMax));
    writer.BeginTable("Nodes");
    for (float value : nodes)
        writer.WriteLine(util::Format("%s,", script::WriteLua::FormatFloat(value).c_str()));
    writer.EndTable(true);
    writer.WriteFloat("HeightSpeed", heightSpeed);
    writer.WriteFloat("HeightAxeleration", heightAcceleration);
    return true;
}

} // namespace ui
