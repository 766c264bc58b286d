#pragma once
// The table of localised texts of the current language, filled from its
// language file ("localization/<language>.bin") and looked up by key without
// regard to case. It is the text source of the util text-parameter lookups.
#include <cstdint>
#include <string>

#include "engine/num/named_set.h"
#include "engine/util/string_params.h"

namespace lang {

struct StrEntry {
    std::u16string text;
    std::string key; // UTF-8, as read from the file
};

class StrMan : public num::NamedSet<StrEntry*>, public util::TextSource {
public:
    static StrMan& Instance();

    // The entry's text, or `def` when the key is empty or missing.
    std::u16string GetString(const std::string& key, const std::u16string& def) const;
    std::u16string GetStringW(const std::u16string& key, const std::u16string& def) const;

    // Reading the file already loaded (names compared without regard to
    // case) is skipped unless forced. The table is cleared first unless
    // `append` adds a different file. A file that is missing, not a language
    // file or damaged anywhere adds nothing and gives false. The text
    // layout's shared glyph buffer grows to hold the file's longest text, so
    // that laying the texts out allocates nothing.
    bool SetLanguage(const std::string& fileName, bool force, bool append);

    std::u16string Text(const std::string& key) const override;
    bool HasKey(const std::string& key) const override;

private:
    StrMan();
    ~StrMan() override;

    bool Load(const std::string& fileName);

    std::string fileName_;
};

} // namespace lang
