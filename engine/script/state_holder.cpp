/*
 * Runs one script in a state of its own and reads its globals by name. LoadScript has to succeed
 * before the lookups find anything; once the state is released they log a warning and the getters
 * yield their fallback.
 */
#include "engine/script/state_holder.h"

#include "engine/script/load_progress.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/util/log.h"
#include "platform/luaplus/lua_state.h"

namespace script {

StateHolder::StateHolder() = default;

StateHolder::~StateHolder() = default;

bool StateHolder::LoadScript(const std::string& name)
{
    // The assignment frees any earlier state before the script runs, so a failed load does not
    // leave the old data in reach.
    state_ = CreateState(false);
    if (state_ && LoadScriptFile(*state_, name))
        return true;
    LOG_MSG(util::MSG_ERROR, "state_holder") << "Unable to load Script from " << name << "!";
    state_.reset();
    return false;
}

luaplus::Value StateHolder::GetObject(const std::string& name) const
{
    if (!state_) {
        LOG_MSG(util::MSG_WARNING, "state_holder") << "Unable to find Object " << name << " : Invalid script file";
        return luaplus::Value();
    }
    return GetGlobal(state_.get(), name);
}

void StateHolder::ReleaseState()
{
    state_.reset();
}

bool StateHolder::GetTableBool(const std::string& table, const std::string& field, bool fallback) const
{
    // Each getter looks the table up again by name, so without a state each call logs the warning.
    return ReadBool(GetObject(table), field, fallback);
}

int32_t StateHolder::GetTableInt(const std::string& table, const std::string& field, int32_t fallback) const
{
    return ReadInt(GetObject(table), field, fallback);
}

std::string StateHolder::GetTableString(const std::string& table, const std::string& field,
                                        const std::string& fallback) const
{
    return ReadString(GetObject(table), field, fallback);
}

void StateHolder::NotifyLoadProgress()
{
    ReportLoadProgress();
}

} // namespace script
