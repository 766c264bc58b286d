#pragma once
// The companion's animation sets ("infos/pet_animation.lua"). Every row is
// kept: rows are grouped by their pet (PetName, "Default" when missing) and
// within a pet's group by their set (Name, case ignored), in the order they
// first appear. Several rows of one set are alternatives picked at random.
#include <memory>
#include <string>
#include <vector>

#include "engine/pet/pet_store.h"

namespace pet {

struct PetInfo;

struct PetAnimationInfo {
    std::string Name;                 // the set this row belongs to
    std::string PetName = "Default";  // the pet whose sets it extends
    std::string Anim;                 // the biped animation played
    std::string PrevAnim;             // makes it a follow-up of the set named here
    std::string NextAnim;             // the set played when it ends
    std::string PlaySound;            // played when it starts
    std::string AddEffect;            // kept; nothing uses it
};

struct PetAnimationSet {
    std::string name;
    std::vector<std::unique_ptr<PetAnimationInfo>> rows; // in file order
};

// The sets of one pet.
struct PetAnimationSetSet {
    std::string petName;
    std::vector<std::unique_ptr<PetAnimationSet>> sets; // in order of first appearance
};

class PetAnimationInfoStore : public PetStore<PetAnimationSetSet, PetAnimationInfoStore> {
public:
    static constexpr const char* kFile = "infos/pet_animation.lua";
    static constexpr const char* kTable = "pet_animation";

    PetAnimationInfoStore();

    // A random row of the set of that pet; a pet without a group of its
    // own uses the group "default" (a pet with one is not completed from
    // it). Null when there is no such set.
    const PetAnimationInfo* PickRandom(const std::string& petName, const std::string& setName) const;
    // A random row, among all sets of the pet's group (else "default"),
    // whose PrevAnim names the set of the row given. Null when there is
    // none, and for a row without a Name.
    const PetAnimationInfo* PickFollower(const PetInfo* petInfo, const PetAnimationInfo* animationInfo) const;

protected:
    void ReadEntry(const luaplus::Value& entry) override;

private:
    // The pet's group, else the group "default"; null without either.
    const PetAnimationSetSet* GroupOf(const std::string& petName) const;
};

} // namespace pet
