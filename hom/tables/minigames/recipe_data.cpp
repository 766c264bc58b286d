/*
 * Builds the recipe, combo animation and item motion tables. Recipes and combo animations are
 * grouped: a row is read into a local value and then moved into the group of its name, which the
 * first such row creates, so rows sharing a name add up in file order. Item motions are plain
 * records, one per name. Accepts is the query side, deciding from an entry's two lists whether an
 * item fits.
 */
#include "hom/tables/minigames/recipe_data.h"

#include <cstdio>
#include <utility>

#include "engine/num/hash_string.h"
#include "engine/script/lua_readers.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/table_fields.h"

namespace hom {

using script::GetFloat;
using script::GetInt;
using script::GetString;

namespace {

// The keys before the ingredients in reading order, with the fields they fill.
const std::pair<const char*, std::string Recipe::*> kTexts[] = {
    {"Result", &Recipe::Result},
    {"ResultAction", &Recipe::ResultAction},
    {"ResultTarget", &Recipe::ResultTarget},
    {"ResultCustom", &Recipe::ResultCustom},
    {"UndoAction", &Recipe::UndoAction},
    {"UndoTarget", &Recipe::UndoTarget},
    {"UndoCustom", &Recipe::UndoCustom},
    {"CompleteKeyword", &Recipe::CompleteKeyword},
};

} // namespace

RecipeData::RecipeData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void RecipeData::ReadEntry(const luaplus::Value& e)
{
    const std::string name = GetString(e, "Name", "");
    if (name.empty())
        return;
    Recipe recipe;
    for (const auto& [key, field] : kTexts)
        recipe.*field = GetString(e, key, "");
    recipe.ExactMatch = GetFlag(e, "ExactMatch", false);
    // Item1 to Item5 are read until the first empty one, so a row with Item1 and Item3 but no
    // Item2 keeps only the names of Item1.
    for (int32_t n = 1; n <= kMaxIngredientKeys; ++n) {
        char key[16];
        std::snprintf(key, sizeof key, "Item%i", n);
        const std::string names = GetString(e, key, "");
        if (names.empty())
            break;
        // Item1 = "salt;sugar" and Item2 = "water" give three ingredients and a count of 3.
        for (std::string& piece : util::Tokenize(names, ",;:")) {
            // The hash is taken before the move below, which gives the text away. The two vectors
            // grow together, so index i means the same ingredient in both.
            recipe.ingredientHashes.push_back(num::HashString(piece, true));
            recipe.ingredients.push_back(std::move(piece));
            ++recipe.ingredientCount;
        }
    }
    RecipeInfo* group = FindOrAdd(name, [&] { return new RecipeInfo{name, {}}; });
    group->recipes.push_back(std::move(recipe));
}

namespace {

// The item's own name is compared without regard to case; groups are tried only when allowed and
// when there is a record to ask.
bool Listed(const std::vector<std::string>& names, const std::string& item, const ItemInfo* record, bool groups)
{
    for (const std::string& name : names)
        if (util::EqualsNoCase(name, item) || (groups && record && record->InGroup(name)))
            return true;
    return false;
}

} // namespace

bool ComboItemAnimEntry::Accepts(const std::string& item, const ItemInfo* record) const
{
    if (item.empty())
        return false;
    // The white list is asked first, so an item on both lists is accepted.
    if (Listed(WhiteList, item, record, AllowGroups))
        return true;
    if (Listed(BlackList, item, record, AllowGroups))
        return false;
    // Reached by items on neither list: with a white list of "red" alone, "blue" is refused, while
    // with both lists empty it is accepted.
    return WhiteList.empty();
}

ComboItemAnimData::ComboItemAnimData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

void ComboItemAnimData::ReadEntry(const luaplus::Value& e)
{
    const std::string name = GetString(e, "Name", "");
    ComboItemAnimEntry entry;
    entry.ItemAnim = GetString(e, "ItemAnim", "");
    // Returning before FindOrAdd keeps a row without an animation from creating an empty set.
    if (name.empty() || entry.ItemAnim.empty())
        return;
    entry.SkipFlag = GetInt(e, "SkipFlag", -1);
    entry.AllowGroups = GetFlag(e, "AllowGroups", false);
    entry.WhiteList = ReadList(e, "WhiteList");
    entry.BlackList = ReadList(e, "BlackList");
    ComboItemAnimSet* set = FindOrAdd(name, [&] { return new ComboItemAnimSet{name, {}}; });
    set->entries.push_back(std::move(entry));
}

ItemAnimData::ItemAnimData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void ItemAnimData::ReadEntry(const luaplus::Value& e)
{
    auto* anim = new ItemAnimInfo;
    anim->Name = GetString(e, "Name", "");
    anim->RandomMoveSpeed = GetFloat(e, "RandomMoveSpeed", 0.0f);
    anim->MoveToFoundSlotSpeed = GetFloat(e, "MoveToFoundSlotSpeed", 0.0f);
    anim->RotationSpeed = GetFloat(e, "RotationSpeed", 0.0f);
    anim->HoverTime = GetFloat(e, "HoverTime", 0.0f);
    anim->HoverMouse = GetFlag(e, "HoverMouse", false);
    anim->DisableFacing = GetFlag(e, "DisableFacing", false);
    // Both ProcessOn flags default to true, unlike the flags above, so a row has to switch them
    // off explicitly.
    anim->ProcessOnStart = GetFlag(e, "ProcessOnStart", true);
    anim->ProcessOnMove = GetFlag(e, "ProcessOnMove", true);
    AddRecord(anim->Name, anim);
}

} // namespace hom
