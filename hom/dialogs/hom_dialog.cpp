/*
 * Plays a dialog scene as an overlay and keeps its bubble texts in step with the voice. The scene
 * name must be set before Open, which hides the speaker, creates the runtime, connects it and
 * starts the scene. Tick then drives the runtime until it is finished, runs the end actions and
 * requests the close. Close normally lets a running scene wind down, while CloseNow stops it at
 * once. Room and speaker are pointers to objects the dialog does not own, kept valid by the
 * release and removal events.
 */
#include "hom/dialogs/hom_dialog.h"

#include <vector>

#include "engine/audio/voice_lines.h"
#include "engine/cutscene/stories/cutscene_subtitle.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/rooms/links/room_state_links.h"
#include "hom/sys_opt/help_policy.h"

namespace hom {

namespace {

constexpr HOMItemRegistry::Channel kRemovals[] = {HOMItemRegistry::kRemoved, HOMItemRegistry::kDestroyed};

bool StateIsLeaving()
{
    RoomStateLinks& links = RoomStateLinks::Current();
    return links.IsChangingState(links.ActiveState());
}

} // namespace

HOMDialogSubtitleCtrl::HOMDialogSubtitleCtrl() = default;

HOMDialogSubtitleCtrl::~HOMDialogSubtitleCtrl() = default;

void HOMDialogSubtitleCtrl::Load(const std::string& name)
{
    if (!subtitles) {
        subtitles = std::make_unique<cutscene::CutsceneSubtitle>();
        subtitles->AddGroup(0, nullptr);
    }
    subtitles->SetSubtitles(name);
    noSubtitles = !subtitles->HasSubtitles();
    // Must come before the Update below: with no voice playing, a line left from the previous text
    // would make Update return early and keep the old bubble.
    lastLine.clear();
    // Without the sounds (no sound device) no voice line plays, and its
    // time, which the lines follow, stands at its start: the bubble shows
    // the whole text.
    done = noSubtitles || !audio::VoiceLines::Current().HasDatabase();
    // The bubble takes the line for the voice's start at once.
    Update(0.0f);
}

bool HOMDialogSubtitleCtrl::Update(float /*dt*/)
{
    if (!subtitles || noSubtitles)
        return false;
    // An ended voice line reads position 0 again: the bubble keeps the last
    // line it showed.
    if (dialog && !lastLine.empty() && !dialog->IsVoicePlaying())
        return false;
    subtitles->Update(dialog ? dialog->GetVoicePosition() : 0.0f);
    std::string line = subtitles->GetLineText(0);
    if (line == lastLine)
        return false;
    lastLine = std::move(line);
    return true;
}

HOMDialog::HOMDialog(HOMRoom* owner, const std::string& endActionList)
    : HOMOverlay(kName, nullptr), room(owner), endActions(endActionList)
{
    type = kDialog;
    if (HOMHelpPolicy* policy = HOMHelpPolicy::Get()) {
        overInterface = policy->DrawsDialogOverInterface();
        keepOnLeave = policy->KeepsDialogWhileStateChanges();
    }
    HOMRoomCache::Get().Event(HOMRoomCache::kReleased).Subscribe(this, &OnRoomReleased, nullptr);
    // An item can leave through either channel, so both are watched. The destructor unsubscribes
    // from the same ones, or an event would reach a deleted dialog.
    for (HOMItemRegistry::Channel channel : kRemovals)
        HOMItemRegistry::Get().Event(channel).Subscribe(this, &OnItemRemoved, nullptr);
}

HOMDialog::~HOMDialog()
{
    HOMRoomCache::Get().Event(HOMRoomCache::kReleased).Unsubscribe(this);
    for (HOMItemRegistry::Channel channel : kRemovals)
        HOMItemRegistry::Get().Event(channel).Unsubscribe(this);
}

void HOMDialog::OnRoomReleased(HOMRoom* released, void* self, void*)
{
    auto* dialog = static_cast<HOMDialog*>(self);
    // The dialog moves on to the parent room, where later scene actions then run. If there is no
    // parent, the scene plays on but its actions and the end actions are skipped.
    if (released && released == dialog->room)
        dialog->room = released->parentRoom;
}

void HOMDialog::OnItemRemoved(HOMItem* item, void* self, void*)
{
    auto* dialog = static_cast<HOMDialog*>(self);
    if (item && item == dialog->speaker)
        dialog->speaker = nullptr;
}

bool HOMDialog::SetScene(const std::string& scene)
{
    sceneName = scene;
    name = scene;
    return true;
}

void HOMDialog::SetSpeaker(HOMItem* item)
{
    // Runs while the pointer still names the old speaker; after the assignment that item could no
    // longer be found and would stay hidden.
    ShowSpeaker(true);
    speaker = item;
}

void HOMDialog::ShowSpeaker(bool show)
{
    if (!speaker)
        return;
    std::vector<HOMItem*> affected;
    // Without a room to search, or for a speaker without groups, only the speaker itself changes.
    if (room && speaker->HasGroups())
        room->FindItemsMatching(speaker->GetGroupName(0), &affected, !show, true, false);
    else
        affected.push_back(speaker);
    for (HOMItem* item : affected) {
        item->TempInvisible = !show;
        item->RefreshVisibility(true);
    }
}

void HOMDialog::Open(const std::string&, const std::string& backdropSpec)
{
    HOMHelpPolicy* policy = HOMHelpPolicy::Get();
    HOMOverlay::Open("", backdropSpec.empty() && policy ? policy->GetDefaultDialogName() : backdropSpec);
    ShowSpeaker(false);
    dialog.reset(DialogRuntimes::Current().Create());
    // Control and callback are connected before Start, so that texts and actions given out while
    // the scene starts already reach them.
    dialog->SetTextCtrl(new HOMDialogSubtitleCtrl());
    // The room is looked up when an action arrives, not captured, so a change made by
    // OnRoomReleased takes effect. The runtime belongs to this dialog, which keeps the captured
    // pointer valid.
    dialog->SetActionCallback([this](const std::string& actionName) {
        if (room)
            room->RunNamedActions(actionName, nullptr);
    });
    dialog->Start(sceneName);
    HOMInteractionManager::Get().SetDefaultCursor(false, true);
}

void HOMDialog::RunEndActions()
{
    if (endActions.empty() || !room)
        return;
    // Taken out before it runs, because the list may lead back here, for example by closing this
    // dialog; the second call then finds nothing to run. The explicit clear is needed since a
    // moved-from string has no guaranteed content.
    const std::string list = std::move(endActions);
    endActions.clear();
    room->RunNamedActions(list, nullptr);
}

void HOMDialog::Tick(float dt)
{
    HOMOverlay::Tick(dt);
    // The scene stands still during the overlay's animations and once a close is requested, so the
    // end actions below cannot be triggered again by later ticks.
    if (animState != kIdle || !opened || closeRequested || closed || !dialog)
        return;
    dialog->SetFrozen(frozen);
    dialog->Update(dt);
    if (dialog->IsFinished() && dialog->ShowsNoOptions()) {
        // Runs before the close is requested, so a check for an open dialog made by this list can
        // still find it open.
        RunEndActions();
        closeRequested = true;
    }
}

void HOMDialog::TickFrozen()
{
    const bool was = frozen;
    // With a time step of 0 the tick only passes the pause on to the runtime. The old value is
    // restored so that the next normal tick lifts the pause.
    frozen = true;
    Tick(0.0f);
    frozen = was;
}

void HOMDialog::Close(const std::string&)
{
    ShowSpeaker(true);
    speaker = nullptr;
    // With nothing left to play, the overlay closes right away. Otherwise the runtime is asked to
    // wind down, and a later Tick closes the overlay once it is finished.
    if (!dialog || dialog->IsFinished()) {
        HOMOverlay::Close("");
        return;
    }
    dialog->Advance();
    // A dialog that may not outlast the state change cannot wait for that later Tick, so its end
    // actions run now. Without a policy object keepOnLeave stays true and this is skipped.
    if (!keepOnLeave && StateIsLeaving()) {
        RunEndActions();
        closeRequested = true;
    }
}

void HOMDialog::CloseNow()
{
    ShowSpeaker(true);
    speaker = nullptr;
    // The scene is cut off wherever it stands, and this path does not run the end actions.
    if (dialog)
        dialog->Stop();
    HOMOverlay::Close("");
}

void HOMDialog::Render(const math::Vec2&, float)
{
    // Exactly one of Render and RenderTop draws, chosen by overInterface. Both ignore the offset
    // and zoom passed in, so the dialog does not move with them.
    if (!overInterface && dialog)
        dialog->Render({0.0f, 0.0f}, 1.0f);
}

void HOMDialog::RenderTop(const math::Vec2&, float)
{
    if (overInterface && dialog)
        dialog->Render({0.0f, 0.0f}, 1.0f);
}

} // namespace hom
