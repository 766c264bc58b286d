#pragma once
// Product variants of the screens. The version tags are the program-wide
// words that say which variant runs (the application adds them at start-up
// from its configuration); any code tests them, singly or as a list. The
// version-variant table "infos/ui_version.lua" (table "UIVersion") lists,
// per panel and tag, widgets to show or hide and images and texts to
// replace; the UI manager applies it to every panel it loads.
//
// A tag written "!word" holds while "word" is not set. Lists of tags are
// split at any of ",;|+". Names and tags compare without regard to case.
// Main thread only.
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "engine/script/state_data_abstract.h"

namespace ui {
class UIWidget;
}

class UIVersionReplacer {
public:
    struct VersionEntry {
        std::string tag;
    };

    // The program's tags, made on first use.
    static UIVersionReplacer& Get();

    // The program uses Get(); a set of its own serves tests.
    UIVersionReplacer() = default;
    UIVersionReplacer(const UIVersionReplacer&) = delete;
    UIVersionReplacer& operator=(const UIVersionReplacer&) = delete;

    // With replaceAll every tag goes first; a tag already set is not added
    // again.
    void AddTag(const std::string& tag, bool replaceAll);
    bool HasTag(const std::string& tag) const;
    // Whether one tag of the list holds.
    bool HasAnyTag(const std::string& list) const;
    // The tags joined with "," in the order they were added.
    const std::string& GetTagsText();

private:
    num::NamedSet<VersionEntry*> tags_{true, true, false};
    std::string tagsText_;
    bool tagsDirty_ = false;
};

// One record of the table: what a version does to one widget of a panel.
struct UIVersionWidgetInfo {
    std::string panel;   // "UIPanel"
    std::string version; // "Version"
    std::string widget;  // "Widget"
    std::string imageOff;
    std::string imageOver;
    std::string text;
    bool isVisible = false;
};

// The records of one panel and version tag, in file order.
struct UIVersionInfo {
    std::string version;
    num::NamedSet<UIVersionWidgetInfo*> widgets{true, true, true};
    std::vector<UIVersionWidgetInfo*> ordered; // the set's records
};

// The versions of one panel, in file order.
struct UIVersionPanelInfo {
    std::string name;
    num::NamedSet<UIVersionInfo*> versions{true, true, false};
    std::vector<UIVersionInfo*> ordered; // the set's records
};

class GameVersionData : public script::StateDataAbstract<UIVersionPanelInfo> {
public:
    static constexpr const char* kFile = "infos/ui_version.lua";
    static constexpr const char* kTable = "UIVersion";

    // The program's table, read on first use.
    static GameVersionData& Get();

    // For each version of the panel whose tag holds, and each of its
    // records, in file order: the widget of that name is
    // shown or hidden, and a shown one takes the record's normal and over
    // images and text where they are given. Widgets the panel lacks are
    // skipped.
    void ApplyToPanel(ui::UIWidget* panel) const;
    // The same with another set of tags.
    void ApplyToPanel(ui::UIWidget* panel, const UIVersionReplacer& tags) const;
    // Reads the file again in place of the records.
    void Reload() { Build(); }

protected:
    void LoadData() override;
    // A second record for the same panel, version and widget is dropped
    // (and reported); the first stays in force.
    void ReadEntry(const luaplus::Value& entry) override;

private:
    GameVersionData();
};
