#pragma once
// Per-language fonts: the table "fonts/ui_localization.lua" (table
// "UILocalization") gives, per widget name and language, a font and a text
// scale. Widgets of those names register when they have loaded, and the
// table keeps their own font and scale; applying a language gives each
// registered widget the language's font and scale, or its own where the
// language has none. Main thread only.
#include <string>

#include "engine/num/named_set.h"
#include "engine/script/state_data_abstract.h"

namespace ui {

class UIWidget;

struct UILocInfo {
    std::string language;
    std::string font;
    float scale = -1.0f; // none given
};

// The languages of one widget name.
struct UILocSet {
    std::string name;
    UIWidget* widget = nullptr; // the registered widget, not owned
    std::string defaultFont;    // the widget's own, kept when it registered
    float defaultScale = -1.0f;
    num::NamedSet<UILocInfo*> languages{true, true, true};
};

class UILocalization : public script::StateDataAbstract<UILocSet> {
public:
    static constexpr const char* kFile = "fonts/ui_localization.lua";
    static constexpr const char* kTable = "UILocalization";

    // The program's table, read on first use.
    static UILocalization& Get();
    // While the program's table is alive: widgets going away after it do
    // not look for it.
    static bool Exists();

    ~UILocalization() override;

    // A widget of a name in the table is the one its fonts apply to; its
    // own font and scale are kept. Once a language has been applied, the
    // widget takes that language's font at once.
    void RegisterWidget(UIWidget* widget);
    void UnregisterWidget(UIWidget* widget);
    // Nothing for an empty language.
    void ApplyLanguage(const std::string& language);
    // Reads the file again in place of the records; widgets register anew.
    void Reload() { Build(); }

protected:
    void LoadData() override;
    // Records without a name are skipped; a second record for the same name
    // and language is dropped (and reported), the first stays in force.
    void ReadEntry(const luaplus::Value& entry) override;

private:
    UILocalization();

    void ApplyToSet(UILocSet& set, const std::string& language);

    std::string language_; // the language last applied
};

} // namespace ui
