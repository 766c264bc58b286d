/*
 * Paints flat pictures of objects onto a canvas from recipe keys. The room colours the canvas
 * point by point; each other painter hands PaintThing a callback that reads its own keys and
 * appends shapes through Layout. PaintThing then calls Finish and, if that succeeds, gives the
 * list to PaintParts. List order is depth: a part pushed earlier lies in front of a later one, so
 * backgrounds and frames come last. Positions scale with each axis but radii and strokes with the
 * shorter side, so circles stay round on a stretched canvas.
 */
#include "tools/imagegen/object_kinds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "tools/imagegen/image_kinds.h"
#include "tools/imagegen/shapes.h"

namespace imagegen {

namespace {

using toolkit::RecipeParams;

// Shapes given in fractions of the canvas (0..1 across and down), measured
// in pixels; lengths that are not along one axis (radii, stroke widths) are
// fractions of the shorter side.
class Layout {
public:
    // The size is taken once here, so a Layout describes the canvas as it was at construction. On
    // 100 x 200 pixels side_ is 100, and a radius of 0.4 means 40 pixels.
    explicit Layout(const Canvas& c)
        : w_(static_cast<float>(c.Width()))
        , h_(static_cast<float>(c.Height()))
        , side_(std::min(w_, h_))
    {
    }

    float Side() const { return side_; }

    // Takes two opposite corners, not a corner and a size; u1 and v1 must not be below u0 and v0,
    // or the width and height turn negative.
    Part Box(float u0, float v0, float u1, float v1, const Rgba& colour, float radius = 0.0f) const
    {
        const float x0 = u0 * w_, y0 = v0 * h_, bw = (u1 - u0) * w_, bh = (v1 - v0) * h_, r = radius * side_;
        // The lambda copies the pixel values, so the Part does not depend on the Layout or on the
        // arguments after the return.
        return {[=](float x, float y) { return RoundedBoxDistance(x - x0, y - y0, bw, bh, r); }, colour};
    }

    // A ring when `inner` is above 0.
    Part Circle(float u, float v, float radius, const Rgba& colour, float inner = 0.0f) const
    {
        const float cx = u * w_, cy = v * h_, r = radius * side_, ri = inner * side_;
        return {[=](float x, float y) {
                    const float d = std::hypot(x - cx, y - cy);
                    // The result is negative inside the shape and positive outside; the larger of
                    // the two terms wins, which cuts the hole out of the disc. With r = 18 and ri
                    // = 8, a point at d = 13 gives max(-5, -5) = -5, in the ring, while d = 4
                    // gives max(-14, 4) = 4, in the hole.
                    return std::max(d - r, ri - d);
                },
                colour};
    }

    // The points are taken by value because they are turned into pixels in place and then moved
    // into the Part, which owns them from then on. Each axis scales by its own length, so a
    // regular polygon keeps its proportions only on a square canvas.
    Part Polygon(std::vector<Point> points, const Rgba& colour) const
    {
        for (Point& p : points)
            p = {p.x * w_, p.y * h_};
        return {[points = std::move(points)](float x, float y) { return PolygonDistance(points, x, y); }, colour};
    }

    // An open stroke through the points in order; `width` is the full thickness as a fraction of
    // the shorter side.
    Part Line(std::vector<Point> points, float width, const Rgba& colour) const
    {
        for (Point& p : points)
            p = {p.x * w_, p.y * h_};
        const float half = width * side_ / 2;
        // StrokeDistance works on a list of strokes, so the single stroke is wrapped in a list of
        // one.
        return {[strokes = std::vector<std::vector<Point>>{std::move(points)}, half](float x, float y) {
                    return StrokeDistance(strokes, half, x, y);
                },
                colour};
    }

private:
    float w_, h_, side_;
};

// The black end of the mix carries the colour's own alpha, so shading does not change how
// transparent a part is. An amount of 0 leaves the colour as it is and 1 makes it black.
Rgba Darker(const Rgba& colour, float amount) { return Mix(colour, {0, 0, 0, colour.a}, amount); }

// Reads the outline keys and the kind's own (`read` adds the parts, front
// first), then paints.
bool PaintThing(RecipeParams& p, Canvas& c, std::string* error,
                const std::function<void(RecipeParams&, const Layout&, std::vector<Part>&)>& read)
{
    const Rgba fallback{0.102f, 0.071f, 0.039f, 1.0f}; // #1a120a
    const Rgba outline = Colour(p, "outline", &fallback);
    const Layout layout(c);
    // The default never drops below one pixel, so small pictures keep a visible outline: a shorter
    // side of 200 gives 4 pixels, while 32 would give 0.64 and is raised to 1.
    const float width = static_cast<float>(p.Number("outline_width", 0, 1e4, std::max(layout.Side() / 50, 1.0f)));
    std::vector<Part> parts;
    // The callback must read all its keys here, before Finish is asked for the verdict. It returns
    // nothing, so bad values have to be reported through the RecipeParams.
    read(p, layout, parts);
    // The parts may have been built from rejected values at this point; leaving here keeps them
    // off the canvas.
    if (!p.Finish(error))
        return false;
    PaintParts(c, parts, outline, width);
    return true;
}

} // namespace

// The one painter that bypasses PaintThing: it has no outline and no list of parts, so it does its
// own Finish check before filling the canvas.
bool PaintRoom(RecipeParams& p, Canvas& c, std::string* error)
{
    const Rgba wall = Colour(p, "wall"), trim = Colour(p, "trim"), floor = Colour(p, "floor");
    if (!p.Finish(error))
        return false;
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // Fractions down the picture where the dado rail, the panels and the
    // floor begin; the wall darkens towards the ceiling.
    constexpr float kRail = 0.55f, kPanels = 0.57f, kFloor = 0.75f;
    c.Fill([&](float x, float y) {
        // The bands are tested from the top down, and each test relies on the earlier ones having
        // failed, so the three limits must stay in rising order.
        const float u = x / w, v = y / h;
        if (v < kRail)
            return Mix(Darker(wall, 0.35f), wall, v / kRail);
        if (v < kPanels)
            return trim;
        if (v < kFloor) {
            // Panels an eighth of the width apart, with a seam of trim.
            const float inPanel = std::fmod(u * 8.0f, 1.0f);
            // The seam is the first 4% of each panel. On a canvas 800 wide a panel takes 100
            // pixels and its seam 4; x = 250 gives 2.5, remainder 0.5, which is panel.
            return inPanel < 0.04f ? Darker(trim, 0.3f) : Darker(trim, 0.15f);
        }
        // Boards a sixteenth of the height apart, lighter towards the front.
        const float depth = (v - kFloor) / (1.0f - kFloor);
        // Depth runs from 0 at the wall to 1 at the bottom edge, so the factor 6 splits the floor
        // into six boards. On a canvas 480 high the floor takes 120 pixels and each board 20, with
        // a dark joint a little over one pixel high at its top.
        const float inBoard = std::fmod(depth * 6.0f, 1.0f);
        const Rgba board = Mix(Darker(floor, 0.3f), floor, depth);
        return inBoard < 0.06f ? Darker(board, 0.35f) : board;
    });
    return true;
}

// The bow and the blade keep their places when drawn alone, so the two part pictures laid over
// each other line up as the whole key. "whole" passes both tests below.
bool PaintKey(RecipeParams& p, Canvas& c, std::string* error)
{
    return PaintThing(p, c, error, [&](RecipeParams& params, const Layout& l, std::vector<Part>& parts) {
        const Rgba metal = Colour(params, "colour");
        const std::string part = params.Choice("part", {"whole", "bow", "blade"}, "whole");
        if (part != "blade") {
            parts.push_back(l.Circle(0.25f, 0.5f, 0.18f, metal, 0.08f));
            // The collar ends at 0.46, exactly where the shaft begins; moving one of them means
            // moving the other, or a gap opens.
            parts.push_back(l.Box(0.40f, 0.41f, 0.46f, 0.59f, Darker(metal, 0.2f), 0.01f));
        }
        if (part != "bow") {
            parts.push_back(l.Box(0.72f, 0.55f, 0.78f, 0.68f, metal));
            parts.push_back(l.Box(0.84f, 0.55f, 0.90f, 0.72f, metal));
            // The lower edge at 0.55 is where both bits start, so they hang from the shaft without
            // a gap.
            parts.push_back(l.Box(0.46f, 0.46f, 0.92f, 0.55f, metal, 0.02f));
        }
    });
}

// Both states share the same body and bands, so switching between the two pictures leaves the
// lower part of the chest in place.
bool PaintChest(RecipeParams& p, Canvas& c, std::string* error)
{
    return PaintThing(p, c, error, [&](RecipeParams& params, const Layout& l, std::vector<Part>& parts) {
        const Rgba wood = Colour(params, "wood"), metal = Colour(params, "metal");
        const bool open = params.Choice("open", {"no", "yes"}, "no") == "yes";
        const Rgba dark = Darker(wood, 0.7f);
        if (open) {
            // Gold in the dark inside, the lid thrown back above it.
            parts.push_back(l.Circle(0.40f, 0.47f, 0.07f, metal));
            parts.push_back(l.Circle(0.58f, 0.46f, 0.06f, metal));
            // The dark opening spans 0.40 to 0.50 and is pushed before the body and the lid, so it
            // covers the lid's lower edge at 0.42 and the body's rounded top at 0.48.
            parts.push_back(l.Box(0.10f, 0.40f, 0.90f, 0.50f, dark));
            parts.push_back(l.Box(0.10f, 0.60f, 0.90f, 0.65f, metal));
            parts.push_back(l.Box(0.10f, 0.80f, 0.90f, 0.85f, metal));
            parts.push_back(l.Box(0.10f, 0.48f, 0.90f, 0.92f, wood, 0.03f));
            parts.push_back(l.Polygon({{0.14f, 0.08f}, {0.86f, 0.08f}, {0.92f, 0.42f}, {0.08f, 0.42f}}, Darker(wood, 0.2f)));
        } else {
            parts.push_back(l.Circle(0.50f, 0.55f, 0.025f, dark));
            // The lock plate reaches from 0.46 to 0.66, across the join of lid and body, and must
            // precede the upper band to lie over it. The keyhole goes in front of the plate.
            parts.push_back(l.Box(0.42f, 0.46f, 0.58f, 0.66f, metal, 0.02f));
            parts.push_back(l.Box(0.10f, 0.60f, 0.90f, 0.65f, metal));
            parts.push_back(l.Box(0.10f, 0.80f, 0.90f, 0.85f, metal));
            // The lid overlaps the body by 0.02 and comes before it, so its lower edge at 0.50
            // forms the visible join.
            parts.push_back(l.Box(0.08f, 0.30f, 0.92f, 0.50f, Darker(wood, 0.1f), 0.08f));
            parts.push_back(l.Box(0.10f, 0.48f, 0.90f, 0.92f, wood, 0.03f));
        }
    });
}

// Lighting the lamp adds the flame in front of the glass and moves the glass colour halfway to a
// pale yellow; the base, the bowl and the outline of the glass stay the same.
bool PaintLamp(RecipeParams& p, Canvas& c, std::string* error)
{
    return PaintThing(p, c, error, [&](RecipeParams& params, const Layout& l, std::vector<Part>& parts) {
        const Rgba metal = Colour(params, "metal"), glass = Colour(params, "glass");
        const bool lit = params.Choice("lit", {"no", "yes"}, "no") == "yes";
        if (lit) {
            // The bright core comes first so that it lies over the orange flame around it.
            parts.push_back(l.Circle(0.50f, 0.45f, 0.05f, {1.0f, 0.95f, 0.7f, 1.0f}));
            parts.push_back(l.Polygon({{0.50f, 0.25f}, {0.58f, 0.45f}, {0.50f, 0.55f}, {0.42f, 0.45f}},
                                      {1.0f, 0.65f, 0.15f, 1.0f}));
        }
        parts.push_back(l.Box(0.30f, 0.84f, 0.70f, 0.92f, metal, 0.02f));
        parts.push_back(l.Circle(0.50f, 0.74f, 0.16f, metal));
        parts.push_back(l.Polygon({{0.40f, 0.62f}, {0.60f, 0.62f}, {0.65f, 0.38f}, {0.58f, 0.10f}, {0.42f, 0.10f},
                                   {0.35f, 0.38f}},
                                  lit ? Mix(glass, {1, 1, 0.8f, 1}, 0.5f) : glass));
    });
}

// The spout and the handle are pushed after the body, so their inner ends disappear behind it and
// need no exact fit.
bool PaintOilCan(RecipeParams& p, Canvas& c, std::string* error)
{
    return PaintThing(p, c, error, [&](RecipeParams& params, const Layout& l, std::vector<Part>& parts) {
        const Rgba tin = Colour(params, "colour");
        parts.push_back(l.Box(0.44f, 0.22f, 0.54f, 0.31f, Darker(tin, 0.3f), 0.02f));
        parts.push_back(l.Polygon({{0.25f, 0.46f}, {0.72f, 0.46f}, {0.56f, 0.29f}, {0.41f, 0.29f}}, Darker(tin, 0.15f)));
        parts.push_back(l.Box(0.22f, 0.45f, 0.75f, 0.90f, tin, 0.05f));
        parts.push_back(l.Line({{0.62f, 0.40f}, {0.93f, 0.12f}}, 0.06f, Darker(tin, 0.15f)));
        // A full ring serves as the handle: the body starts at 0.22, close to the ring's centre at
        // 0.20, and hides most of the right half, leaving a loop on the left.
        parts.push_back(l.Circle(0.20f, 0.64f, 0.15f, Darker(tin, 0.25f), 0.09f));
    });
}

// The frame is a box over the whole canvas and the door leaf covers all but a border. The leaf
// runs down to 1.00, so the frame shows at the sides and the top but not at the floor.
bool PaintDoor(RecipeParams& p, Canvas& c, std::string* error)
{
    return PaintThing(p, c, error, [&](RecipeParams& params, const Layout& l, std::vector<Part>& parts) {
        const Rgba wood = Colour(params, "wood"), frame = Colour(params, "frame");
        const Rgba brass{0.847f, 0.69f, 0.314f, 1.0f}; // #d8b050
        const Rgba knob = Colour(params, "knob", &brass);
        parts.push_back(l.Circle(0.80f, 0.54f, 0.05f, knob));
        parts.push_back(l.Box(0.20f, 0.12f, 0.80f, 0.46f, Darker(wood, 0.25f), 0.03f));
        parts.push_back(l.Box(0.20f, 0.60f, 0.80f, 0.92f, Darker(wood, 0.25f), 0.03f));
        parts.push_back(l.Box(0.10f, 0.05f, 0.90f, 1.00f, wood));
        parts.push_back(l.Box(0.00f, 0.00f, 1.00f, 1.00f, frame));
    });
}

bool PaintPainting(RecipeParams& p, Canvas& c, std::string* error)
{
    return PaintThing(p, c, error, [&](RecipeParams& params, const Layout& l, std::vector<Part>& parts) {
        const Rgba frame = Colour(params, "frame"), sky = Colour(params, "sky"), land = Colour(params, "land");
        const Rgba gold{0.941f, 0.816f, 0.439f, 1.0f}; // #f0d070
        const Rgba sun = Colour(params, "sun", &gold);
        // The land's outer points sit on the same 0.12 and 0.88 limits as the sky, so the scene
        // fills the opening without running over the frame. Change these limits together.
        parts.push_back(l.Polygon({{0.12f, 0.88f}, {0.12f, 0.62f}, {0.35f, 0.52f}, {0.60f, 0.64f}, {0.88f, 0.50f},
                                   {0.88f, 0.88f}},
                                  land));
        parts.push_back(l.Circle(0.68f, 0.30f, 0.08f, sun));
        parts.push_back(l.Box(0.12f, 0.12f, 0.88f, 0.88f, sky));
        parts.push_back(l.Box(0.00f, 0.00f, 1.00f, 1.00f, frame, 0.02f));
    });
}

// The head is two discs: on a square canvas the hair disc tops out at 0.13 and the face at 0.22,
// which leaves a cap of hair, while the chin at 0.62 comes out below the hair's lower end at 0.59.
bool PaintPortrait(RecipeParams& p, Canvas& c, std::string* error)
{
    return PaintThing(p, c, error, [&](RecipeParams& params, const Layout& l, std::vector<Part>& parts) {
        const Rgba frame = Colour(params, "frame"), backdrop = Colour(params, "backdrop");
        const Rgba skin = Colour(params, "skin"), coat = Colour(params, "coat");
        const Rgba brown{0.290f, 0.188f, 0.094f, 1.0f}; // #4a3018
        const Rgba hair = Colour(params, "hair", &brown);
        parts.push_back(l.Circle(0.50f, 0.42f, 0.20f, skin));
        parts.push_back(l.Circle(0.50f, 0.36f, 0.23f, hair));
        // The coat follows the head in the list, so where the two meet on a canvas of other
        // proportions the head stays in front of the shoulders.
        parts.push_back(l.Polygon({{0.16f, 0.88f}, {0.22f, 0.72f}, {0.38f, 0.64f}, {0.62f, 0.64f}, {0.78f, 0.72f},
                                   {0.84f, 0.88f}},
                                  coat));
        parts.push_back(l.Box(0.12f, 0.12f, 0.88f, 0.88f, backdrop));
        parts.push_back(l.Box(0.00f, 0.00f, 1.00f, 1.00f, frame, 0.02f));
    });
}

bool PaintGear(RecipeParams& p, Canvas& c, std::string* error)
{
    return PaintThing(p, c, error, [&](RecipeParams& params, const Layout& l, std::vector<Part>& parts) {
        const Rgba metal = Colour(params, "colour");
        // The cast drops a fraction, so 7.9 teeth become 7. The lower limit of 3 also keeps the
        // divisions by `teeth` below away from zero.
        const int teeth = static_cast<int>(params.Number("teeth", 3, 64, 12));
        // Each tooth a trapezoid from the root circle out to the tip circle.
        constexpr float kTip = 0.48f, kRoot = 0.38f, kTau = 6.2831853f;
        std::vector<Point> rim;
        for (int i = 0; i < teeth; ++i) {
            const float a = kTau * static_cast<float>(i) / static_cast<float>(teeth);
            const float step = kTau / static_cast<float>(teeth);
            // Offsets are shares of one tooth's step, radii the circle each corner lies on. With
            // 12 teeth the step is 30 degrees: the flank rises from 0 to 6, the tip runs to 15,
            // the other flank falls to 21, and the gap lasts until the next tooth at 30.
            for (const auto& [offset, radius] : {std::pair{0.0f, kRoot}, {0.2f, kTip}, {0.5f, kTip}, {0.7f, kRoot}}) {
                const float b = a + offset * step;
                // Sine across and minus cosine down start the angle at the top and turn it
                // clockwise, since v grows downwards. The loop adds the corners in rising angle,
                // so the rim does not cross itself.
                rim.push_back({0.5f + radius * std::sin(b), 0.5f - radius * std::cos(b)});
            }
        }
        parts.push_back(l.Circle(0.5f, 0.5f, 0.08f, Darker(metal, 0.5f)));
        parts.push_back(l.Circle(0.5f, 0.5f, 0.16f, Darker(metal, 0.2f)));
        // Polygon scales each axis separately while the hub circles use the shorter side, so the
        // wheel is truly round only on a square canvas.
        parts.push_back(l.Polygon(std::move(rim), metal));
    });
}

// The dial's centre lies a quarter of the way down and its radius is 0.40 of the shorter side, so
// a tall canvas must be at least 1.6 times as high as wide for the dial to stay within the case.
bool PaintClock(RecipeParams& p, Canvas& c, std::string* error)
{
    return PaintThing(p, c, error, [&](RecipeParams& params, const Layout& l, std::vector<Part>& parts) {
        const Rgba wood = Colour(params, "wood"), face = Colour(params, "face");
        // Twelve marks round the dial, the quarters longer; radii are
        // fractions of the shorter side, the points fractions of each axis.
        constexpr float kTau = 6.2831853f;
        // These factors turn a radius in shorter sides into fractions of each axis, so the marks
        // lie on a true circle although Line scales by axis. On 100 x 200 they are 1 and 0.5.
        const float kx = l.Side() / static_cast<float>(c.Width());
        const float ky = l.Side() / static_cast<float>(c.Height());
        for (int hour = 0; hour < 12; ++hour) {
            const float a = kTau * static_cast<float>(hour) / 12.0f;
            const float inner = hour % 3 == 0 ? 0.26f : 0.31f;
            // On 100 x 200 the outer end at twelve o'clock is v = 0.25 - 0.36 * 0.5 = 0.07, or 14
            // pixels down, which is 36 pixels above the centre at 50.
            const auto at = [&](float r) { return Point{0.5f + r * std::sin(a) * kx, 0.25f - r * std::cos(a) * ky}; };
            parts.push_back(l.Line({at(inner), at(0.36f)}, 0.025f, Darker(face, 0.7f)));
        }
        parts.push_back(l.Circle(0.5f, 0.25f, 0.40f, face));
        parts.push_back(l.Box(0.08f, 0.50f, 0.92f, 0.95f, Darker(wood, 0.6f), 0.03f));
        parts.push_back(l.Box(0.0f, 0.0f, 1.0f, 1.0f, wood, 0.06f));
    });
}

// The pivot is the exact middle of the canvas; the disc and the foot of the pointer must both stay
// there, or the hand wobbles when it is turned.
bool PaintHand(RecipeParams& p, Canvas& c, std::string* error)
{
    return PaintThing(p, c, error, [&](RecipeParams& params, const Layout& l, std::vector<Part>& parts) {
        const Rgba colour = Colour(params, "colour");
        parts.push_back(l.Circle(0.5f, 0.5f, 0.06f, colour));
        parts.push_back(l.Polygon({{0.47f, 0.5f}, {0.5f, 0.08f}, {0.53f, 0.5f}}, colour));
    });
}

bool PaintDesk(RecipeParams& p, Canvas& c, std::string* error)
{
    return PaintThing(p, c, error, [&](RecipeParams& params, const Layout& l, std::vector<Part>& parts) {
        const Rgba wood = Colour(params, "wood");
        const Rgba brass{0.847f, 0.69f, 0.314f, 1.0f}; // #d8b050
        parts.push_back(l.Circle(0.50f, 0.70f, 0.03f, brass));
        parts.push_back(l.Box(0.38f, 0.65f, 0.62f, 0.75f, Darker(wood, 0.35f), 0.01f));
        parts.push_back(l.Box(0.00f, 0.62f, 1.00f, 0.78f, Darker(wood, 0.2f)));
        parts.push_back(l.Polygon({{0.06f, 0.20f}, {0.94f, 0.20f}, {1.00f, 0.62f}, {0.00f, 0.62f}}, wood));
        parts.push_back(l.Box(0.03f, 0.78f, 0.09f, 1.00f, Darker(wood, 0.3f)));
        parts.push_back(l.Box(0.91f, 0.78f, 0.97f, 1.00f, Darker(wood, 0.3f)));
    });
}

// The ink is pushed first and so lies over the bottle; being smaller, it leaves a rim of glass
// round it. The cork overlaps the neck by 0.02 and the neck overlaps the body by 0.02, so no gaps
// show.
bool PaintInkPot(RecipeParams& p, Canvas& c, std::string* error)
{
    return PaintThing(p, c, error, [&](RecipeParams& params, const Layout& l, std::vector<Part>& parts) {
        const Rgba glass = Colour(params, "glass"), ink = Colour(params, "ink");
        const Rgba cork{0.55f, 0.36f, 0.2f, 1.0f};
        parts.push_back(l.Box(0.30f, 0.58f, 0.70f, 0.90f, ink, 0.04f));
        parts.push_back(l.Box(0.38f, 0.12f, 0.62f, 0.26f, cork, 0.02f));
        parts.push_back(l.Box(0.40f, 0.24f, 0.60f, 0.46f, glass));
        parts.push_back(l.Box(0.22f, 0.44f, 0.78f, 0.96f, glass, 0.08f));
    });
}

bool PaintBird(RecipeParams& p, Canvas& c, std::string* error)
{
    return PaintThing(p, c, error, [&](RecipeParams& params, const Layout& l, std::vector<Part>& parts) {
        const Rgba feathers = Colour(params, "colour");
        const Rgba orange{0.878f, 0.627f, 0.188f, 1.0f}; // #e0a030
        const Rgba beak = Colour(params, "beak", &orange);
        // A flying bird is a strip of two frames that differ only in the wing; a sitting one is a
        // single frame over the whole canvas.
        const bool flying = params.Choice("pose", {"sit", "fly"}, "sit") == "fly";
        const int frames = flying ? 2 : 1;
        for (int frame = 0; frame < frames; ++frame) {
            // Points of one frame, given within the frame.
            const auto at = [&](float u, float v) { return Point{(static_cast<float>(frame) + u) / frames, v}; };
            const float u0 = static_cast<float>(frame) / frames;
            if (!flying)
                parts.push_back(l.Polygon({at(0.36f, 0.50f), at(0.60f, 0.46f), at(0.50f, 0.64f)}, Darker(feathers, 0.3f)));
            else if (frame == 0)
                parts.push_back(l.Polygon({at(0.38f, 0.48f), at(0.46f, 0.06f), at(0.60f, 0.46f)}, Darker(feathers, 0.3f)));
            else
                parts.push_back(l.Polygon({at(0.38f, 0.54f), at(0.46f, 0.94f), at(0.60f, 0.56f)}, Darker(feathers, 0.3f)));
            // Only the centre is moved into the frame; radii stay fractions of the shorter side.
            // The flying bird therefore keeps the sitting bird's proportions when the canvas is
            // twice as wide as high, which makes each frame square.
            parts.push_back(l.Circle(u0 + 0.72f / frames, 0.40f, 0.03f, {0.05f, 0.05f, 0.05f, 1.0f}));
            parts.push_back(l.Polygon({at(0.76f, 0.38f), at(0.92f, 0.46f), at(0.76f, 0.53f)}, beak));
            parts.push_back(l.Circle(u0 + 0.70f / frames, 0.45f, 0.17f, feathers));
            parts.push_back(l.Polygon({at(0.25f, 0.50f), at(0.45f, 0.34f), at(0.66f, 0.40f), at(0.70f, 0.60f),
                                       at(0.45f, 0.72f), at(0.25f, 0.62f)},
                                      feathers));
            parts.push_back(l.Polygon({at(0.06f, 0.38f), at(0.28f, 0.52f), at(0.06f, 0.64f)}, Darker(feathers, 0.15f)));
        }
    });
}

} // namespace imagegen

namespace imagegen {

// The eyes and ears lie over the head, and the head over the body. The legs are pushed before the
// body, so their tops from 0.70 to 0.82 show against the fur.
bool PaintCat(RecipeParams& p, Canvas& c, std::string* error)
{
    return PaintThing(p, c, error, [&](RecipeParams& params, const Layout& l, std::vector<Part>& parts) {
        const Rgba fur = Colour(params, "colour");
        const Rgba dark = Darker(fur, 0.35f);
        const Rgba green{0.55f, 0.85f, 0.3f, 1.0f};
        parts.push_back(l.Circle(0.84f, 0.34f, 0.05f, green));
        parts.push_back(l.Circle(0.74f, 0.34f, 0.05f, green));
        parts.push_back(l.Polygon({{0.66f, 0.22f}, {0.68f, 0.02f}, {0.76f, 0.16f}}, dark));
        parts.push_back(l.Polygon({{0.82f, 0.16f}, {0.90f, 0.02f}, {0.93f, 0.24f}}, dark));
        parts.push_back(l.Circle(0.80f, 0.38f, 0.26f, fur));
        parts.push_back(l.Box(0.26f, 0.70f, 0.33f, 0.98f, dark, 0.03f));
        parts.push_back(l.Box(0.60f, 0.70f, 0.67f, 0.98f, dark, 0.03f));
        parts.push_back(l.Box(0.18f, 0.40f, 0.74f, 0.82f, fur, 0.2f));
        // The tail's first point lies inside the body, which is in front, so the joint is covered.
        parts.push_back(l.Line({{0.20f, 0.55f}, {0.08f, 0.40f}, {0.05f, 0.12f}}, 0.08f, dark));
    });
}

// One stroke makes both vein and stalk: it runs down to 0.95 while the blade ends at 0.90, and
// what sticks out below is the stalk.
bool PaintLeaf(RecipeParams& p, Canvas& c, std::string* error)
{
    return PaintThing(p, c, error, [&](RecipeParams& params, const Layout& l, std::vector<Part>& parts) {
        const Rgba colour = Colour(params, "colour");
        parts.push_back(l.Line({{0.5f, 0.95f}, {0.5f, 0.15f}}, 0.06f, Darker(colour, 0.4f)));
        parts.push_back(l.Polygon({{0.5f, 0.04f}, {0.80f, 0.25f}, {0.86f, 0.55f}, {0.5f, 0.90f}, {0.14f, 0.55f},
                                   {0.20f, 0.25f}},
                                  colour));
    });
}

// The logs come first so that they lie across the foot of the flames and hide their flat lower
// edges. The bright core is in front of the larger flame.
bool PaintBonfire(RecipeParams& p, Canvas& c, std::string* error)
{
    return PaintThing(p, c, error, [&](RecipeParams& params, const Layout& l, std::vector<Part>& parts) {
        const Rgba wood = Colour(params, "wood");
        const Rgba flame{0.96f, 0.50f, 0.10f, 1.0f};
        const Rgba core{1.0f, 0.88f, 0.35f, 1.0f};
        parts.push_back(l.Line({{0.10f, 0.95f}, {0.90f, 0.72f}}, 0.12f, wood));
        parts.push_back(l.Line({{0.10f, 0.72f}, {0.90f, 0.95f}}, 0.12f, Darker(wood, 0.2f)));
        parts.push_back(l.Polygon({{0.40f, 0.84f}, {0.50f, 0.38f}, {0.60f, 0.84f}}, core));
        parts.push_back(l.Polygon({{0.22f, 0.86f}, {0.30f, 0.40f}, {0.42f, 0.58f}, {0.52f, 0.06f}, {0.62f, 0.52f},
                                   {0.72f, 0.30f}, {0.80f, 0.86f}},
                                  flame));
    });
}

bool PaintDomino(RecipeParams& p, Canvas& c, std::string* error)
{
    return PaintThing(p, c, error, [&](RecipeParams& params, const Layout& l, std::vector<Part>& parts) {
        const Rgba ivory{0.941f, 0.910f, 0.847f, 1.0f}; // #f0e8d8
        const Rgba ink{0.125f, 0.125f, 0.125f, 1.0f};   // #202020
        const Rgba face = Colour(params, "face", &ivory);
        const Rgba pip = Colour(params, "pip", &ink);
        // The upper limit of 6 matches the seven entries of the table below, which these values
        // index directly; raising it needs more entries there.
        const int64_t values[2] = {params.Integer("a", 0, 6), params.Integer("b", 0, 6)};
        // The pips of 0 to 6 on a 3 x 3 grid of each half (0 left/top, 1 middle, 2 right/bottom).
        static const std::vector<std::pair<int, int>> kPips[7] = {
            {},
            {{1, 1}},
            {{0, 0}, {2, 2}},
            {{0, 0}, {1, 1}, {2, 2}},
            {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
            {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
            {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
        };
        // A lies with a on the left, a tall canvas stands with a on top.
        const bool upright = c.Height() > c.Width();
        // Each half is a box with its corner at (u0, v0) and a size of du x dv; the grid steps 0,
        // 1 and 2 fall at 0.25, 0.5 and 0.75 of it. On a lying tile a right-hand pip of b has u =
        // 0.5 + 0.5 * 0.75 = 0.875.
        for (int half = 0; half < 2; ++half) {
            const float u0 = upright ? 0.0f : 0.5f * static_cast<float>(half);
            const float v0 = upright ? 0.5f * static_cast<float>(half) : 0.0f;
            const float du = upright ? 1.0f : 0.5f;
            const float dv = upright ? 0.5f : 1.0f;
            // The grid does not turn with the tile: the first number always counts across and the
            // second down.
            for (const auto& [gx, gy] : kPips[values[half]])
                parts.push_back(l.Circle(u0 + du * (0.25f + 0.25f * static_cast<float>(gx)),
                                         v0 + dv * (0.25f + 0.25f * static_cast<float>(gy)), 0.09f, pip));
        }
        if (upright)
            parts.push_back(l.Line({{0.12f, 0.5f}, {0.88f, 0.5f}}, 0.04f, pip));
        else
            parts.push_back(l.Line({{0.5f, 0.12f}, {0.5f, 0.88f}}, 0.04f, pip));
        parts.push_back(l.Box(0.0f, 0.0f, 1.0f, 1.0f, face, 0.12f));
    });
}

// One mark of the suit, centred on (u, v), `size` of the shorter side tall.
Part SuitMark(const Layout& l, int64_t suit, float u, float v, float size, const Rgba& colour, float aspect)
{
    // Half the height, as a fraction of the canvas height; the factor `aspect` (height over width)
    // turns it into the same pixel length across.
    const float h = size * 0.5f;
    const float w = h * aspect; // in fractions of the width
    switch (suit) {
    case 2:
        return l.Polygon({{u, v - h}, {u + w, v}, {u, v + h}, {u - w, v}}, colour);
    case 3:
        return l.Polygon({{u - w, v - h * 0.4f}, {u - w * 0.5f, v - h}, {u, v - h * 0.5f}, {u + w * 0.5f, v - h},
                          {u + w, v - h * 0.4f}, {u, v + h}},
                         colour);
    case 4:
        return l.Polygon({{u, v - h}, {u + w, v + h * 0.3f}, {u + w * 0.3f, v + h * 0.3f}, {u + w * 0.5f, v + h},
                          {u - w * 0.5f, v + h}, {u - w * 0.3f, v + h * 0.3f}, {u - w, v + h * 0.3f}},
                         colour);
    default:
        // Suit 1 ends up here. Circle measures by the shorter side, so the radius equals 0.9 of
        // the half width when the card is at least as tall as wide.
        return l.Circle(u, v, h * aspect * 0.9f, colour);
    }
}

bool PaintCard(RecipeParams& p, Canvas& c, std::string* error)
{
    return PaintThing(p, c, error, [&](RecipeParams& params, const Layout& l, std::vector<Part>& parts) {
        const Rgba paper{0.973f, 0.957f, 0.918f, 1.0f}; // #f8f4ea
        const Rgba face = Colour(params, "face", &paper);
        const int64_t suit = params.Integer("suit", 1, 4);
        const int64_t rank = params.Integer("rank", 1, 13);
        const Rgba red{0.784f, 0.125f, 0.125f, 1.0f};  // #c82020
        const Rgba black{0.125f, 0.125f, 0.157f, 1.0f}; // #202028
        const Rgba ink = suit == 2 || suit == 3 ? red : black;
        // Heights are fractions of the canvas; a mark as wide as tall.
        const float aspect = static_cast<float>(c.Height()) / static_cast<float>(c.Width());
        // On 200 x 300 the aspect is 1.5 and the mark 0.107 of the height, 32 pixels; SuitMark
        // multiplies by the aspect again for the width and also gets 32.
        const float mark = 0.16f / aspect; // a sixth of the width, whatever the height
        for (int64_t i = 0; i < rank; ++i) {
            const float u = 0.25f + 0.25f * static_cast<float>(i % 3);
            // The integer division gives the row. Rank 13 is the largest that occurs: its last
            // mark has i = 12, row 4, at v = 0.16 + 0.66 = 0.82, still on the card.
            const float v = 0.16f + 0.165f * static_cast<float>(i / 3);
            parts.push_back(SuitMark(l, suit, u, v, mark, ink, aspect));
        }
        // The court cards, 11 to 13, get a panel tinted 18% towards the suit's ink. It is pushed
        // after the marks and before the face, so it lies between them.
        if (rank > 10)
            parts.push_back(l.Box(0.1f, 0.1f, 0.9f, 0.9f, Mix(face, ink, 0.18f), 0.06f));
        parts.push_back(l.Box(0.0f, 0.0f, 1.0f, 1.0f, face, 0.12f));
    });
}

bool PaintPipe(RecipeParams& p, Canvas& c, std::string* error)
{
    return PaintThing(p, c, error, [&](RecipeParams& params, const Layout& l, std::vector<Part>& parts) {
        const Rgba slate{0.361f, 0.392f, 0.424f, 1.0f}; // #5c646c
        const Rgba pipe = Colour(params, "colour");
        const Rgba tile = Colour(params, "tile", &slate);
        const std::string sides = params.Text("sides", false).value_or("");
        const bool end = params.Choice("end", {"no", "yes"}, "no") == "yes";
        // Each side named (u up, r right, d down, l left) gets a pipe from the middle to its edge.
        static const std::pair<char, Point> kSides[] = {
            {'u', {0.5f, 0.0f}}, {'r', {1.0f, 0.5f}}, {'d', {0.5f, 1.0f}}, {'l', {0.0f, 0.5f}}};
        // A letter outside the table is reported through Fail, as this callback has no result to
        // return.
        for (char side : sides)
            if (std::none_of(std::begin(kSides), std::end(kSides), [side](const auto& s) { return s.first == side; }))
                params.Fail("sides", "only u, r, d and l");
        // The cap's radius of 0.2 is larger than the pipe's half width of 0.14, so it bulges out
        // past the arms.
        if (end)
            parts.push_back(l.Circle(0.5f, 0.5f, 0.2f, pipe));
        // Walking the table instead of the text draws a repeated letter once and makes the order
        // of the letters irrelevant.
        for (const auto& [side, edge] : kSides)
            if (sides.find(side) != std::string::npos)
                parts.push_back(l.Line({{0.5f, 0.5f}, edge}, 0.28f, pipe));
        // The tile stops 0.02 short of the canvas edge while the arms run right up to it, so pipes
        // on neighbouring tiles can meet across the gap.
        parts.push_back(l.Box(0.02f, 0.02f, 0.98f, 0.98f, tile, 0.06f));
    });
}

} // namespace imagegen
