/*
 * Turns sound rows into lists of variants per thing and item event, and chooses among them when a
 * sound is to be played. ReadEntry parses each event's text with ReadEventList, then stores the
 * record under its name and target kind, or stores copies of it for a run of numbered names. A
 * caller finds the record, takes the event's list and calls Pick, which chooses by keyword and
 * renames the sound through SimpleSoundMapData while the static mapping switch is on. Ambience
 * rows are read independently of this.
 */
#include "hom/tables/presentation/sound_data.h"

#include <algorithm>

#include "engine/script/lua_readers.h"
#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "hom/sys_opt/icon_policy.h"
#include "hom/tables/table_fields.h"

namespace hom {

using script::GetFloat;
using script::GetInt;
using script::GetString;
using script::GetStringByKey;

namespace {

// One entry numbers at most this many records; a larger run is a typo
// (ToIdx 1000000) and is cut rather than filling the memory.
constexpr int64_t kMostNumbered = 1000;

// Reads the field named by word. A lone plain name takes its play kind from the field word_Type;
// in the other forms each piece carries its kind in brackets and word_Type is not looked at.
// "step,wet:splash" gives variant 0, step, as the default and variant 1, splash, for when the
// keyword wet holds.
ItemSoundEventList ReadEventList(const luaplus::Value& e, const std::string& word)
{
    ItemSoundEventList list;
    const std::string text = GetStringByKey(e, word, "");
    if (text.empty())
        return list;
    const std::vector<std::string> pieces = util::Tokenize(text, ",");
    if (pieces.size() == 1 && text.find_first_of("[:") == std::string::npos) {
        list.variants.push_back({text, "", ParseSoundPlayKind(GetStringByKey(e, word + "_Type", "instant"))});
        list.defaultIndex = 0;
        return list;
    }
    for (const std::string& piece : pieces) {
        std::string name, tag;
        util::SplitBrackets(piece, name, tag, '[', ']');
        ItemSoundVariant variant;
        variant.playKind = ParseSoundPlayKind(tag.empty() ? "instant" : tag);
        variant.sound = name;
        if (name.find(':') != std::string::npos) {
            const std::vector<std::string> parts = util::Tokenize(name, ":");
            if (parts.empty())
                continue; // colons only: no sound to play
            // Of a piece with three parts, such as a:b:c, the third is ignored.
            variant.sound = parts.size() >= 2 ? parts[1] : parts[0];
            if (parts.size() >= 2)
                variant.keyword = parts[0];
        }
        // Taken before the push, so the size is the index this variant is about to get. The first
        // variant without a keyword becomes the default; later ones without a keyword are kept,
        // but Pick never chooses them.
        if (list.defaultIndex < 0 && variant.keyword.empty())
            list.defaultIndex = static_cast<int32_t>(list.variants.size());
        list.variants.push_back(std::move(variant));
    }
    return list;
}

} // namespace

std::string ItemSoundEventList::Pick(int32_t& playKind, const KeywordTest* keywords) const
{
    // SimpleSoundMapData::Get() is called only with mapping on, so a pick with mapping off does
    // not cause that table to be built.
    return Pick(playKind, keywords, ItemSoundData::MappingOn() ? &SimpleSoundMapData::Get() : nullptr);
}

std::string ItemSoundEventList::Pick(int32_t& playKind, const KeywordTest* keywords,
                                     const SimpleSoundMapData* map) const
{
    const ItemSoundVariant* chosen = nullptr;
    if (keywords)
        for (auto it = variants.rbegin(); it != variants.rend() && !chosen; ++it)
            if (!it->keyword.empty() && (*keywords)(it->keyword))
                chosen = &*it;
    if (!chosen && defaultIndex >= 0)
        chosen = &variants[static_cast<size_t>(defaultIndex)];
    if (!chosen) {
        playKind = 0;
        return std::string();
    }
    playKind = chosen->playKind;
    return map ? map->Map(chosen->sound) : chosen->sound;
}

// The initialiser of hasGroupSounds_ runs after the base constructor and before this body, so a
// true set by Store during Build() is not overwritten.
ItemSoundData::ItemSoundData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

const ItemSoundInfo* ItemSoundData::Find(const std::string& name, int32_t targetKind) const
{
    // Qualified because the two-argument Find hides the one of the base. The key has to be put
    // together exactly as in Store.
    return DesignTable::Find(name + "_" + TargetKindToString(targetKind));
}

void ItemSoundData::Store(ItemSoundInfo* record)
{
    if (record->targetKind == 1)
        hasGroupSounds_ = true;
    AddRecord(record->name + "_" + TargetKindToString(record->targetKind), record);
}

// Without a valid run the row is one record under its plain name. FromIdx 1, ToIdx 3 and Variation
// 2 instead yield six records, each a full copy of the parsed events under a name from
// IndexedName, and the plain name itself is not stored.
void ItemSoundData::ReadEntry(const luaplus::Value& e)
{
    const std::string name = GetString(e, "Name", "");
    if (name.empty())
        return;
    ItemSoundInfo record;
    record.name = name;
    record.targetKind = ParseTargetKind(GetString(e, "Type", "item"));
    for (int32_t event = 0; event < kItemEventCount; ++event)
        record.events[static_cast<size_t>(event)] = ReadEventList(e, ItemEventToString(event));
    const int32_t fromIdx = GetInt(e, "FromIdx", -1);
    // Kept in 64 bits, since the length of the run and its product with Variation can exceed 32
    // bits.
    int64_t toIdx = GetInt(e, "ToIdx", -1);
    int64_t variation = GetInt(e, "Variation", 0);
    if (fromIdx < 0 || toIdx < fromIdx) {
        Store(new ItemSoundInfo(std::move(record)));
        return;
    }
    const int64_t perNumber = std::max<int64_t>(1, variation);
    if ((toIdx - fromIdx + 1) * perNumber > kMostNumbered) {
        LOG_MSG(util::MSG_BADDATA, "hom_data")
            << kFile << ": the run of " << name << " is cut to " << kMostNumbered << " sound records";
        // With FromIdx 1, ToIdx 5000 and Variation 3, 1000 / 3 leaves 333 numbers, so toIdx
        // becomes 333 and 999 records are made. A Variation above 1000 is cut to 1000 and leaves a
        // single number.
        variation = std::min(variation, kMostNumbered);
        toIdx = fromIdx + std::max<int64_t>(1, kMostNumbered / std::max<int64_t>(1, variation)) - 1;
    }
    for (int64_t number = fromIdx; number <= toIdx; ++number) {
        const int32_t n = static_cast<int32_t>(number);
        if (variation < 1) {
            auto* numbered = new ItemSoundInfo(record);
            numbered->name = IndexedName(name, n, -1);
            Store(numbered);
            continue;
        }
        for (int32_t v = 1; v <= variation; ++v) {
            auto* numbered = new ItemSoundInfo(record);
            numbered->name = IndexedName(name, n, v);
            Store(numbered);
        }
    }
}

SimpleSoundMapData::SimpleSoundMapData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

// Renames one step only: with a mapped to b and b mapped to c, a gives b.
std::string SimpleSoundMapData::Map(const std::string& name) const
{
    if (name.empty())
        return name;
    const SimpleSoundMapInfo* entry = Find(name);
    return entry && !entry->mapTo.empty() ? entry->mapTo : name;
}

void SimpleSoundMapData::ReadEntry(const luaplus::Value& e)
{
    auto* entry = new SimpleSoundMapInfo{GetString(e, "Name", ""), GetString(e, "MapTo", "")};
    AddRecord(entry->name, entry);
}

AmbientData::AmbientData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

void AmbientData::ReadEntry(const luaplus::Value& e)
{
    auto* ambient = new AmbientInfo;
    ambient->name = GetString(e, "Name", "");
    ambient->ambientLoop = GetString(e, "AmbientLoop", "");
    ambient->footstep = GetString(e, "Footstep", "");
    ambient->footstepC = GetInt(e, "FootstepC", 0);
    ambient->footstepInterval = GetFloat(e, "FootstepInterval", 0.0f);
    ambient->intervalMin = GetFloat(e, "IntervalMin", 5.0f);
    ambient->intervalMax = GetFloat(e, "IntervalMax", 10.0f);
    ambient->updateParent = GetFlag(e, "UpdateParent", false);
    ambient->effects = util::Tokenize(GetString(e, "SFXSet", ""), ",;|", true, "[]");
    // Numbered SFX_ fields are added after the names of SFXSet, so a row may use both.
    for (std::string& effect : ReadNumberedKeys(e, "SFX_"))
        ambient->effects.push_back(std::move(effect));
    AddRecord(ambient->name, ambient);
}

} // namespace hom
