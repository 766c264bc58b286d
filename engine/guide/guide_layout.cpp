/*
 * Hangs panels under a root widget as named layouts, shows one of them at a time and fills its
 * element widgets with guide content. The root must be set and the elements registered before
 * AddLayout, because BuildLayout looks up the widgets of the elements known at that moment.
 * ActivateLayout then picks the layout, and SetElementText or ApplyBodyText fills it. A click on a
 * link in a body list goes out through bodyTextEvent. The records only point at widgets, so
 * OnWidgetDestroyed removes whatever refers to a widget that goes away.
 */
#include "engine/guide/guide_layout.h"

#include <algorithm>

#include "engine/guide/guide_data.h"
#include "engine/ui/lists/ui_list.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widget_host.h"
#include "engine/util/log.h"
#include "engine/util/tokenizer.h"

namespace guide {

namespace {

constexpr const char* kLog = "guide_layout";
// Layout panels go under the root's child of this name if it has one, otherwise directly under the
// root.
constexpr const char* kContainerName = "layouts";
// Texts of list elements are cut here, as one row each.
constexpr const char* kRowSeparators = ",:|";

GuideLayoutManager* g_manager = nullptr; // the singleton while it exists

// Null for a null widget as well as for one of another class, so callers need a single test.
ui::UIListWidget* AsList(ui::UIWidget* widget) { return dynamic_cast<ui::UIListWidget*>(widget); }
ui::UIScrollList* AsScrollList(ui::UIWidget* widget) { return dynamic_cast<ui::UIScrollList*>(widget); }

// Reads the widget's name, so the widget must not be null.
void WarnNot(const char* what, const ui::UIWidget* widget)
{
    LOG_MSG(util::MSG_WARNING, kLog) << "Warning!! Expected widget " << widget->GetName() << " to be a " << what
                                     << ", but it is not!!";
}

} // namespace

GuideLayoutManager& GuideLayoutManager::Get()
{
    static GuideLayoutManager manager;
    return manager;
}

GuideLayoutManager* GuideLayoutManager::Existing() { return g_manager; }

GuideLayoutManager::GuideLayoutManager()
{
    g_manager = this;
    AddElement("title", GuideElementType::Text, false);
    AddElement("image", GuideElementType::Image, false);
    AddElement("caption", GuideElementType::Text, false);
    // The scroll list wins when both switches are set. The choice is made once, here; changing a
    // switch later leaves the registered type as it is.
    GuideElementType body = GuideElementType::Text;
    if (useScrollListBody)
        body = GuideElementType::ScrollList;
    else if (useListBody)
        body = GuideElementType::List;
    AddElement("body", body, false);
    ui::UIManager::Get().widgetEvents[0].Subscribe(this, &OnWidgetDestroyed, nullptr);
}

GuideLayoutManager::~GuideLayoutManager()
{
    g_manager = nullptr;
    // At exit the UI manager may be gone before this singleton, and Get must not be called then.
    if (!ui::UIManager::Destroyed())
        ui::UIManager::Get().widgetEvents[0].Unsubscribe(this);
}

// An element already known keeps its type unless overwriteType is set. Layouts already built are
// not touched either way: they copied the type and looked up their widgets when they were built.
GuideElement* GuideLayoutManager::AddElement(const std::string& name, GuideElementType type, bool overwriteType)
{
    if (name.empty())
        return nullptr;
    if (GuideElement* element = elements_.Find(name)) {
        if (overwriteType)
            element->type = type;
        return element;
    }
    auto* element = new GuideElement{name, type};
    elements_.Add(name, element);
    elementOrder_.push_back(element);
    return element;
}

std::string GuideLayoutManager::Key(const std::string& layout) const
{
    // The root's name is part of the key, so roots of different names can each have a layout
    // "wide": under "book" it is stored as "bookwide".
    return (root_ ? root_->GetName() : std::string()) + layout;
}

void GuideLayoutManager::AddLayouts(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        AddLayout(name);
}

void GuideLayoutManager::AddLayout(const std::string& name)
{
    // Without a root there is nothing to hang the panel under, and the lines below follow the
    // pointer.
    if (!root_) {
        util::ProgrammerAssert(kLog, __LINE__, "a guide layout needs a root");
        return;
    }
    // Makes adding the same layouts again harmless: a name already found under the root is passed
    // over before anything is loaded.
    if (root_->FindChild(name)) {
        LOG_MSG(util::MSG_COMMENT, kLog) << "Not adding layout " << name << ", already exists in panel "
                                         << root_->GetName() << " !!";
        return;
    }
    ui::UIManager& manager = ui::UIManager::Get();
    // A panel already loaded is used first; otherwise "wide" is read from "ui/wide.ui".
    ui::UIWidget* panel = manager.FindPanel(name);
    if (!panel)
        panel = manager.LoadPanel("ui/" + name + ".ui");
    if (!panel)
        return;
    // A panel that holds the root (found by name, or the panel a layout
    // file names) cannot hang under it.
    if (panel == root_ || panel->IsAncestorOf(root_)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Bad circular panel insertion is bad!!";
        return;
    }
    ui::UIWidget* container = root_->FindChild(kContainerName);
    if (!container)
        container = root_;
    // The panel leaves the manager's own list before it becomes a child, so it is not held in both
    // places. It is still used afterwards, so this call must not destroy it.
    manager.RemovePanel(panel, false);
    if (!container->AddChild(panel)) {
        // A sibling of that name is there already: the panel stays a panel.
        LOG_MSG(util::MSG_ERROR, kLog) << "Layout panel " << panel->GetName() << " of layout " << name
                                       << " cannot be added to " << container->GetName() << " !!";
        manager.AddPanel(panel);
        panel->SetVisible(false);
        return;
    }
    // New layouts start hidden and stay so until ActivateLayout picks them.
    panel->SetVisible(false);
    BuildLayout(name, panel);
}

void GuideLayoutManager::BuildLayout(const std::string& name, ui::UIWidget* panel)
{
    auto* layout = new GuideLayoutInfo();
    layout->name = name;
    layout->root = root_;
    layout->panel = panel;
    layout->key = Key(name);
    // A key already taken keeps its first layout, and the new record is dropped before it reaches
    // the order list.
    if (!layouts_.Add(layout->key, layout)) {
        delete layout;
        return;
    }
    layoutOrder_.push_back(layout);
    if (!panel)
        return;
    for (const GuideElement* element : elementOrder_) {
        // Widgets are found by a fixed naming rule: the element "title" of layout "wide" must be
        // called "wide_title".
        const std::string widgetName = name + "_" + element->name;
        ui::UIWidget* widget = panel->FindChild(widgetName);
        // A missing widget costs only its own element: the others are still set up, and the
        // setters later do nothing for this one.
        if (!widget) {
            LOG_MSG(util::MSG_ERROR, kLog) << "Error!! Layout UI " << name << " does not contain widget "
                                           << widgetName << " !!";
            continue;
        }
        // The type comes from the element, not from the widget's class, so the two can differ; the
        // setters check the class again before they use it.
        layout->widgets.Add(element->name, new GuideWidget{widget, element->type});
        // Here the widget's real class decides, whatever the element's type, so a list placed in
        // any element reports its clicks.
        if (AsList(widget)) {
            widget->SetEventCallback<&GuideLayoutManager::OnBodyListClicked>(ui::kEventLmbRelease, this);
        } else if (ui::UIScrollList* scroll = AsScrollList(widget)) {
            scroll->SetItemCallback(ui::UIScrollList::kFill, &OnBodyItemMade, this);
            scroll->SetItemCallback(ui::UIScrollList::kSelect, &OnBodyItemClicked, this);
        }
    }
}

GuideLayoutInfo* GuideLayoutManager::FindLayout(const std::string& name) const
{
    // The key is made with the current root's name, so layouts built under a root of another name
    // are not found.
    return root_ && !name.empty() ? layouts_.Find(Key(name)) : nullptr;
}

GuideLayoutInfo* GuideLayoutManager::ActivateLayout(const std::string& name)
{
    if (!root_)
        return nullptr;
    GuideLayoutInfo* found = FindLayout(name);
    // An unknown name changes nothing on screen. An empty name goes on with found null, which
    // hides every layout of this root and returns null.
    if (!name.empty() && !found)
        return nullptr;
    // Layouts under other roots keep their visibility.
    for (GuideLayoutInfo* layout : layoutOrder_)
        if (layout->root == root_ && layout->panel)
            layout->panel->SetVisible(layout == found);
    return found;
}

void GuideLayoutManager::SetElementText(GuideLayoutInfo* layout, const std::string& element, const std::string& text)
{
    GuideWidget* shown = layout ? layout->FindWidget(element) : nullptr;
    if (!shown)
        return;
    ui::UIWidget* widget = shown->widget;
    switch (shown->type) {
    case GuideElementType::Text:
        widget->SetText(text);
        break;
    case GuideElementType::Image: {
        // Up to three pictures, for the normal, hovered and pressed state: "a,b,c" sets all three,
        // while "a" alone sets the normal one and empties the other two, so nothing stays from the
        // text before.
        const std::vector<std::string> images = util::Tokenize(text, ",");
        widget->SetImage(ui::UIWidget::kMousePressed, images.size() > 2 ? images[2] : std::string());
        widget->SetImage(ui::UIWidget::kMouseOver, images.size() > 1 ? images[1] : std::string());
        widget->SetImage(ui::UIWidget::kMouseNone, images.empty() ? text : images[0]);
        break;
    }
    case GuideElementType::List:
        if (ui::UIListWidget* list = AsList(widget)) {
            list->Clear();
            // The current row count is the insert position, so each piece goes in at the end and
            // the order of the text is kept.
            for (const std::string& piece : util::Tokenize(text, kRowSeparators))
                list->AddItem(piece, list->GetDataRowCount());
        } else {
            WarnNot("list", widget);
            // On a widget of the wrong class the text is still shown, uncut; ApplyBodyText in the
            // same case only warns and leaves the widget alone.
            widget->SetText(text);
        }
        break;
    case GuideElementType::ScrollList:
        if (ui::UIScrollList* scroll = AsScrollList(widget)) {
            scroll->Clear();
            // These lines are made here and have no other owner, hence the last argument true;
            // ApplyBodyText passes false for lines that belong to its caller.
            for (const std::string& piece : util::Tokenize(text, kRowSeparators))
                scroll->AddItem(new GuideBodyText(GuideBodyText::Parse(piece)), -1, true);
        } else {
            WarnNot("scroll list", widget);
            widget->SetText(text);
        }
        break;
    }
}

// The rows keep pointers to the elements of lines, so the vector must neither be resized nor
// destroyed until the list is cleared, by ReleaseBodies or by the next fill.
void GuideLayoutManager::ApplyBodyText(GuideLayoutInfo* layout, const std::string& element,
                                       std::vector<GuideBodyText>& lines)
{
    GuideWidget* shown = layout ? layout->FindWidget(element) : nullptr;
    if (!shown)
        return;
    ui::UIWidget* widget = shown->widget;
    if (shown->type == GuideElementType::ScrollList) {
        ui::UIScrollList* scroll = AsScrollList(widget);
        if (!scroll) {
            WarnNot("scroll list", widget);
            return;
        }
        scroll->Clear();
        for (GuideBodyText& line : lines)
            scroll->AddItem(&line, -1, false);
    } else if (shown->type == GuideElementType::List) {
        ui::UIListWidget* list = AsList(widget);
        if (!list) {
            WarnNot("list", widget);
            return;
        }
        list->Clear();
        for (GuideBodyText& line : lines) {
            const int32_t row = list->AddItem(line.text, list->GetDataRowCount());
            // Only links get their line attached, which is how OnBodyListClicked tells them from
            // plain rows. A negative row means there is no row to attach it to.
            if (row >= 0 && line.IsLink())
                list->SetItemData(&line, row, 0);
        }
    } else {
        LOG_MSG(util::MSG_ERROR, kLog) << "Cannot apply body text data to widget " << element
                                       << ", must be a UIListWidget or UIScrollList!!";
    }
}

// Takes the root as a parameter, so the layouts of a root that is no longer the current one can be
// cleared too. It goes by widget class, so lists in other elements than the body are emptied as
// well.
void GuideLayoutManager::ReleaseBodies(ui::UIWidget* root)
{
    for (GuideLayoutInfo* layout : layoutOrder_) {
        if (layout->root != root)
            continue;
        for (const auto& item : layout->widgets) {
            if (ui::UIListWidget* list = AsList(item.value->widget))
                list->Clear();
            else if (ui::UIScrollList* scroll = AsScrollList(item.value->widget))
                scroll->Clear();
        }
    }
}

void GuideLayoutManager::OnBodyListClicked(int32_t /*event*/, ui::UIWidget* widget)
{
    ui::UIListWidget* list = AsList(widget);
    if (!list)
        return;
    // The event brings only the list, so the row is found from the pointer's position; a click
    // beside the rows gives null.
    const ui::UIListItem* row = list->HitTest(ui::WidgetHost::Current().PointerPos(), false);
    if (row && row->userData)
        bodyTextEvent.Notify(static_cast<GuideBodyText*>(row->userData));
}

void GuideLayoutManager::OnBodyItemMade(ui::UIScrollList* /*list*/, ui::UIWidget* row, void* line, void* manager)
{
    if (!row || !line || !manager)
        return;
    // Runs when the scroll list fills a row: the text goes in first, because the fit is measured
    // on it.
    row->SetText(static_cast<GuideBodyText*>(line)->text);
    row->FitToText(false);
}

void GuideLayoutManager::OnBodyItemClicked(ui::UIScrollList* /*list*/, ui::UIWidget* /*row*/, void* line,
                                           void* manager)
{
    auto* text = static_cast<GuideBodyText*>(line);
    // Scroll list rows carry their line whether it is a link or not, so the link test is made here
    // and not when the list is filled.
    if (text && manager && text->IsLink())
        static_cast<GuideLayoutManager*>(manager)->bodyTextEvent.Notify(text);
}

// Static, with the manager passed as self from Subscribe. The widget is only compared by address
// here and never followed.
void GuideLayoutManager::OnWidgetDestroyed(ui::UIWidget* widget, void* self, void* /*user*/)
{
    auto* manager = static_cast<GuideLayoutManager*>(self);
    if (manager->root_ == widget)
        manager->root_ = nullptr;
    std::vector<GuideLayoutInfo*>& order = manager->layoutOrder_;
    for (auto it = order.begin(); it != order.end();) {
        GuideLayoutInfo* layout = *it;
        // Losing the panel or the root ends the whole layout; any other widget takes at most its
        // own elements with it.
        if (layout->panel != widget && layout->root != widget) {
            // A single element widget going leaves the layout without it.
            for (const GuideElement* element : manager->elementOrder_) {
                // Goes through the registered element names and not through layout->widgets, so
                // removing from that set does not disturb a loop over it.
                const GuideWidget* shown = layout->FindWidget(element->name);
                if (shown && shown->widget == widget)
                    layout->widgets.Remove(element->name, true);
            }
            ++it;
            continue;
        }
        // The order list drops its pointer before the layout is removed, and erase gives the next
        // position, so the loop goes on without a step.
        it = order.erase(it);
        // Uses the key stored when the layout was built: root_ may have been set to null above,
        // and Key would then give a different string.
        manager->layouts_.Remove(layout->key, true);
    }
}

} // namespace guide
