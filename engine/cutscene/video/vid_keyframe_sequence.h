#pragma once
// The keys of a video object ("Timeline" in its table) and what is read
// from them at any time: position, scale, rotation and colour from nine
// curves baked over the keys (each segment eased by the easing of the key
// it starts at: 1 position, 2 rotation, 3 scale, 4 colour), or with a path
// mode of 1 or 2 and at least three keys a position on a spline through
// the key positions (1 clamped at both ends, 2 a closed loop back to the
// first key; both spread the segments evenly over the duration). Keys are
// counted in cutscene frames of the owning entry's clock.
//
// Update tells the object which key it has moved into: a key is returned
// once when the frame moves into it, the first key once more when the
// frame passes it, and after Read (or a reset) the key in force at once.
// Keys that all lie on one frame act as one key: the last of them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/keyframe_curve.h"
#include "engine/math/vector.h"
#include "platform/luaplus/lua_value.h"

namespace script {
class WriteLua;
}

namespace cutscene {

class FileKeyBudget;

class VFXEntry;

struct VidEasing {
    int32_t kind = 0; // math::Ease kind: curve | mode
    float param1 = 0.0f;
    float param2 = 0.0f;
};

// One key. A new key has these values; a key read from a file has the
// read defaults (scale 1, white, visible, sort 0).
struct VidKeyframe {
    static constexpr int32_t kEasings = 4;

    // Reads one element of "Timeline"; what is not a table gives defaults.
    // Frames are bounded where, the file and row for the log.
    void Read(const luaplus::Value& table, const std::string& file, int32_t row);
    void Write(script::WriteLua& writer) const;

    int32_t frame = 0;
    math::Vec2 position{0.0f, 0.0f};
    float rotation = 0.0f;
    math::Vec2 scale{0.0f, 0.0f};
    math::Vec4 colour{0.0f, 0.0f, 0.0f, 0.0f}; // red, green, blue, alpha
    uint8_t visible = 1;
    uint8_t flipped = 0;
    uint8_t additive = 0;
    std::string triggerEvent;
    std::string triggerSound;
    std::string image;
    int32_t sort = 1; // kept and written back; playing does not use it
    VidEasing easing[kEasings];
};

// What Update writes into an object.
struct VidObjectState {
    math::Vec2 position{0.0f, 0.0f};
    float rotation = 0.0f;
    math::Vec2 scale{1.0f, 1.0f};
    uint32_t colour = 0xFFFFFFFFu; // ARGB
};

class VidKeyframeSequence {
public:
    // More keys than a file could mean are cut to this; frames lie in
    // 0..kMaxFrame (an hour).
    static constexpr int32_t kMaxKeys = 4096;
    static constexpr int32_t kMaxFrame = 30 * 3600;

    // The owner's mirroring and colour apply (none without an owner).
    explicit VidKeyframeSequence(VFXEntry* owner = nullptr) : owner_(owner) {}
    virtual ~VidKeyframeSequence() = default;
    VidKeyframeSequence(const VidKeyframeSequence&) = delete;
    VidKeyframeSequence& operator=(const VidKeyframeSequence&) = delete;

    // The table "Timeline".
    virtual void Write(script::WriteLua& writer) const;
    // The keys of the object table's "Timeline", replacing the ones held;
    // with a budget, no more keys than it grants.
    virtual void Read(const luaplus::Value& objectTable, FileKeyBudget* budget = nullptr);

    // Writes the values at the time into the object (when given) and
    // answers the key moved into, else null; entered: the frame is past
    // the key's own.
    const VidKeyframe* Update(float lastTime, float time, VidObjectState* object, bool* entered);
    math::Vec2 GetPosition(float time) const;
    math::Vec2 GetScale(float time) const;
    float GetRotation(float time) const;
    // ARGB, multiplied by the owner's colour.
    uint32_t GetColour(float time) const;

    // The first key while the frame has not passed it (past false), else
    // the last key at or before the frame (past true); null without keys.
    VidKeyframe* FindKeyByFrame(int32_t frame, bool* past) const;
    // The last key at or before the frame, or null.
    VidKeyframe* FindKey(int32_t frame) const;
    // The first key after the frame, or null.
    VidKeyframe* FindNextKey(int32_t frame) const;
    // Takes the key and rebuilds.
    void AddKey(std::unique_ptr<VidKeyframe> key);
    // Deletes the key and rebuilds; false when it is not one of these.
    bool RemoveKey(const VidKeyframe* key);
    // Sorts the keys by frame (keys on one frame keep their order) and
    // bakes the curves.
    void Rebuild();
    // Key k of the spline, by the path mode's rule past either end.
    math::Vec2 GetKeyPosition(int32_t k) const;

    const std::vector<std::unique_ptr<VidKeyframe>>& Keys() const { return keys_; }
    float GetStartTime() const { return startTime_; }
    float GetEndTime() const { return endTime_; }
    float GetDuration() const { return duration_; }

    int32_t pathMode = 0; // "UseSpline": 0 curves, 1 clamped spline, 2 closed spline
    uint8_t force = 0;    // the next Update answers the key in force

private:
    enum Channel { kPosX, kPosY, kScaleX, kScaleY, kRed, kGreen, kBlue, kAlpha, kRotation, kChannels };

    float Normalised(float time) const { return (time - startTime_) / duration_; }
    void AddValues(const VidKeyframe& key, float t);

    std::vector<std::unique_ptr<VidKeyframe>> keys_;
    VFXEntry* owner_;
    math::Curve curves_[kChannels];
    float startTime_ = 0.0f;
    float endTime_ = 0.0f;
    float duration_ = 1.0f;
    bool oneKey_ = true; // the curves are constant and no spline is drawn
};

} // namespace cutscene
