/*
 * Turns a table of link entries into pictures, scroll lists, trailers and popups, and opens a
 * popup or a web address when one is clicked. The table is read and linked into a tree first, and
 * the link pass decides which entries are valid; the others are refused when shown. Widgets and
 * the history hold plain pointers to the entries, so a reload must strip these before it reads the
 * table again. While the controller listens for hidden popups, the history lets a closed popup
 * bring back the one before it.
 */
#include "engine/gameflow/ui_game_links.h"

#include <algorithm>
#include <unordered_set>

#include "engine/app/window_handler.h"
#include "engine/audio/audio_manager.h"
#include "engine/gameflow/popups/ui_popup.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/script/lua_readers.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/widgets/ui_movie.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "platform/win32/web_address.h"

namespace gameflow {

namespace {

const char* const kSource = "ui_game_links";
const char* const kDebug = "[game links debug] ";
// The position is the slot in urls that the key's value is stored in, so the order must not change
// on its own.
const char* const kUrlKeys[GameLinkInfo::kUrlCount] = {"Win32Url", "OSXUrl",  "iPhoneUrl",
                                                       "iPadUrl",  "AndroidUrl", "WiiUrl"};
const char* const kScrollList = "scrolllist";
const char* const kTrailers = "trailers";
const char* const kTrailerLeft = "trailer_left";
const char* const kTrailerRight = "trailer_right";

// Ignores case, so the links file and the panel names may differ in it.
bool SameName(const std::string& a, const std::string& b) { return util::ToLower(a) == util::ToLower(b); }

template <typename T> bool Contains(const std::vector<T*>& list, const T* item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The cast holds because the search accepts just this kind of widget.
ui::UIStreamWidget* FindStream(ui::UIWidget* root, const std::string& name)
{
    return root ? static_cast<ui::UIStreamWidget*>(root->FindChildOfKind(name, ui::UIStreamWidget::kKind))
                : nullptr;
}

} // namespace

// --- The data table -------------------------------------------------------------------

GameLinkData& GameLinkData::Get()
{
    static GameLinkData instance;
    return instance;
}

GameLinkData::GameLinkData()
{
    Build();
    // Needs the whole table, since an entry may name a parent that is read after it.
    LinkPass();
}

void GameLinkData::LoadData()
{
    // Keeps the reading order beside the table's own lookup; emptied so that a second load does
    // not leave pointers from the first.
    ordered_.clear();
    LoadTable(std::string(kFolder) + kFile, kTable, true);
}

void GameLinkData::ReadEntry(const luaplus::Value& entry)
{
    const std::string name = script::GetString(entry, "Name", "");
    // The first entry of a name wins; later ones and nameless ones are skipped.
    if (name.empty() || Find(name))
        return;
    auto* info = new GameLinkInfo;
    info->name = name;
    info->imageWidgetName = script::GetString(entry, "ImageWidgetName", "");
    info->textWidgetName = script::GetString(entry, "TextWidgetName", "");
    info->text = script::GetString(entry, "Text", "");
    info->imageOff = script::GetString(entry, "ImageOff", "");
    info->imageOver = script::GetString(entry, "ImageOver", "");
    info->parent = script::GetString(entry, "Parent", "");
    info->parentUI = script::GetString(entry, "ParentUI", "");
    info->trailer = script::GetString(entry, "Trailer", "");
    for (int32_t i = 0; i < GameLinkInfo::kUrlCount; ++i)
        info->urls[i] = script::GetString(entry, kUrlKeys[i], "");
    info->uiFile = script::GetString(entry, "UIFile", "");
    info->closeBtn = script::GetString(entry, "CloseBtn", "");
    // One trailer anywhere in the table is enough to make ShowByName stop the music.
    if (!info->trailer.empty())
        UIGameLink::Get().hasTrailers = true;
    if (AddRecord(name, info))
        ordered_.push_back(info);
}

// Climbs from each entry and counts steps. Without a loop, a climb among n entries ends within n
// steps, so one that is still going after more has come round again. With A under B and B under A
// the limit is 2: the third step ends the climb and A is returned. The result may also be an entry
// that merely leads into the loop.
GameLinkInfo* GameLinkData::FindParentCycle() const
{
    const size_t limit = ordered_.size();
    for (GameLinkInfo* entry : ordered_) {
        const GameLinkInfo* at = entry;
        size_t steps = 0;
        while (at && !at->parent.empty() && steps <= limit) {
            at = Find(at->parent);
            ++steps;
        }
        if (at && steps > limit)
            return entry;
    }
    return nullptr;
}

// Builds the child lists and lets validity climb from entries with an address to the popups above
// them. Take leaf L with an address under page P, itself under root R, where P and R have just a
// UI file: L is valid at once and queued, makes P valid and queues it, and P does the same for R.
// An entry counts as valid when there is something to reach through it.
void GameLinkData::LinkPass()
{
    std::vector<GameLinkInfo*> work;
    for (GameLinkInfo* entry : ordered_) {
        if (entry->parent.empty()) {
            entry->valid = !entry->parentUI.empty() && !entry->Url().empty();
            continue;
        }
        GameLinkInfo* parent = Find(entry->parent);
        // An entry whose parent is unknown joins no list; the reports at the end name it.
        if (!parent)
            continue;
        entry->valid = !entry->Url().empty();
        // Keeps a repeated pass from listing a child twice.
        if (!Contains(parent->children, entry))
            parent->children.push_back(entry);
        // A page with a UI file but no address waits: it is queued later, when a child climbs to
        // it.
        if (!(entry->Url().empty() && !entry->uiFile.empty()))
            work.push_back(entry);
    }
    // Validity climbs the Parent chains: a cycle would never end the climb.
    if (GameLinkInfo* looped = FindParentCycle()) {
        LOG_MSG(util::MSG_ERROR, kSource) << kDebug << looped->name
                                          << " entry is part of a cycle of Parent entries; the link pass ends here";
        return;
    }
    while (!work.empty()) {
        GameLinkInfo* entry = work.front();
        work.erase(work.begin());
        GameLinkInfo* parent = entry->parent.empty() ? nullptr : Find(entry->parent);
        if (!parent)
            continue;
        // A parent is never set back to invalid here, so one good child is enough whatever its
        // siblings are.
        if (entry->valid && (!entry->uiFile.empty() || !entry->Url().empty()))
            parent->valid = true;
        if (!Contains(work, parent))
            work.push_back(parent);
    }
    // Reports alone, validity no longer changes. The first matching reason wins: an entry with
    // neither children nor address is reported as such even if its parent is missing too.
    for (const GameLinkInfo* entry : ordered_) {
        if (entry->valid)
            continue;
        const bool hasParent = !entry->parent.empty();
        if (entry->children.empty() && entry->Url().empty())
            LOG_MSG(util::MSG_WARNING, kSource)
                << kDebug << entry->name << " entry will not show because it doesnt have any children or URL";
        else if (hasParent && Find(entry->parent))
            LOG_MSG(util::MSG_WARNING, kSource)
                << kDebug << entry->name << " entry will not show because all its children are invalid";
        else if (hasParent)
            LOG_MSG(util::MSG_ERROR, kSource) << kDebug << entry->name
                                              << " entry will not show because cannot find parent entry "
                                              << entry->parent;
        else if (!entry->parentUI.empty())
            LOG_MSG(util::MSG_WARNING, kSource)
                << kDebug << entry->name << " entry will not show because all its children are invalid";
        else
            LOG_MSG(util::MSG_WARNING, kSource) << kDebug << entry->name
                                                << " have neither Parent nor ParentUI and will be disabled unless "
                                                   "assigned in the code. Is this intentional?";
    }
}

void GameLinkData::Reload()
{
    UIGameLink& controller = UIGameLink::Get();
    // Must come before the load, because the old records are recognised by the pointers in
    // ordered_, which loading clears. Widgets stripped here stay without an entry until they are
    // attached again, and a click on them does nothing.
    controller.ForgetEntries(ordered_);
    controller.hasTrailers = false; // the entries read now set it again
    Build();
    LinkPass();
}

// --- The controller ---------------------------------------------------------------------

UIGameLink& UIGameLink::Get()
{
    // Never destroyed: widgets and popups may call it while the program ends.
    static UIGameLink* const instance = new UIGameLink;
    return *instance;
}

UIGameLink::~UIGameLink() = default;

// An audio manager set on the controller takes the place of the shared one, so music calls here go
// through this accessor.
audio::AudioManager& UIGameLink::Audio() const { return audio ? *audio : audio::AudioManager::Get(); }

void UIGameLink::SetListening(bool on)
{
    // Keeps a repeated call from subscribing twice.
    if (on == listening)
        return;
    listening = on;
    num::NotifyEvent<UIPopup>& hidden = UIPopupManager::Get().hidden;
    if (on) {
        hidden.Subscribe(this, &UIGameLink::OnHidden, this);
    } else {
        hidden.Unsubscribe(this);
        // Without the hidden events the history could not follow what is on screen.
        history.clear();
    }
}

// The event calls a plain function; `user` is the controller given when subscribing.
void UIGameLink::OnHidden(UIPopup* popup, void* /*subscriber*/, void* user)
{
    static_cast<UIGameLink*>(user)->OnPopupHidden(popup);
}

// Goes one step back. With A then B in the history, hiding B's popup removes B, takes A off as
// well and shows A, which puts it back, so the history ends as A alone. A hidden popup that is not
// the newest entry's is ignored.
void UIGameLink::OnPopupHidden(UIPopup* popup)
{
    if (!listening || history.empty() || !popup || !SameName(popup->GetName(), history.back()->uiFile))
        return;
    history.pop_back();
    if (history.empty())
        return;
    GameLinkInfo* previous = history.back();
    // Left in place, it would be pushed a second time, and ShowEntry would then hide its popup as
    // the previous one.
    history.pop_back();
    ShowEntry(previous);
}

void UIGameLink::AttachToPanel(ui::UIWidget* panel)
{
    if (!panel)
        return;
    UIGameLink& controller = Get();
    for (GameLinkInfo* entry : GameLinkData::Get().Ordered()) {
        if (entry->parentUI.empty() || !SameName(entry->parentUI, panel->GetName()))
            continue;
        // The panel passed in serves to select entries by name; the widget that gets filled is the
        // one the interface manager finds under that name.
        if (ui::UIWidget* target = ui::UIManager::Get().FindPanel(entry->parentUI))
            controller.AttachEntry(target, entry);
    }
}

void UIGameLink::AttachEntry(ui::UIWidget* widget, GameLinkInfo* entry)
{
    if (!widget || !entry)
        return;
    // In a panel with a scroll list the entry becomes an item, and FillSlot sets up its widgets
    // once the list fills a slot with it.
    if (auto* list = static_cast<ui::UIScrollList*>(widget->FindChildOfKind(kScrollList, ui::UIScrollList::kKind))) {
        list->AddItem(static_cast<void*>(entry), -1, nullptr);
        return;
    }
    ui::UIWidget* picture = widget->FindChild(entry->imageWidgetName);
    ui::UIWidget* text = widget->FindChild(entry->textWidgetName);
    // A picture that is already hidden leaves the entry unattached, valid or not, so a panel can
    // switch a link off by hiding its picture.
    if (picture && !picture->IsVisible())
        return;
    if (entry->valid) {
        if (picture)
            picture->Show();
        SetupEntryWidgets(widget, entry);
        return;
    }
    if (picture)
        picture->Hide();
    if (text)
        text->Hide();
}

void UIGameLink::SetupEntryWidgets(ui::UIWidget* widget, GameLinkInfo* entry)
{
    if (!widget || !entry)
        return;
    if (ui::UIWidget* picture = widget->FindChild(entry->imageWidgetName)) {
        // An empty image name keeps the sprite the widget already has.
        if (!entry->imageOff.empty())
            picture->SetImage(ui::UIWidget::kSpriteOff, entry->imageOff);
        if (!entry->imageOver.empty())
            picture->SetImage(ui::UIWidget::kSpriteOver, entry->imageOver);
        picture->userData = entry;
        // The entry belongs to the table, not to the widget. ForgetEntries also relies on this
        // flag: it clears just the user data that a widget does not own.
        picture->ownsUserData = false;
        picture->SetEventCallback<&UIGameLink::OnEntryClicked>(ui::kEventLmbRelease, this);
    }
    if (ui::UIWidget* text = widget->FindChild(entry->textWidgetName)) {
        text->Show();
        text->SetText(entry->text);
    }
    if (!entry->trailer.empty())
        if (ui::UIStreamWidget* stream = FindStream(widget, kTrailers))
            AddTrailers(stream, entry, false);
}

// A trailer text can name several clips, split at a comma, semicolon or bar. Each clip carries the
// entry, so a click leads to the same link whichever of them is playing.
void UIGameLink::AddTrailers(ui::UIStreamWidget* stream, GameLinkInfo* entry, bool clear)
{
    if (!stream || !entry)
        return;
    if (clear)
        stream->ClearStreams();
    for (const std::string& clip : util::Tokenize(entry->trailer, ",;|"))
        stream->AddStream(clip, entry);
}

void UIGameLink::OnEntryClicked(int32_t /*event*/, ui::UIWidget* widget)
{
    // The user data may be null after a reload, which ShowEntry ignores.
    if (widget)
        ShowEntry(static_cast<GameLinkInfo*>(widget->userData));
}

void UIGameLink::OnTrailerClicked(int32_t /*event*/, ui::UIWidget* widget)
{
    auto* stream = static_cast<ui::UIStreamWidget*>(widget);
    if (stream && stream->IsValidIndex(stream->current))
        ShowEntry(static_cast<GameLinkInfo*>(stream->GetCurrentUserValue()));
}

// Highlights the entry's picture in the popup while one of its clips plays, and ends the highlight
// with the clip.
void UIGameLink::OnClipEvent(int32_t event, ui::UIWidget* widget)
{
    auto* stream = static_cast<ui::UIStreamWidget*>(widget);
    if (!stream || (event != ui::kEventClipStarted && event != ui::kEventClipEnded))
        return;
    auto* entry = static_cast<GameLinkInfo*>(stream->GetCurrentUserValue());
    if (!entry)
        return;
    UIPopup* popup = UIPopupManager::Get().FindPopupByRoot(stream->GetRoot());
    if (popup && popup->IsVisible())
        popup->SetHighlighted(entry->imageWidgetName, event == ui::kEventClipStarted);
}

// Searches from the root, since the arrow that was clicked need not be above the stream. Fewer
// than two clips give null, as there is nothing to step to.
ui::UIStreamWidget* UIGameLink::TrailersOf(ui::UIWidget* widget)
{
    ui::UIStreamWidget* stream = widget ? FindStream(widget->GetRoot(), kTrailers) : nullptr;
    return stream && stream->GetStreamCount() >= 2 ? stream : nullptr;
}

void UIGameLink::StepTrailer(ui::UIWidget* widget, int32_t step)
{
    ui::UIStreamWidget* stream = TrailersOf(widget);
    if (!stream)
        return;
    const int32_t count = stream->GetStreamCount();
    // Wraps at both ends: with three clips, a step back from 0 gives -1 and so 2, and a step on
    // from 2 gives 3 and so 0.
    int32_t target = stream->current + step;
    if (target < 0)
        target = count - 1;
    else if (target >= count)
        target = 0;
    // Leaves a request in `next` and does not touch `current`; the switch is up to the stream
    // widget.
    if (target != stream->current && stream->IsValidIndex(target))
        stream->next = target;
}

void UIGameLink::PrevTrailer(int32_t /*event*/, ui::UIWidget* widget) { StepTrailer(widget, -1); }

void UIGameLink::NextTrailer(int32_t /*event*/, ui::UIWidget* widget) { StepTrailer(widget, 1); }

// Called by the scroll list: `value` is the entry that AttachEntry added as an item, `user` the
// controller given with the callback in FillPanel.
void UIGameLink::FillSlot(ui::UIScrollList* /*list*/, ui::UIWidget* slot, void* value, void* user)
{
    if (user && value && slot)
        static_cast<UIGameLink*>(user)->SetupEntryWidgets(slot, static_cast<GameLinkInfo*>(value));
}

// Prepares a popup for an entry's children; the root must not be null. List and stream are emptied
// before the children are attached, because attaching appends and a popup shown again would
// otherwise gather duplicates.
void UIGameLink::FillPanel(ui::UIWidget* root, GameLinkInfo* entry)
{
    if (auto* list = static_cast<ui::UIScrollList*>(root->FindChildOfKind(kScrollList, ui::UIScrollList::kKind))) {
        list->Clear();
        list->SetItemCallback(ui::UIScrollList::kFill, &UIGameLink::FillSlot, this);
    }
    ui::UIStreamWidget* stream = FindStream(root, kTrailers);
    if (stream) {
        stream->ClearStreams();
        stream->randomStream = true;
        stream->SetEventCallback<&UIGameLink::OnTrailerClicked>(ui::kEventLmbRelease, this);
        stream->SetEventCallback<&UIGameLink::OnClipEvent>(ui::kEventClipStarted, this);
        stream->SetEventCallback<&UIGameLink::OnClipEvent>(ui::kEventClipEnded, this);
    }
    ui::UIWidget* left = root->FindChild(kTrailerLeft);
    ui::UIWidget* right = root->FindChild(kTrailerRight);
    if (left)
        left->SetEventCallback<&UIGameLink::PrevTrailer>(ui::kEventLmbRelease, this);
    if (right)
        right->SetEventCallback<&UIGameLink::NextTrailer>(ui::kEventLmbRelease, this);
    for (GameLinkInfo* child : entry->children)
        AttachEntry(root, child);
    // Counted after the children have added their clips. The stream needs one clip to show and the
    // arrows two, the same limit that TrailersOf sets for stepping.
    const int32_t clips = stream ? stream->GetStreamCount() : 0;
    if (stream)
        stream->SetVisible(clips >= 1);
    for (ui::UIWidget* arrow : {left, right})
        if (arrow)
            arrow->SetVisible(clips >= 2);
}

// Opens an entry's popup, or its address when it has no UI file; with both, the popup wins. Null
// is ignored, so callers may pass the result of a failed lookup.
void UIGameLink::ShowEntry(GameLinkInfo* entry)
{
    if (!entry)
        return;
    if (!entry->valid) {
        LOG_MSG(util::MSG_ERROR, kSource) << "Attempt to show an invalid entry!";
        return;
    }
    if (entry->uiFile.empty()) {
        OpenAddress(*entry);
        return;
    }
    UIPopupManager& popups = UIPopupManager::Get();
    UIPopup* popup = popups.ShowPopup(entry->uiFile, FlowCallback{}, false, false);
    if (!popup) {
        LOG_MSG(util::MSG_ERROR, kSource) << "Cannot start " << entry->uiFile << " popup!";
        return;
    }
    if (!popup->root) {
        LOG_MSG(util::MSG_ERROR, kSource) << "Cannot find " << entry->uiFile << " panel!";
        return;
    }
    FillPanel(popup->root, entry);
    if (!listening)
        return;
    const bool hadHistory = !history.empty();
    GameLinkInfo* previous = hadHistory ? history.back() : nullptr;
    // Pushed before the previous popup is hidden: OnPopupHidden then finds the new entry on top
    // and ignores the event. In the other order it would take this for a close, and the way back
    // would be lost.
    history.push_back(entry);
    if (previous)
        popups.HidePopup(previous->uiFile, FlowCallback{}, false);
}

void UIGameLink::OpenAddress(const GameLinkInfo& entry)
{
    // The links file is outside input: only a web address goes to the
    // system, never a file, a script or another program's scheme.
    const std::string& address = entry.Url();
    if (!platform::IsWebAddress(address)) {
        LOG_MSG(util::MSG_ERROR, kSource) << "Refusing to open the address of entry " << entry.name
                                          << ": only http and https addresses open";
        return;
    }
    WindowHandler* handler = WindowHandler::Get();
    if (!handler || !handler->OpenURL(address))
        LOG_MSG(util::MSG_ERROR, kSource) << "Unable to open the address of entry " << entry.name;
}

void UIGameLink::ShowByName(const std::string& name)
{
    if (name.empty())
        return;
    ShowEntry(GameLinkData::Get().Find(name));
    // The flag speaks for the whole table, so the music stops even if this entry has no trailer.
    // musicStopped remembers that the stop came from here, so that Update restarts it once.
    if (hasTrailers && !musicStopped) {
        Audio().StopMusicNow();
        musicStopped = true;
    }
}

// True while a popup is visible. The first call that finds none starts the music again if
// ShowByName stopped it, and returns false.
bool UIGameLink::Update(float /*dt*/)
{
    if (UIPopupManager::Get().CountVisible(true, nullptr) != 0)
        return true;
    if (musicStopped) {
        Audio().StartMusic(false);
        musicStopped = false;
    }
    return false;
}

// Entries with a UI file get their popup registered here, by path, and ShowEntry later asks for it
// by the bare name. A file that fails to load is logged and skipped, and the rest still register.
void UIGameLink::RegisterPopups()
{
    UIPopupManager& popups = UIPopupManager::Get();
    for (const GameLinkInfo* entry : GameLinkData::Get().Ordered()) {
        if (entry->uiFile.empty())
            continue;
        // A UI file named more becomes ui/more.ui.
        const std::string file = "ui/" + entry->uiFile + ".ui";
        UIPopup* popup = popups.RegisterPopup(file, entry->closeBtn);
        if (!popup || !popup->root) {
            LOG_MSG(util::MSG_ERROR, kSource)
                << file << " file for " << entry->name << " entry doesn't exist and will be ignored!";
            continue;
        }
        // A popup that needs a close widget but has none is not closable, even when the controller
        // allows closing.
        popup->closable = IsClosable() && (!popup->needsCloseWidget || popup->closeWidget);
    }
}

// Removes the pointers to the given records from the history and from the widgets of the panels.
// The set compares addresses and never reads the records.
void UIGameLink::ForgetEntries(const std::vector<GameLinkInfo*>& records)
{
    const std::unordered_set<const void*> gone(records.begin(), records.end());
    // OnPopupHidden reads through the newest entry, so a stale one must not stay.
    std::erase_if(history, [&](const GameLinkInfo* entry) { return gone.count(entry) > 0; });
    if (ui::UIManager::Destroyed())
        return;
    std::vector<ui::UIWidget*> widgets;
    // Collected first, so that the edits below do not run while the widget tree is being walked.
    for (ui::UIWidget* panel : ui::UIManager::Get().panels) {
        widgets.push_back(panel);
        panel->GetChildren(widgets, true);
    }
    for (ui::UIWidget* widget : widgets) {
        if (!widget->ownsUserData && gone.count(widget->userData))
            widget->userData = nullptr;
        if (widget->GetKind() == ui::UIScrollList::kKind) {
            auto* list = static_cast<ui::UIScrollList*>(widget);
            // Backwards, because a removal shifts the items behind it: taking out item 1 turns
            // item 2 into 1, which has been checked already.
            for (int32_t i = list->ItemCount(); i-- > 0;)
                if (gone.count(list->GetItemData(i)))
                    list->RemoveItem(i);
        } else if (widget->GetKind() == ui::UIStreamWidget::kKind) {
            // The clip itself stays in the stream, but with a null value its clicks and highlights
            // do nothing.
            for (ui::UIStreamWidget::Stream& clip : static_cast<ui::UIStreamWidget*>(widget)->streams)
                if (gone.count(clip.userValue))
                    clip.userValue = nullptr;
        }
    }
}

} // namespace gameflow
