#pragma once
// Which rows of a recipe a set of item names satisfies. Names are compared
// by their case-insensitive hashes only: the rows carry the hashes of their
// ingredients from the moment the table is read, and a query hashes its own
// names once into a scratch array that only grows. The queries share that
// array, so they are not reentrant (main thread, nothing they call starts
// another query).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hom {

class HOMItem;
struct Recipe;

class HOMRecipeItemRegistry {
public:
    // Appends, in file order, the rows of the recipe that the names satisfy
    // and whose CompleteKeyword does not hold yet; the number appended. An
    // empty recipe name or no names append nothing.
    int32_t FindMatches(const std::string& recipe, const std::vector<std::string>& names,
                        std::vector<const Recipe*>& out);
    // Whether the names satisfy the row (CompleteKeyword is not looked at);
    // exactCount asks for exactly as many names as ingredients.
    bool MatchesEntry(const Recipe* entry, const std::vector<std::string>& names, bool exactCount);
    // Whether the item's data name is one of the row's ingredients.
    bool Contains(const Recipe* entry, const HOMItem* item) const;

    int32_t Capacity() const { return capacity_; }

private:
    void GrowBuffer(int32_t n);
    void HashNames(const std::vector<std::string>& names);
    bool ContainsAll(const Recipe& entry, int32_t n) const;
    int32_t CollectMatches(const std::string& recipe, int32_t n, std::vector<const Recipe*>& out) const;

    std::unique_ptr<uint32_t[]> hashes_;
    int32_t capacity_ = 0;
};

HOMRecipeItemRegistry& GetRecipeItemRegistry();

} // namespace hom
