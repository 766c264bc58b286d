/*
 * Adds tabs that slide between an open and a closed position and carry the pieces placed on them,
 * with triggers that toggle them. ClaimListEntry sorts list entries into tabs, triggers and
 * pieces; a piece finds its tab through the name in customExtra. During play, a piece counts only
 * while its tab is open and at rest, and is then attached to the tab's item so that it moves
 * along. SetTabOpen and StartTabTransition begin a move and Tick carries it on until it settles.
 * An item's parent doubles as the sign that it already sits on a tab, so hints and OnComplete rely
 * on loose pieces having none.
 */
#include "hom/minigames/kinds/jigsaw/hom_minigame_tabbedjigsaw.h"

#include <algorithm>
#include <vector>

#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/delete_owned.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_piece_records.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_tabbedjigsaw";

// The parts of a "keyword:name" text; empty parts are skipped.
std::vector<std::string> SplitParts(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further ":" the end is clamped to the text size, so start passes the size and
        // the loop ends; npos + 1 would wrap round to 0 and start again. "tab:drawer" gives "tab"
        // and "drawer".
        const size_t end = std::min(text.find(':', start), text.size());
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

void ProgrammerAssert(const char* what)
{
    // This writes a log line and nothing more, so the callers return by themselves afterwards.
    LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! --- " << what;
}

} // namespace

HOMMinigameTabbedJigsaw::HOMMinigameTabbedJigsaw(HOMRoom* playRoom) : HOMMinigameJigsaw(playRoom) {}

HOMMinigameTabbedJigsaw::~HOMMinigameTabbedJigsaw() { FreeTabs(); }

void HOMMinigameTabbedJigsaw::FreeTabs()
{
    // SetupPieces, Close and the destructor all come here, so this must also work on lists that
    // are already empty. Pointers to tabs or triggers must not be kept across it.
    tabs.Clear();
    DeleteOwned(triggers);
}

// --- Settings and set-up ------------------------------------------------------------------------

void HOMMinigameTabbedJigsaw::ReadSettings()
{
    HOMMinigameJigsaw::ReadSettings();
    slaveTriggers = GetCustomFlag("SlaveTriggers");
    exclusiveTriggers = GetCustomFlag("ExclusiveTriggers");
}

bool HOMMinigameTabbedJigsaw::SetData(const MinigameInfo* row)
{
    // While inSetup is raised, IsPieceCorrect judges a piece as if its tab stood at home, and a
    // piece without a tab by the plain check.
    inSetup = true;
    const bool unbounded = HOMMinigameJigsaw::SetData(row);
    inSetup = false;
    // Placed pieces ride on their tabs: they keep the layers they were given.
    sortOnTop = true;
    if (ForcesDragReturn())
        enableDragReturn = true;
    return unbounded;
}

void HOMMinigameTabbedJigsaw::ScatterPieces()
{
    inSetup = true;
    HOMMinigameJigsaw::ScatterPieces();
    inSetup = false;
}

std::string HOMMinigameTabbedJigsaw::SettingsText(const std::string& head, const std::string& args) const
{
    // With customCorrectSprite the head is the image suffix: "red[tab:drawer]" gives "tab:drawer".
    // Without it the same text gives just "red".
    return customCorrectSprite && !args.empty() ? args : head;
}

// Returns true when the entry is used up as a tab or trigger, or is a broken one, and false when
// the item is to become a piece. Needs a valid item and entry.
bool HOMMinigameTabbedJigsaw::ClaimListEntry(HOMItem* item, const ItemListEntry* entry)
{
    // The item leaves its parent first, because ShowHint and OnComplete take a piece with a parent
    // for one already on a tab.
    const auto becomePiece = [item] {
        if (item->parent)
            item->parent->RemoveChild(item);
        return false;
    };
    if (entry->customData.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Minigame item " << entry->item << " does not contain valid CustomData!!!";
        return becomePiece();
    }
    // Split as the jigsaw splits a piece's CustomData: head[args].
    const std::string& text = entry->customData;
    // The search starts at index 1, so the head is never empty: a text that opens with "[" keeps
    // that bracket in its head.
    const size_t open = text.find('[', 1);
    const size_t close = open == std::string::npos ? std::string::npos : text.rfind(']');
    std::string head = text;
    std::string args;
    if (open != std::string::npos && close != std::string::npos && close > open) {
        head = text.substr(0, open);
        args = text.substr(open + 1, close - open - 1);
    }
    const std::string settings = SettingsText(head, args);
    if (settings.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find proper settings in CustomData of item " << entry->item
                                         << " !!!";
        return becomePiece();
    }
    const std::vector<std::string> parts = SplitParts(settings);
    const bool isTab = !parts.empty() && util::EqualsNoCase(parts[0], "tab");
    const bool isTrigger =
        !parts.empty() && (util::EqualsNoCase(parts[0], "trig") || util::EqualsNoCase(parts[0], "trigger"));
    if (!isTab && !isTrigger)
        return becomePiece();
    if (parts.size() < 2) {
        // A tab or trigger without a name leads nowhere: it makes nothing.
        LOG_MSG(util::MSG_BADDATA, kLog) << "Improper settings in CustomData of item " << entry->item << " !!!";
        return true;
    }
    // Tabs start out open. If the name is taken, AddTabSet keeps the first tab, and the second
    // item still does not become a piece.
    if (isTab)
        AddTabSet(item, parts[1], true);
    else
        AddTrigger(item, parts[1]);
    return true;
}

bool HOMMinigameTabbedJigsaw::ParseCustomData(JigsawPiece* piece, const std::string& head, const std::string& args)
{
    const std::string settings = SettingsText(head, args);
    if (settings.find(':') == std::string::npos)
        return HOMMinigameJigsaw::ParseCustomData(piece, head, args);
    const bool decoy = HOMMinigameJigsaw::ParseCustomData(piece, head, args);
    const std::vector<std::string> parts = SplitParts(settings);
    if (parts.size() < 2) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Improper settings in CustomData of item "
                                         << (piece->entry ? piece->entry->item : std::string()) << " !!!";
        return decoy;
    }
    // The second part is the tab's name, so "piece:drawer" stores "drawer"; the first part is not
    // looked at. This comes after the base call so that the name replaces whatever the base left
    // in customExtra.
    piece->customExtra = parts[1];
    return decoy;
}

void HOMMinigameTabbedJigsaw::OnPieceAdded(JigsawPiece* piece)
{
    if (piece && piece->item)
        piece->item->KeepLayer = true;
}

void HOMMinigameTabbedJigsaw::SetupPieces()
{
    // The old records go first; otherwise a second set-up would find its own tab names and reject
    // them as duplicates.
    FreeTabs();
    HOMMinigameJigsaw::SetupPieces();
    if (slaveTriggers) {
        for (JIGSAW_TRIGGER* trigger : triggers) {
            JIGSAW_TABSET* tab = FindTab(trigger->target);
            // A trigger whose tab is unknown or has no item is passed over and stays unattached.
            if (!tab || !tab->item || !trigger->item)
                continue;
            // Attached at home, so the trigger keeps its offset to the tab.
            HOMItem* tabItem = tab->item;
            const math::Vec2 tabNow = tabItem->GetPos(true);
            trigger->item->SetPos(trigger->item->homePos, true);
            tabItem->SetPos(tabItem->homePos, true);
            tabItem->AddChild(trigger->item);
            // Putting the tab back takes the trigger along: with homes at 100 and 130 and the tab
            // now at 40, the trigger ends at 70.
            tabItem->SetPos(tabNow, true);
        }
    }
    // Missing tabs or triggers are only logged here, and set-up runs to its end.
    if (tabs.Count() == 0)
        LOG_MSG(util::MSG_FATAL, kLog) << "Error!!! No tabs loaded for minigame " << GetName() << " !!!";
    if (triggers.empty())
        LOG_MSG(util::MSG_FATAL, kLog) << "Error!!! No triggers loaded for minigame " << GetName() << " !!!";
}

void HOMMinigameTabbedJigsaw::ArrangePieces(bool notify)
{
    HOMMinigameJigsaw::ArrangePieces(notify);
    for (JigsawPiece* piece : pieces) {
        // Only pieces already correct are attached, whether or not notify is set; loose pieces
        // must stay without a parent.
        JIGSAW_TABSET* tab = piece->correct && piece->item ? TabOf(piece) : nullptr;
        if (tab && tab->item)
            tab->item->AddChild(piece->item);
    }
    if (notify)
        UpdateTabs();
}

// --- Tabs and triggers ----------------------------------------------------------------------------

HOMMinigameTabbedJigsaw::JIGSAW_TABSET* HOMMinigameTabbedJigsaw::FindTab(const std::string& name) const
{
    return name.empty() ? nullptr : tabs.Find(name);
}

HOMMinigameTabbedJigsaw::JIGSAW_TABSET* HOMMinigameTabbedJigsaw::TabOf(const JigsawPiece* piece) const
{
    // Null means that the piece names no tab or that no tab has that name; callers have to handle
    // both.
    return piece ? FindTab(piece->customExtra) : nullptr;
}

HOMMinigameTabbedJigsaw::JIGSAW_TRIGGER* HOMMinigameTabbedJigsaw::FindTriggerFor(const std::string& tabName) const
{
    // Several triggers may open the same tab; the first one added is the one returned.
    for (JIGSAW_TRIGGER* trigger : triggers)
        if (util::EqualsNoCase(trigger->target, tabName))
            return trigger;
    return nullptr;
}

HOMMinigameTabbedJigsaw::JIGSAW_TABSET* HOMMinigameTabbedJigsaw::AddTabSet(HOMItem* item, const std::string& name,
                                                                         bool open)
{
    if (tabs.Has(name)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Duplicate tab name " << name << " already exists!!!";
        return nullptr;
    }
    auto* tab = new JIGSAW_TABSET;
    tab->name = name;
    tab->item = item;
    if (item)
        tab->openPos = tab->closedPos = item->homePos;
    tab->transition.Start(kTabSeconds);
    // Start gives the transition its length for a later Restart; the negative remainder then marks
    // the tab as resting, which is what IsTabMoving tests.
    tab->transition.remaining = -1.0f;
    tab->open = open;
    OnTabSetAdded(tab);
    tabs.Add(name, tab);
    // With exclusiveTriggers, OnItemClick ignores clicks on tabs, so the tab's item is not made
    // active here.
    if (!exclusiveTriggers && item)
        item->SetActive(true);
    return tab;
}

void HOMMinigameTabbedJigsaw::AddTrigger(HOMItem* item, const std::string& target)
{
    auto* trigger = new JIGSAW_TRIGGER;
    trigger->item = item;
    // The target is kept as a name and looked up at use, so a trigger may be listed before its
    // tab.
    trigger->target = target;
    triggers.push_back(trigger);
    if (item)
        item->SetActive(true);
}

void HOMMinigameTabbedJigsaw::SetTabOpen(const std::string& name, bool open, bool instant)
{
    JIGSAW_TABSET* tab = FindTab(name);
    if (!tab || tab->open == open)
        return;
    // The new state is stored before the move starts, because StartTabTransition reads tab->open
    // to learn which way to go.
    tab->open = open;
    StartTabTransition(tab, instant);
}

void HOMMinigameTabbedJigsaw::ToggleTabByTrigger(JIGSAW_TRIGGER* trigger)
{
    if (!trigger)
        return;
    JIGSAW_TABSET* tab = FindTab(trigger->target);
    if (tab)
        SetTabOpen(tab->name, !tab->open, false);
}

// Moves the tab towards the state already in tab->open. Instant puts it at the goal and marks it
// resting; otherwise it is placed at the opposite end and TickTab does the rest.
void HOMMinigameTabbedJigsaw::StartTabTransition(JIGSAW_TABSET* tab, bool instant)
{
    if (!tab)
        return;
    if (!tab->item) {
        ProgrammerAssert("a tab without an item moves");
        return;
    }
    if (instant) {
        tab->transition.remaining = -1.0f;
        tab->item->SetPos(tab->open ? tab->openPos : tab->closedPos, true);
        return;
    }
    tab->transition.Restart();
    tab->item->SetPos(tab->open ? tab->closedPos : tab->openPos, true);
}

void HOMMinigameTabbedJigsaw::TickTab(JIGSAW_TABSET* tab, float dt)
{
    if (!tab || !IsTabMoving(tab))
        return;
    tab->transition.Advance(dt);
    if (tab->transition.IsExpired()) {
        // The instant path puts the tab exactly on its goal and sets the remainder to -1, which
        // ends the move.
        StartTabTransition(tab, true);
        return;
    }
    if (!tab->item)
        return;
    const math::Vec2 from = tab->open ? tab->closedPos : tab->openPos;
    const math::Vec2 to = tab->open ? tab->openPos : tab->closedPos;
    // With closed at x 0 and open at x 200, a progress of 0.25 gives 50 when opening and 150 when
    // closing.
    tab->item->SetPos(from + (to - from) * tab->transition.GetProgress(), true);
}

// A remainder of exactly 0 still counts as moving; the tab rests only once the remainder has been
// set to -1.
bool HOMMinigameTabbedJigsaw::IsTabMoving(JIGSAW_TABSET* tab) { return tab && !(tab->transition.remaining < 0.0f); }

void HOMMinigameTabbedJigsaw::ReportWrongAndDetach(HOMItem* item)
{
    // The wrong move is reported while the item still has its parent; after detaching it counts as
    // loose again.
    OnItemWrong(item);
    if (item && item->parent)
        item->parent->RemoveChild(item);
}

// --- Play ---------------------------------------------------------------------------------------------

bool HOMMinigameTabbedJigsaw::IsIdle()
{
    if (!HOMMinigameJigsaw::IsIdle())
        return false;
    for (auto entry : tabs)
        if (IsTabMoving(entry.value))
            return false;
    return true;
}

void HOMMinigameTabbedJigsaw::Tick(float dt)
{
    HOMMinigameJigsaw::Tick(dt);
    for (auto entry : tabs)
        TickTab(entry.value, dt);
}

int32_t HOMMinigameTabbedJigsaw::OnItemClick(HOMGameItem* clicked)
{
    HOMItem* item = GetGameItem(clicked);
    // An answer of 0 or more from the prelude settles the click; a negative one lets it go on to
    // triggers and tabs.
    if (const int32_t answer = ClickPrelude(item, {.needsItem = false}); answer >= 0)
        return answer;
    // Triggers are tested before the exclusiveTriggers exit, so they work in both modes. The click
    // is swallowed even if the trigger's tab is not found.
    if (JIGSAW_TRIGGER* trigger = FindPieceByItem(triggers, item)) {
        ToggleTabByTrigger(trigger);
        return kClickSwallowed;
    }
    if (exclusiveTriggers || !item)
        return 0;
    for (auto entry : tabs) {
        JIGSAW_TABSET* tab = entry.value;
        if (tab->item != item)
            continue;
        // Clicking a tab can only close it, and only when it is at rest. Opening takes a trigger,
        // or a hint.
        if (!tab->open || IsTabMoving(tab))
            return 0;
        if (JIGSAW_TRIGGER* trigger = FindTriggerFor(tab->name))
            ToggleTabByTrigger(trigger);
        return kClickSwallowed;
    }
    return 0;
}

bool HOMMinigameTabbedJigsaw::CanHintPiece(JigsawPiece* piece)
{
    if (!HOMMinigameJigsaw::CanHintPiece(piece))
        return false;
    JIGSAW_TABSET* tab = TabOf(piece);
    // Pieces of a closed or moving tab give no hint; ShowHint can open the tab for them instead.
    return !tab || (tab->open && !IsTabMoving(tab));
}

bool HOMMinigameTabbedJigsaw::IsPieceCorrect(JigsawPiece* piece)
{
    if (!piece || !piece->item)
        return false;
    JIGSAW_TABSET* tab = TabOf(piece);
    if (!inSetup) {
        if (!HOMMinigameJigsaw::IsPieceCorrect(piece))
            return false;
        // In play a piece without a tab is never correct, even on its exact place.
        return tab && tab->open && !IsTabMoving(tab);
    }
    if (!tab)
        return HOMMinigameJigsaw::IsPieceCorrect(piece);
    if (!tab->item)
        return false;
    // Judged as if the tab stood at home.
    HOMItem* item = piece->item;
    const math::Vec2 now = item->GetPos(true);
    // Shifts the piece by the tab's distance from home, tests it, and puts it back: with the tab's
    // home at 100, the tab at 40 and the piece at 75, it is judged at 135.
    item->SetPosUnsaved(now + (tab->item->homePos - tab->item->GetPos(true)), true);
    const bool correct = HOMMinigameJigsaw::IsPieceCorrect(piece);
    item->SetPosUnsaved(now, true);
    return correct;
}

void HOMMinigameTabbedJigsaw::OnItemCorrectDefault(HOMItem* item, bool playSound)
{
    HOMMinigameJigsaw::OnItemCorrectDefault(item, playSound);
    JigsawPiece* piece = PieceOf(item);
    if (!piece) {
        ProgrammerAssert("a correct report for an item that is no piece");
        return;
    }
    if (piece->customExtra.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning!!! Placing nonhierarchical item " << item->name << " !!!";
        return;
    }
    JIGSAW_TABSET* tab = TabOf(piece);
    if (!tab) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning!!! Could not find tab " << piece->customExtra
                                         << " for placed item " << item->name << " !!!";
        return;
    }
    if (!tab->item) {
        ProgrammerAssert("a tab without an item takes a piece");
        return;
    }
    // Attaching makes the piece travel with the tab from now on, and takes it out of the waiting
    // pieces that ShowHint looks for.
    if (tab->open)
        tab->item->AddChild(item);
}

// If the base has no hint, one of the closed tabs with waiting pieces is opened at random, so that
// a later hint can point at a piece on it.
int32_t HOMMinigameTabbedJigsaw::ShowHint(int32_t value)
{
    const int32_t answer = HOMMinigameJigsaw::ShowHint(value);
    if (answer != 0)
        return answer;
    std::vector<JIGSAW_TABSET*> candidates;
    for (auto entry : tabs) {
        JIGSAW_TABSET* tab = entry.value;
        if (tab->open)
            continue;
        // A tab that is still closing puts the hint off altogether. Opening tabs were passed over
        // above and do not hold it up.
        if (IsTabMoving(tab))
            return 0;
        const bool waiting = std::any_of(pieces.begin(), pieces.end(), [&](const JigsawPiece* piece) {
            return piece->item && !piece->correct && !piece->decoy && !piece->item->parent &&
                   util::EqualsNoCase(piece->customExtra, tab->name);
        });
        if (waiting)
            candidates.push_back(tab);
    }
    if (candidates.empty())
        return answer;
    JIGSAW_TABSET* chosen = candidates[static_cast<size_t>(math::CrtRand()) % candidates.size()];
    JIGSAW_TRIGGER* trigger = FindTriggerFor(chosen->name);
    if (!trigger)
        return answer;
    if (!trigger->item) {
        ProgrammerAssert("a trigger without an item");
        return answer;
    }
    // Without a room the trigger is not pointed out, but its tab still opens.
    if (room)
        room->HintItems({trigger->item});
    ToggleTabByTrigger(trigger);
    return 2;
}

void HOMMinigameTabbedJigsaw::OnComplete()
{
    // Remembers the tabs that were closed so that they can be closed again at the end.
    std::vector<JIGSAW_TABSET*> closed;
    for (auto entry : tabs)
        if (!entry.value->open) {
            closed.push_back(entry.value);
            entry.value->open = true;
            // Opened at once rather than by a slide, because CanHintPiece turns down pieces whose
            // tab is closed or moving, and the base call below places pieces.
            StartTabTransition(entry.value, true);
        }
    HOMMinigameJigsaw::OnComplete();
    for (JigsawPiece* piece : pieces) {
        JIGSAW_TABSET* tab = piece->decoy || !piece->item || piece->item->parent ? nullptr : TabOf(piece);
        // This has to happen while the tabs stand open; attached only after closing, the pieces
        // would not have moved along with them.
        if (tab && tab->item)
            tab->item->AddChild(piece->item);
    }
    for (JIGSAW_TABSET* tab : closed) {
        tab->open = false;
        StartTabTransition(tab, true);
    }
}

void HOMMinigameTabbedJigsaw::Close()
{
    // The base closes first, while calls it makes back into this class can still find the tabs.
    HOMMinigameJigsaw::Close();
    FreeTabs();
}

} // namespace hom
