#pragma once
// The languages the installation offers (one per language file
// "localization/*.bin" on disk, in the order found) and what each needs
// from the fonts, read from the font script's global table FONTS: the
// language whose fonts it uses, whether it is East Asian, the Windows
// character set its fonts select and the extra pixels between its lines.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"

namespace lang {

struct LangInfo {
    std::string name;         // file name without folder and extension, lower case
    std::string baseLanguage; // lower case; the language whose fonts this one uses
    std::string path;         // the language file as found
    int32_t charSet = 1;      // Windows character set; 1 is the default set
    int32_t lineSpace = 0;    // extra pixels between lines
    bool eastAsia = false;
};

class LangManager : public num::NamedSet<LangInfo*> {
public:
    using LangInfo = lang::LangInfo;
    // Answers the path of the font script; the application installs one when
    // it reads the fonts from another script.
    using FontScriptQuery = std::string (*)();

    static constexpr const char* kDefaultFontScript = "fonts/fonts.lua";
    static constexpr const char* kLanguagePattern = "localization/*.bin";

    // Built at first use: the language files are scanned and the font
    // script read then, and never again.
    static LangManager& Instance();
    // Takes effect for a manager built afterwards; null uses the default
    // script.
    static void SetFontScriptQuery(FontScriptQuery query);

    // Scans the language files and reads the font settings from the script.
    explicit LangManager(const std::string& fontScript);
    ~LangManager() override = default;
    LangManager(const LangManager&) = delete;
    LangManager& operator=(const LangManager&) = delete;

    // False for an unknown language.
    bool IsEastAsia(const std::string& language) const;
    // The language itself when unknown.
    std::string GetBaseLanguage(const std::string& language) const;

    // The current font language: the base language of the chosen language.
    void SetFontLanguage(const std::string& language) { fontLanguage_ = language; }
    const std::string& GetFontLanguage() const { return fontLanguage_; }
    // Of the current font language's record: its line space, 0 without a
    // record; its character set when not negative, else 1.
    int32_t GetLineSpace() const;
    int32_t GetCharSet() const;

    // The records in the order their files were found.
    const std::vector<LangInfo*>& Languages() const { return languages_; }

private:
    // Reads the record's entry of FONTS; false when the script has none.
    bool ReadFontEntry(LangInfo& info, const std::string& fontScript);
    // Languages without an entry take the settings of the first language
    // with one whose whole name occurs in theirs.
    void CompleteFromContainedNames(const std::vector<LangInfo*>& withoutEntry);

    std::vector<LangInfo*> languages_; // owned by the set
    std::string fontLanguage_;
};

} // namespace lang
