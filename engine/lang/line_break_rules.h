#pragma once
// Where a line of text may end. The text layout proposes a break (the index
// of the character that would begin the next line) and the rule of the
// current language moves it back to the nearest allowed one.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lang {

class RuleData {
public:
    virtual ~RuleData() = default;

    // The nearest break at or before `breakIndex` but after `first` that
    // CanBreakAt allows; `breakIndex` itself when there is none, so a line
    // without an allowed break is cut where proposed.
    virtual int32_t FindBreak(std::u16string_view text, int32_t first, int32_t breakIndex) const;
    // Whether a line may end before text[index].
    virtual bool CanBreakAt(std::u16string_view text, int32_t index) const = 0;
};

// Latin-script rule: words, numbers and a hyphen with the word before it
// stay together; a line may end after a hyphen or an en dash.
class Rule_GenericLatin : public RuleData {
public:
    bool CanBreakAt(std::u16string_view text, int32_t index) const override;
};

// Japanese rule: lines break where the script changes, never inside a run
// of one script, never next to a digit, never before closing or small marks
// nor after opening ones, and never between a kanji and a following
// listed word.
class Rule_KinsokuShori : public RuleData {
public:
    Rule_KinsokuShori();
    bool CanBreakAt(std::u16string_view text, int32_t index) const override;

    static bool MayNotBeginLine(char16_t unit);
    static bool MayNotEndLine(char16_t unit);
    static bool MayNotSplitWhenDoubled(char16_t unit);

private:
    bool BeginsWithWord(std::u16string_view text, int32_t index) const;

    // Words that stay with the ideograph before them.
    std::vector<std::u16string> words_;
};

// The rule of the current language.
class Rules {
public:
    static Rules& Instance();

    // Replaces the rule, also for the same name: "japanese" (any case) gets
    // the Kinsoku rule, every other name the generic one.
    void SetLanguage(const std::string& name);

    // Null until the first SetLanguage.
    const RuleData* Current() const { return rule_.get(); }
    const std::string& Language() const { return language_; }

    Rules(const Rules&) = delete;
    Rules& operator=(const Rules&) = delete;

private:
    Rules() = default;

    std::unique_ptr<RuleData> rule_;
    std::string language_;
};

} // namespace lang
