#pragma once
// A cutscene timeline: the named key tracks of one particle group or
// interface element, which the effect asks for the value of a track at its
// current frame. The owner creates its tracks and adds them; reading a file
// only fills tracks that exist. The timeline also gives the timeline
// editor its geometry: tracks drawn as rows of key boxes, keys picked with
// the pointer and dragged (cutscene_timeline_view.cpp). Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/cutscene/cutscene_timeline_key.h"
#include "engine/math/vector.h"
#include "engine/num/named_set.h"
#include "engine/util/value_parsers.h"
#include "platform/luaplus/lua_value.h"

namespace script {
class WriteLua;
}

namespace cutscene {

// Where and how the editor shows a timeline; filled by the editor, the
// bounds written by Render.
struct TimelineView {
    math::Vec2 origin{0.0f, 0.0f}; // screen fractions
    float width = 1.0f;
    float height = 1.0f;
    float emptyHeight = 0.0f;  // the height of the bounds when no key is drawn
    math::Vec4 bounds;         // min x, min y, max x, max y of what was drawn
    math::Vec2 labelOrigin{0.0f, 0.0f};
    int32_t firstVisibleFrame = 0;
    int32_t visibleFrameSpan = 100;
    bool collapsed = false;               // every track in one row
    std::vector<util::HashedName> filter; // the tracks shown; empty: all
};

// A key being dragged in the editor, owned by the editor.
struct TimelineKeyDrag {
    int32_t startFrame = 0;
    int32_t currentFrame = 0;
    bool active = false;
    TimelineAbstractBase* track = nullptr;
};

// A key box under a point: its track (null for none) and frame.
struct TimelineKeyHit {
    TimelineAbstractBase* track = nullptr;
    int32_t frame = 0;
};

class CutsceneTimeline {
public:
    static constexpr const char* kLogSource = "cutscene_timeline";
    // Where key searches end, and the first frame of a timeline without keys.
    static constexpr int32_t kFrameLimit = 10000;

    CutsceneTimeline();
    virtual ~CutsceneTimeline() = default;
    CutsceneTimeline(const CutsceneTimeline&) = delete;
    CutsceneTimeline& operator=(const CutsceneTimeline&) = delete;

    // --- In slot order -----------------------------------------------------
    // One unnamed table per track with keys, in set order; the owner opens
    // and closes the table around them ("Timeline").
    virtual void Write(script::WriteLua& writer, const TimelineFile& file) const;
    // For each entry of the list, the track its Name names reads it and
    // sorts its keys; entries naming no track are left alone. Then the range.
    virtual void Read(const luaplus::Value& table, const TimelineFile& file);
    // Each row's key boxes inside the visible frames (widening the view's
    // bounds) and, unless collapsed, the track's name; nothing without the
    // default font.
    virtual void Render(TimelineView& view);

    // --- Tracks ------------------------------------------------------------
    // Names the track, gives it the colour and takes it. A name already
    // present is logged, and the track deleted: the answer is then null.
    TimelineAbstractBase* AddTimeline(const std::string& name, TimelineAbstractBase* track, uint32_t colour);
    TimelineAbstractBase* FindTimeline(const std::string& name) const;
    // By the name's hash, which effects compute once for the names they
    // ask every frame.
    TimelineAbstractBase* FindTimeline(const util::HashedName& name) const;
    // The smallest first and the largest last frame of every track, empty
    // ones included.
    void UpdateRange();
    int32_t GetFirstFrame() const { return firstFrame_; }
    int32_t GetLastFrame() const { return lastFrame_; }
    // The tracks in set order.
    std::vector<TimelineAbstractBase*> Tracks() const;
    // Keys of the number tracks whose values are not finite become zeros,
    // each logged as a key of the row's track in the file.
    void ZeroNonFiniteKeys(const std::string& file, const std::string& row);

    // With a track of the name and kind that has keys: out gets its value at
    // the frame, and the answer tells whether a key lies on the frame.
    // Otherwise out is left alone and the answer is false.
    bool GetFloat(const util::HashedName& name, int32_t frame, float& out) const;
    bool GetVec2(const util::HashedName& name, int32_t frame, math::Vec2& out) const;
    bool GetVec4(const util::HashedName& name, int32_t frame, math::Vec4& out) const;
    bool GetString(const util::HashedName& name, int32_t frame, std::string& out) const;
    // A key on the track of the name and kind; false when there is none.
    bool SetFloat(const util::HashedName& name, int32_t frame, float value);
    bool SetVec2(const util::HashedName& name, int32_t frame, const math::Vec2& value);
    bool SetVec4(const util::HashedName& name, int32_t frame, const math::Vec4& value);
    bool SetString(const util::HashedName& name, int32_t frame, const std::string& text);

    // Gives the track of the name the keys of the source, which must have
    // the same name and kind (else logged, and nothing changes).
    void CloneTimeline(const std::string& name, const TimelineAbstractBase* source);

    // --- Editor view -------------------------------------------------------
    // The key box of a frame on a row (rows count from 1).
    void GetKeyRect(int32_t frame, int32_t row, const TimelineView& view, math::Vec2& min, math::Vec2& max) const;
    // The same on the track's row; false when the track has no row.
    bool GetTimelineKeyRect(int32_t frame, const TimelineAbstractBase* track, const TimelineView& view,
                            math::Vec2& min, math::Vec2& max) const;
    // The first key box holding the point (edges included): rows in order,
    // in a row the latest key first.
    TimelineKeyHit HitTestKey(const math::Vec2& point, const TimelineView& view) const;
    // Starts a drag on the key under the point; else clears the drag.
    bool PickKey(const math::Vec2& point, const TimelineView& view, TimelineKeyDrag& drag) const;
    // Follows the pointer to a frame of the visible ones and outlines the
    // key there. With Control held the drop target of every key of the
    // track is outlined; without, the key moves now. False when no drag
    // is active.
    bool DragKey(const math::Vec2& point, const TimelineView& view, TimelineKeyDrag& drag);
    // Drags a last time, then with Control held moves every key of the
    // track by the distance dragged (never below frame 0), else the dragged
    // key; ends the drag.
    bool DropKey(const math::Vec2& point, const TimelineView& view, TimelineKeyDrag& drag);
    // The key frame of the filtered tracks (all for an empty filter) nearest
    // to the frame after it (direction > 0, up to kFrameLimit) or before it
    // (down to 0); -1 when there is none.
    int32_t FindNearestKeyFrame(int32_t frame, int32_t direction,
                                const std::vector<util::HashedName>& filter) const;

    bool hideEmpty = true; // empty tracks get no row

private:
    // The tracks that get rows, in order.
    std::vector<TimelineAbstractBase*> Rows(const TimelineView& view) const;
    math::Vec2 CellSize(const TimelineView& view) const;

    int32_t firstFrame_ = 0;
    int32_t lastFrame_ = 0;
    num::NamedSet<TimelineAbstractBase*> tracks_;
};

} // namespace cutscene
