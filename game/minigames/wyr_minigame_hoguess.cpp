/*
 * Holds clicks back while an item transition runs, sends completion to the round's effect and
 * takes entry lookup from the plain scene.
 */
#include "game/minigames/wyr_minigame_hoguess.h"

#include "hom/minigames/hom_minigame_factory.h"
#include "hom/transitions/hom_item_transition_manager.h"

void WyrMinigameHOGuess::Register()
{
    hom::HOMMinigameFactory::Instance().Register(kKey, &hom::MakeMinigame<WyrMinigameHOGuess>, true);
}

WyrMinigameHOGuess::~WyrMinigameHOGuess() = default;

int32_t WyrMinigameHOGuess::OnItemClick(hom::HOMGameItem* clicked)
{
    // The customer looks at what was just found first.
    if (hom::HOMItemTransitionManager::Get().IsBusy())
        return kClickSwallowed;
    return HOMMinigameHOSubset::OnItemClick(clicked);
}

void WyrMinigameHOGuess::StartEndEffect(bool) { StartRoundEndEffect(); }

bool WyrMinigameHOGuess::FindEntryForInfo(const hom::ItemInfo* info, bool openOnly, bool searchGroups,
                                          const hom::ItemGroupInfo** outGroup)
{
    // Naming HOMMinigameHO passes over the direct base, HOMMinigameHOSubset, so whatever narrower
    // test that class makes has no say here.
    return HOMMinigameHO::FindEntryForInfo(info, openOnly, searchGroups, outGroup);
}
