/*
 * Turns the bytes of a script file into functions in the table, in two passes. ReadLines cuts and
 * classifies the lines into lines_; ParseAll then walks them with pos_, going down through
 * ParseFunction, ParseFunctionBody and ParseBlock. Each of these consumes the lines it reads. On
 * an error they record the place in failedAt_ and return false, and ParseAll resumes at a later
 * function header, so one bad function does not cost the whole file.
 */
#include "hom/actions/scripts/action_script_parser.h"

#include <memory>

#include "engine/num/hash_string.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_action_script";

bool IsLineChar(unsigned char c) { return c == '\t' || (c >= ' ' && c <= '~'); }

} // namespace

size_t ActionScriptParser::ReadLines(const std::string& bytes)
{
    lines_.clear();
    int32_t index = 0;
    int32_t header = 0;
    size_t at = 0;
    while (at < bytes.size()) {
        // Any byte that is not a line character ends a line, so both "\n" and "\r\n" work without
        // special care, and empty lines never get an index.
        if (!IsLineChar(static_cast<unsigned char>(bytes[at]))) {
            ++at;
            continue;
        }
        const size_t start = at;
        while (at < bytes.size() && IsLineChar(static_cast<unsigned char>(bytes[at])))
            ++at;
        // The index is taken before the line is checked, so comment lines and rejected lines count
        // too. Adding one inside a function shifts the Offset of the statements below it, which
        // saved positions rely on.
        const int32_t lineIndex = index++;
        if (at - start > kLongestLine) {
            LOG_MSG(util::MSG_BADDATA, kLog) << file_ << " (" << lineIndex << " ): Line too long!!";
            ++errors_;
            continue;
        }
        ActionScriptLine line;
        if (!ParseLine(bytes.substr(start, at - start), lineIndex, line))
            continue;
        if (line.Kind == kScriptFunction)
            header = lineIndex;
        line.HeaderIndex = header;
        lines_.push_back(std::move(line));
    }
    return lines_.size();
}

bool ActionScriptParser::ParseLine(const std::string& text, int32_t lineIndex, ActionScriptLine& out)
{
    // Without "--" find answers npos and the whole line is kept. A line that is only a comment
    // ends up empty and is dropped without an error.
    const std::string line = util::Trim(text.substr(0, text.find("--")));
    if (line.empty())
        return false;
    out = ActionScriptLine{};
    out.LineIndex = lineIndex;
    if (line[0] == ':') {
        // For ":wait x" the blank is at 5, so the token is the 4 characters "wait" and the text is
        // "x". The token ends at the first blank, so a bracket part such as "(a)" must not contain
        // one.
        const size_t blank = line.find_first_of(" \t");
        const std::string token = line.substr(1, blank == std::string::npos ? std::string::npos : blank - 1);
        out.Text = blank == std::string::npos ? std::string() : util::TrimLeft(line.substr(blank + 1));
        std::string keyword;
        util::SplitBrackets(token, keyword, out.Args, '(', ')');
        out.Kind = FindScriptKeyword(keyword);
        if (out.Kind == kScriptNoKeyword) {
            ScriptError("Invalid expression tag " + keyword, out);
            return false;
        }
    } else {
        out.Kind = kScriptAction;
        out.Text = line;
    }
    // Only the text is hashed, so a change to the keyword or its bracket part leaves the hash as
    // it was.
    out.Hash = num::HashString(out.Text, true);
    return true;
}

void ActionScriptParser::ScriptError(const std::string& message, const ActionScriptLine& line)
{
    LOG_MSG(util::MSG_BADDATA, kLog) << message << ": " << line.Text << " (" << line.LineIndex << ")";
    ++errors_;
}

// Answers lines_.size() when no header follows, which ends the loop in ParseAll.
size_t ActionScriptParser::NextFunction(size_t from) const
{
    while (from < lines_.size() && lines_[from].Kind != kScriptFunction)
        ++from;
    return from;
}

// pos_ already stands past the line just read, so the failed line is the one before it. Returns
// false so that callers can return the call itself.
bool ActionScriptParser::Fail()
{
    failedAt_ = pos_ == 0 ? 0 : pos_ - 1;
    return false;
}

void ActionScriptParser::ParseAll()
{
    size_t at = 0;
    while (at < lines_.size()) {
        if (lines_[at].Kind == kScriptFunction) {
            pos_ = at;
            // ParseFunction consumes at least the header, so failedAt_ is never before it and the
            // loop moves forward after a failure too.
            at = ParseFunction() ? pos_ : NextFunction(failedAt_ + 1);
            continue;
        }
        // Only the first stray line before a header is reported; the rest are skipped with it.
        if (!lines_[at].Text.empty())
            ScriptError("First expression must be a function", lines_[at]);
        at = NextFunction(at + 1);
    }
}

bool ActionScriptParser::ParseFunction()
{
    // The reference stays valid because parsing does not change lines_.
    const ActionScriptLine& header = lines_[pos_++];
    std::string name;
    std::string params;
    util::SplitBrackets(header.Text, name, params, '(', ')');
    name = util::Trim(name);
    if (header.Text.empty() || name.empty()) {
        ScriptError("Empty function header", header);
        return Fail();
    }
    LOG_MSG(util::MSG_COMMENT, kLog) << "Reading function: " << name;
    // The first definition of a name stays; a later one is refused and its lines are skipped.
    if (table_.Has(name)) {
        ScriptError("Function already exists", header);
        return Fail();
    }
    auto function = std::make_unique<ActionScriptFuncSet>();
    function->Name = name;
    for (const std::string& param : util::Tokenize(params, ",")) {
        if (param.size() < 2 || param[0] != '$') {
            ScriptError("Invalid function parameter found in function", header);
            return Fail();
        }
        function->Params.push_back(param);
    }
    if (!ParseFunctionBody(*function))
        return false;
    // The function enters the table only once its "end" was read. Until then the unique_ptr frees
    // it on each early return; release hands the pointer over to the table.
    table_.Add(name, function.release());
    LOG_MSG(util::MSG_COMMENT, kLog) << "Loaded function successfully: " << name;
    return true;
}

bool ActionScriptParser::ParseFunctionBody(ActionScriptFuncSet& function)
{
    for (;;) {
        if (pos_ >= lines_.size()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "End of file prematurely while parsing function: " << function.Name;
            ++errors_;
            failedAt_ = pos_;
            return false;
        }
        const ActionScriptLine& line = lines_[pos_++];
        switch (line.Kind) {
        case kScriptHint:
            function.Hints.push_back(line.Text);
            break;
        case kScriptTerminate:
            function.Terminate = line.Text;
            break;
        case kScriptVolatile:
            function.Flags |= ActionScriptFuncSet::kVolatile;
            break;
        case kScriptIf:
            function.Statements.emplace_back(line);
            // ParseBlock consumes everything up to the matching "end", so the "end" seen in this
            // loop is the function's own. The statement is passed by index because an "elif" grows
            // the same vector and may move its elements.
            if (!ParseBlock(function.Statements, function.Statements.size() - 1, 1))
                return false;
            break;
        case kScriptElif:
            ScriptError("ELIF out of nowhere", line);
            return Fail();
        case kScriptElse:
            ScriptError("ELSE out of nowhere", line);
            return Fail();
        case kScriptFunction:
            ScriptError("Functionception", line);
            return Fail();
        case kScriptEnd:
            return true;
        default:
            function.Statements.emplace_back(line);
            break;
        }
    }
}

// An "elif" or "else" ends the branch above it and opens the next one in
// the holder's list; "end" closes them all.
bool ActionScriptParser::ParseBlock(std::vector<ActionScriptStatement>& holder, size_t owner, int32_t depth)
{
    // The outermost "if" has depth 1. The limit bounds the recursion, which goes one call deeper
    // with each nested "if".
    if (depth > kDeepestBlock) {
        ScriptError("Blocks nested too deeply", holder[owner]);
        return Fail();
    }
    for (;;) {
        if (pos_ >= lines_.size()) {
            ScriptError("End of file prematurely while parsing line", holder[owner]);
            failedAt_ = pos_;
            return false;
        }
        const ActionScriptLine& line = lines_[pos_++];
        switch (line.Kind) {
        // These are accepted but have no effect inside a block; they count only at the function's
        // top level.
        case kScriptHint:
        case kScriptTerminate:
        case kScriptVolatile:
            break;
        case kScriptIf: {
            // The nested call adds only to this body and not to holder, so the reference stays
            // valid throughout.
            std::vector<ActionScriptStatement>& body = holder[owner].Children;
            body.emplace_back(line);
            if (!ParseBlock(body, body.size() - 1, depth + 1))
                return false;
            break;
        }
        case kScriptElif:
        case kScriptElse:
            // The branches become siblings: "if A, elif B, else, end" leaves three statements in a
            // row in holder, each with its own Children. From here on, lines go to the newest one.
            holder.emplace_back(line);
            owner = holder.size() - 1;
            break;
        case kScriptFunction:
            ScriptError("Functionception", line);
            return Fail();
        case kScriptEnd:
            return true;
        default:
            holder[owner].Children.emplace_back(line);
            break;
        }
    }
}

} // namespace hom
