#include "platform/d3d9/draw_marks.h"

#include <algorithm>
#include <cstddef>

namespace d3d9::detail {

namespace {

// The marks between the common start and the common end: the greedy
// shortest edit script of Myers' "An O(ND) difference algorithm", traced
// back to name the marks it drops from `a` and adds from `b`.
bool AddEdits(const DrawMark* a, int n, const DrawMark* b, int m, int maxEdits, Damage& damage)
{
    const int most = std::min(n + m, maxEdits);
    const int offset = most + 1;
    // Furthest x reached on each diagonal k = x - y; trace[d] is the array
    // as round d began, over the diagonals round d reads.
    std::vector<int> v(static_cast<size_t>(2 * most + 3), 0);
    std::vector<std::vector<int>> trace;
    for (int d = 0; d <= most; ++d) {
        trace.emplace_back(v.begin() + (offset - d - 1), v.begin() + (offset + d + 2));
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1])) ? v[offset + k + 1]
                                                                                   : v[offset + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && a[x] == b[y]) {
                ++x;
                ++y;
            }
            v[offset + k] = x;
            if (x < n || y < m)
                continue;
            // Back from the end, one edit a round.
            for (int round = d; round > 0; --round) {
                const std::vector<int>& at = trace[static_cast<size_t>(round)];
                const auto before = [&](int diagonal) { return at[static_cast<size_t>(diagonal + round + 1)]; };
                const int kk = x - y;
                const bool down = kk == -round || (kk != round && before(kk - 1) < before(kk + 1));
                const int previousK = down ? kk + 1 : kk - 1;
                const int previousX = before(previousK);
                const int previousY = previousX - previousK;
                if (down)
                    damage.Add(b[previousY].box);
                else
                    damage.Add(a[previousX].box);
                x = previousX;
                y = previousY;
            }
            return true;
        }
    }
    return false;
}

} // namespace

bool AddChangedMarks(const std::vector<DrawMark>& before, const std::vector<DrawMark>& now, uint32_t maxChanges,
                     Damage& damage)
{
    size_t first = 0, endBefore = before.size(), endNow = now.size();
    while (first < endBefore && first < endNow && before[first] == now[first])
        ++first;
    while (endBefore > first && endNow > first && before[endBefore - 1] == now[endNow - 1]) {
        --endBefore;
        --endNow;
    }
    const size_t dropped = endBefore - first, added = endNow - first;
    if (dropped == 0 || added == 0) {
        if (dropped + added > maxChanges)
            return false;
        for (size_t i = first; i < endBefore; ++i)
            damage.Add(before[i].box);
        for (size_t i = first; i < endNow; ++i)
            damage.Add(now[i].box);
        return true;
    }
    constexpr size_t kMostMarks = 1u << 28;
    if (dropped > kMostMarks || added > kMostMarks)
        return false;
    Damage edits;
    if (!AddEdits(before.data() + first, static_cast<int>(dropped), now.data() + first, static_cast<int>(added),
                  static_cast<int>(maxChanges), edits))
        return false;
    for (const Rect& r : edits.Rects())
        damage.Add(r);
    return true;
}

} // namespace d3d9::detail
