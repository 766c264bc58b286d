/*
 * Maps a clamped progress through a curve and a mode packed into one integer, and converts such
 * kinds to and from text. The curves are written once, in their "in" form, and Ease derives the
 * other modes by mirroring and halving them. The name tables are indexed by curve number and by
 * the mode bits shifted right by 12, so their order must match the constants in the header.
 */
#include "engine/math/easing.h"

#include <cmath>

#include "engine/util/log.h"

namespace math {
namespace {

const char* const kCurveNames[EASE_CURVE_COUNT] = {
    "linear", "back", "bounce", "circ", "cubic", "elastic",
    "expo", "quad", "quart", "quint", "sine",
};
const char* const kModeNames[4] = {"in", "out", "inout", "outin"};

// An index past the last curve reads as linear: 0x100B masks to 11 and gives 0. The mask also
// keeps a negative kind from yielding a negative index.
int32_t CurveOf(int32_t kind)
{
    const int32_t curve = kind & 0x0FFF;
    return curve < EASE_CURVE_COUNT ? curve : EASE_LINEAR;
}

int32_t ModeOf(int32_t kind)
{
    const int32_t mode = kind & 0xF000;
    return mode <= EASE_OUTIN ? mode : EASE_IN;
}

// Folds only a, and only ASCII letters, so b must already be lower case, as both name tables are.
bool SameIgnoringCase(std::string_view a, const char* b)
{
    const std::string_view bv(b);
    if (a.size() != bv.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != bv[i])
            return false;
    }
    return true;
}

// Returns -1 instead of linear, so that callers can tell a wrong name from the name "linear".
int32_t FindCurve(std::string_view name)
{
    for (int32_t i = 0; i < EASE_CURVE_COUNT; ++i)
        if (SameIgnoringCase(name, kCurveNames[i]))
            return i;
    return -1;
}

int32_t FindMode(std::string_view name)
{
    for (int32_t i = 0; i < 4; ++i)
        if (SameIgnoringCase(name, kModeNames[i]))
            return i << 12;
    return -1;
}

// Four parabolas of equal steepness peak at 1, 0.25, 0.0625 and 0.015625 and come down to 0 at the
// thresholds. At u = 0.6363636, d is about -0.3636 and k * d * d about 1, so the last arc starts
// from 0.
float Bounce(float u)
{
    const float k = 7.5625f;
    if (u > 0.6363636f) {
        const float d = u - 1.0f;
        return 1.0f - k * d * d;
    }
    if (u > 0.27272728f) {
        const float d = u - 0.45454547f;
        return 0.25f - k * d * d;
    }
    if (u > 0.09090909f) {
        const float d = u - 0.18181819f;
        return 0.0625f - k * d * d;
    }
    if (u > 0.0f) {
        const float d = u - 0.045454547f;
        return 0.015625f - k * d * d;
    }
    return 0.0f;
}

float Elastic(float u, float p1)
{
    // The formula can leave a remainder of up to 2^-10 at the start, so 0 is returned outright; at
    // u = 1 it reaches 1 by itself.
    if (u == 0.0f)
        return 0.0f;
    const float e = u - 1.0f;
    // Without a period the curve swings with the float nearest 4/13.
    const float period = p1 == 0.0f ? 0.30769232f : p1;
    return std::pow(2.0f, 10.0f * e) * std::sin(6.2831855f * e / period + 1.5707964f);
}

float Curve(int32_t curve, float u, float p1)
{
    switch (curve) {
    // With p1 = 1 and u = 0.25 this is 0.0625 * -0.5, a dip below 0 before the rise; p1 = 0 leaves
    // the plain cubic.
    case EASE_BACK: return u * u * ((p1 + 1.0f) * u - p1);
    case EASE_BOUNCE: return Bounce(u);
    case EASE_CIRC: return 1.0f - std::sqrt(1.0f - u * u);
    case EASE_CUBIC: return u * u * u;
    case EASE_ELASTIC: return Elastic(u, p1);
    case EASE_EXPO: return u > 0.0f ? std::pow(2.0f, 10.0f * (u - 1.0f)) : 0.0f;
    case EASE_QUAD: return u * u;
    case EASE_QUART: return u * u * u * u;
    case EASE_QUINT: return u * u * u * u * u;
    case EASE_SINE: return 1.0f - std::cos(u * 1.5707964f);
    default: return u;
    }
}

} // namespace

float Ease(int32_t kind, float t, float p1, float /*p2*/)
{
    // The circ curve takes the root of 1 - u * u, so u must not exceed 1; with t clamped, each
    // mode below passes a u in [0, 1].
    if (t < 0.0f)
        t = 0.0f;
    else if (t > 1.0f)
        t = 1.0f;
    const int32_t curve = CurveOf(kind);
    switch (ModeOf(kind)) {
    case EASE_OUT:
        return 1.0f - Curve(curve, 1.0f - t, p1);
    // Quad at t = 0.25 gives 0.5 * 0.5 / 2 = 0.125, and at t = 0.75 the mirrored 0.875.
    case EASE_INOUT:
        if (t <= 0.5f)
            return Curve(curve, 2.0f * t, p1) / 2.0f;
        return 1.0f - Curve(curve, 2.0f - 2.0f * t, p1) / 2.0f;
    // Quad at t = 0.25 gives 0.5 - 0.25 / 2 = 0.375: the flat part lies in the middle, not at the
    // ends.
    case EASE_OUTIN:
        if (t <= 0.5f)
            return 0.5f - Curve(curve, 1.0f - 2.0f * t, p1) / 2.0f;
        return 0.5f + Curve(curve, 2.0f * t - 1.0f, p1) / 2.0f;
    default:
        return Curve(curve, t, p1);
    }
}

int32_t EaseCurveFromName(std::string_view name)
{
    if (name.empty())
        return EASE_LINEAR;
    const int32_t curve = FindCurve(name);
    if (curve >= 0)
        return curve;
    LOG_MSG(util::MSG_ERROR, "easing") << "Unknown easing curve '" << std::string(name) << "'";
    return EASE_LINEAR;
}

int32_t EaseModeFromName(std::string_view name)
{
    // No mode at all is the plain "in" form; only a wrong name is an error.
    if (name.empty())
        return EASE_IN;
    const int32_t mode = FindMode(name);
    if (mode >= 0)
        return mode;
    LOG_MSG(util::MSG_ERROR, "easing") << "Unknown easing mode '" << std::string(name) << "'";
    return EASE_IN;
}

int32_t EaseFromString(std::string_view text)
{
    std::string_view curveName = text;
    std::string_view modeName;
    const size_t open = text.find('[');
    const size_t close = text.rfind(']');
    // "back[out]" has its brackets at 4 and 8 and splits into "back" and "out". Without a closing
    // bracket, or with nothing before the opening one, the whole text is looked up as a curve name
    // and fails there.
    if (open != std::string_view::npos && open >= 1 && close != std::string_view::npos && close > open) {
        curveName = text.substr(0, open);
        modeName = text.substr(open + 1, close - open - 1);
    }
    if (curveName.empty())
        return EASE_LINEAR | EASE_IN;
    // A name that is not a curve spoils the whole kind: bogus[out] is linear-in.
    const int32_t curve = FindCurve(curveName);
    if (curve < 0) {
        LOG_MSG(util::MSG_ERROR, "easing") << "Bad easing '" << std::string(text) << "', using linear[in]";
        return EASE_LINEAR | EASE_IN;
    }
    // A wrong mode costs only the mode: "back[bogus]" is logged and becomes back[in].
    return curve | EaseModeFromName(modeName);
}

const char* EaseCurveName(int32_t curve)
{
    return curve >= 0 && curve < EASE_CURVE_COUNT ? kCurveNames[curve] : kCurveNames[EASE_LINEAR];
}

// Expects bare mode bits, so callers mask the curve out of a kind first.
const char* EaseModeName(int32_t mode)
{
    switch (mode) {
    case EASE_OUT: return kModeNames[1];
    case EASE_INOUT: return kModeNames[2];
    case EASE_OUTIN: return kModeNames[3];
    default: return kModeNames[0];
    }
}

std::string EaseToString(int32_t kind, std::string_view open, std::string_view close)
{
    std::string text = EaseCurveName(kind & 0x0FFF);
    text += open;
    text += EaseModeName(kind & 0xF000);
    text += close;
    return text;
}

int32_t EaseReverse(int32_t kind)
{
    int32_t mode = EASE_IN;
    switch (kind & 0xF000) {
    case EASE_IN: mode = EASE_OUT; break;
    case EASE_INOUT: mode = EASE_OUTIN; break;
    case EASE_OUTIN: mode = EASE_INOUT; break;
    default: mode = EASE_IN; break; // out, and modes that read as in
    }
    return (kind & 0x0FFF) | mode;
}

int32_t EaseNextMode(int32_t kind)
{
    int32_t mode = EASE_IN;
    switch (kind & 0xF000) {
    case EASE_IN: mode = EASE_OUT; break;
    case EASE_OUT: mode = EASE_INOUT; break;
    case EASE_INOUT: mode = EASE_OUTIN; break;
    default: mode = EASE_IN; break;
    }
    return (kind & 0x0FFF) | mode;
}

int32_t EaseStepCurve(int32_t kind, int32_t step)
{
    // The step is reduced first so that the sum cannot overflow. From linear, a step of -1 leaves
    // -1 here, which the correction below turns into 10, sine.
    int32_t curve = (CurveOf(kind) + step % EASE_CURVE_COUNT) % EASE_CURVE_COUNT;
    if (curve < 0)
        curve += EASE_CURVE_COUNT;
    return curve | (kind & 0xF000);
}

} // namespace math
