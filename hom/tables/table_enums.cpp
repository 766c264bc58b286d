/*
 * Turns words of the design tables into numbers and back by their place in three arrays, so the
 * order of each array is part of the table format. Parsing searches an array from the front, while
 * the way back checks the range before it indexes. The two number parsers at the end use their
 * default just for an empty text.
 */
#include "hom/tables/table_enums.h"

#include <cstdlib>
#include <iterator>

#include "engine/util/string_utils.h"
#include "engine/util/value_parsers.h"

namespace hom {

namespace {

const char* const kPlayKinds[] = {"instant", "loop", "sting", "music", "set"};
const char* const kTargetKinds[] = {"item", "group", "room", "minigame", "gametype", "effect", "event"};
// Must stay in the order of ItemEvents::Event, since the enum value is the index.
const char* const kItemEvents[kItemEventCount] = {
    "OnPickup",   "OnPickupFromUI", "OnUse",      "OnInventory", "OnDrop",     "OnShow",      "OnHide",
    "OnHint",     "OnHover",        "OnActivate", "OnDeactivate", "OnEndRound", "OnCorrect",  "OnWrong",
    "OnEnter",    "DragStart",      "DragRelease", "DragClick",  "ActiveLoop"};

// N comes from the array, so an added word is searched without further change. "STING" in
// kPlayKinds gives 2; a misspelt word gives 0, the same as the first word.
template <size_t N> int32_t IndexOfWord(const char* const (&words)[N], const std::string& word)
{
    for (size_t i = 0; i < N; ++i)
        if (util::EqualsNoCase(words[i], word))
            return static_cast<int32_t>(i);
    return 0;
}

} // namespace

int32_t ParseSoundPlayKind(const std::string& word) { return IndexOfWord(kPlayKinds, word); }

int32_t ParseTargetKind(const std::string& word) { return IndexOfWord(kTargetKinds, word); }

std::string TargetKindToString(int32_t kind)
{
    if (kind < 0 || kind >= static_cast<int32_t>(std::size(kTargetKinds)))
        kind = 0;
    return kTargetKinds[kind];
}

std::string ItemEventToString(int32_t event)
{
    if (event < 0 || event >= kItemEventCount)
        return "invalid";
    return kItemEvents[event];
}

int32_t ToIntOrDefault(const std::string& text, int32_t fallback)
{
    return text.empty() ? fallback : util::ReadDecimalInt(text);
}

float ToFloatOrDefault(const std::string& text, float fallback)
{
    // "1.5x" gives 1.5 and "abc" gives 0, not the fallback.
    return text.empty() ? fallback : std::strtof(text.c_str(), nullptr);
}

} // namespace hom
