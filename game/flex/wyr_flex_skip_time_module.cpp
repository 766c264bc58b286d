#include "game/flex/wyr_flex_skip_time_module.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/flex/wyr_flex_skip_module.h"
#include "game/data/wyr_tunables.h"
#include "hom/minigames/flexui/flexui_module_factory.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/save/hom_game_rms.h"

namespace {

HOMGameRMS* Store()
{
    HOMGameRMS* store = HOMGameRMS::Get();
    return store && store->GetCurrentProfile() ? store : nullptr;
}

// Truncated toward zero; a value no 32-bit integer holds gives the lowest.
int32_t WholeSeconds(float seconds)
{
    if (!(seconds > -2147483648.0f && seconds < 2147483648.0f))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(seconds);
}

} // namespace

void WyrFlexUISkipTimeModule::Register()
{
    hom::HOMFlexUIModuleFactory::Instance().Register(kKey, &hom::MakeFlexUIModule<WyrFlexUISkipTimeModule>, true);
}

void WyrFlexUISkipTimeModule::OnSolved()
{
    // A skipped minigame ends through the same solved handler; only a real
    // solve forgives the earlier skips.
    const hom::HOMMinigameBase* minigame = Minigame();
    if (minigame && minigame->skipped)
        return;
    if (HOMGameRMS* store = Store())
        store->SetIntVar(WyrFlexUISkipModule::kExtraTimeVariable, 0);
}

void WyrFlexUISkipTimeModule::OnSkip()
{
    HOMGameRMS* store = Store();
    if (!store)
        return;
    // Held within the 32-bit range however often the player skips.
    const int64_t sum = int64_t{store->GetIntVar(WyrFlexUISkipModule::kExtraTimeVariable)} +
                        WholeSeconds(WyrTunables::GetSkipTimer());
    store->SetIntVar(WyrFlexUISkipModule::kExtraTimeVariable,
                     static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                              std::numeric_limits<int32_t>::max())));
}
