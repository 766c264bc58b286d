/*
 * Reads and writes the keys of a video object and turns them into values at a given time. Read
 * fills the key list and ends in Rebuild, which sorts it and bakes the curves over a time scaled
 * to 0..1 between the first and last key. The getters scale their time the same way and sample
 * those curves, or walk a spline for the position. Update puts these values into the object and
 * reports key changes by searching the sorted list. A key changed through a pointer therefore
 * needs a Rebuild before curves and searches agree with it.
 */
#include "engine/cutscene/video/vid_keyframe_sequence.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/cutscene/file_key_budget.h"
#include "engine/cutscene/vfx_entry.h"
#include "engine/math/colour.h"
#include "engine/math/easing.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/data_bounds.h"

namespace cutscene {

namespace {

// Counts from 1 as the file does: easing[0] is stored under Easing1.
std::string EasingKey(int32_t n)
{
    char key[16];
    std::snprintf(key, sizeof key, "Easing%d", static_cast<int>(n));
    return key;
}

void WriteBool(script::WriteLua& writer, const char* name, bool value)
{
    // The trailing comma makes the line a field of the Lua table being written.
    writer.WriteLine(std::string(name) + " = " + (value ? "true" : "false") + ",");
}

} // namespace

// --- One key ----------------------------------------------------------------------------------

void VidKeyframe::Read(const luaplus::Value& table, const std::string& file, int32_t row)
{
    *this = VidKeyframe();
    // A new key has scale and colour 0 and sort 1, so the read defaults are put over them. This
    // comes before the table test so that a row which is no table gets them too, and the calls
    // below use them as fallbacks.
    scale = math::Vec2(1.0f, 1.0f);
    colour = math::Vec4(1.0f, 1.0f, 1.0f, 1.0f);
    sort = 0;
    if (!table.IsTable())
        return;
    const std::string rowText = "Timeline[" + std::to_string(row) + "]";
    frame = util::BoundDataWhole({file, rowText}, "Frame", script::GetFloat(table, "Frame", 0.0f), 0,
                                 VidKeyframeSequence::kMaxFrame, 0);
    position = script::GetVec2(table, "Pos", position);
    rotation = script::GetFloat(table, "Rotation", 0.0f);
    const luaplus::Value scaleValue = script::GetField(table, "Scale");
    // Scale may be one number for both axes: 2 gives (2, 2). Write puts out the two-value form in
    // either case.
    if (scaleValue.IsNumber()) {
        const float s = scaleValue.ToFloat(1.0f);
        scale = math::Vec2(s, s);
    } else {
        scale = script::ToVec2(scaleValue, scale);
    }
    colour = script::ReadVec4(table, "Color", colour);
    visible = script::GetBool(table, "IsVisible", true) ? 1 : 0;
    flipped = script::GetBool(table, "IsFlipped", false) ? 1 : 0;
    additive = script::GetBool(table, "IsAdditive", false) ? 1 : 0;
    triggerEvent = script::GetString(table, "TriggerEvent", "");
    triggerSound = script::GetString(table, "TriggerSound", "");
    image = script::GetString(table, "Image", "");
    sort = script::GetInt(table, "Sort", 0);
    for (int32_t n = 0; n < kEasings; ++n) {
        const std::string key = EasingKey(n + 1);
        easing[n].kind = math::EaseFromString(script::ReadString(table, key, ""));
        easing[n].param1 = script::ReadFloat(table, key + "_Param1", 0.0f);
        easing[n].param2 = script::ReadFloat(table, key + "_Param2", 0.0f);
    }
}

void VidKeyframe::Write(script::WriteLua& writer) const
{
    writer.BeginTable("");
    writer.WriteInt("Frame", frame);
    writer.WriteVec2("Pos", position);
    writer.WriteVec2("Scale", scale);
    writer.WriteFloat("Rotation", rotation);
    writer.WriteVec4("Color", colour);
    WriteBool(writer, "IsVisible", visible != 0);
    WriteBool(writer, "IsAdditive", additive != 0);
    WriteBool(writer, "IsFlipped", flipped != 0);
    writer.WriteString("TriggerEvent", triggerEvent);
    writer.WriteString("TriggerSound", triggerSound);
    writer.WriteString("Image", image);
    writer.WriteInt("Sort", sort);
    for (int32_t n = 0; n < kEasings; ++n) {
        // An easing of kind 0 is left out together with its parameters, so parameters set without
        // a kind are lost on writing.
        if (easing[n].kind == 0)
            continue;
        const std::string key = EasingKey(n + 1);
        writer.WriteString(key, math::EaseToString(easing[n].kind));
        writer.WriteFloat(key + "_Param1", easing[n].param1);
        writer.WriteFloat(key + "_Param2", easing[n].param2);
    }
    writer.EndTable(true);
}

// --- The sequence -----------------------------------------------------------------------------

void VidKeyframeSequence::Write(script::WriteLua& writer) const
{
    writer.BeginTable("Timeline");
    for (const auto& key : keys_)
        key->Write(writer);
    writer.EndTable(true);
}

void VidKeyframeSequence::Read(const luaplus::Value& objectTable, FileKeyBudget* budget)
{
    // Destroys the old keys, so pointers got from Update or the Find methods are dead from here
    // on. Without a Timeline table the sequence ends up empty.
    keys_.clear();
    force = 1;
    const luaplus::Value timeline = script::GetField(objectTable, "Timeline");
    if (timeline.IsTable()) {
        const std::string file = owner_ ? owner_->fileName : std::string();
        const std::string row = "Timeline";
        const int32_t count = timeline.Count();
        if (count > kMaxKeys)
            util::ReportDataValue({file, row}, "keys", std::to_string(count), std::to_string(kMaxKeys));
        // The cut to kMaxKeys comes before the budget is asked, so one sequence asks for at most
        // 4096 keys however long its table is.
        const int32_t read = budget ? budget->Take(std::min(count, kMaxKeys), row) : std::min(count, kMaxKeys);
        // Lua rows count from 1, and the same number names the row in the log.
        for (int32_t i = 1; i <= read; ++i) {
            auto key = std::make_unique<VidKeyframe>();
            key->Read(timeline.Entry(i), file, i);
            keys_.push_back(std::move(key));
        }
    }
    Rebuild();
}

// Adds one key to each of the nine curves at t. Channels that belong together share an easing, so
// x and y, or the four colour parts, move in step.
void VidKeyframeSequence::AddValues(const VidKeyframe& key, float t)
{
    const VidEasing& move = key.easing[0];
    const VidEasing& turn = key.easing[1];
    const VidEasing& size = key.easing[2];
    const VidEasing& tint = key.easing[3];
    curves_[kPosX].AddKey(key.position.x, t, move.kind, move.param1, move.param2);
    curves_[kPosY].AddKey(key.position.y, t, move.kind, move.param1, move.param2);
    curves_[kScaleX].AddKey(key.scale.x, t, size.kind, size.param1, size.param2);
    curves_[kScaleY].AddKey(key.scale.y, t, size.kind, size.param1, size.param2);
    curves_[kRotation].AddKey(key.rotation, t, turn.kind, turn.param1, turn.param2);
    curves_[kRed].AddKey(key.colour.x, t, tint.kind, tint.param1, tint.param2);
    curves_[kGreen].AddKey(key.colour.y, t, tint.kind, tint.param1, tint.param2);
    curves_[kBlue].AddKey(key.colour.z, t, tint.kind, tint.param1, tint.param2);
    curves_[kAlpha].AddKey(key.colour.w, t, tint.kind, tint.param1, tint.param2);
}

void VidKeyframeSequence::Rebuild()
{
    // The sort must be stable: among keys on one frame the last one counts, both in FindKey and in
    // the one-key case below.
    std::stable_sort(keys_.begin(), keys_.end(), [](const auto& a, const auto& b) { return a->frame < b->frame; });
    if (keys_.empty()) {
        duration_ = 1.0f;
        oneKey_ = true;
        return;
    }
    for (math::Curve& curve : curves_)
        curve.Clear();
    // After the sort, equal frames at both ends mean that all keys share one frame. Otherwise the
    // duration is above 0, which the divisions here and in Normalised need.
    oneKey_ = keys_.front()->frame == keys_.back()->frame;
    if (!oneKey_) {
        startTime_ = static_cast<float>(keys_.front()->frame) * kFrameDuration;
        endTime_ = static_cast<float>(keys_.back()->frame) * kFrameDuration;
        duration_ = endTime_ - startTime_;
        // Keys on frames 30, 60 and 120 land at t = 0, 1/3 and 1.
        for (const auto& key : keys_)
            AddValues(*key, (static_cast<float>(key->frame) * kFrameDuration - startTime_) / duration_);
    } else {
        // No span to spread keys over: the values of the key in force.
        duration_ = 1.0f;
        AddValues(*keys_.back(), 0.0f);
    }
    for (math::Curve& curve : curves_)
        curve.Bake();
}

// With 4 keys, k = 5 gives key 3 when clamped and key 1 in the closed loop; k = -1 gives key 0 and
// key 3. A k more than one round below 0 gives key 0 in either mode.
math::Vec2 VidKeyframeSequence::GetKeyPosition(int32_t k) const
{
    const int32_t n = static_cast<int32_t>(keys_.size());
    if (n == 0)
        return math::Vec2(0.0f, 0.0f);
    if (k >= n)
        return keys_[pathMode == 2 ? k % n : n - 1]->position;
    if (k < 0)
        return keys_[pathMode == 2 && k + n >= 0 ? k + n : 0]->position;
    return keys_[k]->position;
}

math::Vec2 VidKeyframeSequence::GetPosition(float time) const
{
    const float x = Normalised(time);
    const int32_t n = static_cast<int32_t>(keys_.size());
    math::Vec2 result;
    // Scaling by n makes n segments of equal length, whatever frames the inner keys have. The
    // closed loop uses the last segment for the way back to key 0.
    if ((pathMode == 1 || pathMode == 2) && n >= 3 && !oneKey_) {
        // Far-out or NaN times must not reach the int conversion.
        const float a = std::isfinite(x) ? std::clamp(x * static_cast<float>(n), -1.0e6f, 1.0e6f) : 0.0f;
        const int32_t i = static_cast<int32_t>(a);
        float u = a - static_cast<float>(i);
        // The index is checked because times outside the keys give other values: at the end time
        // itself i equals n.
        if (i >= 0 && i < n && keys_[i]->easing[0].kind != 0) {
            const VidEasing& e = keys_[i]->easing[0];
            u = math::Ease(e.kind, u, e.param1, e.param2);
        }
        const float u2 = u * u;
        const float u3 = u2 * u;
        // Catmull-Rom weights, which add up to 1. At u = 0 they are 0, 1, 0, 0, so the path goes
        // through key i itself; at u = 0.5 they are -0.0625, 0.5625, 0.5625, -0.0625.
        const float w0 = -0.5f * u3 + u2 - 0.5f * u;
        const float w1 = 1.5f * u3 - 2.5f * u2 + 1.0f;
        const float w2 = -1.5f * u3 + 2.0f * u2 + 0.5f * u;
        const float w3 = 0.5f * u3 - 0.5f * u2;
        result = GetKeyPosition(i - 1) * w0 + GetKeyPosition(i) * w1 + GetKeyPosition(i + 1) * w2 +
                 GetKeyPosition(i + 2) * w3;
    } else {
        result = math::Vec2(curves_[kPosX].Sample(x), curves_[kPosY].Sample(x));
    }
    // Mirrors about x = 0.5, for curve and spline alike: 0.2 becomes 0.8.
    if (owner_ && owner_->mirrored)
        result.x = 1.0f - result.x;
    return result;
}

math::Vec2 VidKeyframeSequence::GetScale(float time) const
{
    const float x = Normalised(time);
    return math::Vec2(curves_[kScaleX].Sample(x), curves_[kScaleY].Sample(x));
}

float VidKeyframeSequence::GetRotation(float time) const { return curves_[kRotation].Sample(Normalised(time)); }

uint32_t VidKeyframeSequence::GetColour(float time) const
{
    const float x = Normalised(time);
    // The owner's colour is read at each call, so a change to it shows without a Rebuild.
    const math::Vec4 tint = owner_ ? owner_->colour : math::Vec4(1.0f, 1.0f, 1.0f, 1.0f);
    return math::MakeARGB(tint.x * curves_[kRed].Sample(x), tint.y * curves_[kGreen].Sample(x),
                          tint.z * curves_[kBlue].Sample(x), tint.w * curves_[kAlpha].Sample(x));
}

VidKeyframe* VidKeyframeSequence::FindKeyByFrame(int32_t frame, bool* past) const
{
    if (keys_.empty())
        return nullptr;
    // With keys on frames 10 and 20, frame 10 gives the first key with past false, frame 11 the
    // first key with past true, and frame 20 the second with past true. FindKey below cannot
    // return null, as the first key lies before the frame.
    if (keys_.front()->frame >= frame) {
        if (past)
            *past = false;
        return keys_.front().get();
    }
    if (past)
        *past = true;
    return FindKey(frame);
}

VidKeyframe* VidKeyframeSequence::FindKey(int32_t frame) const
{
    // Finds the first key after the frame and steps back one, so of several keys on the frame the
    // last is returned. The binary search needs the order made by Rebuild.
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), frame,
                                        [](int32_t f, const auto& key) { return f < key->frame; });
    return after == keys_.begin() ? nullptr : std::prev(after)->get();
}

VidKeyframe* VidKeyframeSequence::FindNextKey(int32_t frame) const
{
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), frame,
                                        [](int32_t f, const auto& key) { return f < key->frame; });
    return after == keys_.end() ? nullptr : after->get();
}

void VidKeyframeSequence::AddKey(std::unique_ptr<VidKeyframe> key)
{
    if (!key)
        return;
    // Added at the back, so the stable sort puts the key after those already on its frame.
    keys_.push_back(std::move(key));
    Rebuild();
}

bool VidKeyframeSequence::RemoveKey(const VidKeyframe* key)
{
    // Looks for the very object, not for equal values; the caller's pointer is dead once the key
    // is erased.
    const auto it = std::find_if(keys_.begin(), keys_.end(), [key](const auto& k) { return k.get() == key; });
    if (it == keys_.end())
        return false;
    keys_.erase(it);
    Rebuild();
    return true;
}

const VidKeyframe* VidKeyframeSequence::Update(float lastTime, float time, VidObjectState* object, bool* entered)
{
    // Without keys neither the object nor entered is written, and force stays set for a later
    // call.
    if (keys_.empty())
        return nullptr;
    if (object) {
        object->colour = GetColour(time);
        object->position = GetPosition(time);
        object->rotation = GetRotation(time);
        object->scale = GetScale(time);
    }
    bool wasPast = false;
    bool isPast = false;
    const VidKeyframe* previous = FindKeyByFrame(FrameOfTime(lastTime), &wasPast);
    const VidKeyframe* current = FindKeyByFrame(FrameOfTime(time), &isPast);
    // Written even when the answer is null, so it tells about the key in force and not whether one
    // is returned.
    if (entered)
        *entered = isPast;
    // Answers the key in force even if the frame has not moved, and before the first key's frame
    // too; the flag serves one call.
    if (force) {
        force = 0;
        return current;
    }
    // With keys on 10 and 20, a step from 5 to 6 gives null, from 10 to 11 the first key, from 11
    // to 12 null and from 19 to 20 the second key. A step from 5 to 25 answers just the second
    // key.
    if (previous == current && (wasPast || !isPast))
        return nullptr;
    return current;
}

} // namespace cutscene
