// The line scan: rows scanned from the left and from the right, then columns
// from the top and from the bottom between the first and last rows' hits.
#include <vector>

#include "engine/math/object_edges.h"

namespace math {

void ObjectEdge::BuildLineScan(const ObjectEdgeBase& source, float granularity, float offset, bool interpolate)
{
    const Steps steps = GridSteps(granularity, offset);
    const Vec2 origin = source.GetOrigin();
    const Vec2 size = source.GetSize();
    const float w = size.x;
    const float h = size.y;
    auto inside = [&](float x, float y) { return source.Contains(origin + Vec2(x, y)); };

    if (h + steps.y <= 0.0f) {
        BuildOutline(source, granularity, offset);
        return;
    }

    std::vector<Vec2> left, right, top, bottom;

    // The last row may lie up to one step below the bottom edge.
    for (float y = 0.0f; y < h + steps.y; y += steps.y) {
        const float py = y > h / 2.0f ? y - steps.offY : y + steps.offY;
        if (!(w > 0.0f))
            continue;
        bool hit = false;
        float px = 0.0f;
        float prev = 0.0f;
        for (float x = 0.0f; x < w; x += steps.x) {
            if (inside(x, y)) {
                px = interpolate ? (x + steps.offX + prev) / 2.0f : x + steps.offX;
                left.emplace_back(px, py);
                hit = true;
                break;
            }
            prev = x;
        }
        if (!hit || !(px >= 0.0f && px < w))
            continue;
        prev = w;
        for (float x = w; x > px; x -= steps.x) {
            if (inside(x, y)) {
                right.emplace_back(interpolate ? (x - steps.offX + prev) / 2.0f : x - steps.offX, py);
                break;
            }
            prev = x;
        }
    }

    if (left.empty()) {
        BuildOutline(source, granularity, offset);
        return;
    }

    if (!right.empty()) {
        auto columnX = [&](float x) { return x > w / 2.0f ? x - steps.offX : x + steps.offX; };
        // The bottom scans stop at the last top hit of the whole top scan.
        float topLimit = -1.0f;
        if (right.front().x > left.front().x) {
            for (float x = left.front().x; x < right.front().x; x += steps.x) {
                float prev = 0.0f;
                for (float y = 0.0f; y < h; y += steps.y) {
                    if (inside(x, y)) {
                        const float py = interpolate ? (y + steps.offY + prev) / 2.0f : y + steps.offY;
                        top.emplace_back(columnX(x), py);
                        topLimit = py;
                        break;
                    }
                    prev = y;
                }
            }
        }
        if (right.back().x > left.back().x) {
            for (float x = left.back().x; x < right.back().x; x += steps.x) {
                float prev = h;
                for (float y = h; y > topLimit; y -= steps.y) {
                    if (inside(x, y)) {
                        bottom.emplace_back(columnX(x), interpolate ? (y - steps.offY + prev) / 2.0f : y - steps.offY);
                        break;
                    }
                    prev = y;
                }
            }
        }
    }

    // Down the left side, along the bottom, up the right side, back along
    // the top.
    for (const Vec2& p : left)
        AddPoint(p);
    for (const Vec2& p : bottom)
        AddPoint(p);
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        AddPoint(*it);
    for (auto it = top.rbegin(); it != top.rend(); ++it)
        AddPoint(*it);
}

} // namespace math
