#pragma once
// The screen the debug display tests draw on, in pixels.

namespace ddtest {

constexpr float kWidth = 1366.0f;
constexpr float kHeight = 768.0f;

} // namespace ddtest
