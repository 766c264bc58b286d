#pragma once
// Entry layouts: a panel of its own for the entries that name it, loaded
// from "ui/" + name + ".ui" and hung under the journal screen's panel, in
// place of the screen's default title, body, image and caption. A layout's
// widgets are found by name: layout name, "_", the field's suffix and a
// number from 1 ("clue_body1", "clue_body2"), or the unnumbered name when
// there is no numbered one. An entry's strings are spread over them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"

namespace ui {
class UIScrollList;
class UIWidget;
}

namespace hom {

class JournalLayout {
public:
    enum FieldKind : int32_t { kTitle = 0, kBody = 1, kCaption = 2, kImage = 3, kScrollList = 4, kFieldKinds = 5 };

    // "title", "body", "caption", "image", "scrolllist"; "" for another kind.
    static const char* FieldSuffix(int32_t kind);

    // Collects the field widgets of the panel (not owned).
    JournalLayout(const std::string& name, ui::UIWidget* panel);

    // The text split at ",;|:" (empty pieces dropped): piece i goes to the
    // field's widget i, widgets past the last piece get "". An image widget
    // shows its piece; a list takes every piece as an item and ends the
    // field; a scroll list shows every piece's localized text, one row per
    // line.
    void SetField(int32_t kind, const std::string& text);

    const std::string& GetName() const { return name_; }
    ui::UIWidget* GetPanel() const { return panel_; }
    const std::vector<ui::UIWidget*>& GetWidgets(int32_t kind) const;
    // The rows the layout's scroll lists show.
    const std::vector<std::u16string>& GetLines() const { return lines_; }

private:
    void FillScrollList(ui::UIScrollList* list, const std::vector<std::string>& pieces);
    // The scroll list's row filler: the row's "<list>_text" child shows the
    // line and the row takes its size.
    static void FillRow(ui::UIScrollList* list, ui::UIWidget* row, void* value, void* user);

    std::string name_;
    ui::UIWidget* panel_;
    std::vector<ui::UIWidget*> widgets_[kFieldKinds];
    std::vector<std::u16string> lines_;
};

// Every layout the journal table names, loaded once with the journal
// screen's panel; lives until the interface destroys the panels (at exit),
// when the set forgets them and the next journal screen loads its own.
class JournalLayoutSet {
public:
    static JournalLayoutSet& Get();
    ~JournalLayoutSet();

    // Builds the set under the panel's child "layouts" (the panel itself
    // without one); later calls do nothing. A layout whose panel is neither
    // a top-level panel nor a loadable file is passed over.
    void Load(ui::UIWidget* journalPanel);
    // The layout's panel shows and every other layout's hides; null hides
    // them all.
    void Activate(const JournalLayout* layout);
    // Case ignored; null for none.
    JournalLayout* Find(const std::string& name) const;
    bool IsLoaded() const { return loaded_; }
    const std::vector<JournalLayout*>& GetLayouts() const { return order_; }

private:
    JournalLayoutSet() = default;
    static void OnWidgetDestroyed(ui::UIWidget* widget, void* self, void* user);
    void Forget();

    num::NamedSet<JournalLayout*> layouts_{true, true, false};
    std::vector<JournalLayout*> order_; // loading order
    bool loaded_ = false;
    bool watching_ = false;
};

} // namespace hom
