/*
 * Copies the draws of a batch that touch an area into contents that can be drawn alone, with
 * SelectDraws deciding by element count whether CopyDraws is worth running.
 */
#include "platform/d3d9/batch_contents.h"

#include <cstring>

#include "platform/d3d9/rects.h"

namespace d3d9::detail {

bool SelectDraws(const BatchContents& all, const std::vector<DrawSpan>& spans, const Rect& area, BatchContents& out)
{
    // Of 100 elements, 75 are still copied (300 > 300 is false) but 76 are not.
    uint64_t elements = 0;
    for (const DrawSpan& s : spans)
        if (!IsEmptyRect(IntersectRects(s.box, area)))
            elements += s.elements;
    // Copying most of a batch to leave a little out does not pay.
    if (elements * 4 > uint64_t(all.elements) * 3 || all.stride == 0)
        return false;
    CopyDraws(all, spans, area, out);
    return true;
}

void CopyDraws(const BatchContents& all, const std::vector<DrawSpan>& spans, const Rect& area, BatchContents& out)
{
    // `all` must be another object than `out`, which is emptied before anything is read.
    out.Clear();
    out.type = all.type;
    out.stride = all.stride;
    out.indexed = all.indexed;
    for (const DrawSpan& s : spans) {
        if (IsEmptyRect(IntersectRects(s.box, area)))
            continue;
        // Taken before the insert, as it is where this draw's vertices will start: with 4 vertices
        // already copied, index 12 of a draw starting at vertex 10 becomes 12 - 10 + 4 = 6.
        const uint32_t base = static_cast<uint32_t>(out.vertices.size() / all.stride);
        const uint8_t* from = all.vertices.data() + size_t(s.firstVertex) * all.stride;
        out.vertices.insert(out.vertices.end(), from, from + size_t(s.vertices) * all.stride);
        if (all.Slotted())
            out.slots.insert(out.slots.end(), all.slots.begin() + s.firstVertex,
                             all.slots.begin() + s.firstVertex + s.vertices);
        if (all.indexed)
            for (uint32_t i = 0; i < s.elements; ++i)
                out.indices.push_back(all.indices[s.firstElement + i] - s.firstVertex + base);
        out.elements += s.elements;
    }
}

} // namespace d3d9::detail
