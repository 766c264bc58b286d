/*
 * Appends each named row to the recipe of that Name, making the recipe at its first row.
 */
#include "hom/tables/itemanim/layout_recipe_data.h"

#include <utility>

#include "hom/tables/checked_row.h"

namespace hom {

LayoutRecipeData::LayoutRecipeData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void LayoutRecipeData::ReadEntry(const luaplus::Value& entry)
{
    const CheckedRow row(kFile, EntryPosition(), entry);
    const std::string name = row.String("Name", "");
    if (name.empty())
        return;
    // The lambda below makes an empty recipe, so a first row is stored by the same push_back as
    // later ones.
    LayoutRecipeRow read;
    read.Type = row.Int("Type", 0);
    read.ResultAction = row.String("ResultAction", "");
    read.ResultTarget = row.String("ResultTarget", "");
    read.UndoAction = row.String("UndoAction", "");
    read.UndoTarget = row.String("UndoTarget", "");
    // With the default of 0, a single correct point is already more than the ratio.
    read.CorrectRatio = row.Float("CorrectRatio", 0.0f);
    LayoutRecipe* recipe = FindOrAdd(name, [&] { return new LayoutRecipe{name, {}}; });
    recipe->rows.push_back(std::move(read));
}

} // namespace hom
