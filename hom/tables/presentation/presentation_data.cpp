/*
 * Reads rows about presentation from five script tables into records that are looked up by name.
 * Snow, eyes and cursor rows are filed under their own name. Transitions are filed under a key of
 * both room names, and a two-way row is filed a second time with the rooms swapped. Effect rows of
 * one name form a group: the first is the table's record and owns the later ones, and PickEffect
 * draws among them all.
 */
#include "hom/tables/presentation/presentation_data.h"

#include "engine/math/crt_rand.h"
#include "engine/script/lua_readers.h"
#include "engine/util/data_bounds.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/tables/pair_key.h"
#include "hom/tables/table_enums.h"
#include "hom/tables/table_fields.h"
#include "hom/tables/warm_up.h"

namespace hom {

using script::GetFloat;
using script::GetInt;
using script::GetString;
using script::GetVec2;

// Build() is called from this body because a virtual call made in the base constructor would not
// yet reach this class's ReadEntry.
RoomTransitionData::RoomTransitionData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

const RoomTransitionInfo* RoomTransitionData::Find(const std::string& from, const std::string& to) const
{
    return FindPair(from, to);
}

// A row from "hall" to "attic" with IsTwoWay set yields two records, one for hall to attic and one
// for attic to hall. A row that names only one room yields one record, whatever its flag.
void RoomTransitionData::ReadEntry(const luaplus::Value& e)
{
    const std::string from = GetString(e, "RoomFrom", "");
    const std::string to = GetString(e, "RoomTo", "");
    // One of the rooms may be left out, not both.
    if (from.empty() && to.empty())
        return;
    auto* transition = new RoomTransitionInfo;
    transition->key = PairKey(from, to, kFile);
    transition->CustomTransitionName = GetString(e, "CustomTransitionName", "");
    transition->Sound = GetString(e, "Sound", "");
    transition->IntermediateSprite = GetString(e, "IntermediateSprite", "");
    transition->Duration = GetFloat(e, "Duration", -1.0f);
    transition->SpeedUp = GetFloat(e, "SpeedUp", -1.0f);
    transition->IsTwoWay = GetFlag(e, "IsTwoWay", false);
    transition->params.Parse(GetString(e, "Params", ""), true);
    // AddRecord's answer is tested first, so the record is read again only after the table has
    // accepted it.
    if (!AddRecord(transition->key, transition) || !transition->IsTwoWay || from.empty() || to.empty())
        return;
    // Copied field by field: a field added to RoomTransitionInfo has to be copied here too, or the
    // way back would lose it.
    auto* mirrored = new RoomTransitionInfo;
    mirrored->key = PairKey(to, from, kFile);
    mirrored->CustomTransitionName = transition->CustomTransitionName;
    mirrored->Sound = transition->Sound;
    mirrored->IntermediateSprite = transition->IntermediateSprite;
    mirrored->Duration = transition->Duration;
    mirrored->SpeedUp = transition->SpeedUp;
    mirrored->IsTwoWay = true;
    mirrored->params.CopyFrom(transition->params);
    AddRecord(mirrored->key, mirrored);
}

EffectData::EffectData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

// The draw has one more outcome than there are variants, and the extra one is the head: with 2
// variants the remainder by 3 is 0 or 1 for a variant and 2 for the head. A name with a single
// record returns it without using up a random number.
const EffectInfo* EffectData::PickEffect(const std::string& name) const
{
    const EffectInfo* head = Find(name);
    if (!head || head->variants.empty())
        return head;
    const size_t count = head->variants.size();
    const size_t drawn = static_cast<size_t>(math::CrtRand()) % (count + 1);
    return drawn < count ? head->variants[drawn].get() : head;
}

// The rows of one name share one type. A later row may leave Type out and take the head's, or
// repeat it in any letter case; a different type drops the row. The first row has nothing to
// inherit, so without a Type it is dropped as well.
void EffectData::ReadEntry(const luaplus::Value& e)
{
    const std::string name = GetString(e, "Name", "");
    std::string type = GetString(e, "Type", "");
    if (name.empty())
        return;
    EffectInfo* head = Find(name);
    if (head) {
        if (type.empty())
            type = head->Type;
        else if (!util::EqualsNoCase(type, head->Type))
            return;
    } else if (type.empty()) {
        return;
    }
    auto effect = std::make_unique<EffectInfo>();
    effect->Name = name;
    effect->Type = type;
    effect->File = GetString(e, "File", "");
    effect->items = util::Tokenize(GetString(e, "Items", ""), ",;/|");
    effect->Duration = GetFloat(e, "Duration", -1.0f);
    effect->OffsetX = GetFloat(e, "OffsetX", 0.0f);
    effect->OffsetY = GetFloat(e, "OffsetY", 0.0f);
    effect->DefaultParams = GetString(e, "DefaultParams", "");
    // Only the first record of a name is handed to the table. Later ones belong to the head's
    // vector, so they are reached through the head and live no longer than it does.
    if (head)
        head->variants.push_back(std::move(effect));
    else
        AddRecord(name, effect.release());
}

SnowData::SnowData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void SnowData::ReadEntry(const luaplus::Value& e)
{
    auto* snow = new SnowInfo;
    snow->Name = GetString(e, "Name", "");
    // Flakes of each layer, all made at once; 0 or less: the effect's own
    // count. Ten thousand already whiten the screen.
    constexpr int32_t kMaxFlakes = 10000;
    // INT32_MIN as the lower bound lets any low number through, so 0 and less keep their meaning
    // and only the top is limited.
    snow->Intensity = util::BoundDataInt({kFile, snow->Name}, "Intensity", GetInt(e, "Intensity", 0), INT32_MIN,
                                         kMaxFlakes);
    snow->wind = math::Vec2(GetFloat(e, "WindDirectionX", 0.0f), GetFloat(e, "WindDirectionY", 0.0f));
    snow->StartTime = util::BoundDataFloat({kFile, snow->Name}, "StartTime", GetFloat(e, "StartTime", 0.0f),
                                           util::kNoLowerBound, kMaxWarmUpSeconds, 0.0f);
    snow->Speed = GetFloat(e, "Speed", 0.1f);
    snow->sprites = util::Tokenize(GetString(e, "Sprites", ""), ":,|");
    AddRecord(snow->Name, snow);
}

EyesFXData::EyesFXData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

void EyesFXData::ReadEntry(const luaplus::Value& e)
{
    auto* eyes = new EyesFXInfo;
    eyes->Name = GetString(e, "Name", "");
    eyes->Background = GetString(e, "Background", "");
    eyes->Pupil = GetString(e, "Pupil", "");
    eyes->Foreground = GetString(e, "Foreground", "");
    eyes->Behavior = GetString(e, "Behavior", "");
    eyes->Duration = GetFloat(e, "Duration", 1.0f);
    eyes->UseMask = GetFlag(e, "UseMask", false);
    eyes->IsAdditive = GetFlag(e, "IsAdditive", false);
    // The fallback is the record's own initialiser, -1 to 1, so this default is written in the
    // struct alone.
    eyes->MaxRangeH = GetVec2(e, "MaxRangeH", eyes->MaxRangeH);
    eyes->MaxRangeV = GetVec2(e, "MaxRangeV", eyes->MaxRangeV);
    // A table without an Offset still adds a default vector, so the entries after it keep their
    // positions.
    script::ForEachTable(script::GetField(e, "Offsets"), [eyes](const luaplus::Value& offset) {
        eyes->offsets.push_back(GetVec2(offset, "Offset", math::Vec2()));
    });
    AddRecord(eyes->Name, eyes);
}

namespace {

// "sparks[3]" names the system sparks with the count 3; without a non-empty
// bracketed count the whole text is the name and the count 0.
void SplitPartCount(std::string& part, int32_t& count)
{
    std::string name, number;
    util::SplitBrackets(part, name, number, '[', ']');
    count = 0;
    if (number.empty())
        return;
    part = name;
    // A bracketed text that is no number still loses its brackets: "sparks[x]" becomes sparks with
    // the count 0.
    count = ToIntOrDefault(number, 0);
}

} // namespace

CursorFXData::CursorFXData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

void CursorFXData::ReadEntry(const luaplus::Value& e)
{
    auto* fx = new CursorFXInfo;
    fx->Name = GetString(e, "Name", "");
    fx->IdlePart = GetString(e, "IdlePart", "");
    fx->MovePart = GetString(e, "MovePart", "");
    fx->DragPart = GetString(e, "DragPart", "");
    fx->MouseDownPart = GetString(e, "MouseDownPart", "");
    fx->MouseUpPart = GetString(e, "MouseUpPart", "");
    fx->BeginPart = GetString(e, "BeginPart", "");
    fx->EndPart = GetString(e, "EndPart", "");
    // The parts are split on the record the table now holds; if the table refuses it, fx is not
    // touched again.
    if (!AddRecord(fx->Name, fx))
        return;
    // Only these four parts take a count. The idle, move and drag texts stay as written, brackets
    // included.
    SplitPartCount(fx->MouseDownPart, fx->mouseDownCount);
    SplitPartCount(fx->MouseUpPart, fx->mouseUpCount);
    SplitPartCount(fx->BeginPart, fx->beginCount);
    SplitPartCount(fx->EndPart, fx->endCount);
}

} // namespace hom
