#pragma once
// The companion's design tables: its creatures ("infos/pets.lua"), the body
// parts whose pictures come in categories ("infos/pet_parts.lua"), the
// clothing ("infos/pet_clothing.lua") and the actions
// ("infos/pet_actions.lua"); the animation sets are in
// pet_animation_store.h. Rows without a Name are passed over, a repeated
// Name is logged and the first row kept.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "engine/pet/pet_store.h"

namespace pet {

struct PetPartInfo {
    std::string Name;    // a part of the creature's biped body
    std::string PostCat; // the part's picture category
};

class PetPartInfoStore : public PetStore<PetPartInfo, PetPartInfoStore> {
public:
    static constexpr const char* kFile = "infos/pet_parts.lua";
    static constexpr const char* kTable = "pet_parts";

    PetPartInfoStore();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct PetInfo {
    // The picture suffix a pet gives the parts of one category.
    struct PetPartPostCat {
        std::string category;
        std::string suffix;
    };

    std::string Name;  // also the key of its animation group
    std::string Class; // the creature class key
    // Only categories of the parts table, keyed by category.
    num::NamedSet<PetPartPostCat*> postCats{true, true, false};
    // Starting needs.
    float Happy = 1.0f;
    float Food = 1.0f;
    float Loyal = 1.0f;
    float Smart = 1.0f;
};

class PetInfoStore : public PetStore<PetInfo, PetInfoStore> {
public:
    static constexpr const char* kFile = "infos/pets.lua";
    static constexpr const char* kTable = "pets";

    // Reads the parts table first: the category keys come from it.
    PetInfoStore();

protected:
    void ReadEntry(const luaplus::Value& entry) override;

private:
    bool IsCategory(const std::string& category) const;

    // The parts' categories, each once (case ignored), as first spelled.
    std::vector<std::string> categories_;
};

struct PetClothingInfo {
    std::string Name;     // used by actions and saves
    std::string Bone;     // the body part that shows it
    std::string Sprite;   // the picture shown on that part
    std::string Category; // items of one non-empty category exclude each other
};

class PetClothingInfoStore : public PetStore<PetClothingInfo, PetClothingInfoStore> {
public:
    static constexpr const char* kFile = "infos/pet_clothing.lua";
    static constexpr const char* kTable = "pet_clothing";

    PetClothingInfoStore();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct PetActionInfo {
    std::string Name;
    std::string Type;          // the action kind; empty or unknown: "default"
    std::string PlayAnimation; // the animation set played at the start
    std::string NextAction;    // started when this one finishes; empty: "default"
    std::string AddKeyword;    // handed to the creature at the start
    std::string Menu;          // the radial menu page that lists it
    std::string HasKeyword;    // listed only when the creature accepts it
    std::string CustomInfo;    // "wear": the clothing's Name
    // Factors on the needs at the start (a need grows by need x factor).
    float Happy = 0.0f;
    float Food = 0.0f;
    float Loyal = 0.0f;
    float Smart = 0.0f;
};

class PetActionInfoStore : public PetStore<PetActionInfo, PetActionInfoStore> {
public:
    static constexpr const char* kFile = "infos/pet_actions.lua";
    static constexpr const char* kTable = "pet_actions";

    PetActionInfoStore();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

// The five tables read again ("Reload scripts"). The tables replaced stay
// alive while any creature lives, since creatures point at their rows.
void ReloadTables();

// Kept by every creature for its lifetime: while one lives, replaced
// tables are kept; the last one to go lets them go.
void RetainTables();
void ReleaseTables();

} // namespace pet
