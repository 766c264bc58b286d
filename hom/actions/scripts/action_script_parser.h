#pragma once
// Reads the functions of one action script file into a function table.
// Every problem is logged with the line concerned and counted; only the
// function it lies in is lost.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "hom/actions/scripts/action_script.h"

namespace hom {

class ActionScriptParser {
public:
    using FunctionTable = num::NamedSet<ActionScriptFuncSet*>;

    // Lines at least this long are refused.
    static constexpr size_t kLongestLine = 1023;
    // "if" blocks nested deeper than this fail their function.
    static constexpr int32_t kDeepestBlock = 64;

    ActionScriptParser(std::string file, FunctionTable& table, int32_t& errorCount)
        : file_(std::move(file)), table_(table), errors_(errorCount)
    {
    }

    // Cuts the text into lines (runs of printable characters and tabs) and
    // parses each; the number of lines that gave a statement.
    size_t ReadLines(const std::string& bytes);
    // The functions of the lines read, added to the table.
    void ParseAll();

    // One line: false when it gives no statement (a comment, a blank line,
    // or a keyword that is none, which is logged).
    bool ParseLine(const std::string& text, int32_t lineIndex, ActionScriptLine& out);

private:
    void ScriptError(const std::string& message, const ActionScriptLine& line);
    // Each leaves pos_ after the last line it took; false fails the
    // function, with failedAt_ the line where it failed.
    bool ParseFunction();
    bool ParseFunctionBody(ActionScriptFuncSet& function);
    bool ParseBlock(std::vector<ActionScriptStatement>& holder, size_t owner, int32_t depth);
    bool Fail();
    size_t NextFunction(size_t from) const;

    std::string file_;
    FunctionTable& table_;
    int32_t& errors_;
    std::vector<ActionScriptLine> lines_;
    size_t pos_ = 0;
    size_t failedAt_ = 0;
};

} // namespace hom
