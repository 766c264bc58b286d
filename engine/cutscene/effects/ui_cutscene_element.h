#pragma once
// One element of an interface cutscene: the picture of one widget of the
// cutscene's panel, drawn as a turned, tinted quad whose centre, size,
// rotation and colour follow the element's timeline, with sound keys that
// play sounds. Its table in the cutscene file:
//
//   { Name = "frame", Widget = "Frame", WithChildren = true, Additive = false,
//     Timeline = { { Name = "Pos", Values = { ... } }, ... } }
//
// The tracks are Pos and Size (Vec2, authored for the cutscene's native
// screen), Rotation (degrees), Color (red, green, blue, alpha from 0 to 1)
// and Sound (a sound name on the frame it plays). A track without keys
// leaves its value alone: an element without Pos keys stays on the centre
// of its picture. The timeline advances one frame every 1/30 s.
// Main thread only.
#include <cstdint>
#include <string>

#include "engine/cutscene/cutscene_timeline.h"
#include "engine/math/vector.h"
#include "engine/render/atlas_cache.h"
#include "platform/luaplus/lua_value.h"

namespace script {
class WriteLua;
}
namespace ui {
class UIWidget;
}

namespace cutscene {

class UICutscene;

class UICutsceneElement {
public:
    // Frames one Advance moves through before it jumps straight to the last.
    static constexpr int32_t kMaxStepFrames = 10000;

    explicit UICutsceneElement(UICutscene* owner);
    // Gives its picture back.
    virtual ~UICutsceneElement();
    UICutsceneElement(const UICutsceneElement&) = delete;
    UICutsceneElement& operator=(const UICutsceneElement&) = delete;

    // --- In slot order -----------------------------------------------------
    virtual void Update(float /*dt*/) {}
    // The picture as a quad centred on (position - at) * scale, of size
    // size * scale; nothing without a picture.
    virtual void Render(const math::Vec2& at, float scale);
    // Outlines the turned rectangle (whose corners the hit test then uses)
    // and, with a picture, the widget's own rectangle.
    virtual void RenderDebug(const math::Vec2& at, float scale);
    // For an empty Pos track the file gets a key at frame 0 holding the
    // position (without the anchoring move), for an empty Size track one
    // holding the size; the element's own tracks stay as they were.
    virtual void Write(script::WriteLua& writer);
    // Name, Additive, WithChildren, Widget, then the timeline; then the
    // frame 0 values. Always true.
    virtual bool Read(const luaplus::Value& table);
    // The distance the layout moved an anchored widget (snapped to an edge
    // of its parent, or below such a widget) from where its offsets put
    // it; Pos keys are authored without it.
    virtual void UpdateAnchorOffset();
    // That distance for the bound widget, keys or none; (0, 0) without one.
    math::Vec2 WidgetAnchorMove() const;

    void SetName(const std::string& value) { name = value; }
    // A new widget name drops the picture, takes the new widget's and puts
    // the element on it (ResetToWidget).
    void SetWidget(const std::string& widgetName);
    // Takes the picture of the widget from the owner's panel; the size
    // becomes the picture's.
    void Bind();
    void ReleasePicture();
    void SetWithChildren(bool on);
    // The widget's size, with children the rectangle of it and every
    // descendant; the current size without a picture.
    math::Vec2 GetPictureSize() const;
    // Size of the picture, centre on the picture's, white, not turned.
    void ResetToWidget();
    // Whole frames of 1/30 s out of the time gathered; only the last frame
    // reached is applied.
    void Advance(float dt);
    void Restart(int32_t frame);
    // The tracks' values at the frame, the anchor offset added to the
    // position, and the sound of a key lying on the frame.
    void ApplyFrame(int32_t frame);
    // Inside the corners of the last debug drawing (edges included); false
    // while they enclose no area.
    bool HitTest(const math::Vec2& point) const;

    std::string name;
    UICutscene* owner;
    CutsceneTimeline timeline;
    float frameAccumulator = 0.0f;
    int32_t currentFrame = 0;
    float rotation = 0.0f;                // degrees
    math::Vec2 size{0.1f, 0.1f};          // screen fractions
    uint32_t colour = 0xFFFFFFFFu;        // ARGB
    math::Vec2 position{0.5f, 0.5f};      // the picture's centre
    bool additive = false;
    math::Vec2 anchorOffset{0.0f, 0.0f};
    math::Vec2 corners[4];
    std::string widgetName;
    ui::UIWidget* widget = nullptr;              // pictured, not owned
    AtlasCache::AtlasEntry* atlasEntry = nullptr; // one reference held
    bool withChildren = false;
    bool locked = false; // the editor's: a locked element cannot stay current

private:
    // The file the timeline is read from and written to, with its native size.
    TimelineFile ReadFile() const;
    TimelineFile WriteFile() const;
};

} // namespace cutscene
