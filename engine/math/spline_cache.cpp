#include "engine/math/spline_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/util/log.h"

namespace math {

namespace {

// Far beyond any path on screen (a million entries at the usual spacing of
// 0.001 is a thousand screen widths); refuses the allocation a runaway node
// position would ask for.
constexpr float kMaxCacheEntries = 1000000.0f;

} // namespace

SplineCache2D::SplineCache2D(float spacing, int maxNodes) : Spline2D(maxNodes), spacing_(spacing) {}

void SplineCache2D::Clear()
{
    Spline2D::Clear();
    DropCache();
}

void SplineCache2D::DropCache()
{
    cache_.clear();
    cache_.shrink_to_fit();
    built_ = false;
}

void SplineCache2D::BuildCache()
{
    DropCache();
    if (GetNodeCount() < 2)
        return;
    // From here on the cache counts as built, even when it stays empty, so a
    // bad spline is reported once and not again on every query.
    built_ = true;
    const float total = GetLength();
    const float wanted = std::ceil(total / spacing_);
    if (!(spacing_ > 0.0f) || !(wanted <= kMaxCacheEntries)) {
        LOG_MSG(util::MSG_ERROR, "spline_cache") << "Spline cache refused: length " << double(total)
                                                  << " at spacing " << double(spacing_);
        return;
    }
    const int n = std::max(1, static_cast<int>(wanted));
    cache_.reserve(n);

    Vec2 prev;
    GetNodePosition(0, prev);
    cache_.push_back(Entry{prev, 0.0f});
    float accumulated = 0.0f;
    // The entry count is tested before each write, so a curve whose fine
    // chords add up to more than its measured length never overruns n.
    for (int k = 1; k < 4 * n && static_cast<int>(cache_.size()) < n; ++k) {
        const float s = static_cast<float>(k) * 0.25f * spacing_;
        if (s > total)
            break;
        const Vec2 p = GetPoint(s, kByDistance);
        accumulated += ScaledLength(p - prev);
        if (accumulated >= spacing_) {
            cache_.push_back(Entry{p, s});
            accumulated -= spacing_;
        }
        prev = p;
    }
}

const SplineCache2D::Entry* SplineCache2D::EntryAt(int i)
{
    if (!built_)
        BuildCache();
    if (cache_.empty())
        return nullptr;
    const int count = static_cast<int>(cache_.size());
    return &cache_[std::clamp(i, 0, count - 1)];
}

int SplineCache2D::GetPointCount()
{
    if (!built_)
        BuildCache();
    return static_cast<int>(cache_.size());
}

Vec2 SplineCache2D::GetCachePoint(int i)
{
    const Entry* entry = EntryAt(i);
    return entry ? entry->position : Vec2();
}

float SplineCache2D::GetCacheDistance(int i)
{
    const Entry* entry = EntryAt(i);
    return entry ? entry->distance : 0.0f;
}

Vec2 SplineCache2D::LerpCachePoints(int i, float f)
{
    f = std::clamp(f, 0.0f, 1.0f);
    const Vec2 a = GetCachePoint(i);
    const Vec2 b = GetCachePoint(i + 1);
    return a + (b - a) * f;
}

Vec2 SplineCache2D::GetCachePointAt(float x)
{
    const int count = GetPointCount();
    // Clamping first keeps the conversion to int defined; entries outside
    // the table are clamped anyway.
    if (std::isnan(x))
        x = 0.0f;
    x = std::clamp(x, -1.0f, static_cast<float>(count));
    const float whole = std::floor(x);
    if (whole == x)
        return GetCachePoint(static_cast<int>(x));
    return LerpCachePoints(static_cast<int>(whole), x - whole);
}

float SplineCache2D::FindNearestCachePosition(const Vec2& point, const Vec2& weights, int first, int last)
{
    const int count = GetPointCount();
    if (count == 0)
        return 0.0f;
    first = std::clamp(first, 0, count);
    if (last < 0)
        last = count;
    last = std::min(std::max(last, first), count);
    float best = 1e11f;
    int bestIndex = first;
    for (int i = first; i < last; ++i) {
        const Vec2 d = cache_[i].position - point;
        const float weighted = weights.x * d.x * d.x + weights.y * d.y * d.y;
        if (weighted < best) {
            best = weighted;
            bestIndex = i;
        }
    }
    return static_cast<float>(bestIndex) / static_cast<float>(count);
}

bool SplineCache2D::ProjectOntoSpline(const Vec2& point, float* distance, float tolerance)
{
    const float tol = tolerance > 0.0f ? tolerance : segmentPickDistance;
    const float limit = std::min(static_cast<float>(lengthSteps) * tol, 0.1f * GetLength());

    // Widen the search a tolerance at a time until some chord is near.
    int segment = -1;
    for (int k = 1; static_cast<float>(k) * tol < limit; ++k) {
        if (FindSegmentNear(point, &segment, nullptr, static_cast<float>(k) * tol))
            break;
        segment = -1;
    }
    if (segment < 0)
        return false;

    // Then the nearest foot on the segment's fine chords.
    Vec2 control[4];
    GetControlPoints(segment, false, control);
    const float steps = static_cast<float>(lengthSteps);
    bool found = false;
    float best = 0.0f;
    float v = 0.0f;
    Vec2 prev = Evaluate(control, kind, 0.0f);
    for (int k = 1; k <= lengthSteps; ++k) {
        const Vec2 p = Evaluate(control, kind, static_cast<float>(k) / steps);
        const Vec2 chord = p - prev;
        const float squared = Dot(chord, chord);
        const float j = squared > 0.0f ? Dot(point - prev, chord) / squared : -1.0f;
        if (j >= 0.0f && j <= 1.0f) {
            const Vec2 foot = prev + chord * j;
            const Vec2 away = point - foot;
            const float d = std::sqrt(Dot(away, away));
            if (!found || d < best) {
                found = true;
                best = d;
                const Vec2 along = foot - prev;
                v = (std::sqrt(Dot(along, along)) / std::sqrt(squared)) / steps +
                    static_cast<float>(k - 1) / steps;
            }
        }
        prev = p;
    }
    if (!found || best > tol)
        return false;
    if (distance) {
        float before = 0.0f;
        for (int i = 0; i < segment; ++i)
            before += SegmentLength(i);
        *distance = before + v * SegmentLength(segment);
    }
    return true;
}

bool SplineCache2D::ProjectPoint(const Vec2& point, Vec2* position, float tolerance)
{
    float distance = 0.0f;
    if (!ProjectOntoSpline(point, &distance, tolerance))
        return false;
    if (position)
        *position = GetPoint(distance, kByDistance);
    return true;
}

} // namespace math
