/*
 * Gives the shared replay list its cutscene records, its access rule and its replay state. The
 * page stays subscribed to the table for its whole life, so that its rows are cleared before a
 * reload replaces the records.
 */
#include "hom/bonus/hom_ce_cutscene_list_ui.h"

#include "engine/ui/lists/ui_scroll_list.h"
#include "hom/bonus/bonus_content_enumerator.h"
#include "hom/bonus/hom_ce_currency.h"
#include "hom/bonus/hom_ce_cutscene_state.h"

namespace hom {

HOMCECutsceneListUI::HOMCECutsceneListUI()
{
    CutsceneData::Get().reloading.Subscribe(this, &OnTableReloading, nullptr);
}

HOMCECutsceneListUI::~HOMCECutsceneListUI()
{
    // Existing is used because Get could build the table just for this, or return one already
    // destroyed at program end.
    if (CutsceneData* table = CutsceneData::Existing())
        table->reloading.Unsubscribe(this);
}

void HOMCECutsceneListUI::OnTableReloading(CutsceneData*, void* self, void*)
{
    auto* shown = static_cast<HOMCECutsceneListUI*>(self);
    // The rows point at the records the reload deletes.
    if (shown->panel && shown->list)
        shown->list->Clear();
}

int32_t HOMCECutsceneListUI::KindId() const { return kBonusCutscenes; }

HOMGameState* HOMCECutsceneListUI::ReplayState() const { return HOMCECutsceneState::Registered(); }

bool& HOMCECutsceneListUI::ReplayStarted() { return g_bonusCutsceneReplayStarted; }

void HOMCECutsceneListUI::CollectEntries(std::vector<CutsceneInfo*>& out)
{
    for (const auto item : CutsceneData::Get().Records())
        out.push_back(item.value);
}

bool HOMCECutsceneListUI::IsAccessible(const CutsceneInfo* entry)
{
    if (!entry)
        return false;
    // The strict test matters: without it, every locked cutscene that is not for sale would count
    // as bought and open.
    return cheat || CutsceneData::IsUnlocked(entry) || HOMCECurrencyManager::Get().IsPurchased(entry, true);
}

} // namespace hom
