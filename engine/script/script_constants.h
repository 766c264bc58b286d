#pragma once
// Named tuning values from "infos/constants.lua": its table "Constants"
// lists entries { Name = ..., ValueStr = "text", Data = number }, either
// value optional. Read once; a name the file does not define answers the
// caller's default. Names compare without regard to case.
#include <string>

#include "engine/num/named_set.h"
#include "engine/script/state_holder.h"

namespace script {

class ScriptConstants : public StateHolder {
public:
    struct ValueSet {
        std::string text; // ValueStr, empty when absent
        float number = 0.0f; // Data, 0 when absent
    };

    static ScriptConstants& Instance();

    // Reads the file and drops its Lua state.
    ScriptConstants();

    void LoadData() override;

    float GetFloat(const std::string& name, float fallback) const;
    std::string GetString(const std::string& name, const std::string& fallback) const;
    // GetString as a C string that stays valid until the next call.
    const char* GetStringBuffer(const std::string& name, const std::string& fallback) const;

private:
    num::NamedSet<ValueSet*> constants_{true, true, false};
};

} // namespace script
