#pragma once
// Conditions written in data as logic expressions whose terms call named
// logic functions: keyword[met_guard] & !found{key}, chapter>=3. The table
// of functions is built on first use; Evaluate reads one expression for a
// room through the engine's evaluator. The action COMPLEX_LOGIC runs one
// of two action sets depending on an expression.
#include <cstdint>
#include <string>

#include "engine/num/named_set.h"
#include "hom/actions/core/hom_action.h"

namespace hom {

class HOMItem;
class HOMRoom;

class HOMActionComplexLogicManager {
public:
    // What a function answers for arguments it cannot use.
    static constexpr int32_t kBadData = 0x0BADBEEF;

    using TestFunc = int32_t (*)(const std::string& argument);
    // Every room function answers 0 for a null room.
    using RoomTestFunc = int32_t (*)(const std::string& argument, HOMRoom* room);
    // The value on the right of a comparison as a number; without one, the
    // value text's leading integer.
    using ConvertFunc = int32_t (*)(const std::string& value, const std::string& argument);

    struct LogicFuncInfo {
        TestFunc test = nullptr;
        RoomTestFunc roomTest = nullptr;
        ConvertFunc convertValue = nullptr;
    };

    // Built with its functions on first use; lives until the program exits.
    static HOMActionComplexLogicManager& Get();

    HOMActionComplexLogicManager(const HOMActionComplexLogicManager&) = delete;
    HOMActionComplexLogicManager& operator=(const HOMActionComplexLogicManager&) = delete;

    // A known name keeps its other form and takes the given one and the
    // converter; a record left with neither form is removed.
    void AddFunction(const std::string& name, TestFunc test, ConvertFunc convertValue);
    void AddRoomFunction(const std::string& name, RoomTestFunc roomTest, ConvertFunc convertValue);
    // Case ignored; null for an unknown name.
    const LogicFuncInfo* Find(const std::string& name) const { return table_.Find(name); }
    uint32_t Count() const { return table_.Count(); }

private:
    HOMActionComplexLogicManager();
    LogicFuncInfo& Record(const std::string& name);
    void DropIfEmpty(const std::string& name);

    num::NamedSet<LogicFuncInfo*> table_{true, true, false};
};

// Registers the program's logic functions, in their fixed order.
void RegisterLogicFunctions(HOMActionComplexLogicManager& table);

// Var1: the expression; Var2: the action set when it holds; Var3: the set
// when it does not.
class HOMActionComplexLogic : public HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;

    // False for an empty expression, without a message; a syntax error, an
    // unknown function or bad data is logged and false. A null room is no
    // room: room functions answer 0.
    static bool Evaluate(const std::string& expression, HOMRoom* room);
};

// Runs the action set on the item, else as a named action list of the room;
// false, with nothing run, when there is neither.
bool RunOutcomeSet(HOMItem* item, HOMRoom* room, const std::string& set);

// Registers COMPLEX_LOGIC with the action factory.
void RegisterComplexLogicActionKind();

} // namespace hom
