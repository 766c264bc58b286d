#include "engine/math/quad_shatter.h"

#include <cmath>

#include "engine/math/random.h"

namespace math {
namespace {

float Distance(const Vec2& a, const Vec2& b)
{
    const Vec2 d = a - b;
    return std::sqrt(Dot(d, d));
}

ShatterPiece MakeQuad(const Vec2& c0, const Vec2& c1, const Vec2& c2, const Vec2& c3)
{
    ShatterPiece piece;
    piece.corners[0] = c0;
    piece.corners[1] = c1;
    piece.corners[2] = c2;
    piece.corners[3] = c3;
    piece.cornerCount = 4;
    return piece;
}

} // namespace

void ShatterPiece::GetStripCorners(Vec2* out) const
{
    switch (cornerCount) {
    case 3:
        out[0] = corners[0];
        out[1] = corners[1];
        out[2] = corners[2];
        break;
    case 4:
        out[0] = corners[0];
        out[1] = corners[1];
        out[2] = corners[3];
        out[3] = corners[2];
        break;
    case 5:
        out[0] = corners[0];
        out[1] = corners[1];
        out[2] = corners[4];
        out[3] = corners[2];
        out[4] = corners[3];
        break;
    default:
        break;
    }
}

void ShatterPiece::GetStripCornersFlipped(Vec2* out) const
{
    if (cornerCount != 4) {
        GetStripCorners(out);
        return;
    }
    out[0] = corners[0];
    out[1] = corners[3];
    out[2] = corners[1];
    out[3] = corners[2];
}

QuadShatter::QuadShatter(QuadShatter& source)
    : depth(source.depth),
      minCount(source.minCount),
      maxCount(source.maxCount),
      minCut(source.minCut),
      maxCut(source.maxCut),
      directionCallback(source.directionCallback),
      callbackData(source.callbackData),
      pieces(source.pieces)
{
    if (depth < 1)
        return;
    Validate();
    const std::vector<ShatterPiece> square = {
        MakeQuad(Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f), Vec2(1.0f, 1.0f), Vec2(0.0f, 1.0f))};
    Subdivide(square, source.pieces, depth);
    for (ShatterPiece& piece : source.pieces)
        piece.centre = (piece.corners[0] + piece.corners[1] + piece.corners[2] + piece.corners[3]) * 0.25f;
}

void QuadShatter::Validate()
{
    if (minCount < 1 && maxCount < 1)
        minCount = maxCount = 1;
    if (minCut < 0.1f)
        minCut = 0.1f;
    else if (minCut > 0.8f)
        minCut = 0.8f;
    if (maxCut < 0.2f)
        maxCut = 0.2f;
    else if (maxCut > 0.9f)
        maxCut = 0.9f;
}

void QuadShatter::Subdivide(const std::vector<ShatterPiece>& input, std::vector<ShatterPiece>& output,
                            int levels) const
{
    if (levels < 2) {
        for (const ShatterPiece& piece : input)
            SplitPiece(piece, output);
        return;
    }
    std::vector<ShatterPiece> level;
    for (const ShatterPiece& piece : input)
        SplitPiece(piece, level);
    Subdivide(level, output, levels - 1);
}

void QuadShatter::SplitPiece(const ShatterPiece& piece, std::vector<ShatterPiece>& output) const
{
    Random& random = Random::Instance();
    const int count = minCount >= maxCount ? minCount : random.RangeInt(minCount, maxCount);
    if (count < 1) {
        output.push_back(piece);
        return;
    }
    const float step = 1.0f / static_cast<float>(count);

    const Vec2& p0 = piece.corners[0];
    const Vec2& p1 = piece.corners[1];
    const Vec2& p2 = piece.corners[2];
    const Vec2& p3 = piece.corners[3];
    const float l01 = Distance(p0, p1);
    const float l12 = Distance(p1, p2);
    const float l23 = Distance(p2, p3);
    const float l30 = Distance(p3, p0);

    bool across = false;
    if (directionCallback) {
        across = directionCallback(l01, l12, l23, l30, callbackData);
    } else {
        // Dividing edges 0-1 and 2-3 with probability a^2 / (a^2 + b^2)
        // favours cutting the longer pair of edges.
        const float a = (l01 + l23) / 2.0f;
        const float b = (l30 + l12) / 2.0f;
        across = random.RangeFloat(0.0f, a * a + b * b) < a * a;
    }

    float e = 0.0f;
    for (int k = 0; k < count; ++k) {
        const float d = static_cast<float>(k) * step;
        e += step;
        const float t1 = random.RangeFloat(minCut, maxCut);
        const float t2 = random.RangeFloat(minCut, maxCut);
        if (across) {
            const Vec2 ad = p0 + (p1 - p0) * d;
            const Vec2 ae = p0 + (p1 - p0) * e;
            const Vec2 bd = p3 + (p2 - p3) * d;
            const Vec2 be = p3 + (p2 - p3) * e;
            const Vec2 m1 = ad + (ae - ad) * t1;
            const Vec2 m2 = bd + (be - bd) * t2;
            output.push_back(MakeQuad(ad, m1, m2, bd));
            output.push_back(MakeQuad(m1, ae, be, m2));
        } else {
            const Vec2 ad = p0 + (p3 - p0) * d;
            const Vec2 ae = p0 + (p3 - p0) * e;
            const Vec2 bd = p1 + (p2 - p1) * d;
            const Vec2 be = p1 + (p2 - p1) * e;
            const Vec2 m1 = ad + (bd - ad) * t1;
            const Vec2 m2 = ae + (be - ae) * t2;
            output.push_back(MakeQuad(ad, ae, m2, m1));
            output.push_back(MakeQuad(m1, m2, be, bd));
        }
    }
}

} // namespace math
