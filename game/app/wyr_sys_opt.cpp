/*
 * Layers the game's choices over the base hidden-object policy. The life-cycle methods wrap their
 * base versions: Init prepares the save data, LoadData the cursors, and OnDataLoaded registers the
 * game's kinds, screens and transitions before it finishes the design tables. Shutdown gives back
 * the console link and the save level. The later methods answer questions that come up in play,
 * such as which rules a minigame gets, which button leaves it and which hint text it shows.
 */
#include "game/app/wyr_sys_opt.h"

#include "engine/app/game_application.h"
#include "engine/lang/str_man.h"
#include "engine/script/script_constants.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfx/splash/splash_primitive_factory.h"
#include "game/hud/wyr_active_hint.h"
#include "game/data/wyr_data.h"
#include "game/data/wyr_subset_save_data.h"
#include "game/journal/wyr_tutorial.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "game/journal/wyr_journal_ui.h"
#include "hom/journal/hom_journal.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/sys_opt/save_level.h"
#include "hom/presentation/hom_cutscene_bars.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/room_data.h"

void WyrSysOpt::Init()
{
    // Before the store makes its profiles, whose subgames make journals.
    hom::EnableJournals();
    HOMSysOpt::Init();
    WyrSubsetSaveData::Register();
    hom::SetSaveLevel(hom::kParanoidSaveLevel);
}

void WyrSysOpt::Shutdown()
{
    HOMSysOpt::Shutdown();
    DetachFromConsole();
    // The level is set through a free function and not kept in this object, so the one Init chose
    // would otherwise outlast it.
    hom::SetSaveLevel(hom::kDefaultSaveLevel);
}

void WyrSysOpt::LoadData()
{
    HOMSysOpt::LoadData();
    hom::HOMInteractionManager& cursors = hom::HOMInteractionManager::Get();
    // The script comes first because the default cursor is then picked from it by name.
    cursors.LoadCursorScript(kCursorScript);
    // The demo paints only the script's pointer pictures.
    cursors.ChangeDefaultCursorByName("arrow");
}

void WyrSysOpt::OnDataLoaded()
{
    HOMSysOpt::OnDataLoaded();
    RegisterActionKinds();
    CreatePopups();
    RegisterMinigameKinds();
    RegisterFlexModules();
    RegisterMinigameScreens();
    RegisterMinigameRules();
    RegisterItemAnimations();
    RegisterRoomTransitions();
    AttachToConsole();
    // The game's scenes play without bands or interface, the pointer hidden.
    hom::HOMCutsceneBars& bars = hom::HOMCutsceneBars::Get();
    bars.hideCursor = true;
    bars.drawBars = false;
    bars.hideInterface = false;
    bars.fadeRate = 10.0f;
    bars.holdTime = 0.1f;
    // The ink splashes of the room changes draw the pictures their rows
    // name; the engine's default circle is not part of the game.
    vfx::SplashCircleImage.clear();
    // Has to run before the counts below, which are taken from the tables' records.
    tables_.ReadRest();
    const uint32_t items = hom::ItemData::Get().Records().Count();
    const uint32_t rooms = hom::RoomData::Get().Records().Count();
    LOG_MSG(util::MSG_INIT, "wyr_sysopt") << "Design tables read: " << items << " items, " << rooms << " rooms";
}

void WyrSysOpt::ReloadScripts()
{
    HOMSysOpt::ReloadScripts();
    WyrCollectiblesData::Get().Reload();
}

bool WyrSysOpt::UsesDebugMenu()
{
    const GameApp* app = GameApp::Get();
    // Developer mode is enough by itself; otherwise the configuration key decides, with false as
    // its default.
    return app && (app->IsDeveloperModeOn() || app->ReadConfigBool(kDebugMenuKey, false));
}

bool WyrSysOpt::IsDeveloperMode()
{
    const GameApp* app = GameApp::Get();
    return app && app->IsDeveloperModeOn();
}

hom::HOMActiveHint* WyrSysOpt::CreateActiveHint(hom::HOMGameState* state) { return new WyrActiveHint(state); }

hom::HOMJournalUI* WyrSysOpt::CreateJournalUI() { return new WyrJournalUI; }

hom::HOMTutorial* WyrSysOpt::CreateTutorial(hom::HOMGameState* state) { return new WyrTutorial(state); }

namespace {

// Whether the rule factory can make the kind: a default rule the factory
// cannot make would only be refused, with a warning, by every scene.
bool RuleKindRegistered(const char* key)
{
    // Keys match whatever their case, and an entry without a create function counts as not
    // registered.
    for (const auto& entry : hom::HOMMinigameRuleFactory::Instance())
        if (entry.value && entry.value->create && util::EqualsNoCase(entry.value->key, key))
            return true;
    return false;
}

} // namespace

void WyrSysOpt::GetDefaultMinigameRules(hom::HOMMinigameBase* minigame, std::vector<std::string>& rules)
{
    // The rule is appended, so whatever the caller already put in the list stays.
    if (minigame && minigame->familyCode == hom::HOMMinigameHO::kFamily && RuleKindRegistered(kClickPenaltyRule))
        rules.push_back(kClickPenaltyRule);
}

ui::UIWidget* WyrSysOpt::FindLeaveButton(ui::UIWidget* panel, int32_t kind)
{
    if (!panel || kind != 0)
        return HOMSysOpt::FindLeaveButton(panel, kind);
    // The order is the priority: a panel holding both the second leave button and "ho_leave_5"
    // gives the second leave button.
    for (const std::string& name : {GetLeaveButtonName(), GetSecondLeaveButtonName(), std::string("ho_leave_4"),
                                    std::string("ho_leave_5")})
        if (ui::UIWidget* button = panel->FindChild(name))
            return button;
    return nullptr;
}

void WyrSysOpt::ShowMinigameHint(hom::HOMMinigameBase* minigame, bool opening)
{
    if (!minigame || !minigame->room || !minigame->data || minigame->data->HintID.empty())
        return;
    std::string key = minigame->data->HintID;
    const HOMGameRMS* store = HOMGameRMS::Get();
    // Without a store the difficulty counts as 0, which uses the plain key.
    const int32_t difficulty = store ? store->GetDifficulty() : 0;
    if (difficulty != 0) {
        // With the hint "door" at difficulty 2 this tries "door_2"; if the string table lacks it,
        // "door" is shown.
        const std::string variant = key + "_" + std::to_string(difficulty);
        if (lang::StrMan::Instance().HasKey(variant))
            key = variant;
    }
    minigame->room->ShowMessageKey(key, opening ? kOpeningInstructionTime : kInstructionTime, opening ? 0 : -1, 0);
}

float WyrSysOpt::GetLongDelay()
{
    // Looked up on the first call and kept. The test is whether a value is held, so a tunable of 0
    // is kept too.
    if (!hintMessageTime_)
        hintMessageTime_ = script::ScriptConstants::Instance().GetFloat(kHintTimeTunable, kDefaultHintTime);
    return *hintMessageTime_;
}
