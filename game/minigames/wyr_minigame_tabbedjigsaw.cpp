/*
 * Keeps the jigsaw's tabs in a ring and shows one of them at a time. OnTabSetAdded fills carousel
 * and opens its first tab; ToggleTabByTrigger closes the tab at shown, moves the index and opens
 * the tab there. StartTabTransition carries a tab's open flag over to its item, so the flag has to
 * be set before the call.
 */
#include "game/minigames/wyr_minigame_tabbedjigsaw.h"

#include <string>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"

namespace {

constexpr const char* kLog = "wyr_minigame_tabbedjigsaw";

} // namespace

void WyrMinigameTabbedJigsaw::Register()
{
    hom::HOMMinigameFactory::Instance().Register(kKey, &hom::MakeMinigame<WyrMinigameTabbedJigsaw>, true);
}

WyrMinigameTabbedJigsaw::~WyrMinigameTabbedJigsaw() = default;

void WyrMinigameTabbedJigsaw::SetupPieces()
{
    // Emptied before the base sets up, because OnTabSetAdded opens the tab that finds the list
    // empty; a leftover entry would leave the new first tab closed.
    carousel.clear();
    shown = 0;
    HOMMinigameTabbedJigsaw::SetupPieces();
}

void WyrMinigameTabbedJigsaw::Close()
{
    carousel.clear();
    shown = 0;
    HOMMinigameTabbedJigsaw::Close();
}

void WyrMinigameTabbedJigsaw::OnTabSetAdded(JIGSAW_TABSET* tab)
{
    tab->open = carousel.empty();
    carousel.push_back(tab);
}

WyrMinigameTabbedJigsaw::JIGSAW_TABSET* WyrMinigameTabbedJigsaw::ShownTab() const
{
    return shown >= 0 && shown < static_cast<int32_t>(carousel.size()) ? carousel[static_cast<size_t>(shown)]
                                                                        : nullptr;
}

void WyrMinigameTabbedJigsaw::UpdateTabs()
{
    for (JIGSAW_TABSET* tab : carousel) {
        tab->transition.Start(kPageSeconds);
        tab->transition.remaining = -1.0f;
        StartTabTransition(tab, true);
    }
}

void WyrMinigameTabbedJigsaw::StartTabTransition(JIGSAW_TABSET* tab, bool /*animate*/)
{
    if (!tab)
        return;
    if (!tab->item) {
        LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
        return;
    }
    if (tab->item->IsVisible() == tab->open)
        return;
    tab->item->SetVisible(tab->open);
    tab->item->RefreshVisibility(true);
    tab->item->RecordState();
}

void WyrMinigameTabbedJigsaw::ToggleTabByTrigger(JIGSAW_TRIGGER* trigger)
{
    JIGSAW_TABSET* old = ShownTab();
    if (!trigger || !old)
        return;
    const std::string oldImage = old->item ? old->item->image : std::string();
    old->open = false;
    StartTabTransition(old, true);
    const auto count = static_cast<int32_t>(carousel.size());
    // Adding count before the remainder keeps the index from going negative: with three tabs, left
    // from 0 gives (0 + 3 - 1) % 3 = 2, and right from 2 gives 0.
    if (util::EqualsNoCase(trigger->target, "right"))
        shown = (shown + 1) % count;
    else if (util::EqualsNoCase(trigger->target, "left"))
        shown = (shown + count - 1) % count;
    JIGSAW_TABSET* next = ShownTab();
    next->open = true;
    StartTabTransition(next, true);
    if (!itemAnim || !next->item || oldImage.empty())
        return;
    // The picture changes from the old tab's to the new one's as the animation goes.
    const std::string own = next->item->image;
    next->item->SetImage(oldImage);
    // The tab's own picture, saved before it was overwritten, goes straight back when the item
    // animation does not take the change.
    if (!itemAnim->OnChange(next->item, own, 0, 0))
        next->item->SetImage(own);
}
