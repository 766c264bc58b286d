#include "engine/ui/ui_version_replacer.h"

#include "engine/script/lua_readers.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/tokenizer.h"

// --- Version tags -----------------------------------------------------------------

UIVersionReplacer& UIVersionReplacer::Get()
{
    static UIVersionReplacer instance;
    return instance;
}

void UIVersionReplacer::AddTag(const std::string& tag, bool replaceAll)
{
    tagsDirty_ = true;
    if (replaceAll)
        tags_.Clear();
    if (!tags_.Has(tag))
        tags_.Add(tag, new VersionEntry{tag});
}

bool UIVersionReplacer::HasTag(const std::string& tag) const
{
    if (tag.size() >= 2 && tag[0] == '!')
        return !HasTag(tag.substr(1));
    return tags_.Has(tag);
}

bool UIVersionReplacer::HasAnyTag(const std::string& list) const
{
    for (const std::string& tag : util::Tokenize(list, ",;|+"))
        if (HasTag(tag))
            return true;
    return false;
}

const std::string& UIVersionReplacer::GetTagsText()
{
    if (tagsDirty_) {
        tagsText_.clear();
        for (const auto item : tags_) {
            if (!tagsText_.empty())
                tagsText_ += ",";
            tagsText_ += item.value->tag;
        }
        tagsDirty_ = false;
    }
    return tagsText_;
}

// --- Version variants -------------------------------------------------------------

GameVersionData& GameVersionData::Get()
{
    static GameVersionData instance;
    return instance;
}

GameVersionData::GameVersionData()
{
    Build();
}

void GameVersionData::LoadData()
{
    LoadTable(kFile, kTable, true);
}

void GameVersionData::ReadEntry(const luaplus::Value& entry)
{
    auto* record = new UIVersionWidgetInfo;
    record->panel = script::GetString(entry, "UIPanel", "");
    record->version = script::GetString(entry, "Version", "");
    record->widget = script::GetString(entry, "Widget", "");
    record->imageOff = script::GetString(entry, "ImageOff", "");
    record->imageOver = script::GetString(entry, "ImageOver", "");
    record->text = script::GetString(entry, "Text", "");
    record->isVisible = script::GetBool(entry, "IsVisible", false);

    UIVersionPanelInfo* panel = Find(record->panel);
    if (!panel) {
        panel = new UIVersionPanelInfo;
        panel->name = record->panel;
        if (!AddRecord(panel->name, panel)) {
            delete record;
            return;
        }
    }
    UIVersionInfo* version = panel->versions.Find(record->version);
    if (!version) {
        version = new UIVersionInfo;
        version->version = record->version;
        panel->versions.Add(version->version, version);
        panel->ordered.push_back(version);
    }
    if (!version->widgets.Add(record->widget, record)) {
        delete record;
        return;
    }
    version->ordered.push_back(record);
}

void GameVersionData::ApplyToPanel(ui::UIWidget* panel) const
{
    ApplyToPanel(panel, UIVersionReplacer::Get());
}

void GameVersionData::ApplyToPanel(ui::UIWidget* panel, const UIVersionReplacer& tags) const
{
    const UIVersionPanelInfo* info = panel ? Find(panel->GetName()) : nullptr;
    if (!info)
        return;
    for (const UIVersionInfo* version : info->ordered) {
        if (!tags.HasTag(version->version))
            continue;
        for (const UIVersionWidgetInfo* record : version->ordered) {
            ui::UIWidget* widget = panel->FindChild(record->widget);
            if (!widget)
                continue;
            widget->SetVisible(record->isVisible);
            if (!record->isVisible)
                continue;
            if (!record->imageOff.empty())
                widget->SetImage(ui::UIWidget::kMouseNone, record->imageOff);
            if (!record->imageOver.empty())
                widget->SetImage(ui::UIWidget::kMouseOver, record->imageOver);
            if (!record->text.empty())
                widget->SetText(record->text);
        }
    }
}
