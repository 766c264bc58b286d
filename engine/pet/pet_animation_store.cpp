/*
 * Sorts the Lua rows into groups, sets and rows, then answers random picks from them. ReadEntry
 * files a row under its PetName and Name, creating the group or set when it is first seen. Both
 * pick methods start from GroupOf, which falls back to the default group. The rows they return
 * belong to the store, so the pointers last only as long as that table does.
 */
#include "engine/pet/pet_animation_store.h"

#include "engine/math/crt_rand.h"
#include "engine/num/hash_string.h"
#include "engine/pet/pet_tables.h"
#include "engine/script/lua_readers.h"
#include "engine/util/string_utils.h"

namespace pet {

namespace {

constexpr const char* kDefaultGroup = "default";

std::string Text(const luaplus::Value& entry, const char* key) { return script::GetString(entry, key, ""); }

} // namespace

PetAnimationInfoStore::PetAnimationInfoStore() : PetStore(kFile, kTable) { Build(); }

void PetAnimationInfoStore::ReadEntry(const luaplus::Value& entry)
{
    auto row = std::make_unique<PetAnimationInfo>();
    row->Name = Text(entry, "Name");
    const std::string petName = Text(entry, "PetName");
    if (!petName.empty())
        row->PetName = petName;
    row->Anim = Text(entry, "Anim");
    row->PrevAnim = Text(entry, "PrevAnim");
    row->NextAnim = Text(entry, "NextAnim");
    row->PlaySound = Text(entry, "PlaySound");
    row->AddEffect = Text(entry, "AddEffect");

    PetAnimationSetSet* group = Find(row->PetName);
    if (!group) {
        group = new PetAnimationSetSet;
        group->petName = row->PetName;
        AddRecord(row->PetName, group);
    }
    // The search ignores case, so rows named "Idle" and "idle" share one set, which keeps the
    // spelling of the row that came first.
    PetAnimationSet* set = nullptr;
    for (const std::unique_ptr<PetAnimationSet>& candidate : group->sets)
        if (util::EqualsNoCase(candidate->name, row->Name)) {
            set = candidate.get();
            break;
        }
    if (!set) {
        group->sets.push_back(std::make_unique<PetAnimationSet>());
        set = group->sets.back().get();
        set->name = row->Name;
    }
    // The move has to come last: row is null afterwards, and a new set's name is copied from it
    // above.
    set->rows.push_back(std::move(row));
}

const PetAnimationSetSet* PetAnimationInfoStore::GroupOf(const std::string& petName) const
{
    const PetAnimationSetSet* group = Find(petName);
    return group ? group : Find(kDefaultGroup);
}

const PetAnimationInfo* PetAnimationInfoStore::PickRandom(const std::string& petName,
                                                          const std::string& setName) const
{
    const PetAnimationSetSet* group = GroupOf(petName);
    if (!group)
        return nullptr;
    for (const std::unique_ptr<PetAnimationSet>& set : group->sets)
        if (util::EqualsNoCase(set->name, setName)) {
            if (set->rows.empty())
                return nullptr;
            // The remainder turns the draw into an index: 7 over 3 rows gives row 1. The empty
            // test above keeps the divisor from being 0.
            return set->rows[static_cast<size_t>(math::CrtRand()) % set->rows.size()].get();
        }
    return nullptr;
}

const PetAnimationInfo* PetAnimationInfoStore::PickFollower(const PetInfo* petInfo,
                                                            const PetAnimationInfo* animationInfo) const
{
    if (!animationInfo || animationInfo->Name.empty())
        return nullptr;
    const PetAnimationSetSet* group = GroupOf(petInfo ? petInfo->Name : std::string());
    if (!group)
        return nullptr;
    // Names are matched by hash here, so both sides must be hashed with the same flag. The current
    // name's hash is the same for the whole search and is taken once.
    const uint32_t current = num::HashString(animationInfo->Name, true);
    std::vector<const PetAnimationInfo*> followers;
    // Candidates are gathered from the whole group before the draw, so the draw is over rows and
    // not over sets: two matches in one set and one in another make three candidates.
    for (const std::unique_ptr<PetAnimationSet>& set : group->sets)
        for (const std::unique_ptr<PetAnimationInfo>& row : set->rows)
            if (!row->PrevAnim.empty() && num::HashString(row->PrevAnim, true) == current)
                followers.push_back(row.get());
    if (followers.empty())
        return nullptr;
    return followers[static_cast<size_t>(math::CrtRand()) % followers.size()];
}

} // namespace pet
