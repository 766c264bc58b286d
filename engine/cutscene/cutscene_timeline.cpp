/*
 * Keeps a set of named key tracks and answers for their values at a frame. The typed getters and
 * setters find a track by its hash, check its type code and pass on to one shared template, so a
 * missing track or another type ends in false. Read fills tracks that AddTimeline has put in
 * before and then recomputes the frame range. The setters and CloneTimeline do not recompute it,
 * so UpdateRange has to be called after them when the range matters.
 */
#include "engine/cutscene/cutscene_timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/data_bounds.h"
#include "engine/util/log.h"

namespace cutscene {

namespace {

// The track as the kind of the type code, or null when it is another.
template <typename T> TimelineKeyAbstract<T>* AsKind(TimelineAbstractBase* track, int32_t type)
{
    // The type code is compared first, so the cast runs only for a track that claims the kind; it
    // still gives null when the class does not match the code.
    return track && track->GetType() == type ? dynamic_cast<TimelineKeyAbstract<T>*>(track) : nullptr;
}

template <typename T>
bool GetTyped(TimelineAbstractBase* found, int32_t type, int32_t frame, T& out)
{
    TimelineKeyAbstract<T>* track = AsKind<T>(found, type);
    if (!track || track->IsEmpty())
        return false;
    out = track->GetValue(frame);
    // False does not mean that out is unset: with keys at frames 10 and 20, asking for frame 15
    // fills out and returns false.
    return track->HasKeyAt(frame);
}

// Unlike GetTyped this accepts a track without keys, which is how a first key can be set. Once the
// track is found, the answer is SetKey's own.
template <typename T> bool SetTyped(TimelineAbstractBase* found, int32_t type, int32_t frame, const T& value)
{
    TimelineKeyAbstract<T>* track = AsKind<T>(found, type);
    return track && track->SetKey(frame, value);
}

template <typename T> void CloneTyped(TimelineAbstractBase* target, const TimelineAbstractBase* source)
{
    auto* to = dynamic_cast<TimelineKeyAbstract<T>*>(target);
    const auto* from = dynamic_cast<const TimelineKeyAbstract<T>*>(source);
    if (to && from)
        to->CopyKeys(*from);
}

bool AllFinite(float v) { return std::isfinite(v); }
bool AllFinite(const math::Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool AllFinite(const math::Vec4& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
}

std::string ValueText(float v) { return util::DataFloatText(v); }
std::string ValueText(const math::Vec2& v) { return ValueText(v.x) + ", " + ValueText(v.y); }
std::string ValueText(const math::Vec4& v)
{
    return ValueText(v.x) + ", " + ValueText(v.y) + ", " + ValueText(v.z) + ", " + ValueText(v.w);
}

template <typename T> void ZeroNonFinite(TimelineAbstractBase* base, const std::string& file, const std::string& row)
{
    auto* track = dynamic_cast<TimelineKeyAbstract<T>*>(base);
    if (!track)
        return;
    const std::string where = row + " " + track->GetName();
    // Walks a copy of the keys, because SetKey writes to the track while the loop is running.
    for (const auto& key : std::vector(track->Keys())) {
        if (AllFinite(key.value))
            continue;
        util::ReportDataValue({file, where}, "Frame " + std::to_string(key.frame), ValueText(key.value), "0");
        track->SetKey(key.frame, T{});
    }
}

} // namespace

void CutsceneTimeline::ZeroNonFiniteKeys(const std::string& file, const std::string& row)
{
    for (const auto& item : tracks_) {
        // The kinds are tried in turn, as each call skips a track of another kind; string tracks
        // match none of them and stay untouched.
        ZeroNonFinite<float>(item.value, file, row);
        ZeroNonFinite<math::Vec2>(item.value, file, row);
        ZeroNonFinite<math::Vec4>(item.value, file, row);
    }
}

CutsceneTimeline::CutsceneTimeline() : tracks_(true, true, false) {}

TimelineAbstractBase* CutsceneTimeline::AddTimeline(const std::string& name, TimelineAbstractBase* track,
                                                    uint32_t colour)
{
    if (!track)
        return nullptr;
    // The track is taken over even on failure: after a null answer for a duplicate name the
    // caller's pointer is dead and must be neither used nor deleted.
    if (tracks_.Has(name)) {
        LOG_MSG(util::MSG_ERROR, kLogSource) << "Timeline " << name << " already exists!";
        delete track;
        return nullptr;
    }
    track->SetName(name);
    track->colour = colour;
    tracks_.Add(name, track);
    return track;
}

TimelineAbstractBase* CutsceneTimeline::FindTimeline(const std::string& name) const
{
    return tracks_.Find(name);
}

TimelineAbstractBase* CutsceneTimeline::FindTimeline(const util::HashedName& name) const
{
    // A hash of -1 stands for no name and finds nothing.
    return name.hash == -1 ? nullptr : tracks_.FindByKey(static_cast<uint32_t>(name.hash));
}

std::vector<TimelineAbstractBase*> CutsceneTimeline::Tracks() const
{
    // The list is the caller's own copy, but the pointers in it still lead to the set's tracks.
    std::vector<TimelineAbstractBase*> tracks;
    tracks.reserve(tracks_.Count());
    for (const auto item : tracks_)
        tracks.push_back(item.value);
    return tracks;
}

void CutsceneTimeline::UpdateRange()
{
    // Starts from the opposite ends so that the first track replaces both: tracks over 5 to 40 and
    // 20 to 90 give 5 and 90. With no tracks the first frame stays at 10000, above the last frame
    // of 0.
    firstFrame_ = kFrameLimit;
    lastFrame_ = 0;
    for (const auto item : tracks_) {
        firstFrame_ = std::min(firstFrame_, item.value->GetFirstFrame());
        lastFrame_ = std::max(lastFrame_, item.value->GetLastFrame());
    }
}

void CutsceneTimeline::Write(script::WriteLua& writer, const TimelineFile& file) const
{
    for (const auto item : tracks_) {
        // A track without keys leaves no entry, and Read does not touch a track that has no entry,
        // so keys it already holds at that time remain.
        if (item.value->IsEmpty())
            continue;
        writer.BeginTable("");
        item.value->Write(writer, file);
        writer.EndTable(true);
    }
}

void CutsceneTimeline::Read(const luaplus::Value& table, const TimelineFile& file)
{
    if (table.IsTable()) {
        const int32_t count = table.Count();
        // Lua lists count from 1, so the last index is the count itself.
        for (int32_t i = 1; i <= count; ++i) {
            const luaplus::Value entry = table.Entry(i);
            if (!entry.IsTable())
                continue;
            TimelineAbstractBase* track = FindTimeline(script::GetString(entry, "Name", ""));
            if (!track)
                continue;
            track->Read(entry, file);
            // The order of keys in the file is not relied on: they are sorted before UpdateRange
            // asks each track for its first and last frame.
            track->SortKeys();
        }
    }
    // Stands outside the table check, so the range is recomputed even when there is no list to
    // read.
    UpdateRange();
}

bool CutsceneTimeline::GetFloat(const util::HashedName& name, int32_t frame, float& out) const
{
    // The value kind is deduced from out and has to agree with the type code passed, or AsKind
    // finds nothing. A Vec2 question to a float track returns false and leaves out as it was.
    return GetTyped(FindTimeline(name), TimelineAbstractBase::kFloatType, frame, out);
}

bool CutsceneTimeline::GetVec2(const util::HashedName& name, int32_t frame, math::Vec2& out) const
{
    return GetTyped(FindTimeline(name), TimelineAbstractBase::kVec2Type, frame, out);
}

bool CutsceneTimeline::GetVec4(const util::HashedName& name, int32_t frame, math::Vec4& out) const
{
    return GetTyped(FindTimeline(name), TimelineAbstractBase::kVec4Type, frame, out);
}

bool CutsceneTimeline::GetString(const util::HashedName& name, int32_t frame, std::string& out) const
{
    return GetTyped(FindTimeline(name), TimelineAbstractBase::kStringType, frame, out);
}

bool CutsceneTimeline::SetFloat(const util::HashedName& name, int32_t frame, float value)
{
    return SetTyped(FindTimeline(name), TimelineAbstractBase::kFloatType, frame, value);
}

bool CutsceneTimeline::SetVec2(const util::HashedName& name, int32_t frame, const math::Vec2& value)
{
    return SetTyped(FindTimeline(name), TimelineAbstractBase::kVec2Type, frame, value);
}

bool CutsceneTimeline::SetVec4(const util::HashedName& name, int32_t frame, const math::Vec4& value)
{
    return SetTyped(FindTimeline(name), TimelineAbstractBase::kVec4Type, frame, value);
}

bool CutsceneTimeline::SetString(const util::HashedName& name, int32_t frame, const std::string& text)
{
    return SetTyped(FindTimeline(name), TimelineAbstractBase::kStringType, frame, text);
}

void CutsceneTimeline::CloneTimeline(const std::string& name, const TimelineAbstractBase* source)
{
    if (!source)
        return;
    TimelineAbstractBase* track = FindTimeline(name);
    // A missing source or track ends quietly, while a mismatch of the two is logged.
    if (!track)
        return;
    // With the types known to be equal, the switch on the target's type is right for the source
    // too.
    if (source->GetNameHash() != track->GetNameHash() || source->GetType() != track->GetType()) {
        LOG_MSG(util::MSG_ERROR, kLogSource) << "Can only clone timelines that are identical";
        return;
    }
    // The keys' own values: values sampled from the source's curves would
    // give the clone other curves, and so another picture.
    switch (track->GetType()) {
    case TimelineAbstractBase::kFloatType: CloneTyped<float>(track, source); break;
    case TimelineAbstractBase::kVec2Type: CloneTyped<math::Vec2>(track, source); break;
    case TimelineAbstractBase::kVec4Type: CloneTyped<math::Vec4>(track, source); break;
    case TimelineAbstractBase::kStringType: CloneTyped<std::string>(track, source); break;
    default: break;
    }
}

} // namespace cutscene
