/*
 * Joins a video's timeline, its brushes and the editor framework: input reaches the timeline or
 * EditorMain, and a left release with no brush current picks an object to edit. Tick, key presses
 * and saves put KeepLiveState before the framework's work and RestoreLiveState after it, so edits
 * without a keyframe outlive an undo step or a save. A finishing brush leaves a follow-up request,
 * which OnBrushFinished turns into the next brush. Brushes, rows and live states hold raw object
 * pointers, so OnEntryCleared has to drop them when the objects go.
 */
#include "editor/cutscene/video_editor.h"

#include <algorithm>

#include "editor/cutscene/video_editor_brushes.h"
#include "editor/cutscene/video_timeline.h"
#include "engine/cutscene/video/video.h"
#include "engine/cutscene/video/video_vis.h"
#include "engine/cutscene/video/vidobj_base.h"
#include "engine/input/mouse.h"
#include "engine/ui/ui_manager.h"

namespace cutscene {

namespace {

constexpr int32_t kKeyX = 'X';

// A brush about to go while its objects may be gone already forgets them.
void ForgetObject(editor::EditorBrush* brush)
{
    // The two brush classes have no common base that holds the object, so each type is tried in
    // turn; other brushes and null fall through.
    if (auto* object = dynamic_cast<VidObjectBrush*>(brush))
        object->object = nullptr;
    else if (auto* colour = dynamic_cast<VidSetColorBrush*>(brush))
        colour->object = nullptr;
}

} // namespace

VideoEditor::VideoEditor(Video* video) : EditorPlugin(nullptr, video, kAutosavePrefix), video_(video)
{
    editorName = "video";
    dialogFolder = "cutscenes";
    undoSnapshots = true;
    helpText.clear();
    // The factory may cast down without a check because the brush is registered on this very
    // VideoEditor.
    RegisterBrush("VidCreateObjectBrush", kCreateKey, [](editor::EditorMain& editor) -> std::unique_ptr<editor::EditorBrush> {
        return std::make_unique<VidCreateObjectBrush>(static_cast<VideoEditor&>(editor));
    });
    timeline_ = std::make_unique<VideoTimeline>(video, this);
    timeline_->RefreshFrame();
}

VideoEditor::~VideoEditor()
{
    // The keyframe brush may still record a keyframe: it goes while the
    // video and the panels are there.
    SetBrush(nullptr);
    // Comes after the brush is gone, since a brush's last work can still reach the timeline
    // through GetTimeline.
    timeline_.reset();
}

void VideoEditor::Tick(float dt)
{
    // The timeline goes first so that the selection and entries are current. The snapshot must
    // then directly precede EditorMain::Tick, which may finish a brush and write an undo step.
    timeline_->Tick();
    KeepLiveState();
    EditorMain::Tick(dt);
    RestoreLiveState();
}

void VideoEditor::KeepLiveState()
{
    live_.clear();
    for (const auto& object : video_->Objects())
        live_.push_back({object.get(), object->position, object->rotation, object->scale, object->colour,
                         object->visible, object->flipped, object->additive,
                         object->visual ? object->visual->name : std::string()});
    // The index is the baseline: a higher one in RestoreLiveState means that an undo step was
    // written since this snapshot.
    liveUndoIndex_ = UndoIndex();
    liveSaved_ = false;
    objectsReplaced_ = false;
}

void VideoEditor::RestoreLiveState()
{
    // An index that stayed or went down is no write, so stepping back through undo keeps the
    // values it brought. A replaced object list also rules out restoring, because the stored
    // pointers belong to the old objects.
    const bool written = liveSaved_ || UndoIndex() > liveUndoIndex_;
    if (written && !objectsReplaced_)
        for (const LiveState& state : live_) {
            const auto& objects = video_->Objects();
            // The stored pointer is compared by address and not followed until it is found in the
            // list, since the object may have been removed since the snapshot.
            const bool present = std::any_of(objects.begin(), objects.end(),
                                             [&state](const auto& object) { return object.get() == state.object; });
            if (!present)
                continue;
            VidObjBase& object = *state.object;
            object.position = state.position;
            object.rotation = state.rotation;
            object.scale = state.scale;
            object.colour = state.colour;
            object.visible = state.visible;
            object.flipped = state.flipped;
            object.additive = state.additive;
            // The name was stored as empty for an object without a visual, so the image is set
            // only where there is one.
            if (object.visual)
                object.SetImage(state.image);
        }
    // Restored once: later edits of this frame stand.
    liveUndoIndex_ = UndoIndex();
    liveSaved_ = false;
}

void VideoEditor::Render(const math::Vec2& position, float scale)
{
    timeline_->Render();
    EditorMain::Render(position, scale);
}

bool VideoEditor::OnKeyDown(int32_t key)
{
    // X is taken here and goes to neither the timeline's key handler nor EditorMain.
    if (key == kKeyX) {
        // No editor key acts while an entry is typed in.
        if (ui::UIManager::Get().IsTextInputActive())
            return false;
        timeline_->ToggleRowAtPoint(input::Mouse::Instance().GetCursorPos(0));
        return true;
    }
    // What the timeline changes on this key must be in the snapshot, so it acts before
    // KeepLiveState. The framework gets the key even when the timeline took it.
    const bool timelineTook = timeline_->OnKeyDown(key);
    KeepLiveState();
    const bool editorTook = EditorMain::OnKeyDown(key);
    RestoreLiveState();
    return timelineTook || editorTook;
}

void VideoEditor::OnMouseMove(const math::Vec2& position, const math::Vec2& /*delta*/)
{
    EditorMain::OnMouseMove(position);
}

void VideoEditor::OnMouseDown(int32_t button, const math::Vec2& position)
{
    if (button == 0)
        EditorMain::OnLeftDown(position);
}

void VideoEditor::OnMouseUp(int32_t button, const math::Vec2& position)
{
    if (button == 0)
        EditorMain::OnLeftUp(position);
    // Tested after OnLeftUp, so a brush still current at that point keeps the release from picking
    // another object.
    if (GetBrush() || button != 0)
        return;
    if (VidObjBase* object = FindObjectAt(position))
        EditObject(object);
}

void VideoEditor::OnClick(int32_t button, const math::Vec2& position)
{
    if (button == 0)
        EditorMain::OnLeftClick(position);
    else if (button == 1)
        EditorMain::OnRightClick(position);
}

void VideoEditor::OnEntryCleared()
{
    // Makes a pending RestoreLiveState skip its stale pointers. The brush must also forget its
    // object before SetBrush, as the keyframe brush's destructor would otherwise look into an
    // object that may be gone.
    objectsReplaced_ = true;
    ForgetObject(GetBrush());
    SetBrush(nullptr);
    followUp = kNoFollowUp;
    followUpObject = nullptr;
    timeline_->shownObject = nullptr;
    timeline_->RefreshList();
}

void VideoEditor::OnBrushFinished()
{
    // The undo step was just written: the next brush starts from what the
    // developer saw.
    RestoreLiveState();
    // Both fields are cleared after the hand-over, so one request starts one brush; with no
    // request pending, no new brush is set here.
    VidObjBase* object = followUpObject;
    if (followUp == kKeyframeFollowUp)
        SetBrush(std::make_unique<VidSetKeyframeBrush>(*this, object));
    else if (followUp == kColourFollowUp)
        SetBrush(std::make_unique<VidSetColorBrush>(*this, object));
    followUp = kNoFollowUp;
    followUpObject = nullptr;
}

bool VideoEditor::ConfirmSave(const std::string& /*path*/)
{
    // Taken just before the file is written; AfterSave is the other half and puts these values
    // back.
    KeepLiveState();
    return true;
}

void VideoEditor::AfterSave()
{
    // A save need not raise the undo index, so this flag is what makes RestoreLiveState act.
    liveSaved_ = true;
    RestoreLiveState();
    timeline_->RefreshList();
}

void VideoEditor::AfterLoad() { timeline_->RefreshList(); }

void VideoEditor::EditObject(VidObjBase* object) { SetBrush(std::make_unique<VidSetKeyframeBrush>(*this, object)); }

bool VideoEditor::OnRightClick(const math::Vec2& position)
{
    VidObjBase* object = FindObjectAt(position);
    if (!object)
        return false;
    // The brush goes before the object is marked, since its destructor may still store a keyframe.
    // The object is only flagged here and stays in the list; FindObjectAt skips it from now on.
    SetBrush(nullptr);
    object->dead = 1;
    video_->selectedObject = nullptr;
    return true;
}

math::Vec2 VideoEditor::ToScenePoint(const math::Vec2& screen) const
{
    // A zero scale counts as 1 to avoid dividing by zero. With scale 2 and render position 0.1,
    // screen 0.5 becomes 0.5 / 2 + 0.1 = 0.35.
    const float zoom = video_->renderScale != 0.0f ? video_->renderScale : 1.0f;
    return screen / zoom + video_->renderPosition;
}

VidObjBase* VideoEditor::FindObjectAt(const math::Vec2& screen) const
{
    if (!objectPicking)
        return nullptr;
    const math::Vec2 point = ToScenePoint(screen);
    // The first hit in list order wins where objects overlap; disabled and dead ones are passed
    // over.
    for (const auto& object : video_->Objects())
        if (object->enabled && !object->dead && object->HitTest(point))
            return object.get();
    return nullptr;
}

} // namespace cutscene
