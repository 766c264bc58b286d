#pragma once
// The layout recipes ("infos/layoutrecipes.lua", table "LayoutRecipes"):
// rows of one Name form a recipe, each row watching the minigame's points
// of one Type and running its result action while more than CorrectRatio
// of them are correct, its undo action otherwise. Built on first use.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/tables/design_table.h"

namespace hom {

struct LayoutRecipeRow {
    int32_t Type = 0;
    std::string ResultAction, ResultTarget, UndoAction, UndoTarget;
    float CorrectRatio = 0.0f;
};

struct LayoutRecipe {
    std::string Name;
    std::vector<LayoutRecipeRow> rows; // file order
};

class LayoutRecipeData : public DesignTable<LayoutRecipe, LayoutRecipeData> {
public:
    static constexpr const char* kFile = "infos/layoutrecipes.lua";
    static constexpr const char* kTable = "LayoutRecipes";

    LayoutRecipeData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
