#pragma once
// What the action kinds share: how they read their row's text arguments,
// how they report a bad row, and the creation callback the factory keeps for
// each key.
#include <cstdint>
#include <string>

#include "engine/util/log.h"
#include "hom/tables/action_info.h"

namespace hom {

class HOMAction;
class HOMItem;
class HOMRoom;

// An empty tooltip of this priority takes any tooltip away.
constexpr int32_t kClearTooltipPriority = 9999;

// A yes/no argument: yes when not empty and not beginning with "0".
inline bool IsYes(const std::string& text) { return !text.empty() && text[0] != '0'; }

// The row's name followed by the message, at the bad-data level.
inline void ReportRow(const ActionInfo& row, const char* message)
{
    LOG_MSG(util::MSG_BADDATA, "action") << row.Name << message;
}

// The refusal, with the row's name and the message reported (ReportRow)
// when the row cannot run; the caller returns on true.
inline bool Refused(bool refused, const ActionInfo& row, const char* message)
{
    if (refused)
        ReportRow(row, message);
    return refused;
}

// False, with the row's name and the message reported, when Var1 is empty.
inline bool HasVar1(const ActionInfo& row, const char* message) { return !Refused(row.Var1.empty(), row, message); }

// "name[parameters]", or the name alone when there are none.
inline std::string WithParameters(const std::string& name, const std::string& parameters)
{
    return parameters.empty() ? name : name + "[" + parameters + "]";
}

// The factory's creation callback for a kind, with the variant's fixed
// constructor arguments after the item, row and room.
template <typename Kind, auto... Variant> HOMAction* MakeKind(HOMItem* item, ActionInfo* row, HOMRoom* room)
{
    return new Kind(item, row, room, Variant...);
}

} // namespace hom
