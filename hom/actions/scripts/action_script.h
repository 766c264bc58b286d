#pragma once
// The parsed form of the action script files "actions/*.txt": each file
// holds named functions whose statements run action lists, wait for logic
// expressions, branch, and move the focus from item to item. A keyword line
// is ":" and the keyword, then a blank and its text; every other line is an
// action list. Everything from "--" on is a comment.
#include <cstdint>
#include <string>
#include <vector>

namespace hom {

class HOMItem;
class HOMRoom;

enum ActionScriptKind : int32_t {
    kScriptAction = 0,
    kScriptHint = 1,
    kScriptWait = 2,
    kScriptAbort = 3,
    kScriptIf = 4,
    kScriptElif = 5,
    kScriptTarget = 6,
    kScriptFunction = 7,
    kScriptElse = 8,
    kScriptEnd = 9,
    kScriptTerminate = 10,
    kScriptVolatile = 11,
    kScriptNoKeyword = 13,
};

// One parsed line. LineIndex counts the non-empty lines of its file from 0;
// LineIndex - HeaderIndex (the line of its function) and Hash identify the
// statement in saved positions.
struct ActionScriptLine {
    int32_t Kind = kScriptAction;
    int32_t LineIndex = 0;
    int32_t HeaderIndex = 0;
    uint32_t Hash = 0;
    std::string Args;
    std::string Text;

    int32_t Offset() const { return LineIndex - HeaderIndex; }
};

// A line in a function, with the body of an "if", "elif" or "else".
struct ActionScriptStatement : ActionScriptLine {
    ActionScriptStatement() = default;
    explicit ActionScriptStatement(const ActionScriptLine& line) : ActionScriptLine(line) {}

    std::vector<ActionScriptStatement> Children;
};

struct ActionScriptFuncSet {
    static constexpr uint32_t kVolatile = 1u;

    std::string Name;
    std::string Terminate;
    uint32_t Flags = 0;
    std::vector<std::string> Params;
    std::vector<std::string> Hints;
    std::vector<ActionScriptStatement> Statements;
};

// The keyword's index, ignoring case; kScriptNoKeyword for anything else.
int32_t FindScriptKeyword(const std::string& keyword);

// The values of a call "name[a, b]": split at ",", ";" and "|" outside
// brackets, trimmed, empty ones dropped.
void SplitFunctionCall(const std::string& call, std::string& name, std::vector<std::string>& values);

// Puts the values in place of the parameter names in the text. A value
// "$me" stands for the target item's name, "$room" for the room's. Only
// whole names are replaced, the longest name that fits first, and an
// inserted value is not searched again.
std::string SubstituteParams(const std::vector<std::string>& params, const std::vector<std::string>& values,
                             const HOMRoom* room, const HOMItem* target, const std::string& text);

} // namespace hom
