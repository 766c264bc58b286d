#pragma once
// The group colour dropper ("colordropgroup"): targets belong to named
// groups, defined in the row's CustomData as name[value:count,...] pieces
// joined by "+", and joined by a target through the GroupID parameter of
// its item-list entry. A group is complete when its targets together show
// exactly the required number of each value; every target of a complete
// group is then correct, every other grouped target wrong. A target
// without a group is judged by its own goal. The game starts afresh at
// each opening (no save record).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "hom/minigames/kinds/drop/hom_minigame_colordropper.h"

namespace hom {

class HOMMinigameColorDropperGroup : public HOMMinigameColorDropper {
public:
    // At most this many deals are tried for a start in which no group is complete.
    static constexpr int32_t kMaxDeals = 5;

    struct DROP_GROUPSET {
        struct Entry {
            std::string value;
            int32_t found = 0;
            int32_t required = 0;
        };
        std::string name;
        // The text between the brackets, as defined.
        std::string definition;
        bool complete = false;
        std::vector<Entry> entries;
    };

    explicit HOMMinigameColorDropperGroup(HOMRoom* room);
    ~HOMMinigameColorDropperGroup() override = default;

    void ReadSettings() override;
    void Reset(const MinigameResetItem* record) override;
    // The debug view: over a hovered grouped target, its group's targets
    // outlined and the group's name, state and definition.
    int32_t RenderOverlay(const math::Vec2& offset, float scale) override;
    bool RestoreState(const MinigameInfo* row) override;
    int32_t ShowHint(int32_t value) override;
    void OnItemCorrect(HOMItem* item, int32_t value, bool playSound) override;
    int32_t OnItemWrong(HOMItem* item) override;
    void SetupItems() override;
    bool MatchesValue(DROP_ITEMSET* record, const std::string& value) override;
    void DropOnTarget(DROP_ITEMSET* target, const std::string& value) override;
    void AssignInitialValues() override;

    void ParseGroups();
    DROP_GROUPSET* GroupOf(const DROP_ITEMSET* record) const;
    void RecountGroups();
    // Reports every grouped target anew and tells the item animation each
    // group's state; false when only the animation heard (RefreshGroupOnly).
    bool RefreshFeedback(HOMItem* item, bool playSound);

    bool globalRefresh = false;
    bool refreshGroupOnly = false;
    num::NamedSet<DROP_GROUPSET*> groups{true, true, false};
    int32_t completeGroups = 0;
    // While set, MatchesValue compares values instead of answering group completion.
    bool recounting = false;
};

void RegisterColorDropperGroup(HOMMinigameFactory& factory);

} // namespace hom
