// The overlay stack's registry of engine popups, their show and hide calls,
// and the prompt and Yes/No boxes.
#include <algorithm>
#include <string>

#include "engine/util/log.h"
#include "engine/util/utf.h"
#include "hom/overlays/hom_popup_manager.h"

namespace {

// "ui/journal.ui" -> "journal": the part between the first "/" and the
// last "." when the "/" comes first; else the whole path.
std::string PopupName(const std::string& path)
{
    // "ui/menu/map.v2.ui" has its first slash at 2 and its last dot at 14, giving the 11
    // characters "menu/map.v2": inner folders and dots stay in the name. A path that begins with
    // the slash, or whose last dot comes before it, is returned whole.
    const size_t slash = path.find('/');
    const size_t dot = path.rfind('.');
    if (slash == std::string::npos || dot == std::string::npos || slash < 1 || slash >= dot)
        return path;
    return path.substr(slash + 1, dot - slash - 1);
}

// The engine's own condition for closing on Escape: a popup that needs a
// close widget has one.
bool EscapeAllowed(const gameflow::UIPopup* popup) { return !popup->needsCloseWidget || popup->closeWidget; }

} // namespace

// Run before the registry is counted, searched by name for a caller or added to, so that no record
// with a dead popup is used there.
void HOMPopupManager::PruneRegistry()
{
    const auto& live = gameflow::UIPopupManager::Get().popups;
    for (size_t i = popupRecords.size(); i-- > 0;) {
        const gameflow::UIPopup* popup = popupRecords[i]->popup;
        // Only addresses are compared. The recorded popup may already be freed, so it must not be
        // dereferenced before it is found among the live ones.
        const bool known =
            std::any_of(live.begin(), live.end(), [popup](const auto& entry) { return entry.get() == popup; });
        if (known)
            continue;
        // The engine dropped it with its panel.
        popupRegistry.Remove(popupRecords[i]->name, false);
        // The record goes after its registry entry, because the registry holds a plain pointer to
        // it and the name passed to Remove lives inside it.
        popupRecords.erase(popupRecords.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Recounts from zero, which also corrects the increments ShowUIPopup makes between ticks.
void HOMPopupManager::CountRegistered(bool callbacks)
{
    PruneRegistry();
    openRegisteredPopups = 0;
    blockingRegisteredPopups = 0;
    gameflow::UIPopupManager& engine = gameflow::UIPopupManager::Get();
    // A tick callback may register a popup and grow the vector. The index and the fresh size allow
    // for that, and the record pointer stays good because records are separate heap objects.
    for (size_t i = 0; i < popupRecords.size(); ++i) {
        POPUP_DATA* record = popupRecords[i].get();
        gameflow::UIPopup* popup = record->popup;
        if (!popup || !popup->IsVisible())
            continue;
        // Counted before the callback runs, so a popup that hides itself in its tick still counts
        // as open this time.
        ++openRegisteredPopups;
        if (popup->modal)
            ++blockingRegisteredPopups;
        // Every visible record is counted, but one ticks only while its panel is at rest and it is
        // the engine's top popup at that moment.
        if (callbacks && record->tick && !engine.IsRootMoving(popup) && engine.GetTopPopup() == popup)
            record->tick(popup, record->data);
    }
}

gameflow::UIPopup* HOMPopupManager::RegisterUIPopup(const std::string& layoutPath, POPUP_DATA::Callback tick,
                                                    POPUP_DATA::Callback show, POPUP_DATA::Callback hide, void* data)
{
    const std::string name = PopupName(layoutPath);
    PruneRegistry();
    // Registering a known name loads nothing: it replaces all four values, null ones included, and
    // returns the popup already held. This is also how a popup first recorded through the engine's
    // event, without callbacks, receives them.
    if (POPUP_DATA* record = popupRegistry.Find(name)) {
        record->tick = tick;
        record->show = show;
        record->hide = hide;
        record->data = data;
        return record->popup;
    }
    gameflow::UIPopup* popup = gameflow::UIPopupManager::Get().RegisterPopup(layoutPath, "");
    // A popup without a root panel counts as a failed load, and no record is made for it.
    if (!popup || !popup->root)
        return nullptr;
    popup->closable = EscapeAllowed(popup);
    auto record = std::make_unique<POPUP_DATA>();
    *record = {name, popup, tick, show, hide, data};
    // The registry takes the raw pointer before the record is moved into popupRecords, the owner.
    // Moving the unique_ptr leaves the record at the same address.
    popupRegistry.Add(name, record.get());
    popupRecords.push_back(std::move(record));
    registryChanged = true;
    return popup;
}

// Static because the event takes a plain function pointer; self is the manager that the
// constructor subscribed.
void HOMPopupManager::OnEngineRequest(gameflow::UIPopup* popup, void* self, void*)
{
    static_cast<HOMPopupManager*>(self)->OnEnginePopupRegistered(popup);
}

void HOMPopupManager::OnEnginePopupRegistered(gameflow::UIPopup* popup)
{
    // Set before the early return, so a request for an already known popup also makes a running
    // Tick count again after its pass.
    registryChanged = true;
    PruneRegistry();
    if (!popup || popupRegistry.Find(popup->GetName()))
        return;
    // Recorded without callbacks, so the popup is counted but neither ticks nor gets show and hide
    // calls until RegisterUIPopup supplies them.
    auto record = std::make_unique<POPUP_DATA>();
    record->name = popup->GetName();
    record->popup = popup;
    popupRegistry.Add(record->name, record.get());
    popupRecords.push_back(std::move(record));
}

gameflow::UIPopup* HOMPopupManager::ShowUIPopup(const std::string& name, bool instant, bool takeFocus)
{
    gameflow::UIPopup* popup =
        gameflow::UIPopupManager::Get().ShowPopup(name, gameflow::FlowCallback(), instant, takeFocus);
    if (!popup)
        return nullptr;
    // The show callback runs only after the engine has accepted the popup, and before the counts
    // below include it.
    if (POPUP_DATA* record = popupRegistry.Find(name); record && record->show)
        record->show(popup, record->data);
    // Raised at once instead of at the next tick. If a click handler shows a popup that is not
    // modeless, modalPopups goes from 0 to 1 and Eligible immediately shuts out overlays that do
    // not run under modal popups.
    ++openRegisteredPopups;
    ++visiblePopups;
    if (popup->modal)
        ++blockingRegisteredPopups;
    if (!popup->modeless)
        ++modalPopups;
    return popup;
}

bool HOMPopupManager::HideUIPopup(const std::string& name, bool instant)
{
    // The hide callback comes first, before the engine is asked to hide the popup. The counts are
    // not lowered here; the next Tick works them out again.
    if (POPUP_DATA* record = popupRegistry.Find(name); record && record->hide)
        record->hide(record->popup, record->data);
    gameflow::UIPopupManager::Get().HidePopup(name, gameflow::FlowCallback(), instant);
    return true;
}

gameflow::UIPopup* HOMPopupManager::FindUIPopup(const std::string& name)
{
    // Stale records go first, so the pointer returned belongs to a popup the engine still has.
    // Names without a record are looked up in the engine.
    PruneRegistry();
    if (const POPUP_DATA* record = popupRegistry.Find(name))
        return record->popup;
    return gameflow::UIPopupManager::Get().FindPopup(name, true, false);
}

gameflow::UIPopup* HOMPopupManager::ShowPromptWide(const std::u16string& title, const std::u16string& message,
                                                   const std::u16string& button,
                                                   const gameflow::UIPopupManager::Callback& callback, bool immediate,
                                                   bool takeFocus)
{
    // The final true makes the prompt modal; callers cannot choose otherwise.
    return gameflow::UIPopupManager::Get().ShowPrompt(title, message, button, callback, immediate, takeFocus, true);
}

gameflow::UIPopup* HOMPopupManager::ShowYesNo(const std::string& message,
                                              const gameflow::UIPopupManager::Callback& onYes,
                                              const gameflow::UIPopupManager::Callback& onNo, bool immediate,
                                              const std::u16string& yesText, const std::u16string& noText,
                                              bool takeFocus, bool modal)
{
    // Only the message needs converting, as the button texts arrive wide already.
    return ShowYesNoWide(util::Utf8ToWide(message), onYes, onNo, immediate, yesText, noText, takeFocus, modal);
}

gameflow::UIPopup* HOMPopupManager::ShowYesNoWide(const std::u16string& message,
                                                  const gameflow::UIPopupManager::Callback& onYes,
                                                  const gameflow::UIPopupManager::Callback& onNo, bool immediate,
                                                  const std::u16string& yesText, const std::u16string& noText,
                                                  bool takeFocus, bool modal)
{
    return gameflow::UIPopupManager::Get().ShowYesNo(message, onYes, onNo, immediate, yesText, noText, takeFocus,
                                                     modal);
}

namespace hom {

// Converts all three texts and goes through the manager, so the first call may also build it.
gameflow::UIPopup* ShowPrompt(const std::string& title, const std::string& message, const std::string& button,
                              const gameflow::UIPopupManager::Callback& callback, bool immediate, bool takeFocus)
{
    return HOMPopupManager::Get().ShowPromptWide(util::Utf8ToWide(title), util::Utf8ToWide(message),
                                                 util::Utf8ToWide(button), callback, immediate, takeFocus);
}

} // namespace hom
