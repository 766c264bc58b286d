/*
 * Suspends a room, plays the story manager's story over it, then runs the room's action list and
 * hands the room back. Setup has to come before Open, which uses the reference and open animation
 * it stored. From then on Tick starts a story held back by a backdrop, updates it and requests the
 * close once it is done. Tick, Close and the destructor can each run the action list, and
 * actionsDone keeps it to one run.
 */
#include "hom/stories/hom_story_overlay.h"

#include "engine/audio/audio_manager.h"
#include "engine/console/console.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/tokenizer.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/stories/hom_story.h"
#include "hom/stories/hom_story_obj.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

bool UIPopupOpen() { return gameflow::UIPopupManager::Get().CountVisible(true, nullptr) > 0; }

} // namespace

HOMStoryOverlay::HOMStoryOverlay(HOMRoom* owner) : HOMOverlay(kName, nullptr), room(owner)
{
    type = kStory;
    HOMRoomCache::Get().Event(HOMRoomCache::kReleased).Subscribe(this, &OnRoomReleased, nullptr);
}

HOMStoryOverlay::~HOMStoryOverlay()
{
    if (HOMStory* story = HOMStory::Find()) {
        if (started)
            story->Stop();
        story->DeleteObject();
    }
    // An overlay that goes early still owes the room its actions. Unsubscribing comes after them,
    // so a room released while they run is still noticed.
    if (room && !actionsDone)
        RunActions();
    HOMRoomCache::Get().Event(HOMRoomCache::kReleased).Unsubscribe(this);
}

void HOMStoryOverlay::OnRoomReleased(HOMRoom* released, void* self, void*)
{
    auto* overlay = static_cast<HOMStoryOverlay*>(self);
    // The parent takes the released room's place, so pending actions and the resume go to it.
    // Without a parent, room becomes null and both are skipped.
    if (released && released == overlay->room)
        overlay->room = released->parentRoom;
}

bool HOMStoryOverlay::Setup(const std::string& story, const std::string& afterActions,
                            const std::string& animations)
{
    reference = story;
    actions = afterActions;
    const std::vector<std::string> pieces = util::Tokenize(animations, ",;|");
    openAnimation = pieces.size() > 0 ? pieces[0] : std::string();
    // "in,out" gives "in" to the opening and "out" to the close; "in" alone leaves the close
    // animation empty.
    closeAnimation = pieces.size() > 1 ? pieces[1] : std::string();
    if (room)
        room->Suspend(true);
    return true;
}

bool HOMStoryOverlay::IsSeeThrough()
{
    if (started)
        return false;
    return !(backdrop && backdrop->IsActive() && !backdrop->NeedsSceneBelow());
}

void HOMStoryOverlay::StartStory()
{
    HOMStory::Get().Start(reference, false);
    started = true;
}

void HOMStoryOverlay::Open(const std::string&, const std::string& backdropSpec)
{
    HOMInteractionManager::Get().SetDefaultCursor(false, true);
    // Set for any backdrop, even when startAtOnce starts the story here, because it also ties the
    // actions to the backdrop in Tick.
    deferredStart = !backdropSpec.empty();
    if (backdropSpec.empty() || startAtOnce)
        StartStory();
    HOMOverlay::Open(openAnimation, backdropSpec);
}

void HOMStoryOverlay::RunActions()
{
    // Both flags are cleared ahead of the early returns, since ReadyToClose refuses for as long as
    // summaryShown is set.
    deferredStart = false;
    summaryShown = false;
    if (actionsDone)
        return;
    if (actions.empty()) {
        actionsDone = true;
        return;
    }
    if (!room)
        return;
    const std::string list = std::move(actions);
    actions.clear();
    // Marked done before the call, so actions that lead back here cannot run the list a second
    // time.
    actionsDone = true;
    room->RunNamedActions(list, nullptr);
}

void HOMStoryOverlay::Tick(float dt)
{
    HOMOverlay::Tick(dt);
    if (started) {
        HOMStory& story = HOMStory::Get();
        if (closeRequested) {
            const bool summaryGone = !summaryShown || !UIPopupOpen();
            const bool backdropHeld = !deferredStart || (backdrop && !backdrop->done);
            if (!actionsDone && summaryGone && backdropHeld)
                RunActions();
        } else if (animState == kIdle && opened && !closed && visible) {
            if (HOMStoryObj* object = story.GetObject())
                object->SetZeroTick(zeroTick);
            story.Update(dt);
            if (story.IsDone()) {
                // An offered summary counts only if a popup is really open; otherwise nothing
                // would be left to wait for and the actions can run in this same tick.
                summaryShown = story.OffersSummary() && UIPopupOpen();
                if (!deferredStart && !summaryShown)
                    RunActions();
                closeRequested = true;
            }
        }
        return;
    }
    // A backdrop the factory does not know gives none: nothing to wait for.
    if (deferredStart && (!backdrop || backdrop->IsFadedIn()))
        StartStory();
}

void HOMStoryOverlay::TickFrozen()
{
    // A step of 0 lets a frozen overlay start its story and notice its end without adding any
    // time.
    if (zeroTick)
        Tick(0.0f);
}

void HOMStoryOverlay::Close(const std::string&)
{
    HOMOverlay::Close(closeAnimation);
    if (closeHandled_)
        return;
    closeHandled_ = true;
    if (HOMStory* story = HOMStory::Find())
        story->Stop();
    started = false;
    if (!deferredStart && !summaryShown && !actionsDone)
        RunActions();
    if (!room)
        return;
    room->Resume();
    // The sound map entry in the room's record is only the fallback for when the room's music was
    // not reported as played.
    if (HOMAudioManager::Get().PlayRoomMusic(room) == HOMAudioManager::kPlayed)
        return;
    if (room->info && !room->info->music.empty())
        HOMAudioManager::Get().GetLayer().SetMusicMap(room->info->music, true);
}

void HOMStoryOverlay::Render(const math::Vec2& offset, float zoom)
{
    if (animState != kIdle && animation) {
        animation->Render(offset, zoom);
        return;
    }
    HOMStory* story = HOMStory::Find();
    if (!story || !story->GetObject() || !(story->IsActive() || animation))
        return;
    story->RefreshWidgets();
    story->GetObject()->Render(math::Vec2(0.0f, 0.0f), 1.0f);
}

bool HOMStoryOverlay::OnKeyDown(int32_t key)
{
    if (console::Console::Instance().open || ui::UIManager::Get().IsTextInputActive())
        return true;
    HOMStory* story = HOMStory::Find();
    if (!story || !story->IsActive())
        return false;
    story->OnKey(key);
    return true;
}

bool HOMStoryOverlay::OnClick(const math::Vec2&, int32_t)
{
    HOMStory* story = HOMStory::Find();
    if (!story || !story->rightButton || story->rightButton->IsVisible() || !story->rightButtonTimer.IsExpired())
        return true;
    story->NextPage();
    story->rightButtonTimer.Restart();
    return true;
}

} // namespace hom
