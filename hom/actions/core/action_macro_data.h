#pragma once
// Action macros ("infos/action_macros.lua", "ActionMacros"): named,
// parameterised action lists. A list element NAME[a, b] whose name is a
// macro becomes the macro's text with %p1%, %p2% ... filled in; %pN:value%
// gives a parameter a default. Records of one name are variants chosen by
// the number of parameters a call gives. Expansion is one level deep.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/tables/design_table.h"

namespace hom {

struct ActionMacroOccurrence {
    // The placeholder as written, both '%' included.
    std::string Text;
    int32_t Length = 0;
};

struct ActionMacroParam {
    int32_t Index = 0;
    // Lower case; empty for none and for "nil".
    std::string Default;
    std::vector<ActionMacroOccurrence> Occurrences;
};

struct ActionMacroVariant {
    std::string Text;
    int32_t OptionalCount = 0;
    int32_t ParamCount = 0;
    std::vector<ActionMacroParam> Params;
};

struct ActionMacroSet {
    std::string Name;
    // By ParamCount, then OptionalCount, ascending; file order among equals.
    std::vector<ActionMacroVariant> Variants;
};

class ActionMacroData : public DesignTable<ActionMacroSet, ActionMacroData> {
public:
    static constexpr const char* kFile = "infos/action_macros.lua";
    static constexpr const char* kTable = "ActionMacros";

    ActionMacroData();

    // The list split at blanks, commas and semicolons outside brackets, each
    // macro call replaced by the pieces of its expansion. "$me" given as a
    // parameter becomes the context name.
    std::vector<std::string> ExpandActionList(const std::string& text, const std::string& context) const;
    // True, with the expanded text, when the piece is a call that a variant
    // of a known macro matches.
    bool ExpandMacro(const std::string& piece, const std::string& context, std::string& out) const;
    // Fills the variant's parameters from its text; false when it has no
    // placeholder or a malformed one.
    static bool ParseMacro(ActionMacroVariant& variant);

    bool IsOff() const { return off_; }

protected:
    void ReadEntry(const luaplus::Value& entry) override;

private:
    // Set while the table is read, and kept when it holds no macro.
    bool off_ = true;
};

} // namespace hom
