#pragma once
// Cuts the unit square into irregular four-corner pieces for transitions in
// which a picture breaks apart. Level by level every piece is divided into
// parallel bands and every band is cut in two along a random slanted line.
#include <vector>

#include "engine/math/vector.h"

namespace math {

struct ShatterPiece {
    // In order along the outline; corners beyond cornerCount are 0.
    Vec2 corners[5];
    // Mean of the first four corners, filled in at the end of a build.
    Vec2 centre;
    int cornerCount = 0;

    // The corners in triangle-strip order: 3 -> 0 1 2, 4 -> 0 1 3 2,
    // 5 -> 0 1 4 2 3; any other count writes nothing.
    void GetStripCorners(Vec2* out) const;
    // For four corners the strip over the other diagonal: 0 3 1 2.
    void GetStripCornersFlipped(Vec2* out) const;
};

class QuadShatter {
public:
    // Lengths of edges 0-1, 1-2, 2-3 and 3-0 and the callback data; true
    // chooses bands whose boundaries run from edge 0-1 to edge 3-2.
    using DirectionCallback = bool (*)(float l01, float l12, float l23, float l30, void* data);

    QuadShatter() = default;
    // The building constructor: copies every field of source, then (for a
    // depth of at least 1) builds the pieces of the unit square with the
    // copy's validated settings, appends them to source.pieces and fills the
    // centre of every piece there. Source's own settings are not changed.
    explicit QuadShatter(QuadShatter& source);
    QuadShatter& operator=(const QuadShatter&) = delete;

    // Splits every input piece levels times (at least once) into output,
    // keeping the order of the parents.
    void Subdivide(const std::vector<ShatterPiece>& input, std::vector<ShatterPiece>& output,
                   int levels) const;
    // Appends the two halves of each band of piece to output.
    void SplitPiece(const ShatterPiece& piece, std::vector<ShatterPiece>& output) const;

    int depth = 3;
    int minCount = 1;
    int maxCount = 1;
    float minCut = 0.25f;
    float maxCut = 0.75f;
    DirectionCallback directionCallback = nullptr;
    void* callbackData = nullptr;
    std::vector<ShatterPiece> pieces;

private:
    void Validate();
};

} // namespace math
