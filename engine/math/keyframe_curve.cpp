#include "engine/math/keyframe_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/easing.h"
#include "engine/util/log.h"

namespace math {
namespace {

int ClampEntry(int index)
{
    return std::clamp(index, 0, Curve::kSamples - 1);
}

} // namespace

Curve::Curve()
{
    std::fill(std::begin(table_), std::end(table_), 0.0f);
}

void Curve::AddKey(float value, float time, int32_t easing, float p1, float p2)
{
    // A time that is not a number passes the clamp and would break the sort
    // and the table index of the next bake.
    if (!std::isfinite(time)) {
        LOG_MSG(util::MSG_ERROR, "keyframe_curve")
            << "Key of value " << double(value) << " refused: its time is not a finite number";
        return;
    }
    Key key;
    key.value = value;
    key.time = std::clamp(time, 0.0f, 1.0f);
    key.easing = easing;
    key.easingParam1 = p1;
    key.easingParam2 = p2;
    keys_.push_back(key);
}

void Curve::Bake()
{
    if (keys_.empty()) {
        std::fill(std::begin(table_), std::end(table_), 0.0f);
        return;
    }
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });

    // Key times are placed relative to the first and last key, not to 0 and 1.
    const float t0 = keys_.front().time;
    float range = keys_.back().time - t0;
    if (range < 0.0001f)
        range = 1.0f;

    std::fill(std::begin(table_), std::end(table_), keys_.back().value);
    for (size_t j = 0; j + 1 < keys_.size(); ++j) {
        const Key& from = keys_[j];
        const Key& to = keys_[j + 1];
        const int m = ClampEntry(static_cast<int>(256.0f * (from.time - t0) / range));
        const int l = ClampEntry(static_cast<int>(256.0f * (to.time - t0) / range));
        const float delta = to.value - from.value;
        if (l == m) {
            table_[m] = from.value;
            continue;
        }
        const float span = static_cast<float>(l - m);
        for (int u = 0; u <= l - m; ++u) {
            if (from.easing != 0)
                table_[m + u] = from.value +
                    delta * Ease(from.easing, static_cast<float>(u) / span, from.easingParam1, from.easingParam2);
            else
                table_[m + u] = from.value + static_cast<float>(u) * delta / span;
        }
    }
}

float Curve::Sample(float x) const
{
    // Clamp before converting: far-out or NaN arguments must not reach the int cast.
    if (!(x >= 0.0f))
        return table_[0];
    if (x >= 1.0f)
        return table_[kSamples - 1];
    return table_[ClampEntry(static_cast<int>(256.0f * x))];
}

float Curve::Entry(int index) const
{
    return table_[ClampEntry(index)];
}

void Curve::Clear()
{
    keys_.clear();
    std::fill(std::begin(table_), std::end(table_), 0.0f);
}

void Curve::SetThreeKeys(float a, float b, float c)
{
    // Keys that already exist keep their easing; new ones have none.
    keys_.resize(3);
    const float values[3] = {a, b, c};
    const float times[3] = {0.0f, 0.5f, 1.0f};
    for (int i = 0; i < 3; ++i) {
        keys_[i].value = values[i];
        keys_[i].time = times[i];
    }
    for (int n = 0; n <= 64; ++n)
        table_[n] = a + static_cast<float>(n) * (b - a) / 64.0f;
    for (int n = 65; n < kSamples; ++n)
        table_[n] = b + static_cast<float>(n - 64) * (c - b) / 64.0f;
}

} // namespace math
