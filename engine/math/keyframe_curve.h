#pragma once
// A value animated over a lifetime in [0, 1]: a few keys, each with the easing
// of the stretch that follows it, baked into 256 samples so that reading the
// value each frame is one table lookup.
#include <cstdint>
#include <vector>

namespace math {

class Curve {
public:
    static constexpr int kSamples = 256;

    struct Key {
        float value = 0.0f;
        float time = 0.0f;
        int32_t easing = 0; // easing kind of the stretch to the next key; 0 = linear
        float easingParam1 = 0.0f;
        float easingParam2 = 0.0f;
    };

    Curve();

    // The time is clamped to [0, 1]; a key whose time is not finite is
    // refused with an error. The table changes only at the next Bake.
    void AddKey(float value, float time, int32_t easing = 0, float p1 = 0.0f, float p2 = 0.0f);
    void Bake();
    float Sample(float x) const;
    void Clear();
    // Keys a, b, c at times 0, 0.5, 1 with a table written directly: a to b over
    // entries 0..64, then the slope of b to c carried on to the end of the table.
    void SetThreeKeys(float a, float b, float c);

    const std::vector<Key>& Keys() const { return keys_; }
    // One table entry; the index is clamped to the table.
    float Entry(int index) const;

private:
    std::vector<Key> keys_;
    float table_[kSamples];
};

} // namespace math
