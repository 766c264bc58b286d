#include "engine/util/cmd_line_parser.h"

#include <algorithm>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/util/value_parsers.h"

namespace {

// Token indices as error positions.
int32_t ToPosition(size_t index)
{
    return static_cast<int32_t>(std::min<size_t>(index, INT32_MAX));
}

bool Surrounded(const std::string& text, char quote)
{
    return text.front() == quote && text.back() == quote;
}

} // namespace

void CmdLineParser::AddOption(const std::string& name, int32_t kind, int32_t argumentCount)
{
    if (kind != OPTION_STRING && kind != OPTION_INT && kind != OPTION_FLAG)
        return;
    auto* info = new CmdLineInfo;
    info->name = name;
    info->kind = kind;
    info->argumentCount = std::max(argumentCount, 0);
    if (!options_.Add(name, info))
        delete info;
}

bool CmdLineParser::Parse(const std::string& commandLine)
{
    // Blanks inside double or single quotes stay in their token, and so do
    // the quotes.
    return ProcessTokens(util::Tokenize(commandLine, " ", true, "\"\"''"));
}

bool CmdLineParser::ProcessTokens(const std::vector<std::string>& tokens)
{
    if (tokens.empty()) {
        AddError(ERROR_NO_ARGUMENTS, std::string(), -1);
        return false;
    }
    const size_t n = tokens.size();
    for (size_t d = 0; d < n; ++d) {
        const std::string name = StripToken(tokens[d], false);
        CmdLineInfo* option = name.empty() ? nullptr : options_.Find(name);
        if (!option) {
            AddError(ERROR_UNRECOGNIZED, tokens[d], ToPosition(d));
            continue;
        }
        const size_t k = static_cast<size_t>(option->argumentCount);
        // The tokens that would have been its arguments are read as options.
        if (k >= 1 && k >= n - d) {
            AddError(ERROR_NOT_ENOUGH_ARGUMENTS, tokens[d], ToPosition(d));
            continue;
        }
        std::vector<std::string> arguments;
        for (size_t i = 0; i < k; ++i) {
            ++d;
            std::string argument = StripToken(tokens[d], true);
            if (argument.empty()) {
                AddError(ERROR_INVALID_ARGUMENT, tokens[d], ToPosition(d));
                return false;
            }
            arguments.push_back(std::move(argument));
        }
        switch (option->kind) {
        case OPTION_STRING:
            option->strings.insert(option->strings.end(), arguments.begin(), arguments.end());
            break;
        case OPTION_INT:
            for (const std::string& argument : arguments) {
                if (util::IsNumeric(argument, false, false)) {
                    option->ints.push_back(util::ReadDecimalInt(argument));
                } else {
                    option->ints.push_back(0);
                    AddError(ERROR_INVALID_ARGUMENT, argument, -1);
                }
            }
            break;
        default:
            option->flag = true;
            break;
        }
    }
    return errors_.empty();
}

int32_t CmdLineParser::GetInt(const std::string& name, int32_t fallback, int32_t index) const
{
    const CmdLineInfo* option = options_.Find(name);
    if (!option || option->kind != OPTION_INT || index < 0 || static_cast<size_t>(index) >= option->ints.size())
        return fallback;
    return option->ints[static_cast<size_t>(index)];
}

bool CmdLineParser::ReportErrors()
{
    bool any = false;
    std::string message;
    while (GetErrorMessage(message)) {
        if (!any)
            LOG_MSG(util::MSG_WARNING, "cmd_line_parser") << "Invalid command line parameters!!";
        any = true;
        LOG_MSG(util::MSG_WARNING, "cmd_line_parser") << "  * " << message;
    }
    return any;
}

bool CmdLineParser::GetErrorMessage(std::string& message)
{
    int32_t code = 0, position = -1;
    std::string text;
    if (!PopError(code, text, position))
        return false;
    switch (code) {
    case ERROR_NO_ARGUMENTS:
        message = "No command line arguments";
        return true;
    case ERROR_UNRECOGNIZED:
        message = "Unrecognized parameter";
        break;
    case ERROR_NOT_ENOUGH_ARGUMENTS:
        message = "Not enough arguments";
        break;
    case ERROR_INVALID_ARGUMENT:
        message = "Invalid argument";
        break;
    default:
        message = "Unknown error";
        break;
    }
    if (!text.empty())
        message += " '" + text + "'";
    if (position >= 0)
        message += " at position " + std::to_string(position);
    return true;
}

bool CmdLineParser::PopError(int32_t& code, std::string& text, int32_t& position)
{
    if (errors_.empty())
        return false;
    Error& oldest = errors_.front();
    code = oldest.code;
    text = std::move(oldest.text);
    position = oldest.position;
    errors_.pop_front();
    return true;
}

void CmdLineParser::AddError(int32_t code, const std::string& text, int32_t position)
{
    errors_.push_back({code, text, position});
}

std::string CmdLineParser::StripToken(const std::string& token, bool isArgument)
{
    const std::string text = util::TrimLeft(token);
    const size_t length = text.size();
    if (isArgument) {
        if (length >= 3 && (Surrounded(text, '\'') || Surrounded(text, '"')))
            return text.substr(1, length - 2);
        return text;
    }
    if (length >= 2 && text[0] == '/')
        return text.substr(1);
    if (length >= 3 && text.compare(0, 2, "--") == 0)
        return text.substr(2);
    if (length >= 2 && text[0] == '-')
        return text.substr(1);
    return text;
}
