/*
 * Keeps the state of one cutscene actor and passes it between its keys, its table and its visual.
 * CreateVideoObject makes the object and Read fills it; after that ApplyKeys turns a time into
 * state, which the visual reads when it draws. StoreKey goes the other way and records the current
 * state as a key. Most work on the picture is handed to the visual, which may be null, so each use
 * checks for it first.
 */
#include "engine/cutscene/video/vidobj_base.h"

#include <algorithm>
#include <memory>

#include "engine/cutscene/vfx_entry.h"
#include "engine/cutscene/video/video.h"
#include "engine/cutscene/video/video_vis.h"
#include "engine/dd/dd_man.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/data_bounds.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"

namespace cutscene {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;

// The object types and the first visual each is made with, in order.
struct ObjectKind {
    const char* type;
    const char* visual;
};
constexpr ObjectKind kVidObjFactory[] = {
    {"biped", "biped"},         {"sprite", "sprite"},     {"partsys", "p2d"}, {"alpha_biped", "alpha_biped"},
    {"softbody", "softbody"}, {"vanim", "vanim"}, {"ogv", "ogv"},
};

// The field is written as a line of Lua, so "Mask" with true gives "Mask = true,".
void WriteBool(script::WriteLua& writer, const char* name, bool value)
{
    writer.WriteLine(std::string(name) + " = " + (value ? "true" : "false") + ",");
}

// Takes one byte of the colour as 0 to 1: shift 24 on 0x80FFFFFF gives 128 / 255, about 0.5.
float Channel(uint32_t argb, int shift) { return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f; }

} // namespace

// video_ stays null here, so key triggers, the design mapping and the search for a free ID are all
// skipped.
VidObjBase::VidObjBase(VFXEntry* owner) : owner(owner), sequence(owner) {}

VidObjBase::VidObjBase(Video* owner) : owner(owner), sequence(owner), video_(owner) {}

VidObjBase::~VidObjBase() { delete visual; }

// --- Drawing and updating ---------------------------------------------------------------------

void VidObjBase::Render(const math::Vec2& position, float scale)
{
    if (visual && visible)
        visual->Render(position, scale);
}

void VidObjBase::RenderDebug(const math::Vec2& position, float scale)
{
    dd::DdMan& debug = dd::DdMan::Instance();
    // The box is drawn for a hidden object too, and is then the one left from its last drawing.
    debug.AddBox2D(drawnMin, drawnMax, kWhite);
    if (visual)
        visual->RenderDebug(position, scale);
    const auto& keys = sequence.Keys();
    if (keys.empty())
        return;
    // The path one frame at a time, each step in the colour at its frame.
    const math::Vec2 offset = owner ? owner->objectOffset : math::Vec2(0.0f, 0.0f);
    // Keys at frames 10 and 13 give three lines, 10 to 11, 11 to 12 and 12 to 13; a single key
    // gives none.
    for (int32_t frame = keys.front()->frame; frame < keys.back()->frame; ++frame) {
        const float from = static_cast<float>(frame) / 30.0f;
        const float to = static_cast<float>(frame + 1) / 30.0f;
        debug.AddLine2D((sequence.GetPosition(from) + offset - position) * scale,
                        (sequence.GetPosition(to) + offset - position) * scale, sequence.GetColour(from));
    }
}

void VidObjBase::Update(float dt)
{
    if (visual)
        visual->Update(dt);
}

bool VidObjBase::ApplyKeys(float time, bool events, bool sounds)
{
    // The current values go in as the starting state, and whatever the sequence leaves in it is
    // taken back even when no key is reached.
    VidObjectState state{position, rotation, scale, colour};
    bool entered = false;
    const VidKeyframe* key = sequence.Update(lastKeyTime, time, &state, &entered);
    position = state.position;
    rotation = state.rotation;
    scale = state.scale;
    colour = state.colour;
    // Stored before the early return, so the next call starts its interval here whether or not a
    // key was reached.
    lastKeyTime = time;
    if (!key)
        return false;
    // Compared before the key's value is taken, since afterwards the two would always be equal.
    const bool visibilityChanged = visible != key->visible;
    SetImage(key->image);
    visible = key->visible;
    flipped = key->flipped;
    additive = key->additive;
    // Triggers fire only on entering a key, so staying on the same key does not repeat them. They
    // come after the key's image and flags are set, so the video is called with the object already
    // in its new state.
    if (entered && video_) {
        if (sounds && !key->triggerSound.empty())
            video_->PlayTriggerSound(this, key);
        if (events && !key->triggerEvent.empty())
            video_->OnTriggerEvent(this, key);
    }
    if (visibilityChanged && visual)
        visual->SetVisible(visible != 0);
    return true;
}

void VidObjBase::SetImage(const std::string& image)
{
    // The comparison is with the visual's base name, so a mouth image showing on a talking sprite
    // does not cause a reload.
    if (visual && !util::EqualsNoCase(image, visual->name))
        visual->Load(image);
}

void VidObjBase::Unload()
{
    if (visual)
        visual->Unload();
}

void VidObjBase::ResetState()
{
    if (visual)
        visual->Renew();
    // Set even without a visual, because the sequence keeps its own place among the keys.
    sequence.force = 1;
}

void VidObjBase::Layout(const math::Vec2& position, float scale)
{
    if (visual)
        visual->Layout(position, scale);
}

// --- Reading and writing ----------------------------------------------------------------------

void VidObjBase::Read(const luaplus::Value& table)
{
    if (!table.IsTable())
        return;
    // A missing ID reads as -1 and, like any negative one, is replaced by a free one.
    id = script::GetInt(table, "ID", -1);
    if (id < 0)
        AssignFreeID();
    name = script::GetString(table, "Name", "");
    // A place or size that is not finite would make every hit test and
    // drawn box NaN.
    const std::string file = owner ? owner->fileName : std::string();
    const std::string row = "VideoObjects " + name;
    // One bad component drops the pair: an x that is not finite with y = 0.5 gives 0, 0.
    const auto finite = [&](const char* key) {
        const math::Vec2 value = script::GetVec2(table, key, math::Vec2(0.0f, 0.0f));
        return util::CheckDataFinite({file, row}, key, {value.x, value.y}, "0, 0 is used") ? value
                                                                                          : math::Vec2(0.0f, 0.0f);
    };
    const math::Vec2 pos = finite("Pos");
    const math::Vec2 extent = finite("Size");
    position = video_ ? video_->ToDesignCoords(pos) : pos;
    size = video_ ? video_->ToDesignCoords(extent) : extent;
    canClick = script::GetBool(table, "CanClick", false) ? 1 : 0;
    canMask = script::GetBool(table, "CanMask", true) ? 1 : 0;
    // The size is read before this, because loading an image below may replace it with the
    // picture's own size.
    SetVisual(script::GetString(table, "Vis", ""));
    if (visual) {
        visual->Load(script::GetString(table, "VisImage", ""));
        if (script::GetBool(table, "Mask", false))
            visual->mask = 1;
    }
    sequence.Read(table, keyBudget);
    // Values outside the range go to the nearest end: 5 becomes 2 and -1 becomes 0.
    sequence.pathMode = std::clamp(script::GetInt(table, "UseSpline", 0), 0, 2);
    // Comes last, so an override finds the common fields, the visual and the keys already read.
    ReadExtra(table);
}

void VidObjBase::Write(script::WriteLua& writer)
{
    writer.BeginTable("");
    writer.WriteString("Type", type);
    writer.WriteString("Name", name);
    writer.WriteInt("ID", id);
    writer.WriteVec2("Pos", position);
    writer.WriteVec2("Size", size);
    WriteBool(writer, "CanClick", canClick != 0);
    WriteBool(writer, "CanMask", canMask != 0);
    if (visual) {
        writer.WriteString("Vis", visual->kind);
        writer.WriteString("VisImage", visual->name);
        WriteBool(writer, "Mask", visual->mask != 0);
    }
    sequence.Write(writer);
    writer.WriteInt("UseSpline", sequence.pathMode);
    WriteExtra(writer);
    writer.EndTable(true);
}

// --- Placing and picking ----------------------------------------------------------------------

math::Vec2 VidObjBase::GetScreenPos() const { return owner ? position + owner->objectOffset : position; }

math::Vec2 VidObjBase::GetScale() const { return owner ? scale * owner->objectScale : scale; }

bool VidObjBase::HitTest(const math::Vec2& point) const
{
    if (visual && visual->HasHitShape())
        return visual->HitTest(point);
    const math::Vec2 centre = GetScreenPos();
    // Only the object's own scale counts here: centre 0.5, width 0.2 and scale 2 give a half width
    // of 0.2, so x from 0.3 to 0.7 hits.
    const float halfX = size.x * scale.x * 0.5f;
    const float halfY = size.y * scale.y * 0.5f;
    return point.x >= centre.x - halfX && point.x <= centre.x + halfX && point.y >= centre.y - halfY &&
           point.y <= centre.y + halfY;
}

void VidObjBase::SetVisual(const std::string& kind)
{
    delete visual;
    // The new visual is made with a pointer to this object, so the deleted one must not still be
    // reachable through it.
    visual = nullptr;
    visual = CreateVideoVisual(kind, this);
}

// --- Keys the editor records ------------------------------------------------------------------

VidKeyframe* VidObjBase::GetKeyAtCurrentFrame() const
{
    if (!owner)
        return nullptr;
    const int32_t frame = owner->GetCurrentFrame();
    VidKeyframe* key = sequence.FindKey(frame);
    // FindKey can return a key of another frame, so the frame is checked before the key counts as
    // a match.
    return key && key->frame == frame ? key : nullptr;
}

void VidObjBase::FillKey(VidKeyframe& key) const
{
    const math::Vec4 tint = owner ? owner->colour : math::Vec4(1.0f, 1.0f, 1.0f, 1.0f);
    key.position = position;
    key.scale = scale;
    key.rotation = rotation;
    key.colour = math::Vec4(Channel(colour, 16) * tint.x, Channel(colour, 8) * tint.y, Channel(colour, 0) * tint.z,
                            Channel(colour, 24) * tint.w);
    key.visible = visible;
    key.flipped = flipped;
    key.additive = additive;
    // This is the base name, so a mouth image showing at the moment is not recorded. Without a
    // visual the key's image is left as it was.
    if (visual)
        key.image = visual->name;
}

void VidObjBase::StoreKey(int32_t frame)
{
    VidKeyframe* key = sequence.FindKey(frame);
    if (key && key->frame == frame) {
        FillKey(*key);
        // The key was changed in place without going through AddKey, so the sequence is rebuilt
        // here.
        sequence.Rebuild();
        return;
    }
    auto made = std::make_unique<VidKeyframe>();
    made->frame = frame;
    FillKey(*made);
    // The sequence takes ownership, and the key is filled first so that it arrives complete.
    sequence.AddKey(std::move(made));
}

void VidObjBase::AssignFreeID()
{
    // Gives up the old ID first, so that the object does not count its own number as taken.
    id = -1;
    id = video_ ? video_->NextFreeID() : 0;
}

// --- The factory ------------------------------------------------------------------------------

VidObjBase* CreateVideoObject(const std::string& type, Video* owner)
{
    for (const ObjectKind& kind : kVidObjFactory) {
        if (!util::EqualsNoCase(type, kind.type))
            continue;
        auto* object = new VidObjBase(owner);
        // The visual needs the object it draws, so it is made second and attached by hand.
        object->visual = CreateVideoVisual(kind.visual, object);
        // Keeps the caller's spelling, so "Sprite" matches the "sprite" row but is written back as
        // "Sprite".
        object->type = type;
        return object;
    }
    LOG_MSG(util::MSG_ERROR, "vidobj_base") << "unable to create physics object " << type;
    return nullptr;
}

void ListVideoObjectKinds(std::vector<std::string>& out)
{
    for (const ObjectKind& kind : kVidObjFactory)
        out.emplace_back(kind.type);
}

} // namespace cutscene
