/*
 * Reads the rows for parts, pets, clothing and actions from Lua into typed records, and decides
 * how long replaced tables live. The pet store takes its category names from the part store, so it
 * depends on that one being current. ReloadTables replaces these tables and the animation table
 * together. A count of live creatures, kept by RetainTables and ReleaseTables, tells when the
 * replaced ones can be deleted.
 */
#include "engine/pet/pet_tables.h"

#include <array>
#include <cmath>
#include <limits>
#include "engine/pet/pet_animation_store.h"
#include "engine/script/lua_readers.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"

namespace pet {

namespace {

constexpr const char* kLog = "pet_tables";
constexpr const char* kPostCat = "PostCat";

// Goes up in RetainTables and down in ReleaseTables. While it is above 0, replaced tables are
// kept, since a creature may still point at their rows.
int32_t g_liveCreatures = 0;

std::string Text(const luaplus::Value& entry, const char* key) { return script::GetString(entry, key, ""); }

// A number that fits a float; anything else (infinities, NaN, numbers
// beyond a float) takes the default with a line, as such a value would
// carry on into the needs.
float Number(const luaplus::Value& entry, const char* key, float fallback, const char* file, const std::string& row)
{
    const luaplus::Value member = script::GetField(entry, key);
    // A missing or non-numeric field takes the default without a log line; only a number that does
    // not fit is reported below.
    if (!member.IsNumber())
        return fallback;
    const double value = member.ToDouble();
    // The range is tested on the double, before the cast, because converting a value beyond
    // float's range is undefined. For example, 1e39 is finite as a double but above the float
    // maximum of about 3.4e38, so it takes the fallback.
    if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max())
        return static_cast<float>(value);
    LOG_MSG(util::MSG_BADDATA, kLog) << file << " row " << row << ": " << key << " is not a usable number, "
                                     << fallback << " is used";
    return fallback;
}

// The four need values of a row (Happy, Food, Loyal, Smart), each keeping
// its default when the row has no usable number for it.
void ReadNeeds(const luaplus::Value& entry, const char* file, const std::string& row, std::array<float*, 4> needs)
{
    const char* const keys[] = {"Happy", "Food", "Loyal", "Smart"};
    // The pointers lead to the row's own fields, so the value already there serves as the
    // fallback. Callers must pass them in the order of keys, or one need's number would land in
    // another's field.
    for (size_t i = 0; i < needs.size(); ++i)
        *needs[i] = Number(entry, keys[i], *needs[i], file, row);
}

void DropAllRetired()
{
    PetPartInfoStore::DropRetired();
    PetInfoStore::DropRetired();
    PetClothingInfoStore::DropRetired();
    PetActionInfoStore::DropRetired();
    PetAnimationInfoStore::DropRetired();
}

} // namespace

PetPartInfoStore::PetPartInfoStore() : PetStore(kFile, kTable) { Build(); }

void PetPartInfoStore::ReadEntry(const luaplus::Value& entry)
{
    auto* row = new PetPartInfo;
    row->Name = Text(entry, "Name");
    row->PostCat = Text(entry, "PostCat");
    AddRecord(row->Name, row);
}

// The categories are collected before Build because ReadEntry goes through categories_ to find
// suffixes; with the list still empty, no row would get one. Get reads the parts table first if
// nothing has used it yet.
PetInfoStore::PetInfoStore() : PetStore(kFile, kTable)
{
    // Each category once, whatever its spelling in the parts table.
    for (const auto& part : PetPartInfoStore::Get().Records()) {
        const std::string& category = part.value->PostCat;
        if (!category.empty() && !IsCategory(category))
            categories_.push_back(category);
    }
    Build();
}

bool PetInfoStore::IsCategory(const std::string& category) const
{
    for (const std::string& known : categories_)
        if (util::EqualsNoCase(known, category))
            return true;
    return false;
}

void PetInfoStore::ReadEntry(const luaplus::Value& entry)
{
    auto* row = new PetInfo;
    row->Name = Text(entry, "Name");
    row->Class = Text(entry, "Class");
    ReadNeeds(entry, kFile, row->Name, {&row->Happy, &row->Food, &row->Loyal, &row->Smart});
    // The Lua key is the prefix joined to the category: a category "Eyes" is read from
    // "PostCatEyes". Without a suffix no entry is added, and Pet::ApplyPartCategories then sets no
    // suffix on that category's parts.
    for (const std::string& category : categories_) {
        const std::string suffix = Text(entry, (kPostCat + category).c_str());
        if (!suffix.empty())
            row->postCats.Add(category, new PetInfo::PetPartPostCat{category, suffix});
    }
    // A category key that no part has is a slip in the data: said, and
    // passed over.
    const std::string prefix = kPostCat;
    // This goes the other way, from the row's keys back to the categories: "PostCatEyes" is cut
    // after the seven-letter prefix and "Eyes" is looked up. The size test passes over a bare
    // "PostCat", and keys that are not strings become empty and are skipped too.
    for (const luaplus::Value::Pair& pair : entry.Pairs()) {
        const std::string key = pair.key.IsString() ? pair.key.ToString() : std::string();
        if (key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0 &&
            !IsCategory(key.substr(prefix.size())))
            LOG_MSG(util::MSG_WARNING, kLog) << kFile << " row " << row->Name << ": " << key
                                             << " names no category of " << PetPartInfoStore::kFile
                                             << " and is ignored";
    }
    AddRecord(row->Name, row);
}

PetClothingInfoStore::PetClothingInfoStore() : PetStore(kFile, kTable) { Build(); }

void PetClothingInfoStore::ReadEntry(const luaplus::Value& entry)
{
    auto* row = new PetClothingInfo;
    row->Name = Text(entry, "Name");
    row->Bone = Text(entry, "Bone");
    row->Sprite = Text(entry, "Sprite");
    row->Category = Text(entry, "Category");
    AddRecord(row->Name, row);
}

PetActionInfoStore::PetActionInfoStore() : PetStore(kFile, kTable) { Build(); }

void PetActionInfoStore::ReadEntry(const luaplus::Value& entry)
{
    auto* row = new PetActionInfo;
    row->Name = Text(entry, "Name");
    row->Type = Text(entry, "Type");
    row->PlayAnimation = Text(entry, "PlayAnimation");
    row->NextAction = Text(entry, "NextAction");
    row->AddKeyword = Text(entry, "AddKeyword");
    row->Menu = Text(entry, "Menu");
    row->HasKeyword = Text(entry, "HasKeyword");
    row->CustomInfo = Text(entry, "CustomInfo");
    ReadNeeds(entry, kFile, row->Name, {&row->Happy, &row->Food, &row->Loyal, &row->Smart});
    AddRecord(row->Name, row);
}

// Lookups through Get see the new rows at once, while pointers taken earlier still lead to the old
// tables. Those stay in the retired lists if a creature is alive, and are deleted right here if
// none is, so no row pointer may be held across this call without RetainTables.
void ReloadTables()
{
    // Parts first: the pets' category keys come from them.
    PetPartInfoStore::Reload();
    PetInfoStore::Reload();
    PetClothingInfoStore::Reload();
    PetActionInfoStore::Reload();
    PetAnimationInfoStore::Reload();
    if (g_liveCreatures == 0)
        DropAllRetired();
}

void RetainTables() { ++g_liveCreatures; }

// Belongs after the creature's last use of its rows, because the final release deletes the
// replaced tables. With two creatures, the first call takes the count from 2 to 1 and keeps them;
// the second reaches 0 and drops them. At 0 the first test stops the decrement, so a surplus call
// cannot make the count negative.
void ReleaseTables()
{
    if (g_liveCreatures > 0 && --g_liveCreatures == 0)
        DropAllRetired();
}

} // namespace pet
