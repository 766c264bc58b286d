#pragma once
// The hidden-object layer's policy and factory object. Every part of the
// layer that makes a replaceable object or needs a design answer asks the
// one object through Get() at the moment it needs it, and never keeps the
// answer, so that a game's derived object can answer differently at run
// time. The program's entry makes the game's object before the application
// and drives its stages: Init, LoadData (application start-up), OnDataLoaded
// (loading done), OnExit (early shut-down) and Shutdown (after the
// application is gone).
#include <cstdint>

#include "hom/sys_opt/content_policy.h"
#include "hom/sys_opt/developer_policy.h"
#include "hom/sys_opt/factory_policy.h"
#include "hom/sys_opt/help_policy.h"
#include "hom/sys_opt/ho_list_policy.h"
#include "hom/sys_opt/icon_policy.h"
#include "hom/sys_opt/input_policy.h"
#include "hom/sys_opt/inventory_policy.h"
#include "hom/sys_opt/minigame_policy.h"
#include "hom/sys_opt/scene_policy.h"

namespace hom {

// Its answers are grouped by concern into the policy interfaces it derives
// from; a caller that needs one concern includes that interface's header
// and asks the interface's Get(). What stays here is the object itself:
// its stages and its switches.
class HOMSysOpt : public HOMFactoryPolicy,
                  public HOMIconPolicy,
                  public HOMInventoryPolicy,
                  public HOMInputPolicy,
                  public HOMScenePolicy,
                  public HOMHOListPolicy,
                  public HOMMinigamePolicy,
                  public HOMHelpPolicy,
                  public HOMDeveloperPolicy,
                  public HOMContentPolicy {
public:
    // The developer menu entries the stages add.
    static constexpr const char* kReloadScriptsItem = "Reload scripts";
    static constexpr int32_t kReloadScriptsId = 9995;
    static constexpr const char* kActionDebugItem = "Toggle Action Debugging";
    static constexpr int32_t kActionDebugId = 9996;

    // Becomes the one object that Get() answers.
    HOMSysOpt();
    ~HOMSysOpt() override;
    HOMSysOpt(const HOMSysOpt&) = delete;
    HOMSysOpt& operator=(const HOMSysOpt&) = delete;

    // Null before construction and after destruction.
    static HOMSysOpt* Get();

    // The stages, 1 to 5.
    virtual void Init();
    virtual void LoadData();
    virtual void OnDataLoaded();
    virtual void OnExit();
    virtual void Shutdown();
    int32_t GetStage() const { return stage; }

    // Public switches a game's object sets; all false at first.
    bool holderStepSwitch = false;
    // Hidden-object scenes list no item that can never be seen or that
    // carries an OnUse script.
    bool strictHOItems = false;
    bool activatesItemsWithoutData = false;
    bool hoListItemTestSwitch = false;
    bool hoListAutoHintSwitch = false;
    bool roomTicksDuringTransition = false;
    bool useKeywordLevels = false;
    bool startsSparkles = false;
    bool combiDragRotateSwitch = false;
    bool itemAnimsEnabled = false;
    bool holderKeepsCompletedGame = false;
    // The classic minigame interfaces: yes/no before closing and skipping,
    // the text list unless the row asks for a list, the text list stopping
    // where it would outgrow its widget, and the list's own column count
    // given back at close.
    bool minigameConfirmsClose = false;
    bool minigameConfirmsSkip = false;
    bool hoListTextByDefault = false;
    bool hoListFitsText = false;
    bool hoListSavesColumns = false;
    // A release on an entry of the reverse game's scroll list reaches the
    // minigame as a click where the pointer is.
    bool hoReverseListPassesPresses = false;

protected:
    int32_t stage = 0;
};

} // namespace hom
