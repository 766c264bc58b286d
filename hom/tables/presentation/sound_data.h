#pragma once
// What the audio layer plays for things: per named thing and item event, the
// sound variants chosen by keywords ("infos/sounds.lua", "Sounds"); renames
// of sound names ("infos/simple_soundmap.lua", "SimpleSoundmap"); and
// ambiences of loops, footsteps and random effects ("infos/ambientsfx.lua",
// "AmbientSFX"). Built on first use.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hom/tables/design_table.h"
#include "hom/tables/keyword_test.h"
#include "hom/tables/table_enums.h"

namespace hom {

class SimpleSoundMapData;

struct ItemSoundVariant {
    std::string sound;
    std::string keyword; // empty: no condition
    int32_t playKind = 0;
};

struct ItemSoundEventList {
    // The sound to play and its play kind: the last variant whose keyword
    // holds, else the default variant; "" and kind 0 when there is none.
    // Without a keyword test (no save store) only the default is played.
    // The name goes through the sound map while mapping is on.
    std::string Pick(int32_t& playKind, const KeywordTest* keywords) const;
    // The same with the map given; null maps nothing.
    std::string Pick(int32_t& playKind, const KeywordTest* keywords, const SimpleSoundMapData* map) const;

    std::vector<ItemSoundVariant> variants;
    int32_t defaultIndex = -1;
};

struct ItemSoundInfo {
    std::string name;
    int32_t targetKind = 0;
    std::array<ItemSoundEventList, kItemEventCount> events;
};

class ItemSoundData : public DesignTable<ItemSoundInfo, ItemSoundData> {
public:
    static constexpr const char* kFile = "infos/sounds.lua";
    static constexpr const char* kTable = "Sounds";

    ItemSoundData();

    // The record of the name and target kind (stored as name_kindword).
    const ItemSoundInfo* Find(const std::string& name, int32_t targetKind) const;
    // True when any record of target kind group was read.
    bool HasGroupSounds() const { return hasGroupSounds_; }

    // Picks map their names through the sound map except while this is off
    // (the sound-map crawler walks the raw names).
    static bool MappingOn() { return mapping_; }
    static void SetMapping(bool on) { mapping_ = on; }

protected:
    void ReadEntry(const luaplus::Value& entry) override;

private:
    void Store(ItemSoundInfo* record);

    bool hasGroupSounds_ = false;
    static inline bool mapping_ = true;
};

struct SimpleSoundMapInfo {
    std::string name;
    std::string mapTo;
};

class SimpleSoundMapData : public DesignTable<SimpleSoundMapInfo, SimpleSoundMapData> {
public:
    static constexpr const char* kFile = "infos/simple_soundmap.lua";
    static constexpr const char* kTable = "SimpleSoundmap";

    SimpleSoundMapData();

    // The name's MapTo when it has a non-empty one, else the name.
    std::string Map(const std::string& name) const;

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct AmbientInfo {
    std::string name;
    std::string ambientLoop;
    std::string footstep;
    int32_t footstepC = 0;
    float footstepInterval = 0.0f;
    float intervalMin = 5.0f;
    float intervalMax = 10.0f;
    bool updateParent = false;
    std::vector<std::string> effects;
};

class AmbientData : public DesignTable<AmbientInfo, AmbientData> {
public:
    static constexpr const char* kFile = "infos/ambientsfx.lua";
    static constexpr const char* kTable = "AmbientSFX";

    AmbientData();

    // The game state sets it on entering: the room started next plays no
    // footsteps, as the player did not walk in. Taking it clears it.
    void SuppressFootstepsOnce() { suppressFootsteps_ = true; }
    bool TakeFootstepSuppression()
    {
        const bool suppressed = suppressFootsteps_;
        suppressFootsteps_ = false;
        return suppressed;
    }

protected:
    void ReadEntry(const luaplus::Value& entry) override;

private:
    bool suppressFootsteps_ = false;
};

} // namespace hom
