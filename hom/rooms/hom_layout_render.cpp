// The layout's debug view: volumes, links, paths and waypoints drawn as
// outlines in the colours of their types with their numbers, the layout's
// editor over them, and the layout's own room.
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "editor/editor_main.h"
#include "engine/dd/dd_man.h"
#include "engine/dd/debug_draw_batch.h"
#include "engine/dd/debug_draw_primitives.h"
#include "engine/math/geometry.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/render/graphics.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"

namespace hom {

namespace {

constexpr float kPi = 3.14159265358979f;

// The alpha takes the top byte and the colour bits stay: 0xFF00FF00 with 100 becomes 0x6400FF00.
// Alpha must not exceed 255, or its upper bits are lost.
uint32_t WithAlpha(uint32_t colour, uint32_t alpha) { return (colour & 0x00FFFFFFu) | (alpha << 24); }

void Outline(dd::DrawBatch2D& batch, const math::Vec2& a, const math::Vec2& b, uint32_t colour)
{
    dd::Box2D box;
    box.corner1 = a;
    box.corner2 = b;
    box.colour = colour;
    box.Render(batch);
}

void Line(dd::DrawBatch2D& batch, const math::Vec2& a, const math::Vec2& b, uint32_t colour)
{
    dd::Line2D line;
    line.from = a;
    line.to = b;
    line.colour = colour;
    line.Render(batch);
}

// Texts go after the lines, so that the batch draws all of them at once.
struct Label {
    std::string text;
    math::Vec2 at;
    bool centred = false;
};

void DrawLabels(const std::vector<Label>& labels)
{
    // Without a default font the labels are dropped and the shapes drawn before them remain.
    Font* font = FontManager::Get().GetDefaultFont();
    for (const Label& label : labels) {
        if (!font)
            return;
        if (label.centred)
            font->DrawTextCentered(label.text, label.at, {1.0f, 1.0f}, 0, 0xFFFFFFFFu);
        else
            font->DrawText(label.text, label.at, {1.0f, 1.0f}, 0, 0xFFFFFFFFu);
    }
}

std::string WaypointLabel(const WaypointInfo& waypoint)
{
    // The buffer bounds the label: snprintf cuts a very long tag at 511 characters and still ends
    // the string.
    char text[512];
    const std::string alignment = GetAlignmentName(waypoint.Alignment);
    if (!waypoint.Tag.empty())
        std::snprintf(text, sizeof text, "%s: %i\n  A:%s\n  T:%i L:%i CT:%i", waypoint.Tag.c_str(), waypoint.UID,
                      alignment.c_str(), waypoint.Type + 1, waypoint.Layer, waypoint.CustomType);
    else
        std::snprintf(text, sizeof text, "UID: %i\n  A:%s\n  T:%i L:%i CT:%i", waypoint.UID, alignment.c_str(),
                      waypoint.Type + 1, waypoint.Layer, waypoint.CustomType);
    return text;
}

// Crosses another link away from the ends of both (no closer than 1/W).
bool CrossesAnother(const LinkInfo& link, const std::vector<std::unique_ptr<LinkInfo>>& links, float pixel)
{
    const math::Vec2 a = link.from->GetPos();
    const math::Vec2 b = link.to->GetPos();
    for (const auto& other : links) {
        if (other.get() == &link)
            continue;
        const math::Vec2 c = other->from->GetPos();
        const math::Vec2 d = other->to->GetPos();
        math::Vec2 hit;
        if (!math::IntersectSegments(a, b, c, d, hit))
            continue;
        // The crossing has to be at least the given distance from all four ends. Links that merely
        // meet at a common waypoint are therefore not reported. Both sides of the test are
        // squared, which spares the root.
        bool clear = true;
        for (const math::Vec2& end : {a, b, c, d}) {
            const math::Vec2 gap = hit - end;
            clear = clear && gap.x * gap.x + gap.y * gap.y >= pixel * pixel;
        }
        if (clear)
            return true;
    }
    return false;
}

} // namespace

// Types 0 to 8 have their own colour. White is for everything else, negative types included, so
// the table is never read out of range.
uint32_t GetWaypointTypeColour(int32_t type)
{
    static constexpr uint32_t kColours[] = {0xFF00FF00u, 0xFFFF0000u, 0xFF0000FFu, 0xFFFFFF00u, 0xFF00FFFFu,
                                            0xFFFF00FFu, 0xFF80FF00u, 0xFF0080FFu, 0xFF8000FFu};
    return type >= 0 && type < 9 ? kColours[type] : 0xFFFFFFFFu;
}

void HOMLayout::RenderOwnedRoom(const math::Vec2& offset, float scale)
{
    // A room that the layout merely refers to is not drawn here.
    if (!ownsRoom || !room)
        return;
    room->Render(offset, scale);
    room->RenderOverlay(offset, scale);
}

// Collects the outlines in one batch and draws them first, then the texts, then the editor, so
// that each lies over the one before. Labels are gathered along the way for that reason.
void HOMLayout::Render(const math::Vec2& offset, float scale)
{
    Graphics* graphics = Graphics::Get();
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // A zero screen size must stop here, because the code below divides by both the width and the
    // height.
    if (!graphics || screen.width == 0 || screen.height == 0)
        return;
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    dd::DrawBatch2D batch;
    batch.Begin(*graphics, w, h);
    dd::DdMan::SetStates(*graphics);
    // Maps a layout position into the view: with offset 0.25 and scale 2, the position 0.5 stays
    // at 0.5 and 0.75 goes to 1.
    const auto place = [&offset, scale](const math::Vec2& p) { return (p - offset) * scale; };
    std::vector<Label> labels;

    for (const auto& volume : volumes) {
        const math::Vec2 lower = place(volume->lower);
        const math::Vec2 upper = place(volume->upper);
        Outline(batch, lower, upper, GetWaypointTypeColour(volume->Type));
        labels.push_back({std::to_string(volume->Type), (lower + upper) * 0.5f, true});
    }
    // Only an editor supplies a mouse position, so without one no link is highlighted. The 0
    // selects the default 6 pixel limit.
    const LinkInfo* hovered = editor ? FindLinkAt(editor->worldMouse, 0.0f) : nullptr;
    for (const auto& link : links) {
        uint32_t colour = link->OneWay ? 0x807FFF00u : 0x80FFFF00u;
        // Being under the mouse outranks crossing another link. The crossing test compares a link
        // with all the others, so it is run for the editor only.
        if (link.get() == hovered)
            colour = link->OneWay ? 0xFF80FF00u : 0xFFFFFF00u;
        else if (editor && CrossesAnother(*link, links, 1.0f / w))
            colour = link->OneWay ? 0x80800000u : 0x80FF0000u;
        const math::Vec2 from = link->from->GetPos();
        const math::Vec2 to = link->to->GetPos();
        Line(batch, from, to, colour);
        // A tagged link is drawn three times, shifted by two pixels to the right and then down,
        // which makes it look thicker.
        if (link->IsTagged)
            for (const math::Vec2& shift : {math::Vec2(2.0f / w, 0.0f), math::Vec2(0.0f, 2.0f / h)})
                Line(batch, from + shift, to + shift, colour);
    }
    for (const auto& path : paths) {
        if (!path->spline)
            continue;
        dd::Spline2 curve;
        curve.spline = path->spline.get();
        curve.colour = 0xFFFFFFFFu;
        curve.Render(batch);
    }
    if (waypoints.enabled) {
        // The walk is opened and closed around the loop, so the loop must not be left early
        // without reaching EndWalk.
        waypoints.BeginWalk();
        for (uint32_t at = 0; at < waypoints.Count(); ++at) {
            const WaypointInfo* waypoint = waypoints[at];
            const uint32_t colour = GetWaypointTypeColour(waypoint->Type);
            // The box marks the stored Pos, not GetPos, which leaves the carried offset to be
            // shown by a line of its own.
            const math::Vec2 p = place(waypoint->Pos);
            // Half the box is 5 pixels on each axis, converted separately, so it is a 10 pixel
            // square on screens of any shape.
            const math::Vec2 half{5.0f / w, 5.0f / h};
            Outline(batch, p - half, p + half, colour);
            const float angle = waypoint->Rot * kPi / 180.0f;
            // Rot is in degrees and y grows downward: 0 points up and 90 points left.
            Line(batch, p, p + math::Vec2(-std::sin(angle), -std::cos(angle)) * (25.0f / w), colour);
            const math::Vec2 shift = GetLinkOffset(waypoint);
            // The squared length is compared, so the line appears from an offset of about 0.0032,
            // some 6 pixels at a width of 1920.
            if (shift.x * shift.x + shift.y * shift.y > 0.00001f)
                Line(batch, p, p + shift, 0x40FF0000u);
            if (waypoint->Radius > 0.00001f) {
                dd::Circle2D circle;
                circle.centre = p;
                // At 1920 x 1080 a Radius of 0.1 becomes about 0.178 of the height, which is the
                // same 192 pixels.
                circle.radius = waypoint->Radius * w / h; // the radius is a fraction of the width
                circle.colour = WithAlpha(colour, 100);
                circle.Render(batch);
            }
            labels.push_back({WaypointLabel(*waypoint), p - math::Vec2(0.0f, 0.02f)});
        }
        waypoints.EndWalk();
    }
    // The lines have to leave the batch while the debug states are still set, so this comes before
    // the states are restored.
    batch.FlushLines();
    // The labels and the editor's texts are drawn with the textured states
    // the debug lines replaced.
    graphics->SetDefaultStates();
    DrawLabels(labels);
    if (editor)
        editor->Render(offset, scale);
}

} // namespace hom
