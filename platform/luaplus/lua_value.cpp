#include "platform/luaplus/lua_value.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/luaplus/state_core.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace luaplus {

using detail::StateCore;

struct Value::Ref {
    Ref(std::shared_ptr<StateCore> c, int r) : core(std::move(c)), ref(r) {}
    ~Ref()
    {
        if (core->lua)
            luaL_unref(core->lua, LUA_REGISTRYINDEX, ref);
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    std::shared_ptr<StateCore> core;
    int ref; // LUA_REFNIL for nil, which takes no registry slot
};

namespace {

// Puts the stack back as it was when the scope ends.
class StackGuard {
public:
    explicit StackGuard(lua_State* lua) : lua_(lua), top_(lua_gettop(lua)) {}
    ~StackGuard() { lua_settop(lua_, top_); }
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;
    int Top() const { return top_; }

private:
    lua_State* lua_;
    int top_;
};

} // namespace

Value Value::PopFrom(const std::shared_ptr<StateCore>& core, lua_State* lua)
{
    Value value;
    value.ref_ = std::make_shared<Ref>(core, luaL_ref(lua, LUA_REGISTRYINDEX));
    return value;
}

bool Value::PushOnto(const StateCore& core) const
{
    if (!Live()) {
        lua_pushnil(core.lua);
        return true;
    }
    if (ref_->core.get() != &core)
        return false;
    lua_rawgeti(core.lua, LUA_REGISTRYINDEX, ref_->ref);
    return true;
}

lua_State* Value::Live() const
{
    return ref_ ? ref_->core->lua : nullptr;
}

bool Value::IsValid() const
{
    return Live() != nullptr;
}

template <typename Result, typename Use> Result Value::Pushed(Result fallback, Use use) const
{
    lua_State* lua = Live();
    if (!lua)
        return fallback;
    StackGuard guard(lua);
    PushOnto(*ref_->core);
    return use(lua);
}

template <typename Result, typename Use> Result Value::InTable(Result fallback, Use use) const
{
    return Pushed(fallback, [&](lua_State* lua) -> Result {
        if (lua_type(lua, -1) != LUA_TTABLE)
            return fallback;
        return use(lua);
    });
}

Type Value::GetType() const
{
    return Pushed(Type::None, [](lua_State* lua) { return detail::TypeOf(lua_type(lua, -1)); });
}

bool Value::IsNil() const
{
    const Type type = GetType();
    return type == Type::None || type == Type::Nil;
}

bool Value::IsInteger() const
{
    if (!IsNumber())
        return false;
    const double number = ToDouble();
    return std::isfinite(number) && std::trunc(number) == number;
}

State* Value::GetState() const
{
    return Live() ? ref_->core->owner : nullptr;
}

Value Value::Field(std::string_view name) const
{
    return Pushed(Value(), [&](lua_State* lua) {
        if (lua_type(lua, -1) == LUA_TTABLE) {
            lua_pushlstring(lua, name.data(), name.size());
            lua_rawget(lua, -2);
        } else {
            lua_pushnil(lua);
        }
        return PopFrom(ref_->core, lua);
    });
}

Value Value::Entry(int32_t index) const
{
    return Pushed(Value(), [&](lua_State* lua) {
        if (lua_type(lua, -1) == LUA_TTABLE)
            lua_rawgeti(lua, -1, index);
        else
            lua_pushnil(lua);
        return PopFrom(ref_->core, lua);
    });
}

int32_t Value::Count() const
{
    return InTable(0, [](lua_State* lua) {
        int32_t count = 0;
        lua_pushnil(lua);
        while (lua_next(lua, -2) != 0) {
            ++count;
            lua_pop(lua, 1);
        }
        return count;
    });
}

std::vector<Value::Pair> Value::Pairs() const
{
    return InTable(std::vector<Pair>(), [this](lua_State* lua) {
        std::vector<Pair> pairs;
        lua_pushnil(lua);
        while (lua_next(lua, -2) != 0) {
            Pair pair;
            pair.value = PopFrom(ref_->core, lua);
            lua_pushvalue(lua, -1); // the key stays for lua_next
            pair.key = PopFrom(ref_->core, lua);
            pairs.push_back(std::move(pair));
        }
        return pairs;
    });
}

int32_t Value::ToInt(int32_t fallback) const
{
    if (!IsNumber())
        return fallback;
    const double number = ToDouble();
    if (std::isnan(number))
        return fallback;
    if (number >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (number <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(number);
}

float Value::ToFloat(float fallback) const
{
    return IsNumber() ? static_cast<float>(ToDouble()) : fallback;
}

double Value::ToDouble(double fallback) const
{
    return Pushed(fallback, [fallback](lua_State* lua) {
        return lua_type(lua, -1) == LUA_TNUMBER ? static_cast<double>(lua_tonumber(lua, -1)) : fallback;
    });
}

bool Value::ToBool(bool fallback) const
{
    return Pushed(fallback, [fallback](lua_State* lua) {
        return lua_type(lua, -1) == LUA_TBOOLEAN ? lua_toboolean(lua, -1) != 0 : fallback;
    });
}

std::string Value::ToString(const std::string& fallback) const
{
    return Pushed(fallback, [&fallback](lua_State* lua) {
        if (lua_type(lua, -1) != LUA_TSTRING)
            return fallback;
        size_t length = 0;
        const char* text = lua_tolstring(lua, -1, &length);
        return std::string(text, length);
    });
}

bool Value::Set(std::string_view name, const Value& value) const
{
    return InTable(false, [&](lua_State* lua) {
        lua_pushlstring(lua, name.data(), name.size());
        if (!value.PushOnto(*ref_->core))
            return false;
        lua_rawset(lua, -3);
        return true;
    });
}

bool Value::SetEntry(int32_t index, const Value& value) const
{
    return InTable(false, [&](lua_State* lua) {
        if (!value.PushOnto(*ref_->core))
            return false;
        lua_rawseti(lua, -2, index);
        return true;
    });
}

bool Value::Call(const std::vector<Value>& args, std::vector<Value>* results) const
{
    lua_State* lua = Live();
    if (!lua)
        return false;
    const StateCore& core = *ref_->core;
    StackGuard guard(lua);
    if (args.size() > 8000 || !lua_checkstack(lua, static_cast<int>(args.size()) + 1)) {
        core.ReportError("too many arguments for a Lua call");
        return false;
    }
    PushOnto(core);
    if (lua_type(lua, -1) != LUA_TFUNCTION)
        return false;
    for (const Value& arg : args) {
        if (!arg.PushOnto(core)) {
            core.ReportError("a Lua call got an argument from another state");
            return false;
        }
    }
    if (lua_pcall(lua, static_cast<int>(args.size()), LUA_MULTRET, 0) != 0) {
        core.ReportTopError();
        return false;
    }
    if (results) {
        results->clear();
        for (int i = guard.Top() + 1; i <= lua_gettop(lua); ++i) {
            lua_pushvalue(lua, i);
            results->push_back(PopFrom(ref_->core, lua));
        }
    }
    return true;
}

} // namespace luaplus
