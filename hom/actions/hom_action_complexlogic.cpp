/*
 * Evaluates logic expressions against a table of named functions and runs an action set by the
 * outcome. Evaluate passes the expression to the engine's evaluator, which calls Term for its
 * terms; Term finds the function, calls it and compares its number. Errors are logged and end as
 * false, so an action with a broken condition takes its Var3 branch. The table fills itself when
 * first asked for.
 */
#include "hom/actions/hom_action_complexlogic.h"

#include "engine/util/log.h"
#include "engine/util/logic_expression.h"
#include "engine/util/tokenizer.h"
#include "engine/util/value_parsers.h"
#include "hom/tables/action_info.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/action_args.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_action_complexlogic";

using Manager = HOMActionComplexLogicManager;

// Travels through the evaluator's untyped user pointer. It holds references, so it is valid only
// during the Evaluate call that built it.
struct EvaluationContext {
    const Manager& table;
    HOMRoom* room;
    const std::string& expression;
};

// The function's value compared with the value text, the function's value
// on the left: 1 holds, 0 does not, -1 an error.
int32_t Term(const std::string& nameText, int32_t compare, const std::string& value, void* userData)
{
    const EvaluationContext& context = *static_cast<const EvaluationContext*>(userData);
    if (nameText.empty())
        return util::LOGIC_ERROR;
    // Braces let an argument hold brackets and operators: keylogic{a[2] | b}.
    const bool braces = nameText.find('{') != std::string::npos;
    std::string name;
    std::string argument;
    util::SplitBrackets(nameText, name, argument, braces ? '{' : '[', braces ? '}' : ']');
    const Manager::LogicFuncInfo* function = context.table.Find(name);
    if (!function) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Unknown logic type '" << name << "' !!";
        return util::LOGIC_ERROR;
    }
    int32_t result = 0;
    // With a room the room form wins; without one the plain form is preferred, and a function
    // having only a room form gets the null room. The else branch can rely on test being set,
    // since DropIfEmpty leaves no record without either form.
    if (function->roomTest && (context.room || !function->test))
        result = function->roomTest(argument, context.room);
    else
        result = function->test(argument);
    // Checked before any comparison, because the marker is a large positive number that would
    // satisfy a term such as chapter>=3.
    if (result == Manager::kBadData) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Bad data from expression: " << context.expression;
        return util::LOGIC_ERROR;
    }
    // A bare name without a comparison holds for results above 0, so a negative result is false.
    if (compare == util::LOGIC_NAME)
        return result > 0 ? util::LOGIC_TRUE : util::LOGIC_FALSE;
    // The converter also receives the argument, so the same word may stand for different numbers.
    // Without one, chapter>=3 compares with 3: a result of 3 holds and 2 does not.
    const int32_t other =
        function->convertValue ? function->convertValue(value, argument) : util::ReadDecimalInt(value);
    bool holds = false;
    switch (compare) {
    case util::LOGIC_EQUAL:
        holds = result == other;
        break;
    case util::LOGIC_GREATER:
        holds = result > other;
        break;
    case util::LOGIC_LESS:
        holds = result < other;
        break;
    case util::LOGIC_GREATER_EQUAL:
        holds = result >= other;
        break;
    case util::LOGIC_LESS_EQUAL:
        holds = result <= other;
        break;
    case util::LOGIC_NOT_EQUAL:
        holds = result != other;
        break;
    default:
        return util::LOGIC_ERROR;
    }
    return holds ? util::LOGIC_TRUE : util::LOGIC_FALSE;
}

} // namespace

// --- The table -------------------------------------------------------------------------------------

Manager& Manager::Get()
{
    static Manager table;
    return table;
}

// Registration gets this table by reference; calling Get from there would re-enter the static's
// own initialisation.
Manager::HOMActionComplexLogicManager() { RegisterLogicFunctions(*this); }

Manager::LogicFuncInfo& Manager::Record(const std::string& name)
{
    LogicFuncInfo* record = table_.Find(name);
    if (!record) {
        // A new record has neither form yet, so callers set one and then call DropIfEmpty.
        record = new LogicFuncInfo;
        table_.Add(name, record);
    }
    return *record;
}

void Manager::DropIfEmpty(const std::string& name)
{
    const LogicFuncInfo* record = table_.Find(name);
    if (record && !record->test && !record->roomTest)
        table_.Remove(name, true);
}

void Manager::AddFunction(const std::string& name, TestFunc test, ConvertFunc convertValue)
{
    LogicFuncInfo& record = Record(name);
    record.test = test;
    // Both forms share one converter, so the latest registration decides it, even with null.
    record.convertValue = convertValue;
    // Passing a null test withdraws the plain form, and the whole record goes if no room form
    // remains. The reference above must not be used after this call.
    DropIfEmpty(name);
}

void Manager::AddRoomFunction(const std::string& name, RoomTestFunc roomTest, ConvertFunc convertValue)
{
    LogicFuncInfo& record = Record(name);
    record.roomTest = roomTest;
    record.convertValue = convertValue;
    DropIfEmpty(name);
}

// --- Evaluation ------------------------------------------------------------------------------------

bool HOMActionComplexLogic::Evaluate(const std::string& expression, HOMRoom* room)
{
    if (expression.empty())
        return false;
    const EvaluationContext context{Manager::Get(), room, expression};
    // Data writes '^' for or as well as '|'.
    const int32_t result =
        util::EvaluateLogicExpression(expression, &Term, const_cast<EvaluationContext*>(&context), "^|");
    if (result == util::LOGIC_TRUE)
        return true;
    if (result != util::LOGIC_FALSE)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Syntax error in expression: " << expression;
    return false;
}

bool RunOutcomeSet(HOMItem* item, HOMRoom* room, const std::string& set)
{
    // The room is used only when there is no item.
    if (item)
        item->RunAction(set);
    else if (room)
        room->RunNamedActions(set, false, "", false);
    else
        return false;
    return true;
}

void HOMActionComplexLogic::Execute()
{
    // Set first, so the early returns below also leave the action finished.
    done = true;
    if (!HasVar1(*row, " Complex logic must have VAR1 set!!"))
        return;
    if (Refused(row->Var2.empty() && row->Var3.empty(), *row, " Complex logic must have at least VAR2 or VAR3 set!!"))
        return;
    const bool holds = Evaluate(row->Var1, room);
    const std::string& set = holds ? row->Var2 : row->Var3;
    // Having no set for the outcome is legal and does nothing, as when only Var2 is given and the
    // expression is false.
    if (set.empty() || RunOutcomeSet(item, room, set))
        return;
    ReportRow(*row, holds ? " Complex logic result is TRUE, but no valid item or room for action!!"
                          : " Complex logic result is FALSE, but no valid item or room for action!!");
}

void RegisterComplexLogicActionKind()
{
    HOMActionFactory::Get().RegisterAction("COMPLEX_LOGIC", &MakeKind<HOMActionComplexLogic>, true);
}

} // namespace hom
