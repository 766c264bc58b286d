#pragma once
// Node infection: every node carries a value shown by its image
// ("<image><value>"). The player clicks infector items of the room; each
// has a value and trigger waypoints. Using one floods, from each trigger
// node of another value, the connected region of that node's value, wave
// after wave (by link distance, or by rounded screen distance), with the
// infector's value. Solved when all nodes share one value (CorrectInfection
// when given). Infectors may have a limited number of uses (or of infected
// nodes with UnitCount); when no useful move is left a prompt says so and
// the puzzle resets. The game layer derives its own kind, replacing
// Infect, so every operation stays virtual. Main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "hom/minigames/kinds/nodes/hom_minigame_nodepathbase.h"

namespace hom {

class HOMItemIndicatorSet;
class HOMItemText;

class HOMMinigameNodeInfect : public HOMMinigameNodepathBase {
public:
    struct InfectNode : Node {
        std::string image;
        int32_t value = -1;
        int32_t startValue = -1;
        int32_t infectionCount = 0;
    };
    struct Trigger {
        WaypointInfo* waypoint = nullptr;
        std::string tag;
        int32_t uid = -1;
    };
    struct Infector {
        HOMItem* item = nullptr;
        HOMItemText* textItem = nullptr;
        const ItemListEntry* entry = nullptr;
        std::string indicator;
        int32_t value = -1;
        int32_t used = 0;
        int32_t maxuse = -1;
        bool enabled = false;
        bool noninit = false;
        bool cursorChanged = false;
        std::vector<Trigger> triggers;
    };

    explicit HOMMinigameNodeInfect(HOMRoom* room);
    ~HOMMinigameNodeInfect() override;

    bool SetData(const MinigameInfo* row) override;
    void ReadSettings() override;
    void Tick(float dt) override;
    void Reset(const MinigameResetItem* record) override;
    bool SupportsReset() override { return true; }
    int32_t OnItemClick(HOMGameItem* clicked) override;
    bool IsBusy() override;
    bool GetStateFlags(int32_t& flags) override;

    bool UsesPathImages() override { return VisibleLinks; }
    bool UsesPathGlow() override { return false; }
    bool UsesGraph() override { return true; }
    bool CreatesNodesInactive() override { return true; }
    Node* NewNode() override { return new InfectNode; }
    bool SkipItemListEntry(const ItemListEntry* entry) override;
    void SetupFromLayout(int32_t round) override;
    void OnNodeCreated(Node* node) override;
    void ClearNodes() override;
    bool CanSelectNode(Node*) override { return false; }
    bool IsPathComplete() override;
    void GetNeighbours(WaypointInfo* waypoint, std::vector<WaypointInfo*>& out, bool filtered) override;

    // --- The kind's operations, in slot order -------------------------------------------
    virtual void Infect(Infector* infector);
    virtual void SetNodeValue(InfectNode* node, int32_t value, bool immediate);
    virtual void UpdateInfectorDisplay(Infector* infector);
    virtual bool GetInfectorUses(const Infector* infector, int32_t& remaining, float& fraction);
    virtual void ScheduleInfection(InfectNode* node, int32_t step);
    virtual bool AdvanceInfection(float dt);
    virtual void StopInfection();
    virtual bool NoMovesLeft();
    virtual void ShowNoMovesPrompt();
    virtual void OnNoMovesAnswered();

    void ComputeInfectionOrder(const std::vector<InfectNode*>& sources);
    bool IsPending(const InfectNode* node) const;

    std::vector<std::unique_ptr<Infector>> infectors;
    std::vector<int32_t> roundValues;
    HOMItemIndicatorSet* indicatorSet = nullptr;
    Infector* current = nullptr;
    std::vector<std::pair<InfectNode*, int32_t>> pending;
    float waveInterval = 0.1f;
    float accumulator = 0.0f;
    std::string UsedCursor;
    bool VisibleLinks = false;
    float InfectTime = 1.0f;
    int32_t CorrectInfection = -1;
    bool ImmediateIndicator = false;
    bool VariableInfectTime = false;
    bool UsePathSpread = false;
    bool UnitCount = false;
    // A no-moves prompt is waiting for its answer.
    bool promptShown = false;

private:
    static void NoMovesAnswered(void* self, int32_t event, ui::UIWidget* widget);
};

} // namespace hom
