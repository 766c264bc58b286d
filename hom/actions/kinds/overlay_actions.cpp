/*
 * Carries out the table rows that put something over a room, by checking the row and passing its
 * Var texts to one of four link objects: minigame, story, video or popup. The link is fetched
 * through Current() at the moment of the request and is not kept. Apart from the story kind, each
 * Execute sets done before its checks, so a refused or failed request ends the action and is not
 * retried. The story kind leaves done unset while another story shows, and its Tick repeats the
 * attempt. RegisterOverlayActionKinds ties the table keys to these classes, and several keys may
 * share one class with different constructor values.
 */
#include "hom/actions/kinds/overlay_actions.h"

#include <string>

#include "engine/gameflow/game_flow_manager.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "hom/tables/action_info.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/action_args.h"
#include "hom/actions/kinds/overlay_action_links.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/table_enums.h"

namespace hom {

namespace {

constexpr const char* kLog = "action";
constexpr const char* kFadeBackdrop = "fadetoblack";
constexpr const char* kDefaultVideoPanel = "video";
constexpr float kStoryClearSeconds = 0.1f;

// A message that does not begin with the row's name.
void Report(const std::string& message) { LOG_MSG(util::MSG_BADDATA, kLog) << message; }

} // namespace

// --- Minigames ------------------------------------------------------------------------------------

void HOMActionStartMinigame::Execute()
{
    // Set before the checks so that each early return below also leaves the action finished.
    done = true;
    if (!HasVar1(*row, " Minigames need at least Var1 set!"))
        return;
    // A failure is logged as a comment rather than bad data, because a minigame that is already
    // completed can also end up here.
    if (!MinigameActionLinks::Current().StartMinigame(room, row->Var1, row->Var2, row->Var3))
        LOG_MSG(util::MSG_COMMENT, kLog) << row->Name
                                         << " Start minigame failed -- bad data, could have been completed or empty?";
}

void HOMActionCloseMinigame::Execute()
{
    done = true;
    // An empty Var2 falls back to 0 and closes without force, while "1" or "-1" forces.
    const bool force = ToIntOrDefault(row->Var2, 0) != 0;
    // Both the item's room and the action's room are handed over, since the two can differ; either
    // may be null here.
    if (!MinigameActionLinks::Current().CloseMinigame(item ? item->room : nullptr, room, row->Var1, force))
        Report("Could not find minigame '" + row->Var1 + "' to close!!");
}

void HOMActionMinigameSignal::Execute()
{
    done = true;
    if (!HasVar1(*row, "Minigame signal needs at least Var1 set!!"))
        return;
    // This check must stay ahead of the reports below, which read the room's name.
    if (Refused(!room, *row, "Minigame signal needs a valid room!!"))
        return;
    // The argument order differs from the row's: the minigame in Var3 goes first, then the signal
    // and its argument.
    if (MinigameActionLinks::Current().SignalMinigame(room, row->Var3, row->Var1, row->Var2, item))
        return;
    if (row->Var3.empty())
        Report("Room does not have an active minigame: " + room->GetName());
    else
        Report("Minigame not currently active: " + row->Var3);
}

// --- Dialogs and stories ----------------------------------------------------------------------------

void HOMActionStartDialog::Execute()
{
    done = true;
    if (!HasVar1(*row, " Start dialog need at least Var1 to be set!"))
        return;
    StoryActionLinks& links = StoryActionLinks::Current();
    // A dialog that is already open is left as it is, and the second request is dropped, not
    // queued.
    if (Refused(links.IsDialogOpen(row->Var1), *row, " Adding the same dialog twice."))
        return;
    // The item is passed only for the hiding key; with START_DIALOG the link gets null and has no
    // item to hide.
    links.StartDialog(room, row->Var1, row->Var2, row->Var3, variant ? item : nullptr);
}

void HOMActionEndDialog::Execute()
{
    done = true;
    StoryActionLinks::Current().EndDialog(row->Var1);
}

void HOMActionStartStory::Execute()
{
    // A row without a story has to finish here, because Tick would otherwise go on trying to open
    // an empty name.
    if (row->Var1.empty()) {
        done = true;
        ReportRow(*row, " Start story needs at least Var1 to be set!");
        return;
    }
    TryOpen();
}

void HOMActionStartStory::Tick(float dt)
{
    // The base class advances first, then a story still waiting gets one attempt per frame. The
    // started test keeps a delayed action from opening before its time, and the done test keeps an
    // opened story from being opened twice.
    HOMAction::Tick(dt);
    if (started && !done)
        TryOpen();
}

bool HOMActionStartStory::TryOpen()
{
    StoryActionLinks& links = StoryActionLinks::Current();
    // Returning with done unset is what keeps the request alive for the next Tick.
    if (links.IsStoryShowing())
        return false;
    // Replaces the room's text with an empty one for 0.1 seconds just before the story opens. It
    // comes after the test above, so a waiting request does not wipe the text in each frame.
    if (room)
        room->ShowText("", kStoryClearSeconds, kClearTooltipPriority);
    // START_STORY passes no backdrop and no fade-out, START_STORY_FADE passes the backdrop alone,
    // and START_STORY_FADEOUT passes both.
    links.OpenStory(room, row->Var1, row->Var2, row->Var3, fadeIn ? kFadeBackdrop : "", fadeOut);
    done = true;
    return true;
}

// --- The journal ------------------------------------------------------------------------------------

void HOMActionAddJournal::Execute()
{
    done = true;
    StoryActionLinks& links = StoryActionLinks::Current();
    // Handled before the JournalEnabled test, so SHOW_JOURNAL without a page asks for the journal
    // without that test.
    if (row->Var1.empty()) {
        if (variant)
            links.OpenJournal();
        else
            ReportRow(*row, " Add Journal needs at least Var1 to be set!");
        return;
    }
    if (!links.JournalEnabled()) {
        ReportRow(*row,
                  " Journal not enabled! If you want journals for this game, please inform programmer to enable it.");
        return;
    }
    // When no entry is added, the action stops quietly: the journal does not open and no effect
    // plays.
    if (!links.AddJournalEntry(row->Var1, row->Var2))
        return;
    // Asked after the entry has been added, so that the answer can take the new entry into
    // account.
    if (variant && links.PageHasNewEntry(row->Var1))
        links.OpenJournal();
    if (room)
        links.PlayJournalEffect(room, row->ItemID, row->Var3, item);
}

// --- Cutscenes and videos ---------------------------------------------------------------------------

void HOMActionStartCutscene::Execute()
{
    done = true;
    if (Refused(!room, *row, " Start cutscene needs valid room!"))
        return;
    if (!HasVar1(*row, " Start cutscene need at least Var1 set!"))
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // The link takes its rectangle in pixels, whereas item positions and sizes are fractions of
    // the screen.
    const math::Vec2 pixels{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    math::Vec4 rectangle{0.0f, 0.0f, pixels.x, pixels.y};
    int32_t layer = -1;
    // The item's rectangle is used unless Var2 is yes. On a 1920 by 1080 screen, an item at (0.25,
    // 0.5) with size (0.5, 0.25) gives x 480, y 540, width 960 and height 270.
    if (item && !IsYes(row->Var2)) {
        const math::Vec2 position = item->GetPos(false);
        rectangle = {position.x * pixels.x, position.y * pixels.y, item->size.x * pixels.x, item->size.y * pixels.y};
        layer = item->layer;
    }
    // One is subtracted in both cases: an item on layer 50 gives 49, and the full-screen case
    // gives -1 - 1 = -2.
    StoryActionLinks::Current().StartCutscene(room, row->Var1, rectangle, layer - 1);
}

void HOMActionPlayVideo::Execute()
{
    done = true;
    if (!HasVar1(*row, " play_video action requires at least Var1 set!"))
        return;
    // Read before the video is requested, because playing it may change the current state and this
    // name is the one to return to.
    const std::string returnState = gameflow::GameFlowManager::Get().GetCurrentStateName();
    // The result is used as the deferred argument below: true holds the Var2 set back, false runs
    // it immediately, so a video that cannot play does not swallow the follow-up actions.
    const bool plays = VideoActionLinks::Current().PlayVideo(row->Var1, returnState);
    // What follows the video runs once the player is back, or at once.
    if (room && !row->Var2.empty())
        room->RunNamedActions(row->Var2, plays, "", false);
}

void HOMActionStartVideoOverlay::Execute()
{
    done = true;
    if (!HasVar1(*row, " start_video_overlay action requires at least Var1 set!"))
        return;
    // The two branches yield a temporary string, whose life the const reference extends to the end
    // of the function.
    const std::string& panel = row->Var2.empty() ? std::string(kDefaultVideoPanel) : row->Var2;
    // Falls back to the item's room when the action has none; with neither, the link receives
    // null.
    HOMRoom* owner = room ? room : (item ? item->room : nullptr);
    if (!VideoActionLinks::Current().StartVideoOverlay(owner, row->Var1, panel))
        Report("Failed to start video overlay '" + row->Var1 + "' !!");
}

void HOMActionStartInteract::Execute()
{
    done = true;
    if (!HasVar1(*row, "Interaction needs at least Var1 set!!"))
        return;
    if (Refused(!room, *row, "Interaction function needs a valid room!!"))
        return;
    if (!PopupActionLinks::Current().StartInteraction(room, row->Var1))
        Report("Failed to start interaction: " + row->Var1);
}

void RegisterOverlayActionKinds()
{
    // The values after the class name are passed to its constructor. For the story they are fadeIn
    // and then fadeOut, so swapping them would change what the keys do.
    HOMActionFactory& factory = HOMActionFactory::Get();
    factory.RegisterAction("START_MINIGAME", &MakeKind<HOMActionStartMinigame>, true);
    factory.RegisterAction("CLOSE_MINIGAME", &MakeKind<HOMActionCloseMinigame>, true);
    factory.RegisterAction("MINIGAME_SIGNAL", &MakeKind<HOMActionMinigameSignal>, true);
    factory.RegisterAction("START_DIALOG", &MakeKind<HOMActionStartDialog, uint8_t{0}>, true);
    factory.RegisterAction("START_DIALOG_HIDE", &MakeKind<HOMActionStartDialog, uint8_t{1}>, true);
    factory.RegisterAction("END_DIALOG", &MakeKind<HOMActionEndDialog>, true);
    factory.RegisterAction("START_STORY", &MakeKind<HOMActionStartStory, uint8_t{0}, uint8_t{0}>, true);
    factory.RegisterAction("START_STORY_FADE", &MakeKind<HOMActionStartStory, uint8_t{1}, uint8_t{0}>, true);
    factory.RegisterAction("START_STORY_FADEOUT", &MakeKind<HOMActionStartStory, uint8_t{1}, uint8_t{1}>, true);
    factory.RegisterAction("ADD_JOURNAL", &MakeKind<HOMActionAddJournal, uint8_t{0}>, true);
    factory.RegisterAction("SHOW_JOURNAL", &MakeKind<HOMActionAddJournal, uint8_t{1}>, true);
    factory.RegisterAction("START_CUTSCENE", &MakeKind<HOMActionStartCutscene>, true);
    factory.RegisterAction("PLAY_VIDEO", &MakeKind<HOMActionPlayVideo>, true);
    factory.RegisterAction("START_VIDEO_OVERLAY", &MakeKind<HOMActionStartVideoOverlay>, true);
    factory.RegisterAction("START_INTERACT", &MakeKind<HOMActionStartInteract>, true);
}

} // namespace hom
