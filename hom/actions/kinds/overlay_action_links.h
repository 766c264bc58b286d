#pragma once
// What the kinds that open things over a room, and the kinds that talk to
// the player, ask of the subsystems built after them: the minigame holder;
// the dialogs, stories, journal, tutorial and cutscenes; the hidden-object
// popups, the interaction panel and the effects on widgets; and the video
// state, the video overlay and the reward popup. Each subsystem installs its
// side when it exists. Until then every request logs one warning naming
// what is missing and does nothing, and the queries answer what holds while
// the thing they ask about cannot exist: no minigame, dialog or story is
// open, the journal is off, no tutorial runs and no effect is shown.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"
#include "engine/util/log.h"

namespace ui {
class UIWidget;
}

namespace hom {

class HOMItem;
class HOMRoom;

// Why a request could not be carried out.
inline void LogUnavailable(const char* what, const std::string& request)
{
    LOG_MSG(util::MSG_WARNING, "action") << what << " not available in this build: cannot " << request;
}

// The minigame holder and its overlays.
class MinigameActionLinks : public ui::ServiceSlot<MinigameActionLinks> {
public:
    virtual ~MinigameActionLinks() = default;

    // A minigame overlay for the room opens the minigame and is pushed,
    // blocking. While another minigame overlay is open, the transition
    // table's entry for the pair gives both animations (and may close the
    // open one); without an entry, startAnim (when not empty) is the new
    // one's start animation, and closeAnim (when not empty) the open one's
    // close animation, which is then asked to close unless it has finished.
    // False when the minigame does not open (bad data, completed or empty).
    virtual bool StartMinigame(HOMRoom* /*room*/, const std::string& name, const std::string& /*startAnim*/,
                               const std::string& /*closeAnim*/)
    {
        LogUnavailable("Minigames are", "start minigame '" + name + "'");
        return true;
    }
    // The minigame of the open minigame overlay of that name; with no name,
    // the open minigame the item's room owns, else the action's room's,
    // else the top overlay's. Asked to close (its overlay too) when forced
    // or when it agrees. False when there is no such minigame.
    virtual bool CloseMinigame(HOMRoom* /*itemRoom*/, HOMRoom* /*actionRoom*/, const std::string& /*overlayName*/,
                               bool /*force*/)
    {
        return false;
    }
    // The open minigame of that name (empty: the one the room owns) gets the
    // signal with its argument and the item; false when none is open.
    virtual bool SignalMinigame(HOMRoom* /*room*/, const std::string& /*minigameName*/,
                                const std::string& /*signal*/, const std::string& /*argument*/, HOMItem* /*item*/)
    {
        return false;
    }
};

// Dialogs, stories, the journal, the tutorial and cutscenes.
class StoryActionLinks : public ui::ServiceSlot<StoryActionLinks> {
public:
    virtual ~StoryActionLinks() = default;

    // A dialog overlay of that name is on the stack and not closing.
    virtual bool IsDialogOpen(const std::string& /*name*/) { return false; }
    // The policy object's dialog for the room, made with the scene, loads
    // the dialog, hides the item while it runs (when given) and is pushed,
    // blocking, over the backdrop.
    virtual void StartDialog(HOMRoom* /*room*/, const std::string& name, const std::string& /*scene*/,
                             const std::string& /*backdrop*/, HOMItem* /*hiddenItem*/)
    {
        LogUnavailable("Dialogs are", "start dialog '" + name + "'");
    }
    // The active dialog overlay of that name closes.
    virtual void EndDialog(const std::string& name) { LogUnavailable("Dialogs are", "end dialog '" + name + "'"); }

    // A story overlay is active.
    virtual bool IsStoryShowing() { return false; }
    // A story overlay for the room, set up with the three arguments (and to
    // fade out when asked), pushed, blocking, over the backdrop.
    virtual void OpenStory(HOMRoom* /*room*/, const std::string& name, const std::string& /*second*/,
                           const std::string& /*third*/, const std::string& /*backdrop*/, bool /*fadeOut*/)
    {
        LogUnavailable("Stories are", "open story '" + name + "'");
    }

    // The game setting that turns journals on.
    virtual bool JournalEnabled() { return false; }
    // The entry added to the page of the current journal; false when it
    // was there already.
    virtual bool AddJournalEntry(const std::string& page, const std::string& entry)
    {
        LogUnavailable("The journal is", "add entry '" + entry + "' to page '" + page + "'");
        return false;
    }
    // Some entry of the page is new to the player.
    virtual bool PageHasNewEntry(const std::string& /*page*/) { return false; }
    // The journal window opens at its default page.
    virtual void OpenJournal() { LogUnavailable("The journal is", "open the journal"); }
    // The room's effect for a new entry, from the item.
    virtual void PlayJournalEffect(HOMRoom* /*room*/, const std::string& itemName, const std::string& /*text*/,
                                   HOMItem* /*item*/)
    {
        LogUnavailable("Journal effects are", "play the journal effect of '" + itemName + "'");
    }

    // The running tutorial step hears of the item or widget hinted.
    virtual void TellTutorialItem(HOMItem* /*item*/) {}
    virtual void TellTutorialWidget(ui::UIWidget* /*widget*/) {}

    // A cutscene item for the room over the rectangle (pixels: left, top,
    // width, height) at the layer, added to the room, which sorts at once.
    virtual void StartCutscene(HOMRoom* /*room*/, const std::string& name, const math::Vec4& /*rectangle*/,
                               int32_t /*layer*/)
    {
        LogUnavailable("Cutscenes are", "start cutscene '" + name + "'");
    }
};

// The hidden-object popups, the interaction panel and the effects on widgets.
class PopupActionLinks : public ui::ServiceSlot<PopupActionLinks> {
public:
    virtual ~PopupActionLinks() = default;

    // The popup container shows the popup with the value (queued when that
    // popup is open already and may queue).
    virtual void ShowPopup(const std::string& name, const std::string& /*value*/)
    {
        LogUnavailable("Popups are", "show popup '" + name + "'");
    }
    // The policy object's interaction panel for the room, set up with the
    // interaction and pushed; false when it cannot be set up.
    virtual bool StartInteraction(HOMRoom* /*room*/, const std::string& name)
    {
        LogUnavailable("Interaction panels are", "start interaction '" + name + "'");
        return true;
    }
    // The effect manager's effect of that name over the widget, following
    // it; an id above 0, or 0 when none was made.
    virtual int32_t StartWidgetEffect(const std::string& effect, ui::UIWidget* /*widget*/)
    {
        LogUnavailable("Effects are", "show effect '" + effect + "'");
        return 0;
    }
    virtual bool EffectRuns(int32_t /*id*/) { return false; }
    // Stopped and deleted.
    virtual void RemoveEffect(int32_t /*id*/) {}
};

// The video state, the video overlay and the reward popup.
class VideoActionLinks : public ui::ServiceSlot<VideoActionLinks> {
public:
    virtual ~VideoActionLinks() = default;

    // The video state takes the video, remembers the state to return to,
    // and the game flow changes to it; false when it cannot play the video.
    virtual bool PlayVideo(const std::string& name, const std::string& /*returnState*/)
    {
        LogUnavailable("Videos are", "play video '" + name + "'");
        return false;
    }
    // A video overlay of that name in the panel, for the room, pushed;
    // false when it cannot be set up.
    virtual bool StartVideoOverlay(HOMRoom* /*room*/, const std::string& name, const std::string& /*panel*/)
    {
        LogUnavailable("Video overlays are", "start video overlay '" + name + "'");
        return true;
    }
    // The reward popup shows the reward with the text (queued while it
    // shows another); hom_reward_popup.cpp.
    virtual void ShowReward(HOMRoom* room, const std::string& reward, const std::string& extra, int32_t count);
};

} // namespace hom
