#pragma once
// What the combination minigames work from: recipes that turn a set of
// ingredients into a result ("infos/recipe.lua", "Recipe"), the item
// animations a minigame plays for which items ("infos/combo_itemanims.lua",
// "ComboItemAnims") and the motion of those animations ("infos/itemanim.lua",
// "ItemAnim"). Rows sharing a recipe or set name add to it. Built on first
// use.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/tables/design_table.h"

namespace hom {

struct ItemInfo;

struct Recipe {
    std::string Result, ResultAction, ResultTarget, ResultCustom;
    std::string UndoAction, UndoTarget, UndoCustom, CompleteKeyword;
    bool ExactMatch = false;
    // Every name of Item1..Item5, alternatives written in one key counted
    // like separate keys, with their case-insensitive hashes alongside.
    std::vector<std::string> ingredients;
    std::vector<uint32_t> ingredientHashes;
    int32_t ingredientCount = 0;
};

struct RecipeInfo {
    std::string name;
    std::vector<Recipe> recipes; // file order
};

class RecipeData : public DesignTable<RecipeInfo, RecipeData> {
public:
    static constexpr const char* kFile = "infos/recipe.lua";
    static constexpr const char* kTable = "Recipe";
    static constexpr int32_t kMaxIngredientKeys = 5;

    RecipeData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct ComboItemAnimEntry {
    // Whether the animation plays for an item of that name and record (the
    // record may be null): a white-listed item always, a black-listed one
    // never, any other only when there is no white list. With AllowGroups a
    // listed name also matches the record's groups.
    bool Accepts(const std::string& item, const ItemInfo* record) const;

    std::string ItemAnim;
    int32_t SkipFlag = -1;
    bool AllowGroups = false;
    std::vector<std::string> WhiteList, BlackList;
};

struct ComboItemAnimSet {
    std::string name;
    std::vector<ComboItemAnimEntry> entries; // file order
};

class ComboItemAnimData : public DesignTable<ComboItemAnimSet, ComboItemAnimData> {
public:
    static constexpr const char* kFile = "infos/combo_itemanims.lua";
    static constexpr const char* kTable = "ComboItemAnims";

    ComboItemAnimData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct ItemAnimInfo {
    std::string Name;
    float RandomMoveSpeed = 0.0f;
    float MoveToFoundSlotSpeed = 0.0f;
    float RotationSpeed = 0.0f;
    float HoverTime = 0.0f;
    bool HoverMouse = false;
    bool DisableFacing = false;
    bool ProcessOnStart = true;
    bool ProcessOnMove = true;
};

class ItemAnimData : public DesignTable<ItemAnimInfo, ItemAnimData> {
public:
    static constexpr const char* kFile = "infos/itemanim.lua";
    static constexpr const char* kTable = "ItemAnim";

    ItemAnimData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
