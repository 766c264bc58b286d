/*
 * Loads, edits, saves and evaluates keyframe tracks. Read walks a Lua table and hands each entry
 * to ReadKey, which scales the value to the screen and stores it through SetKey; Write runs the
 * same path backwards, dividing the scale out again. Edits work on an unsorted vector and set
 * dirty_, and GetValue and GetKeyFrames call Rebuild before they trust the order, lastFrame_ or
 * the curves. Small overload sets at the top hold what depends on the value type, so one template
 * body serves every kind of track.
 */
#include "engine/cutscene/cutscene_timeline_key.h"

#include <algorithm>
#include <limits>

#include "engine/cutscene/file_key_budget.h"
#include "engine/math/screen_metrics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/data_bounds.h"
#include "engine/util/value_parsers.h"

namespace cutscene {

namespace {

// --- What differs by value type -----------------------------------------------------------------

float Component(float value, size_t) { return value; }
// Any index but 0 means y, so callers keep i below kTimelineCurves of the type.
float Component(const math::Vec2& value, size_t i) { return i == 0 ? value.x : value.y; }
float Component(const math::Vec4& value, size_t i)
{
    const float components[4] = {value.x, value.y, value.z, value.w};
    return components[i];
}

void SetComponent(float& value, size_t, float c) { value = c; }
void SetComponent(math::Vec2& value, size_t i, float c) { (i == 0 ? value.x : value.y) = c; }
void SetComponent(math::Vec4& value, size_t i, float c)
{
    // Pointers rather than copies as in the reading overload: the write has to reach the caller's
    // vector.
    float* components[4] = {&value.x, &value.y, &value.z, &value.w};
    *components[i] = c;
}

// The type of the fallback selects the ReadValue overload, as a return type alone could not.
// ReadKey passes defaultValue, so the track's own type decides how the field is parsed.
float ReadValue(const luaplus::Value& table, const float& fallback) { return script::GetFloat(table, "Value", fallback); }
math::Vec2 ReadValue(const luaplus::Value& table, const math::Vec2& fallback)
{
    return script::GetVec2(table, "Value", fallback);
}
math::Vec4 ReadValue(const luaplus::Value& table, const math::Vec4& fallback)
{
    return script::ReadVec4(table, "Value", fallback);
}
std::string ReadValue(const luaplus::Value& table, const std::string& fallback)
{
    return script::ReadString(table, "Value", fallback);
}

void WriteValue(script::WriteLua& writer, const std::string& name, float value) { writer.WriteFloat(name, value); }
void WriteValue(script::WriteLua& writer, const std::string& name, const math::Vec2& value)
{
    writer.WriteVec2(name, value);
}
void WriteValue(script::WriteLua& writer, const std::string& name, const math::Vec4& value)
{
    writer.WriteVec4(name, value);
}
void WriteValue(script::WriteLua& writer, const std::string& name, const std::string& value)
{
    writer.WriteString(name, value);
}

// Only Vec2 key values are authored for the native size.
template <typename T> T FromFile(const T& value, const math::Vec2&) { return value; }
// For a Vec2 this plain function wins over the equally good template above, so the scaling needs
// no type test at the call.
math::Vec2 FromFile(const math::Vec2& value, const math::Vec2& scale)
{
    return math::Vec2(value.x * scale.x, value.y * scale.y);
}
template <typename T> T ToFile(const T& value, const math::Vec2&) { return value; }
math::Vec2 ToFile(const math::Vec2& value, const math::Vec2& scale)
{
    return math::Vec2(value.x / scale.x, value.y / scale.y);
}

// No screen is 0 pixels wide: a size out of range is no size at all, and
// the start-up one stands in rather than the nearest limit.
float BoundNativeSize(const std::string& file, const char* field, float value, float fallback)
{
    // NaN fails both comparisons and so takes the fallback as well. The lower limit of 1 also
    // keeps the native size from making keyScale zero, which ToFile divides by.
    if (value >= 1.0f && value <= TimelineFile::kMaxNativeSize)
        return value;
    const std::string row = "native size";
    util::ReportDataValue({file, row}, field, util::DataFloatText(value), util::DataFloatText(fallback));
    return fallback;
}

} // namespace

// --- The file ----------------------------------------------------------------------------------

TimelineFile::TimelineFile(const std::string& name_, float nativeWidth, float nativeHeight) : name(name_)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // On a screen 1600 wide, a native width of 800 gives a factor of 0.5: a key authored at x =
    // 400 is held as 200, and ToFile turns 200 back into 400.
    keyScale.x = BoundNativeSize(name, "NativeWidth", nativeWidth, kStartWidth) * screen.invWidth;
    keyScale.y = BoundNativeSize(name, "NativeHeight", nativeHeight, kStartHeight) * screen.invHeight;
}

// --- The abstract track ----------------------------------------------------------------------

void TimelineAbstractBase::SetName(const std::string& name)
{
    name_ = name;
    // The hash has to change together with the name, since filters compare the hash and not the
    // text.
    nameHash_ = util::HashName(name);
}

void TimelineAbstractBase::ShiftKeys(int32_t delta)
{
    // The frames are collected before the first move, because MoveKey changes the keys they come
    // from. Latest first lets a forward shift work: with keys on 10 and 20 and a delta of 10, 20
    // goes to 30 and frees the frame that 10 then takes.
    std::vector<int32_t> frames;
    GetKeyFrames(-1, -1, frames);
    for (const int32_t frame : frames) {
        // Summed in 64 bits, since a late frame plus a large delta would overflow int32_t before
        // the clamp could act.
        const int64_t to = std::clamp<int64_t>(int64_t{frame} + delta, 0, std::numeric_limits<int32_t>::max());
        MoveKey(frame, static_cast<int32_t>(to));
    }
    dirty_ = true;
}

void TimelineAbstractBase::Read(const luaplus::Value& table, const TimelineFile& file)
{
    // Comes before the test of Values, so a track without keys still gets its name, and the log
    // rows below can use it.
    SetName(script::GetString(table, "Name", ""));
    const luaplus::Value values = script::GetField(table, "Values");
    if (!values.IsTable())
        return;
    const std::string rowBase = "Timeline " + name_;
    const int32_t count = values.Count();
    if (count > kMaxKeys)
        util::ReportDataValue({file.name, rowBase}, "keys", std::to_string(count), std::to_string(kMaxKeys));
    // The count is cut to kMaxKeys first, so the budget shared by the file's tracks is not asked
    // for keys this track could not take.
    const int32_t read = file.keys ? file.keys->Take(std::min(count, kMaxKeys), rowBase) : std::min(count, kMaxKeys);
    bool full = false;
    for (int32_t i = 1; i <= read; ++i) {
        const luaplus::Value entry = values.Entry(i);
        if (!entry.IsTable())
            continue;
        const std::string row = rowBase + " key " + std::to_string(i);
        // A full track does not end the loop: a later entry may still replace the value on a frame
        // already held. The flag keeps the log to one line per track.
        if (!ReadKey(entry, file, row) && !full) {
            full = true;
            util::ReportDataProblem({file.name, row}, "keys", std::to_string(GetKeyCount()),
                                    "fill the track: keys on further frames are left out");
        }
    }
}

// --- The track of one type -------------------------------------------------------------------

template <typename T> typename std::vector<typename TimelineKeyAbstract<T>::Key>::iterator
TimelineKeyAbstract<T>::Find(int32_t frame)
{
    // A linear search, because keys_ is in order only after a rebuild. The base of a reverse
    // iterator points one element past the one found, hence the std::prev.
    const auto found = std::find_if(keys_.rbegin(), keys_.rend(), [frame](const Key& k) { return k.frame == frame; });
    return found == keys_.rend() ? keys_.end() : std::prev(found.base());
}

template <typename T> typename std::vector<typename TimelineKeyAbstract<T>::Key>::const_iterator
TimelineKeyAbstract<T>::Find(int32_t frame) const
{
    const auto found = std::find_if(keys_.rbegin(), keys_.rend(), [frame](const Key& k) { return k.frame == frame; });
    return found == keys_.rend() ? keys_.end() : std::prev(found.base());
}

template <typename T> bool TimelineKeyAbstract<T>::HasKeyAt(int32_t frame) const
{
    return Find(frame) != keys_.end();
}

// Replacing in place keeps one key per frame. No limit on count or frame applies here; ReadKey
// enforces those for file data before it calls this.
template <typename T> bool TimelineKeyAbstract<T>::SetKey(int32_t frame, const T& value)
{
    if (const auto key = Find(frame); key != keys_.end())
        key->value = value;
    else
        keys_.push_back({frame, value});
    dirty_ = true;
    return true;
}

template <typename T> void TimelineKeyAbstract<T>::CopyKeys(const TimelineKeyAbstract& source)
{
    // The source may itself be unsorted, and the curves are not copied, so this track has to
    // rebuild. Its name and defaultValue stay.
    keys_ = source.keys_;
    dirty_ = true;
}

template <typename T> void TimelineKeyAbstract<T>::GetKeyFrames(int32_t from, int32_t to, std::vector<int32_t>& frames)
{
    // Sorting must come first, as the reverse walk below yields descending frames only from sorted
    // keys, and ShiftKeys depends on that order.
    if (dirty_)
        Rebuild();
    for (auto key = keys_.rbegin(); key != keys_.rend(); ++key)
        if ((from < 0 || key->frame >= from) && (to < 0 || key->frame <= to))
            frames.push_back(key->frame);
}

template <typename T> bool TimelineKeyAbstract<T>::MoveKey(int32_t fromFrame, int32_t toFrame)
{
    // Refusing an occupied target preserves the rule of one key per frame that SetKey sets up.
    if (fromFrame == toFrame || HasKeyAt(toFrame))
        return false;
    if (const auto key = Find(fromFrame); key != keys_.end())
        key->frame = toFrame;
    dirty_ = true;
    return true;
}

template <typename T> void TimelineKeyAbstract<T>::RemoveKeyAt(int32_t index)
{
    if (index > 0 && index < GetKeyCount())
        keys_.erase(keys_.begin() + index);
    else if (!keys_.empty())
        keys_.pop_back();
    dirty_ = true;
}

template <typename T> void TimelineKeyAbstract<T>::RemoveKey(int32_t frame)
{
    if (const auto key = Find(frame); key != keys_.end())
        keys_.erase(key);
    // Removing the last key lowers lastFrame_, which changes the curve time of every remaining
    // key, so the curves are baked anew rather than patched.
    dirty_ = true;
}

template <typename T> void TimelineKeyAbstract<T>::Write(script::WriteLua& writer, const TimelineFile& file) const
{
    writer.WriteString("Name", name_);
    writer.WriteInt("Type", type_);
    // Written without ToFile: defaultValue is held in file units, and ReadKey scales it like a
    // read value when an entry has none.
    WriteValue(writer, "Default", defaultValue);
    writer.BeginTable("Values");
    // Storage order, since a const method cannot sort. Read accepts the entries in any order.
    for (const Key& key : keys_) {
        writer.BeginTable("");
        writer.WriteInt("Frame", key.frame);
        WriteValue(writer, "Value", ToFile(key.value, file.keyScale));
        writer.EndTable(true);
    }
    writer.EndTable(true);
}

template <typename T>
bool TimelineKeyAbstract<T>::ReadKey(const luaplus::Value& table, const TimelineFile& file, const std::string& row)
{
    const int32_t frame =
        util::BoundDataWhole({file.name, row}, "Frame", script::GetFloat(table, "Frame", 0.0f), 0, kMaxFrame, 0);
    // Held keys count too, as Read adds to them. At the limit, an entry on a known frame still
    // passes because it only overwrites.
    if (GetKeyCount() >= kMaxKeys && !HasKeyAt(frame))
        return false;
    return SetKey(frame, FromFile(ReadValue(table, defaultValue), file.keyScale));
}

template <typename T> void TimelineKeyAbstract<T>::SortKeys()
{
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.frame < b.frame; });
    firstFrame_ = keys_.empty() ? 10000 : keys_.front().frame;
    lastFrame_ = keys_.empty() ? 0 : keys_.back().frame;
}

template <typename T> float TimelineKeyAbstract<T>::CurveTime(int32_t frame) const
{
    // With the last key on frame 0 there is one key at most: every frame
    // reads the same sample.
    return lastFrame_ > 0 ? static_cast<float>(frame) / static_cast<float>(lastFrame_) : 0.0f;
}

template <typename T> void TimelineKeyAbstract<T>::Rebuild()
{
    // Must precede the loop: CurveTime divides by the lastFrame_ set here. With keys on 10 and 40,
    // they go into the curve at 0.25 and 1.
    SortKeys();
    for (size_t c = 0; c < curves_.size(); ++c) {
        math::Curve& curve = curves_[c];
        curve.Clear();
        // A text track has no curves and there is no Component for strings, so this branch must be
        // discarded at compile time, not merely never run.
        if constexpr (kTimelineCurves<T> > 0)
            for (const Key& key : keys_)
                curve.AddKey(Component(key.value, c), CurveTime(key.frame));
        curve.Bake();
    }
    dirty_ = false;
}

template <typename T> T TimelineKeyAbstract<T>::GetValue(int32_t frame)
{
    if (dirty_)
        Rebuild();
    // Text cannot be blended, so the sorted keys are searched directly. With "a" on 10 and "b" on
    // 20, frame 5 gives the default, 10 gives "a", 11 to 20 give "b", and so does 25.
    if constexpr (kTimelineCurves<T> == 0) {
        if (keys_.empty() || frame < keys_.front().frame)
            return defaultValue;
        const auto next =
            std::lower_bound(keys_.begin(), keys_.end(), frame, [](const Key& k, int32_t f) { return k.frame < f; });
        return next == keys_.end() ? keys_.back().value : next->value;
    } else {
        T value{};
        // ClearKeys does not mark the track dirty, so the curves may still hold the removed keys.
        // This test answers before they are sampled.
        if (keys_.empty())
            return value;
        const float t = CurveTime(frame);
        for (size_t c = 0; c < curves_.size(); ++c)
            SetComponent(value, c, curves_[c].Sample(t));
        return value;
    }
}

// The member templates are defined only in this file, so each value type needs its instantiation
// here, matching the extern declarations in the header.
template class TimelineKeyAbstract<float>;
template class TimelineKeyAbstract<math::Vec2>;
template class TimelineKeyAbstract<math::Vec4>;
template class TimelineKeyAbstract<std::string>;

} // namespace cutscene
