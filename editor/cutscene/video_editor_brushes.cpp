/*
 * Lets the developer create a video object, shape it and pick its colour, one brush at a time.
 * Creating an object or picking a colour requests the keyframe brush, and C in the keyframe brush
 * requests the colour brush; each sets done after SetFollowUp so that the editor can make the
 * change. Edits go straight into the object and become part of the video when StoreKey records
 * them at the current frame. After most edits RefreshEntries brings the object panel up to date.
 * The brushes don't own the object, and a null object makes their handlers do nothing.
 */
#include "editor/cutscene/video_editor_brushes.h"

#include <cstdio>
#include <map>

#include "editor/editor_spriteset.h"
#include "editor/text_select.h"
#include "editor/cutscene/video_editor.h"
#include "editor/cutscene/video_timeline.h"
#include "engine/bones/biped_animation.h"
#include "engine/bones/biped_animation_set.h"
#include "engine/bones/vanim_data.h"
#include "engine/bones/vanim_set.h"
#include "engine/cutscene/video/video.h"
#include "engine/cutscene/video/video_vis.h"
#include "engine/cutscene/video/vidobj_base.h"
#include "engine/input/keyboard.h"
#include "engine/input/modifier_keys.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/ui/ui_manager.h"
#include "engine/vfs/vfs.h"
#include "engine/vfs/vfs_path.h"

namespace cutscene {

namespace {

constexpr int32_t kKeyA = 'A';
constexpr int32_t kKeyC = 'C';
constexpr int32_t kKeyF = 'F';
constexpr int32_t kKeyI = 'I';
constexpr int32_t kKeyL = 'L';
constexpr int32_t kKeyM = 'M';
constexpr int32_t kKeyQ = 'Q';
constexpr float kRotationPerSecond = 100.0f;
constexpr float kShiftDragScale = 5.0f;
constexpr int32_t kPathModes = 3;
constexpr size_t kShortestPath = 4;

constexpr const char* kKeyframeHelp =
    "Setup Keyframe\nUP/DOWN: Rotate object\nI : Assign a sprite/animation/particle set\nC: Assign a color\nF: "
    "Create a keyframe\nA: Toggle additive on/off\nM: Toggle masking on/off \nL: Toggle Spline-following on/off "
    "\nQ: Load Sound FX from file\nhold SHIFT for resize\nhold CTRL to position (+A to move all nodes)\n";
constexpr const char* kNoObjectHelp = "Select an Object using the LMB. Note that bipeds can't be rotated.\n";

// While an entry has the text focus, letters belong to it, so the key and drag handlers below ask
// this first.
bool TextFocused() { return ui::UIManager::Get().IsTextInputActive(); }

std::vector<std::string> FindFiles(const std::string& folder, const std::string& extension)
{
    std::vector<std::string> found;
    vfs::VFS::Instance().FindFiles(folder, extension, found);
    return found;
}

std::vector<std::string> BipedNames()
{
    std::vector<std::string> names;
    for (const auto item : bones::BipedAnimationSet::Get())
        names.push_back(item.value->name);
    return names;
}

std::vector<std::string> VAnimNames()
{
    std::vector<std::string> names;
    for (const auto item : bones::VAnimSet::Get())
        names.push_back(item.value->name);
    return names;
}

std::string FirstOf(const std::vector<std::string>& names) { return names.empty() ? std::string() : names.front(); }

// Names without an instance are passed over, so the default is a sprite that can be found; empty
// if there is none.
std::string FirstSprite()
{
    ui::SpriteSet& sprites = ui::SpriteSet::Get();
    for (const std::string& name : sprites.Names())
        if (sprites.FindInstance(name))
            return name;
    return {};
}

// Maps a visual kind to the first resource of the matching sort. A kind not listed, or one with no
// resources, gives an empty string, which callers take as no default.
std::string FindDefaultResource(const std::string& type)
{
    if (type == "sprite")
        return FirstSprite();
    if (type == "biped" || type == "alpha_biped")
        return FirstOf(BipedNames());
    if (type == "p2d")
        return FirstOf(FindFiles("effects", "p2d"));
    if (type == "vanim")
        return FirstOf(VAnimNames());
    if (type == "ogv") {
        // The oga files stand first in the joined list, so an ogv file becomes the default only
        // when no oga is found.
        std::vector<std::string> found = FindFiles("video", "oga");
        const std::vector<std::string> streams = FindFiles("video", "ogv");
        found.insert(found.end(), streams.begin(), streams.end());
        return FirstOf(found);
    }
    if (type == "softbody")
        return FirstOf(FindFiles("effects", "sbd"));
    return {};
}

// One default per visual type for the whole run, found when first needed
// (and looked for again while there is none).
const std::string& DefaultResource(const std::string& type)
{
    // References to map elements stay valid when other kinds are added, so the returned reference
    // can be kept. An empty result is stored too, but the test below makes the next call search
    // again.
    static std::map<std::string, std::string> remembered;
    std::string& name = remembered[type];
    if (name.empty())
        name = FindDefaultResource(type);
    return name;
}

// The parent folder's name, "/" and the file name.
std::string ParentAndFileName(const std::string& path)
{
    // Both slash styles count as separators and the result is joined with "/": "sounds/fx/hit.ogg"
    // and "sounds\fx\hit.ogg" both give "fx/hit.ogg". A bare file name comes back unchanged.
    const size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos)
        return path;
    // With the slash at 0, slash - 1 would wrap round to npos and the search would find the same
    // slash again. Treated as having no parent, "/hit.ogg" stays "/hit.ogg".
    const size_t parent = slash == 0 ? std::string::npos : path.find_last_of("/\\", slash - 1);
    const size_t from = parent == std::string::npos ? 0 : parent + 1;
    return path.substr(from, slash - from) + "/" + path.substr(slash + 1);
}

uint32_t PackArgb(float r, float g, float b, float a)
{
    // Values outside 0 to 1 are clamped so that a channel can't spill into its neighbour. Adding
    // 0.5 rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
    const auto byte = [](float value) {
        const float clamped = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
        return static_cast<uint32_t>(clamped * 255.0f + 0.5f);
    };
    // Alpha sits in the top byte, then red, green and blue: r 1, g 0.5, b 0, a 1 packs to
    // 0xFFFF8000. VidSetColorBrush unpacks with the same shifts.
    return (byte(a) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

void RefreshEntries(VideoEditor& editor)
{
    if (VideoTimeline* timeline = editor.GetTimeline())
        timeline->RefreshEntries();
}

} // namespace

// --- The common base ---------------------------------------------------------------------------

VidObjectBrush::VidObjectBrush(VideoEditor& owner, const std::string& brushName, const std::string& help,
                               VidObjBase* target)
    : EditorBrush(&owner, brushName, help), object(target)
{
}

// The cast holds because the constructor accepts nothing but a VideoEditor as owner.
VideoEditor& VidObjectBrush::GetVideoEditor() const { return *static_cast<VideoEditor*>(editor); }

Video* VidObjectBrush::GetVideo() const { return GetVideoEditor().GetVideo(); }

// --- Creation ----------------------------------------------------------------------------------

VidCreateObjectBrush::VidCreateObjectBrush(VideoEditor& owner)
    : VidObjectBrush(owner, "VidCreateObjectBrush", "", nullptr)
{
    // The panel is opened on behalf of this brush, whose OnEntrySelected takes the chosen kind.
    editor::TextSelect* list = owner.OpenTextSelectPanel(this, "Objects");
    if (!list) {
        // Without the list nothing can be picked.
        done = true;
        return;
    }
    std::vector<std::string> kinds;
    ListVideoObjectKinds(kinds);
    list->SetEntries(kinds, false);
}

void VidCreateObjectBrush::Render(const math::Vec2& view, float zoom)
{
    // The object is null until a kind has been picked, so there is nothing to draw or to move with
    // the pointer before that.
    if (!object)
        return;
    object->RenderDebug(view, zoom);
    GetVideo()->selectedObject = object;
    object->position = GetWorldMousePos();
}

void VidCreateObjectBrush::OnLeftClick()
{
    if (object)
        done = true;
}

// Builds the object completely before the video gets it: position, visual, image, ID, name and
// index come first, then AddObject. A failed creation returns before anything is changed, so the
// list can be used again.
void VidCreateObjectBrush::OnEntrySelected(const std::string& kind)
{
    Video* video = GetVideo();
    VidObjBase* made = CreateVideoObject(kind, video); // logs an unknown kind
    if (!made)
        return;
    made->position = GetWorldMousePos();
    // A kind that brings no visual is given a sprite. The visual is tested again afterwards,
    // because SetVisual may leave none.
    if (!made->visual)
        made->SetVisual("sprite");
    if (made->visual) {
        // An empty default means that no resource of this kind was found; the visual then keeps
        // whatever image it has.
        const std::string& resource = DefaultResource(made->visual->kind);
        if (!resource.empty())
            made->SetImage(resource);
    }
    // Must precede the name, which contains the ID: a sprite object with ID 7 is called
    // "sprite_007".
    made->AssignFreeID();
    char name[96];
    if (made->visual)
        std::snprintf(name, sizeof name, "%s_%03i", made->visual->kind.c_str(), made->id);
    else
        std::snprintf(name, sizeof name, "ITEM_%03i", made->id);
    made->name = name;
    // Read before AddObject, so with four objects already there the new one gets index 4.
    made->index = static_cast<int32_t>(video->Objects().size());
    video->AddObject(made);
    object = made;
    made->visible = 1;
    // Selecting the kind already finishes this brush; the new object passes on to the keyframe
    // brush through the follow-up request.
    GetVideoEditor().SetFollowUp(VideoEditor::kKeyframeFollowUp, made);
    done = true;
}

// --- Keyframes ---------------------------------------------------------------------------------

VidSetKeyframeBrush::VidSetKeyframeBrush(VideoEditor& owner, VidObjBase* target)
    : VidObjectBrush(owner, "VidSetKeyframeBrush", target && target->visual ? kKeyframeHelp : kNoObjectHelp, target)
{
    // A text entry that kept the focus would make this brush ignore its keys and drags.
    ui::UIManager::Get().SetTextFocus(nullptr);
}

VidSetKeyframeBrush::~VidSetKeyframeBrush()
{
    // A brush that is closed without F still leaves the object with one keyframe. This uses the
    // object, the editor and the video, so they must outlive the brush unless object was set to
    // null first.
    if (object && object->sequence.Keys().empty())
        object->StoreKey(GetVideo()->GetCurrentFrame());
}

void VidSetKeyframeBrush::Render(const math::Vec2& view, float zoom)
{
    if (object) {
        object->RenderDebug(view, zoom);
        GetVideo()->selectedObject = object;
    }
    // The keys are polled on each draw, as the move lasts for as long as they are held. Letting go
    // of A ends the group move, and the next one takes a new starting point.
    const bool aHeld = input::Keyboard::Instance().IsKeyDown(kKeyA);
    if (!aHeld)
        movingAll = false;
    if (!object || !input::IsCtrlDown() || TextFocused())
        return;
    const math::Vec2 mouse = GetWorldMousePos();
    if (aHeld) {
        const auto& keys = object->sequence.Keys();
        // The first frame of a group move stores where the keyframes and the pointer were. Later
        // frames add the whole pointer offset to those stored positions, so no rounding error
        // builds up: a key at 0.2 with the pointer gone from 0.5 to 0.6 lands at 0.3.
        if (!movingAll) {
            savedPositions.clear();
            for (const auto& key : keys)
                savedPositions.push_back(key->position);
            moveStart = mouse;
            movingAll = true;
        }
        // Both sizes are tested because the number of keyframes may change during the move; a key
        // beyond the saved ones stays where it is.
        for (size_t i = 0; i < keys.size() && i < savedPositions.size(); ++i)
            keys[i]->position = savedPositions[i] + (mouse - moveStart);
        // The key positions were changed behind the sequence's back, so it has to be rebuilt to
        // follow them.
        object->sequence.Rebuild();
    }
    // Applies to both moves: with A held the object itself still jumps to the pointer, while its
    // keyframes shift by the offset.
    object->position = mouse;
    RefreshEntries(GetVideoEditor());
}

void VidSetKeyframeBrush::OnVerticalStep(int32_t step)
{
    if (!object)
        return;
    // The turn scales with the length of a video frame: at a frameDuration of 0.04 one step adds
    // 0.04 * 100 = 4 to the rotation.
    object->rotation += static_cast<float>(step) * GetVideo()->frameDuration * kRotationPerSecond;
    RefreshEntries(GetVideoEditor());
}

void VidSetKeyframeBrush::OnShiftDrag(const math::Vec2& delta)
{
    if (!object || TextFocused())
        return;
    // Starts from what GetScale reports, the same value the object panel shows. A drag of 0.02
    // adds 0.02 * 5 = 0.1 to the scale on that axis.
    const math::Vec2 shown = object->GetScale();
    object->scale = shown + delta * kShiftDragScale;
    RefreshEntries(GetVideoEditor());
}

void VidSetKeyframeBrush::OnEntrySelected(const std::string& name)
{
    if (!object)
        return;
    object->SetImage(name);
    RefreshEntries(GetVideoEditor());
}

// Needs an object with a visual; OnKeyDown tests both before calling. The visual's kind decides
// which panel opens, and the choice comes back through OnEntrySelected. A kind without a branch
// opens nothing.
void VidSetKeyframeBrush::OpenChooser()
{
    VideoEditor& owner = GetVideoEditor();
    const std::string& type = object->visual->kind;
    if (type == "sprite") {
        if (editor::UISpriteSet* panel = owner.OpenSpriteSetPanel(this, "Sprite")) {
            panel->Clear();
            panel->AddEntries(ui::SpriteSet::Get().Names(), true);
        }
        return;
    }
    // Empties the list it gets, so entries of an earlier use don't mix with the new ones. The
    // result can be null, hence the test at each call.
    const auto textList = [&](const char* title) {
        editor::TextSelect* list = owner.OpenTextSelectPanel(this, title);
        if (list)
            list->Clear();
        return list;
    };
    if (type == "ogv") {
        if (editor::TextSelect* list = textList("ogv")) {
            list->AddFiles("video/*.oga", false, true);
            list->AddFiles("video/*.ogv", false, false);
        }
    } else if (type == "biped" || type == "alpha_biped") {
        if (editor::TextSelect* list = textList("Bipeds"))
            list->SetEntries(BipedNames(), false);
    } else if (type == "vanim") {
        if (editor::TextSelect* list = textList("vanim"))
            list->SetEntries(VAnimNames(), false);
    } else if (type == "p2d") {
        if (editor::TextSelect* list = textList("P2D"))
            list->AddFiles("effects/*.p2d", false, true);
    } else if (type == "softbody") {
        if (editor::TextSelect* list = textList("softbody"))
            list->AddFiles("effects/*.sbd", false, true);
    }
}

// A key of this brush counts as taken even when there is no object to change. Other keys, and any
// key during text entry, return false.
bool VidSetKeyframeBrush::OnKeyDown(int32_t key)
{
    if (TextFocused())
        return false;
    VideoEditor& owner = GetVideoEditor();
    switch (key) {
    case kKeyA:
        // With Ctrl down, A belongs to the group move in Render, so the additive flag must not
        // flip as well.
        if (object && !input::IsCtrlDown()) {
            object->additive = object->additive ? 0 : 1;
            RefreshEntries(owner);
        }
        return true;
    case kKeyC:
        if (object) {
            // The request has to be in place before done is set, as the editor reads it when the
            // brush finishes.
            owner.SetFollowUp(VideoEditor::kColourFollowUp, object);
            done = true;
        }
        return true;
    case kKeyF:
        if (object) {
            object->StoreKey(GetVideo()->GetCurrentFrame());
            RefreshEntries(owner);
        }
        return true;
    case kKeyI:
        if (object && object->visual)
            OpenChooser();
        return true;
    case kKeyL:
        // Steps through the modes 0, 1, 2 and back to 0.
        if (object)
            object->sequence.pathMode = (object->sequence.pathMode + 1) % kPathModes;
        return true;
    case kKeyM:
        if (object && object->visual) {
            // The mask flag lives in the visual, not in the object, so the visual must exist.
            object->visual->mask = object->visual->mask ? 0 : 1;
            RefreshEntries(owner);
        }
        return true;
    case kKeyQ: {
        // A sound is stored in a keyframe, so without one at the current frame no file is asked
        // for.
        VidKeyframe* frameKey = object ? object->GetKeyAtCurrentFrame() : nullptr;
        if (!frameKey)
            return true;
        const int32_t frame = GetVideo()->GetCurrentFrame();
        owner.AskForFile({false, "Sound File", "*.ogg, *.wav, *.mp3", ""}, [this, frame](const std::string& path) {
            // The answer may come frames later: only to the brush still
            // current, and only to the keyframe it was asked for.
            VideoEditor& editor = GetVideoEditor();
            VidKeyframe* key = editor.GetBrush() == this && object ? object->GetKeyAtCurrentFrame() : nullptr;
            if (!key || GetVideo()->GetCurrentFrame() != frame || path.size() < kShortestPath)
                return;
            key->triggerSound = ParentAndFileName(path);
            RefreshEntries(editor);
        });
        return true;
    }
    default: return false;
    }
}

// --- Colour ------------------------------------------------------------------------------------

VidSetColorBrush::VidSetColorBrush(VideoEditor& owner, VidObjBase* target)
    : ColorPickerBrush(&owner), object(target), owner_(owner)
{
    // Without an object the picker keeps its own starting colour.
    if (!object)
        return;
    const uint32_t argb = object->colour;
    // Undoes PackArgb: 0x80FF0000 gives red 1, green and blue 0, and alpha 128 / 255, about 0.5.
    // SetColor takes alpha last although it is the top byte.
    const auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f; };
    SetColor(channel(16), channel(8), channel(0), channel(24));
}

void VidSetColorBrush::OnColorChanged(float r, float g, float b, float a)
{
    // The object shows the colour while it is being chosen; it is not in a keyframe until StoreKey
    // runs.
    if (object)
        object->colour = PackArgb(r, g, b, a);
}

void VidSetColorBrush::OnColorPicked(float r, float g, float b, float a)
{
    // Applies the final colour the same way as a change, then hands the object back to the
    // keyframe brush.
    OnColorChanged(r, g, b, a);
    owner_.SetFollowUp(VideoEditor::kKeyframeFollowUp, object);
    done = true;
}

bool VidSetColorBrush::OnKeyDown(int32_t key)
{
    // F stores the colour without leaving the picker. Other keys are reported as not taken.
    if (TextFocused() || key != kKeyF)
        return false;
    if (object) {
        object->StoreKey(owner_.GetVideo()->GetCurrentFrame());
        RefreshEntries(owner_);
    }
    return true;
}

} // namespace cutscene
