#pragma once
// A spline with a table of points sampled at a fixed spacing along its
// length, for placing things evenly and for nearest-point searches, and the
// projection of a point onto the curve.
//
// Every cache query builds the table when there is none. Node edits do not
// drop it: owners call DropCache (or Clear) after editing the nodes.
#include <vector>

#include "engine/math/spline.h"

namespace math {

class SplineCache2D : public Spline2D {
public:
    struct Entry {
        Vec2 position;
        float distance;  // along the curve, where the entry was probed
    };

    SplineCache2D(float spacing, int maxNodes);

    // Clears the nodes, then drops the cache.
    void Clear() override;
    void DropCache();
    // Probes the curve every quarter spacing and records an entry whenever a
    // full spacing of chord length has gathered. No cache for fewer than two
    // nodes.
    void BuildCache();

    int GetPointCount();
    // Entry i as a point, clamped to the first and last; (0, 0) without
    // entries.
    Vec2 GetCachePoint(int i);
    // The distance label of entry i, clamped as GetCachePoint; 0 without
    // entries.
    float GetCacheDistance(int i);
    // Entry i plus f (clamped to [0, 1]) of the way to entry i + 1.
    Vec2 LerpCachePoints(int i, float f);
    // A fractional entry index: whole numbers give the entry, others
    // interpolate between the two entries around them.
    Vec2 GetCachePointAt(float x);
    // The entry in [first, last) nearest to point, weighting the squared
    // axis distances, as a position along the curve: index / count. A
    // negative last means up to the end. 0 without entries.
    float FindNearestCachePosition(const Vec2& point, const Vec2& weights, int first = 0, int last = -1);

    // Finds the distance along the curve of the point's projection onto it.
    // tolerance <= 0 takes segmentPickDistance; false when the curve does
    // not pass within the tolerance.
    bool ProjectOntoSpline(const Vec2& point, float* distance, float tolerance = 0.0f);
    // As ProjectOntoSpline, giving the projected point on the curve.
    bool ProjectPoint(const Vec2& point, Vec2* position, float tolerance = 0.0f);

private:
    const Entry* EntryAt(int i);

    std::vector<Entry> cache_;
    bool built_ = false;
    float spacing_;
};

} // namespace math
