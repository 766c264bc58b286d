#pragma once
// "recipe_layout": the rows of a layout recipe ("infos/layoutrecipes.lua",
// named by the parameters) watch the points that the minigame names by
// command, one Type each. A row is complete while more than its
// CorrectRatio of its points are correct: it runs its result action when it
// becomes complete and its undo action when it stops being so, and every
// row's undo runs once at start so that the scene begins undone.
#include <vector>

#include "hom/minigames/hom_minigame_itemanim.h"

namespace hom {

struct LayoutRecipe;
struct LayoutRecipeRow;

class HOMMinigameLayoutRecipeAnim : public HOMMinigameItemAnim {
public:
    using HOMMinigameItemAnim::HOMMinigameItemAnim;

    void Start() override;
    // "reset_all", and "add", "add_correct", "correct" and "remove" of a point.
    bool OnItemCommand(const std::string& command, int32_t value, const Point* point) override;

    struct PointRecord {
        float x, y;
        int32_t kind;
        bool correct;
    };
    struct Instance {
        const LayoutRecipeRow* row;
        std::vector<PointRecord> points;
        bool complete = false;
    };
    std::vector<Instance> instances;
    const LayoutRecipe* entry = nullptr;

private:
    void Apply(const LayoutRecipeRow& row, bool undo);
    void Recompute(Instance& instance);
    Instance* ForKind(int32_t kind);
    static PointRecord* Find(Instance& instance, const Point& point);
};

} // namespace hom
