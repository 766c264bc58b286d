/*
 * Spreads an entry's strings over the widgets of a named layout panel, and keeps the set of such
 * panels under the journal screen's panel. JournalLayoutSet::Load has to run first: it finds or
 * loads the panels, wraps each in a JournalLayout and leaves it hidden. Find and Activate then
 * pick the one to show, and SetField fills it. Scroll list rows refer by index to lines kept in
 * the layout, so the two are rebuilt together. When a layout's panel is destroyed the whole set is
 * forgotten, and Load can build it again.
 */
#include "hom/journal/hom_journal_layout.h"

#include "engine/lang/str_man.h"
#include "engine/ui/lists/ui_list.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "hom/tables/story/story_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_journal_layout";
constexpr const char* kContainerName = "layouts";

// The text before each run of line breaks; a run gives no empty line.
std::vector<std::u16string> SplitLines(const std::u16string& text)
{
    // A line is pushed when a break ends it, so "a\r\n\r\nb" gives "a" and "b": the later breaks
    // of the run find an empty line and push nothing.
    std::vector<std::u16string> lines;
    std::u16string line;
    for (const char16_t c : text) {
        if (c != u'\r' && c != u'\n') {
            line += c;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        line.clear();
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

const char* JournalLayout::FieldSuffix(int32_t kind)
{
    // In the order of FieldKind, whose values index this array and widgets_ alike.
    static const char* const suffixes[kFieldKinds] = {"title", "body", "caption", "image", "scrolllist"};
    return kind >= 0 && kind < kFieldKinds ? suffixes[kind] : "";
}

JournalLayout::JournalLayout(const std::string& name, ui::UIWidget* panel) : name_(name), panel_(panel)
{
    if (!panel_)
        return;
    for (int32_t kind = 0; kind < kFieldKinds; ++kind) {
        const std::string prefix = name_ + "_" + FieldSuffix(kind);
        std::vector<ui::UIWidget*>& found = widgets_[kind];
        // The tree is finite, so the numbers run out.
        for (int32_t n = 1;; ++n) {
            // The first missing number ends the search: with "clue_body1" and "clue_body3" in the
            // panel, the second is not collected.
            ui::UIWidget* widget = panel_->FindChild(prefix + std::to_string(n));
            if (!widget)
                break;
            found.push_back(widget);
        }
        if (found.empty())
            if (ui::UIWidget* widget = panel_->FindChild(prefix))
                found.push_back(widget);
    }
}

const std::vector<ui::UIWidget*>& JournalLayout::GetWidgets(int32_t kind) const
{
    // Static, because the caller gets a reference that must outlive the call.
    static const std::vector<ui::UIWidget*> none;
    return kind >= 0 && kind < kFieldKinds ? widgets_[kind] : none;
}

void JournalLayout::SetField(int32_t kind, const std::string& text)
{
    if (kind < 0 || kind >= kFieldKinds)
        return;
    // Empty pieces vanish, so "a,,b|c" gives a, b and c; two text widgets then show a and b, and c
    // goes nowhere.
    const std::vector<std::string> pieces = util::Tokenize(text, ",;|:", false);
    const std::vector<ui::UIWidget*>& widgets = widgets_[kind];
    for (size_t i = 0; i < widgets.size(); ++i) {
        ui::UIWidget* widget = widgets[i];
        const std::string piece = i < pieces.size() ? pieces[i] : std::string();
        if (kind == kImage) {
            widget->SetImage(ui::UIWidget::kSpriteOff, piece);
            widget->UpdateSprites(false);
            continue;
        }
        // A scroll list takes all the pieces, but unlike the plain list below it does not end the
        // loop.
        if (auto* scroll = dynamic_cast<ui::UIScrollList*>(widget)) {
            FillScrollList(scroll, pieces);
            continue;
        }
        if (auto* list = dynamic_cast<ui::UIListWidget*>(widget)) {
            list->Clear();
            // In the field's order: a negative index would put each at the top.
            int32_t row = 0;
            for (const std::string& item : pieces)
                list->AddItem(item, row++);
            // A list holds the whole field.
            break;
        }
        widget->SetText(piece);
    }
}

void JournalLayout::FillScrollList(ui::UIScrollList* list, const std::vector<std::string>& pieces)
{
    list->Clear();
    list->SetItemCallback(ui::UIScrollList::kFill, &FillRow, this);
    lines_.clear();
    for (const std::string& piece : pieces)
        for (std::u16string& line : SplitLines(lang::StrMan::Instance().GetString(piece, u""))) {
            // The row value is an index, since lines_ may move its strings as it grows; the first
            // line pushed gets 1 - 1 = 0.
            lines_.push_back(std::move(line));
            list->AddItem(new int32_t(static_cast<int32_t>(lines_.size() - 1)), -1, true);
        }
}

void JournalLayout::FillRow(ui::UIScrollList* list, ui::UIWidget* row, void* value, void* user)
{
    const auto* layout = static_cast<const JournalLayout*>(user);
    if (!list || !row || !value || !layout)
        return;
    ui::UIWidget* text = row->FindChild(list->GetName() + "_text");
    const int32_t line = *static_cast<const int32_t*>(value);
    if (!text || line < 0 || line >= static_cast<int32_t>(layout->lines_.size()))
        return;
    text->SetTextW(layout->lines_[line]);
    // Fitted first, because the row then takes the text widget's size.
    text->FitToText(false);
    row->SetSize(text->GetSize());
}

// --- The set -------------------------------------------------------------------------------------

JournalLayoutSet& JournalLayoutSet::Get()
{
    static JournalLayoutSet set;
    return set;
}

JournalLayoutSet::~JournalLayoutSet()
{
    // This static set may be destroyed after the manager at exit, hence the check before touching
    // it.
    if (watching_ && !ui::UIManager::Destroyed())
        ui::UIManager::Get().widgetEvents[0].Unsubscribe(this);
}

void JournalLayoutSet::Load(ui::UIWidget* journalPanel)
{
    if (loaded_ || !journalPanel)
        return;
    // Set before any panel is loaded, so a table that yields no layout is not tried again on the
    // next call.
    loaded_ = true;
    // The subscription outlives Forget, so a reload must not subscribe a second time.
    if (!watching_) {
        ui::UIManager::Get().widgetEvents[0].Subscribe(this, &OnWidgetDestroyed, nullptr);
        watching_ = true;
    }
    ui::UIWidget* container = journalPanel->FindChild(kContainerName);
    if (!container)
        container = journalPanel;
    ui::UIManager& manager = ui::UIManager::Get();
    for (const std::string& name : JournalData::Get().Layouts()) {
        // The table may name a layout twice; the first one stands.
        if (Find(name))
            continue;
        ui::UIWidget* panel = manager.FindPanel(name);
        // The journal's own panel, or one that holds it, cannot hang under it.
        if (panel && (panel == journalPanel || panel->IsAncestorOf(container))) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Bad circular panel insertion is bad!!";
            continue;
        }
        if (!panel)
            panel = manager.LoadPanel("ui/" + name + ".ui");
        if (!panel)
            continue;
        auto* layout = new JournalLayout(name, panel);
        layouts_.Add(name, layout);
        order_.push_back(layout);
        // Taken out of the manager's panels before it becomes a child of the container.
        manager.RemovePanel(panel, false);
        container->AddChild(panel);
        panel->SetVisible(false);
    }
}

void JournalLayoutSet::OnWidgetDestroyed(ui::UIWidget* widget, void* self, void* /*user*/)
{
    auto* set = static_cast<JournalLayoutSet*>(self);
    for (const JournalLayout* layout : set->order_)
        if (layout->GetPanel() == widget) {
            // Forget clears the vector being walked, so the loop must end here.
            set->Forget();
            return;
        }
}

// The layouts' panels go together with the journal screen's panel.
void JournalLayoutSet::Forget()
{
    order_.clear();
    layouts_.Clear();
    loaded_ = false;
}

void JournalLayoutSet::Activate(const JournalLayout* layout)
{
    for (JournalLayout* each : order_)
        if (ui::UIWidget* panel = each->GetPanel())
            panel->SetVisible(each == layout);
}

JournalLayout* JournalLayoutSet::Find(const std::string& name) const
{
    return name.empty() ? nullptr : layouts_.Find(name);
}

} // namespace hom
