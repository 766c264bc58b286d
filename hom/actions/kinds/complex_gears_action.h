#pragma once
// COMPLEX_GEARS turns a train of gear items in its room (Var1: the train in
// "infos/complex_gears.lua"): root gears turn once started, the gears
// linked to them turn with them at their own ratio. A train turns
// continuously, or in steps: a turn in the first part of each step, then a
// pause, with a sound at each step's start. Roots start when asked (AutoStart,
// the levels of their start and stop keywords, START_GEAR) at the next step
// boundary and stop at the end of a step in which a stop was asked or their
// item was hidden. The train ends once its end keyword holds, finishing the
// current step first; roots then go back to their first angle unless the
// train is persistent. START_GEAR and STOP_GEAR (Var1 to Var3: root gear
// items) ask every live train that has such a root.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "hom/actions/core/hom_action.h"
#include "hom/tables/effects/complex_gears_data.h"

namespace hom {

struct GearNode {
    HOMItem* Item = nullptr;
    GearNode* Parent = nullptr;
    std::string KeywordStart;
    std::string KeywordStop;
    float GearRatio = 1.0f;
    float FirstAngle = 0.0f;
    // The angles the current step turns between; in continuous mode both
    // follow the angle.
    float StepFrom = 0.0f;
    float StepTo = 0.0f;
    bool Running = false;
    bool StartRequested = false;
    bool StopRequested = false;
    std::vector<std::unique_ptr<GearNode>> Children;
};

class HOMComplexGears : public HOMAction {
public:
    HOMComplexGears(HOMItem* item, ActionInfo* row, HOMRoom* room);
    ~HOMComplexGears() override;

    void Execute() override;
    // The train's own step; the base's timers do not run, so the action
    // ends only when it sets done.
    void Tick(float dt) override;
    // Done, or its room being left: the train is reset. Otherwise it
    // finishes its current step first.
    bool OnComplete() override;
    bool IsBlocking() const override { return false; }
    bool IsSourceDriven() const override { return true; }

    // The live trains, in the order they were made.
    static const std::vector<HOMComplexGears*>& Live();
    // Asks the first root of that item name (case ignored) to start or stop;
    // false when the train has none.
    bool RequestRoot(const std::string& itemName, bool start);

    // The train's settings (its gears are read into Gears), with a
    // RotateTime of at least 0.00001.
    GearTrainInfo Train;
    math::Counter StepTimer;
    bool Finishing = false;
    bool AtStepStart = false;
    bool Stepped = false;
    // The roots, each with the gears it drives.
    std::vector<std::unique_ptr<GearNode>> Gears;

private:
    static void OnItemGone(HOMItem* item, void* self, void* user);
    static void OnKeywordChanged(void* self, const char* name, int32_t userValue);

    bool Setup(const std::string& trainName);
    GearNode* FindNode(const HOMItem* target);
    void Start(GearNode& node);
    void Rotate(GearNode& node, float x);
    void Reset();
    void ForgetItem(HOMItem* gone, bool alive);
};

// START_GEAR and STOP_GEAR; variant: start.
class HOMActionStartGear : public HOMVariantAction<bool> {
public:
    using HOMVariantAction::HOMVariantAction;
    void Execute() override;
};

// Registers COMPLEX_GEARS, START_GEAR and STOP_GEAR with the action factory.
void RegisterComplexGearsActions();

} // namespace hom
