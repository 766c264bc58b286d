/*
 * Runs the framework's placement hint, then adds a trail from the list icon to the item and a mark
 * on the icon.
 */
#include "game/minigames/wyr_minigame_horeverse.h"

#include <string>

#include "engine/math/screen_metrics.h"
#include "game/rooms/wyr_room.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/effects/hom_effect_particles.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/presentation/presentation_data.h"

void WyrMinigameHOReverse::Register()
{
    hom::HOMMinigameFactory::Instance().Register(kKey, &hom::MakeMinigame<WyrMinigameHOReverse>, true);
}

WyrMinigameHOReverse::~WyrMinigameHOReverse() = default;

void WyrMinigameHOReverse::RunSingleHint(hom::HOMItem* item)
{
    HOMMinigameHOReverseUISet::RunSingleHint(item);
    if (!item || !ui)
        return;
    // The room's hint trail and mark, the same as its other hints.
    math::Vec2 icon;
    // The icon is looked up by the item's table name if it has a record, else by its room name.
    if (!ui->GetItemListPosition(item->info ? item->info->name : item->name, icon))
        return;
    const hom::EffectInfo* trail = hom::EffectData::Get().Find(WyrRoom::kHintEffect);
    if (!trail)
        return;
    hom::HOMEffectManager& effects = hom::HOMEffectManager::Get();
    effects.Add(new hom::HOMEffectMove(trail, icon, item->GetPos(true), WyrRoom::kHintTrailSpeed), true);
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Pixels become screen fractions: 80 pixels on a 1600 wide screen give 0.05. Half of that is
    // taken off the icon's position below, which centres the mark on it.
    const math::Vec2 size(kIconMarkWidth * screen.invWidth, kIconMarkHeight * screen.invHeight);
    effects.CreateByName(WyrRoom::kIndirectHintEffect, icon - size * 0.5f, size, true, -1, nullptr, nullptr);
}
