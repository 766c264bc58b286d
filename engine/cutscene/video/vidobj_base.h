#pragma once
// One actor of a video cutscene: a named thing with an ID that sets its
// drawing order, a centre and size in screen fractions, its keys (a
// keyframe sequence) and the one visual that draws it (video_vis.h). Each
// tick the owning video asks it to apply its keys at the video's time: the
// sequence gives the continuous values (position, scale, rotation, colour);
// when the time moves into another key the object takes that key's
// visibility, flip, blending and image and fires its triggers (an event to
// the video's owner, a sound). The visual reads this state and writes back
// the screen box it covered at its last drawing.
//
// Objects are made by type key (CreateVideoObject): every key makes this
// class and only picks its first visual, which the object's table
// replaces by the visual it names ("Vis"). The object's table:
//
//   { Type = "sprite", Name = "door", ID = 0, Pos = { x, y }, Size = { w, h },
//     CanClick = false, CanMask = true, Vis = "sprite", VisImage = "door.png",
//     Mask = false, Timeline = { ...keys... }, UseSpline = 0 }
//
// An owner that is not a video (the visuals' tests use one) places the
// object as it stands and takes no triggers. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/cutscene/video/vid_keyframe_sequence.h"
#include "engine/math/vector.h"
#include "platform/luaplus/lua_value.h"

namespace script {
class WriteLua;
}

namespace cutscene {

class FileKeyBudget;

class VFXEntry;
class Video;
class VideoVisBase;

class VidObjBase {
public:
    // Without an owner the object is placed as it stands, unmirrored.
    explicit VidObjBase(VFXEntry* owner);
    // A video's object: positions read through its design mapping, key
    // triggers go to it.
    explicit VidObjBase(Video* owner);
    // Deletes the visual.
    virtual ~VidObjBase();
    VidObjBase(const VidObjBase&) = delete;
    VidObjBase& operator=(const VidObjBase&) = delete;

    // --- In slot order -----------------------------------------------------
    // The visual draws when the object is visible.
    virtual void Render(const math::Vec2& position, float scale);
    // The drawn box, the visual's debug drawing and the motion path.
    virtual void RenderDebug(const math::Vec2& position, float scale);
    virtual void Update(float dt);
    // Takes the values at the time from the keys; true when a key was
    // reached, whose triggers fire (events, sounds) once its frame is
    // passed.
    virtual bool ApplyKeys(float time, bool events, bool sounds);
    virtual void Write(script::WriteLua& writer);
    virtual void Read(const luaplus::Value& table);
    // Loads the image into the visual when it differs (case ignored).
    virtual void SetImage(const std::string& image);
    virtual void Unload();
    // The visual makes again what it can; the next ApplyKeys takes the
    // current key again.
    virtual void ResetState();
    virtual bool CanRemove() const { return true; }
    virtual bool IsDead() const { return dead != 0; }
    virtual void Layout(const math::Vec2& position, float scale);
    virtual void WriteExtra(script::WriteLua& /*writer*/) {}
    virtual void ReadExtra(const luaplus::Value& /*table*/) {}

    // --- Placing and picking -----------------------------------------------
    // The position moved by the owner's object offset.
    math::Vec2 GetScreenPos() const;
    // The scale times the owner's object scale.
    math::Vec2 GetScale() const;
    // The visual's own shape when it has one, else the box of the object's
    // size times its own scale about GetScreenPos, edges included.
    bool HitTest(const math::Vec2& point) const;
    // Replaces the visual by a new one of the kind (none when the kind is
    // unknown, logged).
    void SetVisual(const std::string& kind);

    // --- Keys the editor records -------------------------------------------
    // The key on the owner's current frame, or null.
    VidKeyframe* GetKeyAtCurrentFrame() const;
    // Copies the current state into the key.
    void FillKey(VidKeyframe& key) const;
    // Fills the key of that frame, made when there is none.
    void StoreKey(int32_t frame);
    // The smallest ID from 0 up that no object of the owner has.
    void AssignFreeID();

    Video* GetVideo() const { return video_; }

    int32_t index = -1; // place in the owner's list
    VFXEntry* owner;
    std::string type;
    std::string name;
    math::Vec2 size{0.1f, 0.1f};    // screen fractions; visuals that know their own size set it
    math::Vec2 position{0.0f, 0.0f}; // the centre, screen fractions
    uint8_t visible = 0;
    uint8_t flipped = 0;
    uint8_t additive = 0;
    uint8_t enabled = 1; // switched off in the editor: the visual does not update
    uint8_t canClick = 0; // counts for the video's hit test of clickable objects
    uint8_t canMask = 1;  // drawn through the video's mask target
    uint8_t dead = 0;     // the owner deletes it at the end of its tick
    uint32_t colour = 0xFFFFFFFFu; // ARGB, already multiplied by the owner's colour
    int32_t id = -1; // drawing order, ascending
    VideoVisBase* visual = nullptr; // owned
    VidKeyframeSequence sequence;
    float rotation = 0.0f; // degrees
    math::Vec2 scale{1.0f, 1.0f};
    math::Vec2 drawnMin{0.0f, 0.0f}; // the screen box of the last drawing
    math::Vec2 drawnMax{0.0f, 0.0f};
    float lastKeyTime = 0.0f; // the time of the previous ApplyKeys
    // While the video reads its file: the keys its objects may still take.
    FileKeyBudget* keyBudget = nullptr;

private:
    Video* video_ = nullptr;
};

// A new object of the type for the video, with the first visual of its
// type; null, logged, for a type that is not registered. The types:
// "biped", "sprite", "partsys" (visual "p2d"), "alpha_biped", "softbody",
// "vanim", "ogv" (case ignored).
VidObjBase* CreateVideoObject(const std::string& type, Video* owner);
// Appends every type, in the order above.
void ListVideoObjectKinds(std::vector<std::string>& out);

} // namespace cutscene
