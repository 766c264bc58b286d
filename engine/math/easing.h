#pragma once
// Easing: a progress in [0, 1] mapped through one of eleven curves applied in
// one of four modes. Curve and mode travel together as one integer, the
// easing kind, written in data as "curve[mode]" (for example "back[out]").
#include <cstdint>
#include <string>
#include <string_view>

namespace math {

// Curve indices (bits 0-11 of a kind).
inline constexpr int32_t EASE_LINEAR = 0;
inline constexpr int32_t EASE_BACK = 1;
inline constexpr int32_t EASE_BOUNCE = 2;
inline constexpr int32_t EASE_CIRC = 3;
inline constexpr int32_t EASE_CUBIC = 4;
inline constexpr int32_t EASE_ELASTIC = 5;
inline constexpr int32_t EASE_EXPO = 6;
inline constexpr int32_t EASE_QUAD = 7;
inline constexpr int32_t EASE_QUART = 8;
inline constexpr int32_t EASE_QUINT = 9;
inline constexpr int32_t EASE_SINE = 10;
inline constexpr int32_t EASE_CURVE_COUNT = 11;

// Modes (bits 12-15 of a kind).
inline constexpr int32_t EASE_IN = 0x0000;
inline constexpr int32_t EASE_OUT = 0x1000;
inline constexpr int32_t EASE_INOUT = 0x2000;
inline constexpr int32_t EASE_OUTIN = 0x3000;

// p1 is the overshoot of back and the period of elastic; p2 is read by no curve.
float Ease(int32_t kind, float t, float p1 = 0.0f, float p2 = 0.0f);

// "back[out]" -> EASE_BACK | EASE_OUT. Bad names are logged and give 0; an
// empty one gives 0 quietly (easing keys are optional in data).
int32_t EaseFromString(std::string_view text);
int32_t EaseCurveFromName(std::string_view name);
int32_t EaseModeFromName(std::string_view name);

const char* EaseCurveName(int32_t curve);
const char* EaseModeName(int32_t mode);
// Curve name + open + mode name + close: "elastic[inout]", "elastic (inout)".
std::string EaseToString(int32_t kind, std::string_view open = "[", std::string_view close = "]");

// The mirror easing: in <-> out, in-out <-> out-in; the curve is kept.
int32_t EaseReverse(int32_t kind);
// Cycles the mode in -> out -> in-out -> out-in -> in; the curve is kept.
int32_t EaseNextMode(int32_t kind);
// Steps the curve index by step, wrapping within the eleven curves; the mode is kept.
int32_t EaseStepCurve(int32_t kind, int32_t step);

} // namespace math
