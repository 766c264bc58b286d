#include "engine/math/object_edges.h"

#include <cmath>

#include "engine/math/angles.h"
#include "engine/math/crt_rand.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"

namespace math {

namespace {

const char* const kKindNames[] = {"line", "edge", "radial", "radial_rev", "outline"};
constexpr int kKindCount = 5;

// Steps along either axis that a build may take, offset included. Far
// beyond any object on screen; it keeps every scan loop finite (a float
// accumulated this many times still moves) on a runaway size or offset.
constexpr float kMaxStepsPerAxis = 16384.0f;

bool Finite(const Vec2& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

} // namespace

bool ObjectEdgeBase::IsOutside(const Vec2& point) const
{
    const Vec2 origin = GetOrigin();
    const Vec2 size = GetSize();
    return point.x < origin.x || point.y < origin.y || point.x > origin.x + size.x || point.y > origin.y + size.y;
}

float ObjectEdge::AtLeastOnePixel(float granularity)
{
    // Below one pixel (zero, negative, not a number, or so small that an
    // accumulated position stops moving) the walks would crawl or never end.
    return granularity >= 1.0f ? granularity : 1.0f;
}

ObjectEdge::Steps ObjectEdge::GridSteps(float granularity, float offset)
{
    const ScreenMetrics& screen = GetScreenMetrics();
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    const float g = AtLeastOnePixel(granularity);
    return Steps{g / width, g / height, offset / width, offset / height};
}

void ObjectEdge::Build(const ObjectEdgeBase& source, float granularity, float offset, bool interpolate, int kind)
{
    points_.clear();
    min_ = Vec2();
    max_ = Vec2();

    const Vec2 origin = source.GetOrigin();
    const Vec2 size = source.GetSize();
    const Steps steps = GridSteps(granularity, offset);
    const float spanX = std::fabs(size.x) + 2.0f * std::fabs(steps.offX) + 2.0f * steps.x;
    const float spanY = std::fabs(size.y) + 2.0f * std::fabs(steps.offY) + 2.0f * steps.y;
    if (!Finite(origin) || !Finite(size) || !std::isfinite(offset) || !(spanX / steps.x <= kMaxStepsPerAxis) ||
        !(spanY / steps.y <= kMaxStepsPerAxis)) {
        LOG_MSG(util::MSG_ERROR, "object_edges") << "Edge not built: size " << double(size.x) << " x "
                                                  << double(size.y) << ", offset " << double(offset)
                                                  << ", granularity " << double(granularity);
        return;
    }

    switch (kind) {
    case kEdgeTrace:
        BuildEdgeTrace(source, granularity, offset);
        break;
    case kRadial:
    case kRadialRev:
        BuildRadial(source, granularity, offset, interpolate);
        break;
    case kOutline:
        BuildOutline(source, granularity, offset);
        break;
    default:
        BuildLineScan(source, granularity, offset, interpolate);
        break;
    }
}

void ObjectEdge::BuildFromRect(const Vec2& origin, const Vec2& size, float granularity, float offset,
                               bool interpolate, int)
{
    const ObjEdgeRect rect(origin.x, origin.y, size.x, size.y);
    Build(rect, granularity, offset, interpolate, kOutline);
}

void ObjectEdge::AddPoint(const Vec2& p)
{
    points_.push_back(p);
    if (points_.size() == 1) {
        min_ = max_ = p;
        return;
    }
    min_ = Vec2(std::fmin(min_.x, p.x), std::fmin(min_.y, p.y));
    max_ = Vec2(std::fmax(max_.x, p.x), std::fmax(max_.y, p.y));
}

Vec2 ObjectEdge::PickPoint() const
{
    const auto index = static_cast<uint32_t>(CrtRand()) % static_cast<uint32_t>(points_.size());
    return points_[index];
}

Vec2 ObjectEdge::GetRandomPoint() const
{
    return points_.empty() ? Vec2() : PickPoint();
}

Vec2 ObjectEdge::GetRandomPointScaled(float scale, float angle) const
{
    if (points_.empty())
        return Vec2();
    const Vec2 p = PickPoint();
    const Vec2 centre = (min_ + max_) * 0.5f;
    const Vec2 d = p - centre;
    const float length = std::sqrt(Dot(d, d));
    if (!(length > 0.0f))
        return p;
    Vec2 v = d / length * (length * scale);
    if (angle < -kEpsilon || angle > kEpsilon)
        RotateVector(v, (360.0f - angle) * kDegToRad);
    return centre + v;
}

const char* ObjectEdge::KindName(int kind)
{
    return kind >= 0 && kind < kKindCount ? kKindNames[kind] : kKindNames[kLineScan];
}

int ObjectEdge::KindFromName(const std::string& name)
{
    const std::string lower = util::ToLower(name);
    for (int kind = 0; kind < kKindCount; ++kind)
        if (lower == kKindNames[kind])
            return kind;
    return kLineScan;
}

void ObjectEdge::BuildOutline(const ObjectEdgeBase& source, float granularity, float offset)
{
    const Steps steps = GridSteps(granularity, offset);
    const Vec2 size = source.GetSize();
    // Out by the offset left and right, but by exactly one pixel at the top
    // and bottom whatever the offset.
    const float onePixelY = 1.0f / static_cast<float>(GetScreenMetrics().height);
    const float x0 = -steps.offX;
    const float x1 = size.x + steps.offX;
    const float y0 = -onePixelY;
    const float y1 = size.y + onePixelY;
    const float outerW = x1 - x0;
    const float outerH = y1 - y0;

    // Down the left side, along the bottom, up the right side, back along
    // the top; each side stops before the next corner.
    for (float t = 0.0f; t < outerH; t += steps.y)
        AddPoint(Vec2(x0, y0 + t));
    for (float t = 0.0f; t < outerW; t += steps.x)
        AddPoint(Vec2(x0 + t, y1));
    for (float t = outerH; t > 0.0f; t -= steps.y)
        AddPoint(Vec2(x1, y0 + t));
    for (float t = outerW; t > 0.0f; t -= steps.x)
        AddPoint(Vec2(x0 + t, y0));
}

} // namespace math

bool ObjEdgeRect::Contains(const math::Vec2& point) const
{
    return x <= point.x && point.x <= x + width && y <= point.y && point.y <= y + height;
}
