#pragma once
// The steps that every drag-and-fling scroller shares: the spring that
// pulls a position back into its range, the fling that glides on and
// slows down, and the thin two-tone scroll bars that fade out once the
// motion stops. Positions are in the scroller's own units.
#include <cstdint>

#include "engine/math/counter.h"

struct ScreenVertex;

namespace math {

namespace touch {
// Speeds below this count as stopped.
inline constexpr float kStopSpeed = 0.0001f;
// Per-update decay of the velocity while dragging and while flinging.
inline constexpr float kDragDecay = 0.4f;
inline constexpr float kFlingDecay = 0.95f;
// Strength of the spring towards a violated bound, per second.
inline constexpr float kSpring = 5.0f;
// Seconds over which the bars fade once nothing moves.
inline constexpr float kBarFadeSeconds = 0.5f;
} // namespace touch

inline bool AxisInRange(float value, float lo, float hi) { return lo <= value && value <= hi; }

// One axis settling: a step of k times the distance towards the bound the
// position lies beyond; a step this small lands on the bound.
void SettleAxis(float& p, float lo, float hi, float k);
// One axis of a fling: free movement by dt x v while it was in range;
// beyond it the speed is dropped and the spring (k) pulls back.
void FlingAxis(float& p, float& v, bool wasInRange, float lo, float hi, float dt, float k);
// The bars' outer and inner colours for the fade counter: half opaque,
// fading to nothing over the second half of the count.
void ScrollBarColours(const Counter& fade, uint32_t& outer, uint32_t& inner);
// A bar and, one pixel (px, py) inside it, its dark core; the vertices
// written (two quads).
uint32_t BuildScrollBar(float left, float top, float right, float bottom, float px, float py, uint32_t outer,
                        uint32_t inner, ScreenVertex* out);

} // namespace math
