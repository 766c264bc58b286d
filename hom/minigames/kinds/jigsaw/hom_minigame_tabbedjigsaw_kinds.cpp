// The factory's tabbed jigsaws: the generic kind (one tab shown at a
// time), the scrolling kind (stepping triggers) and the cube kind (faces
// reached by direction words).
#include <algorithm>

#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_tabbedjigsaw.h"

namespace hom {

namespace {

// Shows or hides the item through the item animation when it takes the
// change (and the change need not be instant), else at once.
void ShowItem(HOMMinigameItemAnim* anim, HOMItem* item, bool show, bool instant)
{
    // A null item is accepted and ignored, so callers may pass a tab or trigger item without
    // checking it first.
    if (!item)
        return;
    // A true answer from the animation means it has taken over the change, so the visibility must
    // not also be set here. With no animation object, or when it declines, control falls through
    // to the direct switch below.
    if (!instant && anim && (show ? anim->OnReveal(item, 0) : anim->OnRemove(item, 0)))
        return;
    if (item->Visible != show)
        item->SetVisible(show);
}

} // namespace

// --- The generic kind --------------------------------------------------------------------------------

HOMMinigameGenTabbedJigsaw::HOMMinigameGenTabbedJigsaw(HOMRoom* playRoom) : HOMMinigameTabbedJigsaw(playRoom) {}

// Nothing to free here: the order holds plain pointers to tab sets that the tabbed base owns.
HOMMinigameGenTabbedJigsaw::~HOMMinigameGenTabbedJigsaw() = default;

void HOMMinigameGenTabbedJigsaw::ReadSettings()
{
    // The trigger options belong to the tabbed base's own tabs: these stay off.
    HOMMinigameJigsaw::ReadSettings();
    hidePieces = GetCustomFlag("HidePieces");
}

// The order is emptied before the base runs, because the base frees the old tab sets and
// OnTabSetAdded appends new ones. Clearing afterwards would lose whatever was added during the
// call.
void HOMMinigameGenTabbedJigsaw::SetupPieces()
{
    order.clear();
    current = -1;
    HOMMinigameTabbedJigsaw::SetupPieces();
}

// Here too the pointers go first, so that CurrentTab answers null rather than a freed tab set once
// the base has closed.
void HOMMinigameGenTabbedJigsaw::Close()
{
    order.clear();
    current = -1;
    HOMMinigameTabbedJigsaw::Close();
}

// Null while current is -1 or outside the order, which lets callers use it before the first
// UpdateTabs and when there are no tabs.
HOMMinigameTabbedJigsaw::JIGSAW_TABSET* HOMMinigameGenTabbedJigsaw::CurrentTab() const
{
    return current >= 0 && current < static_cast<int32_t>(order.size()) ? order[static_cast<size_t>(current)]
                                                                         : nullptr;
}

// A tab's position in the order is the index that current and FindTabIndex work with, so a tab set
// is entered once and a repeated call changes nothing.
void HOMMinigameGenTabbedJigsaw::OnTabSetAdded(JIGSAW_TABSET* tab)
{
    if (std::find(order.begin(), order.end(), tab) == order.end())
        order.push_back(tab);
}

// Compares without regard to case, as the base's named set does, and answers -1 when no tab
// matches. ToggleTabByTrigger reaches tabs through this virtual lookup, so a derived kind can give
// names further meanings by overriding it.
int32_t HOMMinigameGenTabbedJigsaw::FindTabIndex(const std::string& name)
{
    for (size_t i = 0; i < order.size(); ++i)
        if (util::EqualsNoCase(order[i]->name, name))
            return static_cast<int32_t>(i);
    return -1;
}

void HOMMinigameGenTabbedJigsaw::UpdateTabs()
{
    current = GetInitialTab();
    // An initial tab that names none falls back to the first; without tabs there is none.
    if (current < 0 || current >= static_cast<int32_t>(order.size()))
        current = order.empty() ? -1 : 0;
    // The hook runs after current is settled but before any tab has its open flag set, so an
    // override can read the chosen index but not yet rely on the flags.
    OnTabsUpdating();
    for (size_t i = 0; i < order.size(); ++i) {
        JIGSAW_TABSET* tab = order[i];
        // A negative remaining time marks the transition as idle. The open flag must be set before
        // StartTabTransition, which reads it to decide between showing and hiding. With three tabs
        // and current 0, the flags become true, false, false.
        tab->transition.remaining = -1.0f;
        tab->open = static_cast<int32_t>(i) == current;
        StartTabTransition(tab, true);
    }
}

// Despite its name this does not close an open tab: a trigger for the tab already showing is
// ignored, as is one whose target is empty or unknown. One tab therefore stays open across clicks.
void HOMMinigameGenTabbedJigsaw::ToggleTabByTrigger(JIGSAW_TRIGGER* trigger)
{
    if (!trigger || trigger->target.empty())
        return;
    // The lookup has to come before current changes, since an override may count from it: in the
    // scrolling kind, "next" with current 0 of three tabs gives 1.
    const int32_t index = FindTabIndex(trigger->target);
    if (index < 0 || index >= static_cast<int32_t>(order.size()) || index == current)
        return;
    // The old tab is closed before the new one opens. CurrentTab still answers the old tab until
    // the last line moves current, so code called during either transition sees the previous
    // index.
    if (JIGSAW_TABSET* old = CurrentTab()) {
        old->open = false;
        StartTabTransition(old, false);
    }
    JIGSAW_TABSET* next = order[static_cast<size_t>(index)];
    next->open = true;
    StartTabTransition(next, false);
    current = index;
}

// Replaces the base's sliding and leaves the transition counter alone, so it keeps the idle value
// that UpdateTabs gave it. The direction comes from tab->open, which the caller must have set
// already.
void HOMMinigameGenTabbedJigsaw::StartTabTransition(JIGSAW_TABSET* tab, bool instant)
{
    if (!tab)
        return;
    // These tabs do not move: they show and hide.
    ShowItem(itemAnim, tab->item, tab->open, false);
    ShowTabPieces(tab, instant);
}

void HOMMinigameGenTabbedJigsaw::ShowTabPieces(JIGSAW_TABSET* tab, bool /*instant*/)
{
    // Without HidePieces the children's flags are left untouched. With it, the direct children of
    // the tab item, which are the pieces already placed there, are marked along with the tab;
    // loose pieces are not affected.
    if (!hidePieces || !tab || !tab->item)
        return;
    for (HOMItem* child : tab->item->children)
        child->TempInvisible = !tab->open;
}

void HOMMinigameGenTabbedJigsaw::Reset(const MinigameResetItem* record)
{
    for (JIGSAW_TABSET* tab : order) {
        if (!tab->item)
            continue;
        // The flag has to be cleared while the pieces are still children. Once detached they can
        // no longer be reached through the tab, and a piece from a closed tab would stay invisible
        // after the reset.
        if (hidePieces)
            for (HOMItem* child : tab->item->children)
                child->TempInvisible = false;
        tab->item->RemoveAllChildren();
    }
    HOMMinigameTabbedJigsaw::Reset(record);
    // A reset goes back to the first tab added, without asking GetInitialTab, and then brings each
    // tab's open flag and visibility in line with that.
    current = order.empty() ? -1 : 0;
    for (size_t i = 0; i < order.size(); ++i) {
        order[i]->open = static_cast<int32_t>(i) == current;
        StartTabTransition(order[i], true);
    }
}

// --- The scrolling kind ------------------------------------------------------------------------------

HOMMinigameTabbedJigsawScroll::HOMMinigameTabbedJigsawScroll(HOMRoom* playRoom)
    : HOMMinigameGenTabbedJigsaw(playRoom)
{
}

void HOMMinigameTabbedJigsawScroll::ReadSettings()
{
    HOMMinigameGenTabbedJigsaw::ReadSettings();
    disableLoop = GetCustomFlag("DisableLoop");
    hideTriggers = GetCustomFlag("HideTriggers");
}

int32_t HOMMinigameTabbedJigsawScroll::FindTabIndex(const std::string& name)
{
    const int32_t count = static_cast<int32_t>(order.size());
    // Leaves early so that last cannot become -1 and be handed out as an index.
    if (count == 0)
        return -1;
    const int32_t last = count - 1;
    // The step words are tested before tab names, so in this kind a tab called "left" or "first"
    // cannot be reached by its own name. With four tabs, "prev" from 0 gives 3, or 0 when looping
    // is disabled.
    if (util::EqualsNoCase(name, "prev") || util::EqualsNoCase(name, "left")) {
        if (current <= 0)
            return disableLoop ? 0 : last;
        return current - 1;
    }
    if (util::EqualsNoCase(name, "next") || util::EqualsNoCase(name, "right")) {
        // With four tabs, "next" from 3 wraps to 0. With looping disabled it stays at 3, and
        // because that equals current, ToggleTabByTrigger treats the click as leading nowhere.
        if (current >= last)
            return disableLoop ? current : 0;
        return current + 1;
    }
    if (util::EqualsNoCase(name, "first"))
        return 0;
    if (util::EqualsNoCase(name, "last"))
        return last;
    return HOMMinigameGenTabbedJigsaw::FindTabIndex(name);
}

void HOMMinigameTabbedJigsawScroll::UpdateTriggerVisibility(bool instant)
{
    for (JIGSAW_TRIGGER* trigger : triggers) {
        if (!trigger->item)
            continue;
        bool show = true;
        if (hideTriggers) {
            // The target is resolved from the present tab, so this must run again after each
            // change of current. With looping disabled and the first tab open, "prev" resolves to
            // 0, equals current and is hidden; with HideTriggers off, every trigger that has an
            // item is shown.
            const int32_t index = FindTabIndex(trigger->target);
            show = index >= 0 && index != current;
        }
        ShowItem(itemAnim, trigger->item, show, instant);
    }
}

void HOMMinigameTabbedJigsawScroll::UpdateTabs()
{
    HOMMinigameGenTabbedJigsaw::UpdateTabs();
    // Comes after the base call because visibility depends on the current index chosen there.
    UpdateTriggerVisibility(true);
}

void HOMMinigameTabbedJigsawScroll::Reset(const MinigameResetItem* record)
{
    HOMMinigameGenTabbedJigsaw::Reset(record);
    UpdateTriggerVisibility(true);
}

void HOMMinigameTabbedJigsawScroll::ToggleTabByTrigger(JIGSAW_TRIGGER* trigger)
{
    // The base returns nothing when it refuses a trigger, so comparing the index before and after
    // tells whether the tab really changed. The triggers are then updated with animation allowed.
    const int32_t before = current;
    HOMMinigameGenTabbedJigsaw::ToggleTabByTrigger(trigger);
    if (current != before)
        UpdateTriggerVisibility(false);
}

// --- The cube kind -------------------------------------------------------------------------------------

const char* const HOMMinigameTabbedJigsawCube::kFaceNames[kFaces] = {"front", "right", "back",
                                                                     "left",  "bottom", "top"};

HOMMinigameTabbedJigsawCube::HOMMinigameTabbedJigsawCube(HOMRoom* playRoom) : HOMMinigameTabbedJigsawScroll(playRoom)
{
}

void HOMMinigameTabbedJigsawCube::UpdateTabs()
{
    // Starting from empty entries means that a face with no tab in this set-up holds null and -1,
    // not a pointer left from an earlier one.
    faces.fill(Face{});
    HOMMinigameTabbedJigsawScroll::UpdateTabs();
    for (size_t i = 0; i < order.size(); ++i)
        for (int32_t f = 0; f < kFaces; ++f)
            if (util::EqualsNoCase(order[i]->name, kFaceNames[f]))
                faces[static_cast<size_t>(f)] = Face{order[i], static_cast<int32_t>(i)};
}

int32_t HOMMinigameTabbedJigsawCube::GetInitialTab() { return faces[0].tab ? faces[0].index : 0; }

int32_t HOMMinigameTabbedJigsawCube::FindTabIndex(const std::string& name)
{
    if (name.empty())
        return -1;
    const JIGSAW_TABSET* now = CurrentTab();
    const bool onFace =
        now && std::any_of(faces.begin(), faces.end(), [now](const Face& face) { return face.tab == now; });
    // A tab whose name is no face name follows the scrolling rules, including "next" and plain tab
    // names. While a face is showing, the four direction words below are the names that resolve.
    if (!onFace)
        return HOMMinigameTabbedJigsawScroll::FindTabIndex(name);
    // Directions lead to fixed faces, whichever face is showing.
    int32_t face = -1;
    // The numbers index kFaceNames: 3 is left, 1 right, 2 back and 0 front.
    if (util::EqualsNoCase(name, "left"))
        face = 3;
    else if (util::EqualsNoCase(name, "right"))
        face = 1;
    else if (util::EqualsNoCase(name, "up"))
        face = 2;
    else if (util::EqualsNoCase(name, "down"))
        face = 0;
    // An unknown word, or a direction whose face has no tab, gives -1, which makes
    // ToggleTabByTrigger ignore the click.
    if (face < 0 || !faces[static_cast<size_t>(face)].tab)
        return -1;
    return faces[static_cast<size_t>(face)].index;
}

} // namespace hom
