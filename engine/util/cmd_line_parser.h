#pragma once
// The program's command line read against declared options ("-size 800
// 600"). Values are stored per option; problems are queued as errors that
// the caller may report to the log. Nothing here stops the program.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/num/named_set.h"

class CmdLineParser {
public:
    enum OptionKind : int32_t {
        OPTION_STRING = 0,
        OPTION_INT = 1,
        OPTION_FLAG = 2,
    };

    enum ErrorCode : int32_t {
        ERROR_NO_ARGUMENTS = 0,
        ERROR_UNRECOGNIZED = 1,
        ERROR_NOT_ENOUGH_ARGUMENTS = 2,
        ERROR_INVALID_ARGUMENT = 3,
    };

    // One declared option; only the values of its kind are used.
    struct CmdLineInfo {
        std::string name; // without its prefix
        int32_t kind = OPTION_STRING;
        int32_t argumentCount = 0;
        std::vector<std::string> strings; // grow with each occurrence
        std::vector<int32_t> ints;
        bool flag = false;
    };

    CmdLineParser() = default;
    CmdLineParser(const CmdLineParser&) = delete;
    CmdLineParser& operator=(const CmdLineParser&) = delete;

    // Names match without regard to case; the first declaration of a name
    // wins. Unknown kinds are ignored, a negative count counts as 0.
    void AddOption(const std::string& name, int32_t kind, int32_t argumentCount);

    // Splits at blanks, keeping quoted parts whole; true when no error was
    // queued.
    bool Parse(const std::string& commandLine);
    bool ProcessTokens(const std::vector<std::string>& tokens);

    // The index-th value of an integer option, else the default.
    int32_t GetInt(const std::string& name, int32_t fallback, int32_t index) const;
    // The declared option, null when there is none.
    const CmdLineInfo* GetOption(const std::string& name) const { return options_.Find(name); }

    // Each queued error as a warning under "Invalid command line
    // parameters!!"; the list is emptied. True when there was one.
    bool ReportErrors();
    // Each takes the oldest error; false when there is none.
    bool GetErrorMessage(std::string& message);
    bool PopError(int32_t& code, std::string& text, int32_t& position);
    void AddError(int32_t code, const std::string& text, int32_t position);

    // A prefix ('/', "--" or '-') comes off an option, a pair of quotes
    // off an argument of 3 characters or more.
    static std::string StripToken(const std::string& token, bool isArgument);

private:
    struct Error {
        int32_t code;
        std::string text;
        int32_t position; // -1 for none
    };

    num::NamedSet<CmdLineInfo*> options_{true, true, false};
    std::deque<Error> errors_; // oldest first
};
