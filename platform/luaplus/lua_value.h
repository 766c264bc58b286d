#pragma once
// A handle on one Lua value. Copies share one registry reference, which is
// dropped with the last copy. A handle never outlives its state's memory: once
// the state is destroyed every handle on it reads as attached to no state.
// Reads use raw table access, so reading data never runs Lua code.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace luaplus {

class State;
namespace detail { struct StateCore; }

enum class Type {
    None, // attached to no (living) state
    Nil,
    Boolean,
    Number,
    String,
    Table,
    Function,
    Other, // userdata, threads
};

class Value {
public:
    struct Pair;

    // Attached to no state: reads as missing everywhere.
    Value() = default;

    // Attached to a state that is still alive (its value may be nil).
    bool IsValid() const;
    Type GetType() const;
    // Nil, or attached to no state.
    bool IsNil() const;
    bool IsBoolean() const { return GetType() == Type::Boolean; }
    bool IsNumber() const { return GetType() == Type::Number; }
    // A finite number without a fractional part.
    bool IsInteger() const;
    bool IsString() const { return GetType() == Type::String; }
    bool IsTable() const { return GetType() == Type::Table; }
    bool IsFunction() const { return GetType() == Type::Function; }
    // The state the value lives in, null when attached to none.
    State* GetState() const;

    // Members of a table; nil for a missing member or when this is no table.
    Value Field(std::string_view name) const;
    Value Entry(int32_t index) const;
    // The number of keys of a table, every key counted (not Lua's #); 0 when
    // this is no table.
    int32_t Count() const;
    // A snapshot of a table's key/value pairs in Lua's traversal order, so the
    // table may be changed while the pairs are visited.
    std::vector<Pair> Pairs() const;

    // Each converts a value of its own Lua type and gives the fallback for
    // anything else (a numeric string is not a number, a number no string).
    // Numbers go to int by truncation toward zero, clamped to the int range.
    int32_t ToInt(int32_t fallback = 0) const;
    float ToFloat(float fallback = 0.0f) const;
    double ToDouble(double fallback = 0.0) const;
    bool ToBool(bool fallback = false) const;
    std::string ToString(const std::string& fallback = std::string()) const;

    // Store into a table; false when this is no table or the value belongs to
    // another state. A handle attached to no state stores nil.
    bool Set(std::string_view name, const Value& value) const;
    bool SetEntry(int32_t index, const Value& value) const;

    // Calls a function value in protected mode. Lua's error text goes to the
    // state's error hook; false on an error or when this is no function.
    bool Call(const std::vector<Value>& args = {}, std::vector<Value>* results = nullptr) const;

private:
    friend class State;
    friend class CallArgs;
    struct Ref;

    // Takes the value on top of `lua` (the core's state or one of its
    // threads) and pops it.
    static Value PopFrom(const std::shared_ptr<detail::StateCore>& core, lua_State* lua);
    // Pushes this value onto the core's stack (nil for a handle attached to
    // no state); false, pushing nothing, for a value of another state.
    bool PushOnto(const detail::StateCore& core) const;
    lua_State* Live() const;
    // What `use` answers with this value pushed onto its state's stack (put
    // back as it was after); the fallback for a handle attached to no state.
    template <typename Result, typename Use> Result Pushed(Result fallback, Use use) const;
    // As Pushed, the fallback also for a value that is no table.
    template <typename Result, typename Use> Result InTable(Result fallback, Use use) const;

    std::shared_ptr<Ref> ref_;
};

struct Value::Pair {
    Value key;
    Value value;
};

} // namespace luaplus
