#pragma once
// How far a row may run an effect ahead before it is first shown.

namespace hom {

// The longest run-ahead a row may ask of an effect before it is first shown
// (PreTick, StartTime): a minute of steps is far past any puff's or
// particle's life, and a longer one would freeze the first frame.
inline constexpr float kMaxWarmUpSeconds = 60.0f;

} // namespace hom
