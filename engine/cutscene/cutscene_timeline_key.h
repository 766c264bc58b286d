#pragma once
// The key tracks of a cutscene timeline: one animated parameter of an
// effect (a position, a size, a colour, a texture or sound name) as keys on
// whole frames. Number, Vec2 and Vec4 tracks are read through one baked
// curve per component, where frame f lies at t = f / the last key's frame;
// a text track shows the value of the next key at or after a frame.
//
// Key edits only mark a track dirty: sorting and curve baking happen at the
// next GetValue or GetKeyFrames, so reading a value each frame is a table
// lookup. Main thread only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/cutscene/video/vid_keyframe_sequence.h"
#include "engine/math/keyframe_curve.h"
#include "engine/math/vector.h"
#include "platform/luaplus/lua_value.h"

namespace script {
class WriteLua;
}

namespace cutscene {

class FileKeyBudget;

// The file a timeline is read from or written to, as its owner knows it.
// Vec2 key values are authored for a native screen size: read, each is
// multiplied by (native width / screen width, native height / screen
// height); written, divided by the same factors, so that a file written
// and read back on one screen keeps its values. Each owner passes its own
// size, so no file's values depend on what was read before it.
struct TimelineFile {
    // The start-up size: a file that names no native size was authored for it.
    static constexpr float kStartWidth = 800.0f;
    static constexpr float kStartHeight = 600.0f;
    static constexpr float kMaxNativeSize = 100000.0f;

    // Takes the factors from the current screen metrics. A native width or
    // height outside 1..kMaxNativeSize pixels is logged with the file, and
    // the start-up one stands in for it.
    explicit TimelineFile(const std::string& name, float nativeWidth = kStartWidth,
                          float nativeHeight = kStartHeight);

    std::string name;   // named by the log lines of bad rows
    math::Vec2 keyScale; // native / screen, per axis
    // While the file is read: the keys its tracks may still take; none
    // when null.
    FileKeyBudget* keys = nullptr;
};

// The abstract key track.
class TimelineAbstractBase {
public:
    // Type codes of the four kinds.
    static constexpr int32_t kFloatType = 0;
    static constexpr int32_t kVec2Type = 1;
    static constexpr int32_t kVec4Type = 3;
    static constexpr int32_t kStringType = 6;

    // Keys a track keeps from a file, and the frames they lie on: the
    // bounds of the video objects' keys.
    static constexpr int32_t kMaxKeys = VidKeyframeSequence::kMaxKeys;
    static constexpr int32_t kMaxFrame = VidKeyframeSequence::kMaxFrame;

    explicit TimelineAbstractBase(int32_t type) : type_(type) {}
    virtual ~TimelineAbstractBase() = default;
    TimelineAbstractBase(const TimelineAbstractBase&) = delete;
    TimelineAbstractBase& operator=(const TimelineAbstractBase&) = delete;

    // --- In slot order -----------------------------------------------------
    // Appends the frames of the keys with from <= frame <= to (a negative
    // bound is none), from the last key to the first: after the rebuild it
    // does first when dirty, in descending order.
    virtual void GetKeyFrames(int32_t from, int32_t to, std::vector<int32_t>& frames) = 0;
    // False when the frames are equal or a key lies on toFrame; otherwise
    // the key on fromFrame (if any) goes to toFrame and the answer is true.
    virtual bool MoveKey(int32_t fromFrame, int32_t toFrame) = 0;
    // Every key by delta (not below frame 0), the latest first; a move onto
    // a frame still occupied is skipped.
    virtual void ShiftKeys(int32_t delta);
    // The key at that position when 0 < index < key count, else the last.
    virtual void RemoveKeyAt(int32_t index) = 0;
    virtual void RemoveKey(int32_t frame) = 0;
    // Name, Type, Default and Values into the table the caller has open.
    virtual void Write(script::WriteLua& writer, const TimelineFile& file) const = 0;
    // Name (which becomes this track's) and the keys of Values, added to
    // those held; Type and Default are not read.
    virtual void Read(const luaplus::Value& table, const TimelineFile& file);
    // Sorts the keys and bakes the curves; clears the dirty flag.
    virtual void Rebuild() = 0;
    virtual int32_t GetKeyCount() const = 0;
    bool IsEmpty() const { return GetKeyCount() == 0; }
    // Removes every key; the dirty flag stays as it is.
    virtual void ClearKeys() = 0;
    // Ascending by frame; sets the first and last frame.
    virtual void SortKeys() = 0;
    // One entry of Values, stored with SetKey. False when the track is full
    // and the entry names a frame it has no key on.
    virtual bool ReadKey(const luaplus::Value& table, const TimelineFile& file, const std::string& row) = 0;
    // True when a key lies exactly on the frame.
    virtual bool HasKeyAt(int32_t frame) const = 0;

    // --- Fields ------------------------------------------------------------
    // Sets the name and its case-ignoring hash (-1 for an empty name).
    void SetName(const std::string& name);
    const std::string& GetName() const { return name_; }
    int32_t GetNameHash() const { return nameHash_; }
    int32_t GetType() const { return type_; }
    bool IsDirty() const { return dirty_; }
    int32_t GetFirstFrame() const { return firstFrame_; }
    int32_t GetLastFrame() const { return lastFrame_; }

    uint32_t colour = 0xFFFFFFFFu; // ARGB of the key boxes in the editor view

protected:
    int32_t nameHash_ = -1;
    std::string name_;
    bool dirty_ = false;
    int32_t firstFrame_ = 100000; // of the first key after the last sort; 10000 when none
    int32_t lastFrame_ = 0;
    int32_t type_;
};

// Curves of a value type: one per float component, none for text.
template <typename T> inline constexpr size_t kTimelineCurves = sizeof(T) / sizeof(float);
template <> inline constexpr size_t kTimelineCurves<std::string> = 0;

// The track of one value type.
template <typename T> class TimelineKeyAbstract : public TimelineAbstractBase {
public:
    struct Key {
        int32_t frame;
        T value;
    };

    void GetKeyFrames(int32_t from, int32_t to, std::vector<int32_t>& frames) override;
    bool MoveKey(int32_t fromFrame, int32_t toFrame) override;
    void RemoveKeyAt(int32_t index) override;
    void RemoveKey(int32_t frame) override;
    void Write(script::WriteLua& writer, const TimelineFile& file) const override;
    void Rebuild() override;
    int32_t GetKeyCount() const override { return static_cast<int32_t>(keys_.size()); }
    void ClearKeys() override { keys_.clear(); }
    void SortKeys() override;
    bool ReadKey(const luaplus::Value& table, const TimelineFile& file, const std::string& row) override;
    bool HasKeyAt(int32_t frame) const override;

    // The value at the frame, after the rebuild it does first when dirty.
    // Curve kinds: zeros without keys, else the curves at frame / last
    // frame (the last key's value from it on). Text: Default before the
    // first key, the value of the first key at or after the frame, the last
    // key's value after it.
    T GetValue(int32_t frame);
    // Replaces the value of the key on the frame, or appends a key.
    bool SetKey(int32_t frame, const T& value);
    // Gives this track the keys of another of its kind, values as they are.
    void CopyKeys(const TimelineKeyAbstract& source);

    // In storage order: insertion order until sorted.
    const std::vector<Key>& Keys() const { return keys_; }

    T defaultValue{}; // "Default": a key read without a value gets it

protected:
    TimelineKeyAbstract(int32_t type, const T& defaultValue_) : TimelineAbstractBase(type), defaultValue(defaultValue_) {}

private:
    // The last key on the frame.
    typename std::vector<Key>::iterator Find(int32_t frame);
    typename std::vector<Key>::const_iterator Find(int32_t frame) const;
    float CurveTime(int32_t frame) const;

    std::vector<Key> keys_;
    std::array<math::Curve, kTimelineCurves<T>> curves_;
};

class TimelineFloatKey final : public TimelineKeyAbstract<float> {
public:
    explicit TimelineFloatKey(float defaultValue = 0.0f) : TimelineKeyAbstract(kFloatType, defaultValue) {}
};

class TimelineVec2Key final : public TimelineKeyAbstract<math::Vec2> {
public:
    explicit TimelineVec2Key(const math::Vec2& defaultValue = math::Vec2()) : TimelineKeyAbstract(kVec2Type, defaultValue) {}
};

class TimelineVec4Key final : public TimelineKeyAbstract<math::Vec4> {
public:
    explicit TimelineVec4Key(const math::Vec4& defaultValue = math::Vec4()) : TimelineKeyAbstract(kVec4Type, defaultValue) {}
};

class TimelineStringKey final : public TimelineKeyAbstract<std::string> {
public:
    explicit TimelineStringKey(const std::string& defaultValue = std::string())
        : TimelineKeyAbstract(kStringType, defaultValue)
    {
    }
};

extern template class TimelineKeyAbstract<float>;
extern template class TimelineKeyAbstract<math::Vec2>;
extern template class TimelineKeyAbstract<math::Vec4>;
extern template class TimelineKeyAbstract<std::string>;

} // namespace cutscene
