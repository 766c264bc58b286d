/*
 * Answers which recipe rows a list of item names satisfies, and whether one row or one item fits.
 * The name queries first hash their names into the shared scratch array, then test the count and
 * look up the row's ingredient hashes there. Contains works on a single item and leaves that array
 * alone.
 */
#include "hom/minigames/itemanim/recipes/hom_recipe_item_registry.h"

#include "engine/num/hash_string.h"
#include "hom/items/hom_item.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/minigames/recipe_data.h"

namespace hom {

HOMRecipeItemRegistry& GetRecipeItemRegistry()
{
    static HOMRecipeItemRegistry registry;
    return registry;
}

namespace {

// Fewer names than ingredients never match; with ExactMatch the counts are
// equal.
bool CountFits(const Recipe& entry, int32_t n)
{
    // For a row of 3 ingredients, 4 names fit unless ExactMatch is set, and 2 never do.
    return entry.ExactMatch ? n == entry.ingredientCount : n >= entry.ingredientCount;
}

} // namespace

void HOMRecipeItemRegistry::GrowBuffer(int32_t n)
{
    if (n <= capacity_)
        return;
    // The slack of 10 saves reallocations: 12 names give room for 22. The old hashes are not
    // copied over, because HashNames writes its whole range anew after growing.
    capacity_ = n + 10;
    hashes_ = std::make_unique<uint32_t[]>(static_cast<size_t>(capacity_));
}

void HOMRecipeItemRegistry::HashNames(const std::vector<std::string>& names)
{
    GrowBuffer(static_cast<int32_t>(names.size()));
    // Only the first n entries belong to the current query. Later ones may be left from a longer
    // one, so the searches are bounded by n and not by the capacity.
    for (size_t i = 0; i < names.size(); ++i)
        hashes_[i] = num::HashString(names[i], true);
}

bool HOMRecipeItemRegistry::ContainsAll(const Recipe& entry, int32_t n) const
{
    // Each ingredient is searched from the front, so the order of the names does not matter.
    for (uint32_t wanted : entry.ingredientHashes) {
        int32_t at = 0;
        while (at < n && hashes_[at] != wanted)
            ++at;
        if (at == n)
            return false;
    }
    return true;
}

int32_t HOMRecipeItemRegistry::FindMatches(const std::string& recipe, const std::vector<std::string>& names,
                                           std::vector<const Recipe*>& out)
{
    if (recipe.empty() || names.empty())
        return 0;
    HashNames(names);
    return CollectMatches(recipe, static_cast<int32_t>(names.size()), out);
}

int32_t HOMRecipeItemRegistry::CollectMatches(const std::string& recipe, int32_t n,
                                              std::vector<const Recipe*>& out) const
{
    const RecipeInfo* info = RecipeData::Get().Find(recipe);
    if (!info)
        return 0;
    HOMGameRMS* store = HOMGameRMS::Get();
    int32_t count = 0;
    for (const Recipe& entry : info->recipes) {
        if (n < entry.ingredientCount)
            continue;
        // Without a save store the keyword cannot be tested and the row stays a candidate.
        if (!entry.CompleteKeyword.empty() && store && store->TestKeywords(entry.CompleteKeyword, false, nullptr))
            continue;
        if (!CountFits(entry, n) || !ContainsAll(entry, n))
            continue;
        // The caller gets pointers into the recipe table, not copies, and what the vector already
        // held is kept.
        out.push_back(&entry);
        ++count;
    }
    return count;
}

bool HOMRecipeItemRegistry::MatchesEntry(const Recipe* entry, const std::vector<std::string>& names, bool exactCount)
{
    const auto n = static_cast<int32_t>(names.size());
    if (!entry || n < 1)
        return false;
    if ((exactCount && n != entry->ingredientCount) || !CountFits(*entry, n))
        return false;
    HashNames(names);
    return ContainsAll(*entry, n);
}

bool HOMRecipeItemRegistry::Contains(const Recipe* entry, const HOMItem* item) const
{
    if (!entry || !item)
        return false;
    // An item without data is compared by its own name instead.
    const uint32_t hash = num::HashString(item->info ? item->info->name : item->name, true);
    for (uint32_t ingredient : entry->ingredientHashes)
        if (ingredient == hash)
            return true;
    return false;
}

} // namespace hom
