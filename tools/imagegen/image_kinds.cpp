/*
 * Looks a kind up by name in one table and hands the canvas to the painter found there. The
 * painters defined here first read their parameters, then call Finish, and touch the canvas only
 * when it succeeds. Plain fills compute a colour for each pixel centre, while boxes and icons give
 * a signed distance to PaintBands, which smooths their edges. Icons share one routine that places
 * a shape from unit coordinates on the canvas.
 */
#include "tools/imagegen/image_kinds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "tools/imagegen/object_kinds.h"
#include "tools/imagegen/ink_kinds.h"
#include "tools/imagegen/picker_kinds.h"
#include "tools/imagegen/shapes.h"

namespace imagegen {

namespace {

using toolkit::RecipeParams;

// Gives -1 for a character that is no hex digit, which the caller tests before combining two
// digits.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Writes `out` only on success, so a caller's fallback colour survives bad text. "#ff8000" fills
// channels 0 to 2 with 1, 128 / 255 and 0, and alpha keeps its preset 1.
bool ParseColour(const std::string& text, Rgba* out)
{
    if (text.size() != 7 && text.size() != 9)
        return false;
    if (text[0] != '#')
        return false;
    float channels[4] = {0, 0, 0, 1};
    // The length check leaves an even number of digits after '#', so i + 1 stays inside the text.
    // Positions 1, 3, 5 and 7 halve to channels 0, 1, 2 and 3.
    for (size_t i = 1; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    *out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

} // namespace

// Bad text is reported through `p` and not by the return value, which is then the fallback or
// clear black. Callers can therefore read all their keys in a row, but must check Finish before
// they use the colours.
Rgba Colour(RecipeParams& p, const std::string& key, const Rgba* fallback)
{
    const std::optional<std::string> text = p.Text(key, fallback == nullptr);
    Rgba colour = fallback ? *fallback : Rgba{};
    if (text && !ParseColour(*text, &colour))
        p.Fail(key, "'" + *text + "' is not a colour (#rrggbb or #rrggbbaa)");
    return colour;
}

namespace {

float Side(const Canvas& c) { return static_cast<float>(std::min(c.Width(), c.Height())); }

bool Solid(RecipeParams& p, Canvas& c, std::string* error)
{
    const Rgba colour = Colour(p, "colour");
    if (!p.Finish(error))
        return false;
    c.Fill([&](float, float) { return colour; });
    return true;
}

bool Linear(RecipeParams& p, Canvas& c, std::string* error)
{
    const Rgba from = Colour(p, "from"), to = Colour(p, "to");
    const std::string dir = p.Choice("dir", {"down", "up", "right", "left"}, "down");
    if (!p.Finish(error))
        return false;
    const bool vertical = dir == "down" || dir == "up";
    const bool reversed = dir == "up" || dir == "left";
    // Pixel centres from the first to the last row (or column) run 0 to 1,
    // so both end colours appear exactly.
    const float span = static_cast<float>(vertical ? c.Height() : c.Width()) - 1.0f;
    c.Fill([&](float x, float y) {
        // With 5 rows the centres 0.5 to 4.5 give 0, 0.25, 0.5, 0.75 and 1. A single row or column
        // has a span of 0; the test avoids dividing by it and gives t = 0, which is `from`, or
        // `to` when reversed.
        const float t = span > 0 ? ((vertical ? y : x) - 0.5f) / span : 0.0f;
        return Mix(from, to, reversed ? 1.0f - t : t);
    });
    return true;
}

bool Radial(RecipeParams& p, Canvas& c, std::string* error)
{
    const Rgba inner = Colour(p, "inner"), outer = Colour(p, "outer");
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // The default reaches the corners: an 8 x 6 canvas gets hypot(8, 6) / 2 = 5. With a smaller
    // radius, the min in the fill below keeps points beyond it at `outer`.
    const float radius = static_cast<float>(p.Number("radius", 0.5, 1e5, std::hypot(w, h) / 2));
    if (!p.Finish(error))
        return false;
    c.Fill([&](float x, float y) { return Mix(inner, outer, std::min(std::hypot(x - w / 2, y - h / 2) / radius, 1.0f)); });
    return true;
}

bool Checker(RecipeParams& p, Canvas& c, std::string* error)
{
    const Rgba a = Colour(p, "a"), b = Colour(p, "b");
    const int64_t cell = p.Integer("cell", 1, 4096, 8);
    if (!p.Finish(error))
        return false;
    c.Fill([&](float x, float y) {
        // Coordinates are positive, so the cast rounds down. With cells of 8, x = 7.5 falls in
        // column 0 and x = 8.5 in column 1.
        const int64_t column = static_cast<int64_t>(x) / cell, row = static_cast<int64_t>(y) / cell;
        return (column + row) % 2 == 0 ? a : b;
    });
    return true;
}

// A repeatable value in [0, 1) for a lattice point.
float LatticeValue(uint64_t seed, int64_t x, int64_t y)
{
    // The arithmetic is unsigned so that overflow wraps by definition, which keeps a seed's values
    // the same from run to run.
    uint64_t z = seed ^ (static_cast<uint64_t>(x) * 0x9E3779B97F4A7C15ull) ^ (static_cast<uint64_t>(y) * 0xC2B2AE3D27D4EB4Full);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits are kept because a float holds 24 bits exactly. The largest result is (2^24
    // - 1) / 2^24, so rounding can't bring it up to 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1 << 24);
}

bool Noise(RecipeParams& p, Canvas& c, std::string* error)
{
    const Rgba a = Colour(p, "a"), b = Colour(p, "b");
    const uint64_t seed = static_cast<uint64_t>(p.Integer("seed", 0, UINT32_MAX, 1));
    const int64_t cell = p.Integer("cell", 1, 4096, 1);
    if (!p.Finish(error))
        return false;
    c.Fill([&](float x, float y) {
        // Lattice values every `cell` pixels, smoothly interpolated between.
        const float fx = (x - 0.5f) / cell, fy = (y - 0.5f) / cell;
        // The half taken off above makes the first pixel land on lattice point 0. With a cell of
        // 4, pixel 6 has fx = 1.5 and lies midway between points 1 and 2.
        const int64_t ix = static_cast<int64_t>(fx), iy = static_cast<int64_t>(fy);
        // The curve is flat at 0 and 1, so neighbouring cells join without a crease: 0.25 becomes
        // 0.15625 and 0.5 stays 0.5. With a cell of 1 both fractions are 0 and each pixel shows
        // its own lattice value.
        auto smooth = [](float t) { return t * t * (3 - 2 * t); };
        const float tx = smooth(fx - ix), ty = smooth(fy - iy);
        const float top = LatticeValue(seed, ix, iy) + (LatticeValue(seed, ix + 1, iy) - LatticeValue(seed, ix, iy)) * tx;
        const float bottom =
            LatticeValue(seed, ix, iy + 1) + (LatticeValue(seed, ix + 1, iy + 1) - LatticeValue(seed, ix, iy + 1)) * tx;
        return Mix(a, b, top + (bottom - top) * ty);
    });
    return true;
}

// A rounded box over the whole canvas: `border` in a band along its edge,
// `fill` inside.
bool Box(RecipeParams& p, Canvas& c, std::string* error, bool fillRequired, float defaultRadius)
{
    const Rgba clear{};
    const Rgba fill = Colour(p, "fill", fillRequired ? nullptr : &clear);
    // A button must have a fill and may have a border; a frame must have a border and may have a
    // fill. Without a border the width stays 0, and `border_width` is not read.
    const bool hasBorder = !fillRequired || p.Has("border");
    const Rgba border = hasBorder ? Colour(p, "border") : clear;
    const float width = hasBorder ? static_cast<float>(p.Number("border_width", 0, 1e4, 2)) : 0.0f;
    const float radius = static_cast<float>(p.Number("radius", 0, 1e4, defaultRadius));
    if (!p.Finish(error))
        return false;
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    // Distances are negative inside, so with a width of 2 a point at -3 takes the fill and one at
    // -1 the border. With a width of 0 both limits are 0 and the border band is empty.
    PaintBands(c, [&](float x, float y) { return RoundedBoxDistance(x, y, w, h, radius); },
               {{-width, fill}, {0.0f, border}});
    return true;
}

bool Button(RecipeParams& p, Canvas& c, std::string* error) { return Box(p, c, error, true, Side(c) / 4); }
bool Frame(RecipeParams& p, Canvas& c, std::string* error) { return Box(p, c, error, false, 0.0f); }

bool Disc(RecipeParams& p, Canvas& c, std::string* error)
{
    const Rgba colour = Colour(p, "colour");
    const float radius = static_cast<float>(p.Number("radius", 0.5, 1e5, Side(c) / 2));
    const float soft = static_cast<float>(p.Number("soft", 0.01, 1e5, 1));
    if (!p.Finish(error))
        return false;
    const float cx = c.Width() / 2.0f, cy = c.Height() / 2.0f;
    c.Fill([&](float x, float y) {
        Rgba pixel = colour;
        // The fade lies inside the radius: with radius 10 and soft 2, alpha is full up to 8 pixels
        // from the centre, half at 9 and zero from 10 on.
        pixel.a *= std::clamp((radius - std::hypot(x - cx, y - cy)) / soft, 0.0f, 1.0f);
        return pixel;
    });
    return true;
}

// The colour over the whole canvas, its alpha fading to nothing over `soft`
// pixels towards every edge: a shadow to stretch around a rectangle.
bool SoftRect(RecipeParams& p, Canvas& c, std::string* error)
{
    const Rgba colour = Colour(p, "colour");
    const float soft = static_cast<float>(p.Number("soft", 0.01, 1e5, Side(c) / 4));
    if (!p.Finish(error))
        return false;
    const float w = static_cast<float>(c.Width()), h = static_cast<float>(c.Height());
    c.Fill([&](float x, float y) {
        Rgba pixel = colour;
        // The nearest edge decides, so a corner fades by the smaller of its two distances. With
        // soft 4, a centre half a pixel from an edge keeps 0.5 / 4 = 0.125 of the alpha.
        const float edge = std::min(std::min(x, w - x), std::min(y, h - y));
        pixel.a *= std::clamp(edge / soft, 0.0f, 1.0f);
        return pixel;
    });
    return true;
}

// An icon drawn into the largest centred square that leaves room for its
// outline. `distance` works in that square's unit coordinates; `scale` is
// the square's side, for sizes given in pixels.
using UnitShape = std::function<float(float x, float y, float scale)>;

// `read` takes the kind's own keys and returns its shape, so it must run before Finish. It gets
// the side before that is checked, and has to cope with a side of zero or less.
bool Icon(RecipeParams& p, Canvas& c, std::string* error, const std::function<UnitShape(RecipeParams&, float)>& read)
{
    const Rgba colour = Colour(p, "colour");
    const bool hasOutline = p.Has("outline");
    const Rgba outline = hasOutline ? Colour(p, "outline") : Rgba{};
    const float outlineWidth = hasOutline ? static_cast<float>(p.Number("outline_width", 0, 1e4, 2)) : 0.0f;
    // The extra pixel keeps the smoothed edge off the canvas border. A 32 x 32 canvas with an
    // outline of 2 has a margin of 3 and a side of 26.
    const float margin = outlineWidth + 1.0f;
    const float side = Side(c) - 2 * margin;
    const UnitShape shape = read(p, side);
    if (!p.Finish(error))
        return false;
    // Tested after Finish, so bad parameters are reported first, and before the divisions by
    // `side` below.
    if (side < 2) {
        *error = "the picture is too small for its icon";
        return false;
    }
    const float ox = (c.Width() - side) / 2, oy = (c.Height() - side) / 2;
    // Points go into unit coordinates and the distance comes back multiplied by `side`, so that
    // `outlineWidth` is compared in pixels. Without an outline both limits are 0 and only the
    // icon's colour shows.
    PaintBands(c, [&](float x, float y) { return shape((x - ox) / side, (y - oy) / side, side) * side; },
               {{0.0f, colour}, {outlineWidth, outline}});
    return true;
}

UnitShape Polygon(std::vector<Point> outline)
{
    // The points are moved into the closure because the shape is used after this call has
    // returned.
    return [outline = std::move(outline)](float x, float y, float) { return PolygonDistance(outline, x, y); };
}

UnitShape Strokes(RecipeParams& p, float side, std::vector<std::vector<Point>> strokes)
{
    // The floor of 1 keeps the default usable when a tiny canvas makes `side` small or negative; a
    // side of 26 gives about 3.7 pixels.
    const float thickness = static_cast<float>(p.Number("thickness", 0.5, 1e4, std::max(side / 7, 1.0f)));
    return [strokes = std::move(strokes), thickness](float x, float y, float scale) {
        // StrokeDistance gets half the thickness, divided by the scale to match the unit
        // coordinates of the strokes.
        return StrokeDistance(strokes, thickness / 2 / scale, x, y);
    };
}

bool Arrow(RecipeParams& p, Canvas& c, std::string* error)
{
    return Icon(p, c, error, [](RecipeParams& params, float) {
        const std::string dir = params.Choice("dir", {"right", "down", "left", "up", "pointer"}, "right");
        if (dir == "pointer")
            return Polygon(PointerOutline());
        return Polygon(ArrowOutline(dir == "right" ? 0 : dir == "down" ? 1 : dir == "left" ? 2 : 3));
    });
}

bool Cross(RecipeParams& p, Canvas& c, std::string* error)
{
    return Icon(p, c, error, [](RecipeParams& params, float side) { return Strokes(params, side, CrossStrokes()); });
}

bool Tick(RecipeParams& p, Canvas& c, std::string* error)
{
    return Icon(p, c, error, [](RecipeParams& params, float side) { return Strokes(params, side, TickStrokes()); });
}

bool Star(RecipeParams& p, Canvas& c, std::string* error)
{
    return Icon(p, c, error, [](RecipeParams&, float) { return Polygon(StarOutline(5)); });
}

using Painter = bool (*)(RecipeParams&, Canvas&, std::string*);

// The table is built on the first call and then shared. A new kind needs a row here, with a
// painter of the same signature, before a recipe can name it.
const std::map<std::string, Painter>& Painters()
{
    static const std::map<std::string, Painter> painters = {
        {"solid", Solid},   {"linear", Linear}, {"radial", Radial}, {"checker", Checker}, {"noise", Noise},
        {"button", Button}, {"frame", Frame},   {"disc", Disc},     {"softrect", SoftRect}, {"arrow", Arrow},     {"cross", Cross},
        {"tick", Tick},     {"star", Star},     {"room", PaintRoom},  {"key", PaintKey},
        {"chest", PaintChest}, {"lamp", PaintLamp}, {"oilcan", PaintOilCan}, {"door", PaintDoor},
        {"painting", PaintPainting}, {"portrait", PaintPortrait},
        {"gear", PaintGear}, {"clock", PaintClock}, {"hand", PaintHand},
        {"desk", PaintDesk}, {"inkpot", PaintInkPot}, {"bird", PaintBird},
        {"cat", PaintCat}, {"leaf", PaintLeaf}, {"bonfire", PaintBonfire}, {"domino", PaintDomino},
        {"card", PaintCard},
        {"pipe", PaintPipe},
        // The editors' colour picker.
        {"picker", PaintPicker},
        // The ink splashes of the room changes.
        {"inkblot", PaintInkblot},
    };
    return painters;
}

} // namespace

bool PaintKind(const std::string& kind, RecipeParams& params, Canvas& canvas, std::string* error)
{
    const auto it = Painters().find(kind);
    if (it == Painters().end()) {
        *error = "unknown kind '" + kind + "'";
        return false;
    }
    // The painter's own result is passed on, so problems with the parameters reach the caller
    // through the same `error`.
    return it->second(params, canvas, error);
}

} // namespace imagegen
