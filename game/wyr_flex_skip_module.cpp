#include "game/wyr_flex_skip_module.h"

#include "engine/script/script_constants.h"
#include "hom/minigames/flexui/flexui_module_factory.h"
#include "hom/save/hom_game_rms.h"
#include "hom/sys_opt/hom_sys_opt.h"

namespace {

constexpr int32_t kMediumDifficulty = 1;
constexpr int32_t kHardDifficulty = 2;

int32_t Difficulty()
{
    const HOMGameRMS* store = HOMGameRMS::Get();
    return store ? store->GetDifficulty() : 0;
}

} // namespace

void WyrFlexUISkipModule::Register()
{
    hom::HOMFlexUIModuleFactory::Instance().Register(kKey, &hom::MakeFlexUIModule<WyrFlexUISkipModule>, true);
}

std::string WyrFlexUISkipModule::DifficultySuffix()
{
    switch (Difficulty()) {
    case kMediumDifficulty:
        return "_MEDIUM";
    case kHardDifficulty:
        return "_HARD";
    default:
        return "_EASY";
    }
}

float WyrFlexUISkipModule::GetChargeTime()
{
    hom::HOMSysOpt* policy = hom::HOMSysOpt::Get();
    if (policy && policy->IsDeveloperMode())
        return 1.0f;
    return script::ScriptConstants::Instance().GetFloat("SKIP_TIMER" + DifficultySuffix(), kDefaultChargeTime);
}

bool WyrFlexUISkipModule::CanSkip() { return Difficulty() < kHardDifficulty; }
