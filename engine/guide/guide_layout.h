#pragma once
// The page layouts of the strategy guide: ".ui" panels, one per kind of
// page, that entries name by their Layout. The manager loads each layout
// once into the screen it serves (its root), finds in it the widgets of the
// layout elements, named layout + "_" + element ("map_title" shows the
// title in the layout "map"), shows the one layout an entry asks for and
// fills its elements. Clicks on linked body lines fire bodyTextEvent with
// the line, which the guide manager follows.
//
// Layouts and their widgets are forgotten when their panels are destroyed.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "engine/num/notify_event.h"

namespace ui {
class UIScrollList;
class UIWidget;
}

namespace guide {

struct GuideBodyText;

enum class GuideElementType : int32_t {
    Text = 0,       // the widget's text
    Image = 1,      // the widget's state images from a comma list
    List = 2,       // rows of a list widget
    ScrollList = 3, // items of a scroll list
};

struct GuideElement {
    std::string name;
    GuideElementType type = GuideElementType::Text;
};

// The widget that shows an element in one layout.
struct GuideWidget {
    ui::UIWidget* widget = nullptr;
    GuideElementType type = GuideElementType::Text;
};

struct GuideLayoutInfo {
    GuideWidget* FindWidget(const std::string& element) const { return widgets.Find(element); }

    std::string name;
    ui::UIWidget* root = nullptr;
    ui::UIWidget* panel = nullptr;
    num::NamedSet<GuideWidget*> widgets{true, true, false}; // by element name
    std::string key; // in the manager's set: the root's name, as it was, + name
};

class GuideLayoutManager {
public:
    // How the "body" element is shown: a scroll list, else a list, else text.
    static constexpr bool useScrollListBody = false;
    static constexpr bool useListBody = true;

    // Built at first use with the elements "title", "image", "caption" and
    // "body"; destroyed at exit.
    static GuideLayoutManager& Get();
    // The singleton while it exists: null before its first use and once it
    // is destroyed at exit.
    static GuideLayoutManager* Existing();

    ~GuideLayoutManager();
    GuideLayoutManager(const GuideLayoutManager&) = delete;
    GuideLayoutManager& operator=(const GuideLayoutManager&) = delete;

    // Null for an empty name; an existing element is answered, its type
    // replaced only when asked.
    GuideElement* AddElement(const std::string& name, GuideElementType type, bool overwriteType);
    const std::vector<GuideElement*>& GetElements() const { return elementOrder_; }

    // The screen served by the calls that follow.
    void SetRoot(ui::UIWidget* root) { root_ = root; }
    ui::UIWidget* GetRoot() const { return root_; }

    void AddLayouts(const std::vector<std::string>& names);
    // Loads the layout's panel (a top-level panel of that name, else
    // "ui/" + name + ".ui") under the root's child "layouts" (the root when
    // it has none), hidden, once per root.
    void AddLayout(const std::string& name);
    // Records the layout and finds its element widgets in the panel.
    void BuildLayout(const std::string& name, ui::UIWidget* panel);
    // The loaded layout of the root, or null.
    GuideLayoutInfo* FindLayout(const std::string& name) const;
    // Shows that layout of the root and hides the root's others; null, and
    // nothing changed, for a layout not loaded. An empty name hides them all.
    GuideLayoutInfo* ActivateLayout(const std::string& name);

    // Fills one element of a layout from a text.
    void SetElementText(GuideLayoutInfo* layout, const std::string& element, const std::string& text);
    // Fills a list or scroll-list element with body lines; linked lines
    // answer clicks. The lines must outlive the rows: ReleaseBodies lets go.
    void ApplyBodyText(GuideLayoutInfo* layout, const std::string& element, std::vector<GuideBodyText>& lines);
    // Empties every list and scroll list element of the root's layouts, so
    // that no row keeps pointing at body lines about to be deleted.
    void ReleaseBodies(ui::UIWidget* root);

    // Fired with the line when a linked body line is clicked.
    num::NotifyEvent<GuideBodyText> bodyTextEvent;

private:
    GuideLayoutManager();

    void OnBodyListClicked(int32_t event, ui::UIWidget* widget);
    static void OnBodyItemMade(ui::UIScrollList* list, ui::UIWidget* row, void* line, void* manager);
    static void OnBodyItemClicked(ui::UIScrollList* list, ui::UIWidget* row, void* line, void* manager);
    static void OnWidgetDestroyed(ui::UIWidget* widget, void* self, void* user);
    std::string Key(const std::string& layout) const;

    ui::UIWidget* root_ = nullptr;
    num::NamedSet<GuideLayoutInfo*> layouts_{true, true, false}; // by root name + layout name
    std::vector<GuideLayoutInfo*> layoutOrder_;
    num::NamedSet<GuideElement*> elements_{true, true, false};
    std::vector<GuideElement*> elementOrder_;
};

} // namespace guide
