#include "platform/d3d9/seen_area.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace d3d9::detail {

namespace {

// A point of a triangle on the target, with its texture coordinates.
struct Corner {
    float x, y, u, v;
};

// How far a corner lies inside one side of the seen box: where u (axis 0)
// or v (axis 1) is at least `limit` (`above`) or at most it; negative
// beyond it.
float Side(const Corner& c, int axis, float limit, bool above)
{
    const float at = axis == 0 ? c.u : c.v;
    return above ? at - limit : limit - at;
}

// Sutherland-Hodgman against one side of the seen box: keeps the part of
// the polygon inside it. At most one corner more than it was given.
int ClipSide(const Corner* in, int count, Corner* out, int axis, float limit, bool above)
{
    const auto side = [&](const Corner& c) { return Side(c, axis, limit, above); };
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const Corner& a = in[i];
        const Corner& b = in[(i + 1) % count];
        const float da = side(a), db = side(b);
        if (da >= 0.0f)
            out[kept++] = a;
        if ((da >= 0.0f) != (db >= 0.0f)) {
            const float t = da / (da - db);
            out[kept++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
        }
    }
    return kept;
}

} // namespace

void AddSeenTexels(const uint8_t* bytes, uint32_t pitch, uint32_t width, uint32_t height, uint32_t texelBytes,
                   uint32_t alphaByte, UvBox& box)
{
    if (!bytes || width == 0 || height == 0)
        return;
    // The texels whose alpha is not 0, edges included.
    int64_t left = width, right = -1, top = -1, bottom = -1;
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* row = bytes + size_t(y) * pitch + alphaByte;
        const auto alpha = [&](uint32_t x) { return row[size_t(x) * texelBytes]; };
        uint32_t x = 0;
        while (x < width && alpha(x) == 0)
            ++x;
        if (x == width)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min<int64_t>(left, x);
        // From the right only as far as the furthest found so far.
        uint32_t last = width - 1;
        while (last > x && int64_t(last) > right && alpha(last) == 0)
            --last;
        right = std::max<int64_t>(right, last);
    }
    if (top < 0)
        return;
    // A sample at t (texels) reads the texels round t - 0.5 and t + 0.5:
    // texel i is read from i - 0.5 to i + 1.5, within a texel more each side.
    const auto widen = [](int64_t low, int64_t high, uint32_t size, float& from, float& to) {
        const auto n = static_cast<float>(size);
        from = high >= int64_t(size) - 1 ? 0.0f : std::max(0.0f, static_cast<float>(low - 1) / n);
        to = low <= 0 ? 1.0f : std::min(1.0f, static_cast<float>(high + 2) / n);
    };
    UvBox level;
    widen(left, right, width, level.u0, level.u1);
    widen(top, bottom, height, level.v0, level.v1);
    if (box.Empty()) {
        box = level;
        return;
    }
    box = {std::min(box.u0, level.u0), std::min(box.v0, level.v0), std::max(box.u1, level.u1),
           std::max(box.v1, level.v1)};
}

bool SeenPixels(const BatchContents& contents, uint32_t first, uint32_t end, uint32_t uvOffset, const UvBox& seen,
                const Rect& bounds, Rect* out)
{
    const PrimitiveType type = contents.type;
    if (type != PrimitiveType::TriangleList && type != PrimitiveType::TriangleStrip &&
        type != PrimitiveType::TriangleFan)
        return false;
    const uint32_t stride = contents.stride;
    if (stride < 16 || uvOffset + 8 > stride || end > contents.elements || first > end)
        return false;
    const auto corner = [&](uint32_t element, Corner& c, float& rhw) {
        const size_t index = contents.indexed ? contents.indices[element] : element;
        if ((index + 1) * stride > contents.vertices.size())
            return false;
        const uint8_t* v = contents.vertices.data() + index * stride;
        float position[4];
        std::memcpy(position, v, sizeof position);
        float uv[2];
        std::memcpy(uv, v + uvOffset, sizeof uv);
        c = {position[0], position[1], uv[0], uv[1]};
        rhw = position[3];
        // Written so that a NaN fails.
        return std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(rhw) && uv[0] >= 0.0f && uv[0] <= 1.0f &&
               uv[1] >= 0.0f && uv[1] <= 1.0f;
    };
    float low[2] = {INFINITY, INFINITY}, high[2] = {-INFINITY, -INFINITY};
    const auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) {
        Corner polygon[8], clipped[8];
        float rhw[3];
        if (!corner(a, polygon[0], rhw[0]) || !corner(b, polygon[1], rhw[1]) || !corner(c, polygon[2], rhw[2]) ||
            rhw[0] != rhw[1] || rhw[0] != rhw[2])
            return false;
        if (seen.Empty())
            return true;
        // Clipping keeps a triangle wholly inside a side as it is, and
        // leaves nothing of one wholly beyond it: most triangles (a
        // sprite's, a particle's) need no clipping. Taken in the clipping's
        // order up to the first side the triangle straddles, so that the
        // answer is the clipping's to the last bit.
        const float limits[4] = {seen.u0, seen.u1, seen.v0, seen.v1};
        bool inside = true;
        for (int k = 0; k < 4 && inside; ++k) {
            const int axis = k / 2;
            const bool above = k % 2 == 0;
            const int in = (Side(polygon[0], axis, limits[k], above) >= 0.0f) +
                           (Side(polygon[1], axis, limits[k], above) >= 0.0f) +
                           (Side(polygon[2], axis, limits[k], above) >= 0.0f);
            if (in == 0)
                return true;
            inside = in == 3;
        }
        int count = 3;
        if (!inside) {
            count = ClipSide(polygon, 3, clipped, 0, seen.u0, true);
            count = ClipSide(clipped, count, polygon, 0, seen.u1, false);
            count = ClipSide(polygon, count, clipped, 1, seen.v0, true);
            count = ClipSide(clipped, count, polygon, 1, seen.v1, false);
        }
        for (int i = 0; i < count; ++i) {
            low[0] = std::min(low[0], polygon[i].x);
            low[1] = std::min(low[1], polygon[i].y);
            high[0] = std::max(high[0], polygon[i].x);
            high[1] = std::max(high[1], polygon[i].y);
        }
        return true;
    };
    if (type == PrimitiveType::TriangleList) {
        for (uint32_t e = first; e + 3 <= end; e += 3)
            if (!triangle(e, e + 1, e + 2))
                return false;
    } else {
        for (uint32_t e = first; e + 3 <= end; ++e)
            if (!(type == PrimitiveType::TriangleStrip ? triangle(e, e + 1, e + 2) : triangle(first, e + 1, e + 2)))
                return false;
    }
    if (!(low[0] <= high[0] && low[1] <= high[1])) {
        *out = {};
        return true;
    }
    // As a draw's box is rounded: a pixel more on each side than the
    // centres the area covers.
    const auto edge = [](float at, int32_t from, int32_t to) {
        return static_cast<int32_t>(std::clamp(at, static_cast<float>(from), static_cast<float>(to)));
    };
    *out = {edge(std::floor(low[0]) - 1.0f, bounds.left, bounds.right),
            edge(std::floor(low[1]) - 1.0f, bounds.top, bounds.bottom),
            edge(std::ceil(high[0]) + 2.0f, bounds.left, bounds.right),
            edge(std::ceil(high[1]) + 2.0f, bounds.top, bounds.bottom)};
    return true;
}

} // namespace d3d9::detail
