#include "engine/ui/ui_localization.h"

#include "engine/script/lua_readers.h"
#include "engine/ui/ui_widget.h"

namespace ui {

namespace {

bool g_exists = false;

} // namespace

UILocalization& UILocalization::Get()
{
    static UILocalization instance;
    return instance;
}

bool UILocalization::Exists()
{
    return g_exists;
}

UILocalization::UILocalization()
{
    g_exists = true;
    Build();
}

UILocalization::~UILocalization()
{
    g_exists = false;
}

void UILocalization::LoadData()
{
    LoadTable(kFile, kTable, true);
}

void UILocalization::ReadEntry(const luaplus::Value& entry)
{
    const std::string name = script::GetString(entry, "Name", "");
    if (name.empty())
        return;
    UILocSet* set = Find(name);
    if (!set) {
        set = new UILocSet;
        set->name = name;
        AddRecord(name, set);
    }
    const std::string language = script::GetString(entry, "Language", "");
    if (language.empty())
        return;
    auto* info = new UILocInfo{language, script::GetString(entry, "Font", ""), script::GetFloat(entry, "Scale", -1.0f)};
    if (!set->languages.Add(language, info))
        delete info;
}

void UILocalization::RegisterWidget(UIWidget* widget)
{
    UILocSet* set = widget ? Find(widget->GetName()) : nullptr;
    // Registered once: its own font is what it had before any language.
    if (!set || set->widget == widget)
        return;
    set->widget = widget;
    set->defaultFont = widget->GetFontName();
    set->defaultScale = widget->GetFontScale();
    // A widget loaded after the language was chosen would otherwise keep
    // its own font until the next change of language.
    if (!language_.empty())
        ApplyToSet(*set, language_);
}

void UILocalization::UnregisterWidget(UIWidget* widget)
{
    // Every set, in case the widget was renamed since it registered.
    for (const auto item : Records())
        if (item.value->widget == widget)
            item.value->widget = nullptr;
}

void UILocalization::ApplyLanguage(const std::string& language)
{
    if (language.empty())
        return;
    language_ = language;
    for (const auto item : Records())
        ApplyToSet(*item.value, language);
}

void UILocalization::ApplyToSet(UILocSet& set, const std::string& language)
{
    if (!set.widget)
        return;
    std::string font = set.defaultFont;
    float scale = set.defaultScale;
    if (const UILocInfo* info = set.languages.Find(language)) {
        if (!info->font.empty())
            font = info->font;
        if (info->scale > 0.0f)
            scale = info->scale;
    }
    if (!font.empty())
        set.widget->SetFont(font);
    if (scale > 0.0f)
        set.widget->SetFontScale(scale);
}

} // namespace ui
