// Loading panels from layout files, and the widget factory by type name.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/ui/lists/ui_dropdown.h"
#include "engine/ui/lists/ui_list.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/lists/ui_touch_scroll.h"
#include "engine/ui/screen_variants.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_shell.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widgets/ui_anim_widgets.h"
#include "engine/ui/widgets/ui_autoarrange_widget.h"
#include "engine/ui/widgets/ui_calendar.h"
#include "engine/ui/widgets/ui_check_box.h"
#include "engine/ui/widgets/ui_dial.h"
#include "engine/ui/widgets/ui_drag.h"
#include "engine/ui/widgets/ui_flex_effect.h"
#include "engine/ui/widgets/ui_graph.h"
#include "engine/ui/widgets/ui_movie.h"
#include "engine/ui/widgets/ui_multiline.h"
#include "engine/ui/widgets/ui_polyline.h"
#include "engine/ui/widgets/ui_progress.h"
#include "engine/ui/widgets/ui_roller.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/ui/widgets/ui_videowidget.h"
#include "engine/util/log.h"
#include "engine/util/scoped_restore.h"
#include "engine/util/string_utils.h"
#include "platform/luaplus/lua_state.h"

namespace ui {

namespace {

// Layouts made for a screen of another aspect are adapted beyond this
// difference of aspect ratios.
constexpr float kAspectTolerance = 0.05f;

// Compared exactly, case included. A layout with this name becomes tipsPanel and never joins the
// panels list.
const char* const kTipsPanelName = "_TipsPanel";

// The panel loaded from that file. An unnamed panel is named anew each time
// it loads, so it is found by its file instead.
UIWidget* PanelOfFile(const std::vector<UIWidget*>& panels, const std::string& file)
{
    // File names are compared as written, so another spelling of the same path counts as another
    // file.
    for (UIWidget* panel : panels)
        if (panel->loadedAsPanel && panel->sourceFile == file)
            return panel;
    return nullptr;
}

// Gives each widget class a plain function that fits KindCreator, so the table below can hold its
// address. The caller gets a newly allocated widget.
template <typename Kind> UIWidget* Make(UIWidget* parent)
{
    return new Kind(parent, "");
}

// The kinds the factory makes, by lower-case type name, in the order the
// names are compared. Widget kinds join with a line of their own; those
// without a creator here are installed by the program (InstallKind).
const struct {
    // Must be in lower case: the lookups lower the requested name and compare it exactly, so an
    // entry with a capital would never match.
    const char* typeName;
    // Null marks a kind the program has to supply; InstallKind accepts only these entries.
    UIManager::KindCreator create;
} kFactory[] = {
    {"widget", &Make<UIWidget>},
    {"panel", &Make<UIPanelWidget>},
    {"checkbox", &Make<UICheckBox>},
    {"progress", &Make<UIProgress>},
    {"slider", &Make<UISlider>},
    {"verslider", &Make<UIVerSlider>},
    {"dropdown", &Make<UIDropDown>},
    {"list", &Make<UIListWidget>},
    {"scrolllist", &Make<UIScrollList>},
    {"touchscroll", &Make<UITouchScroll>},
    {"calendar", &Make<UICalendar>},
    {"graph", &Make<UIGraph>},
    {"polyline", &Make<UIPolyLine>},
    {"flexeffect", &Make<UIFlexEffect>},
    {"drag", &Make<UIDragWidget>},
    {"roller", &Make<UIRollerWidget>},
    {"dial", &Make<UIDialWidget>},
    {"multiline", &Make<UIMultiLine>},
    {"video", &Make<UIVideoWidget>},
    {"movie", &Make<UIMovieWidget>},
    {"stream", &Make<UIStreamWidget>},
    {"autoarrange", &Make<UIAutoarrangeWidget>},
    {"part2d", &Make<UIPart2DWidget>},
    {"biped", &Make<UIBipedWidget>},
    {"banner", nullptr},
    {"coverflow", nullptr},
};

// The creators the program installed, by type name.
std::vector<std::pair<std::string, UIManager::KindCreator>>& InstalledKinds()
{
    // Created at the first call, so a kind can be installed even while other static objects are
    // still being set up.
    static std::vector<std::pair<std::string, UIManager::KindCreator>> kinds;
    return kinds;
}

// Expects a lower-case key. There is at most one match, since InstallKind removes the old entry
// before it adds a new one.
UIManager::KindCreator InstalledCreator(const std::string& key)
{
    for (const auto& [name, create] : InstalledKinds())
        if (name == key)
            return create;
    return nullptr;
}

} // namespace

// The kind number is the index into this list, so its order must not change; it differs from the
// order of kFactory. For example 2 gives "progress", while -1 and 28, one past the end, both give
// "widget".
const char* UIManager::KindName(int32_t kind)
{
    static const char* const names[] = {
        "widget", "panel",  "progress", "slider",   "verslider",  "dropdown", "multiline",
        "checkbox", "flash", "video",   "movie",    "partsys",    "part2d",   "banner",
        "calendar", "graph", "polyline", "flexeffect", "list",    "biped",    "drag",
        "roller",   "scrolllist", "touchscroll", "dial", "coverflow", "autoarrange", "stream",
    };
    constexpr int32_t count = static_cast<int32_t>(sizeof names / sizeof names[0]);
    return kind >= 0 && kind < count ? names[kind] : names[0];
}

// Case does not matter: "CheckBox" is looked up as "checkbox". A name the table lacks yields a
// plain UIWidget without a message; a listed kind nobody installed yields one too, but logs an
// error.
UIWidget* UIManager::CreateByType(UIWidget* parent, const std::string& typeName)
{
    const std::string key = util::ToLower(typeName);
    for (const auto& entry : kFactory) {
        if (key != entry.typeName)
            continue;
        if (entry.create)
            return entry.create(parent);
        // Installed creators are asked only where the table has none, so they cannot replace a
        // built-in kind.
        if (KindCreator create = InstalledCreator(key))
            return create(parent);
        LOG_MSG(util::MSG_ERROR, "ui_manager") << "Widget kind " << key
                                               << " is not installed; a plain widget stands in for it!";
        break;
    }
    return new UIWidget(parent, "");
}

// Returns false for unknown names and for kinds with a creator of their own. A null creator
// removes the installed one and still returns true; later widgets of that kind are then plain
// ones.
bool UIManager::InstallKind(const std::string& typeName, KindCreator create)
{
    const std::string key = util::ToLower(typeName);
    const bool installable = std::any_of(std::begin(kFactory), std::end(kFactory),
                                         [&](const auto& entry) { return !entry.create && key == entry.typeName; });
    if (!installable) {
        LOG_MSG(util::MSG_ERROR, "ui_manager") << "No widget kind " << key << " to install!";
        return false;
    }
    auto& kinds = InstalledKinds();
    std::erase_if(kinds, [&](const auto& kind) { return kind.first == key; });
    if (create)
        kinds.emplace_back(key, create);
    return true;
}

// Builds a widget and, through its Load, whatever the table nests. Null means that the value is no
// table, that a limit was reached or that Load failed. The limits cover one layout as a whole, so
// depth and count are kept in members across the nested calls.
UIWidget* UIManager::CreateFromTable(UIWidget* parent, const luaplus::Value& table)
{
    if (!table.IsTable())
        return nullptr;
    // Only the outermost call starts a new count; nested ones add to it.
    if (loadDepth_ == 0)
        loadedWidgets_ = 0;
    if (loadDepth_ >= kMaxTreeDepth || loadedWidgets_ >= kMaxWidgetsPerFile) {
        // Once per layout; a table that holds itself would otherwise never end.
        if (loadedWidgets_ <= kMaxWidgetsPerFile) {
            LOG_MSG(util::MSG_ERROR, "ui_manager") << "UI layout too large: widgets nest deeper than "
                                                   << kMaxTreeDepth << " levels or number more than "
                                                   << kMaxWidgetsPerFile << "; the rest is left out!";
            // One past the limit does two things. The test above fails from now on, so the message
            // is not repeated, and every further widget of this layout is refused. Nesting too
            // deep therefore also ends the loading of siblings higher up, not just of that branch.
            loadedWidgets_ = kMaxWidgetsPerFile + 1;
        }
        return nullptr;
    }
    // Counted before loading, so widgets that fail to load use up the allowance too.
    ++loadedWidgets_;
    UIWidget* widget = CreateByType(parent, script::GetString(table, "Type", "Widget"));
    // Raised just for the time of Load, so that calls coming from it count as one level deeper and
    // do not reset the widget count.
    ++loadDepth_;
    const bool loaded = widget->Load(table);
    --loadDepth_;
    if (!loaded) {
        delete widget;
        return nullptr;
    }
    return widget;
}

// Null does not always mean failure: a tips panel that loaded well also returns null, as it is
// kept in tipsPanel. A panel that is already loaded is returned as it stands, without building a
// second one.
UIWidget* UIManager::LoadPanel(const std::string& file)
{
    if (loadProgress)
        loadProgress(loadProgressData);
    if (file.empty()) {
        LOG_MSG(util::MSG_ERROR, "ui_manager") << "Unable to load empty UI file!";
        return nullptr;
    }
    // A file refused once is neither read nor reported again while it stays in this list.
    if (invalidPanels.Has(file))
        return nullptr;
    auto refuse = [&]() -> UIWidget* {
        LOG_MSG(util::MSG_ERROR, "ui_manager") << "Unable to load UI panel " << file << "!";
        invalidPanels.Add(file, new InvalidPanel{file});
        return nullptr;
    };

    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, file))
        return refuse();
    const luaplus::Value system = script::GetGlobal(state.get(), "System");
    // Zero stands for a layout that names no size; AdaptToScreen is then skipped.
    const int32_t assetWidth = script::GetInt(system, "AssetWidth", 0);
    const int32_t assetHeight = script::GetInt(system, "AssetHeight", 0);
    const luaplus::Value table = script::GetGlobal(state.get(), "Panel");
    if (!table.IsTable())
        return refuse();

    const std::string name = script::GetString(table, "Name", "");
    // Put back on every way out, so a layout loaded while another is being read leaves the outer
    // file name intact.
    const util::ScopedRestore<std::string> reading(loadingFile_, file);
    if (name == kTipsPanelName) {
        ReplaceTipsPanel(table, file);
        return nullptr;
    }
    // The name counts before the file: a second file whose panel bears a loaded name gets the
    // panel already there. The name stands inside the file, so the script has to run before this
    // check.
    if (UIWidget* existing = name.empty() ? PanelOfFile(panels, file) : FindPanel(name))
        return existing;
    // Unlike a refusal, a failure here does not enter the file in invalidPanels, so the next call
    // tries it again.
    UIWidget* panel = CreateFromTable(nullptr, table);
    if (!panel)
        return nullptr;
    panel->isTopLevel = true;
    panel->loadedAsPanel = true;
    AddPanel(panel);
    panel->PostLoad();
    LOG_MSG(util::MSG_LOAD, "ui_manager") << "UI panel " << panel->GetName() << " loaded from file " << file;
    panel->sourceFile = file;
    // Adapting changes positions and sizes, so it comes before the fit to the screen, which has to
    // work on the final rectangles.
    if (assetWidth > 0 && assetHeight > 0)
        AdaptToScreen(panel, assetWidth, assetHeight);
    FitPanelsToScreen(false, panel);
    UIShell& shell = UIShell::Current();
    if (shell.HasVersionTags())
        ScreenVariants::Current().ApplyVersionVariants(panel);
    shell.AttachLinksPanel(panel);
    return panel;
}

// If the new table does not load, tipsPanel is left null, which the frame code takes to mean there
// are no tooltips.
void UIManager::ReplaceTipsPanel(const luaplus::Value& table, const std::string& file)
{
    delete tipsPanel;
    tipsPanel = CreateFromTable(nullptr, table);
    if (!tipsPanel)
        return;
    tipsPanel->sourceFile = file;
    LOG_MSG(util::MSG_LOAD, "ui_manager") << "TIPS panel loaded from file " << file;
    // Tooltips start hidden; ChooseTooltip and TickTooltip show the one in use.
    tipsPanel->VisitChildren(false, [](UIWidget* tooltip) {
        tooltip->Hide();
        return false;
    });
}

// The caller has checked that both asset sizes are above zero, so the casts to unsigned keep their
// values. A layout made for exactly this screen is left untouched.
void UIManager::AdaptToScreen(UIWidget* panel, int32_t assetWidth, int32_t assetHeight)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    if (static_cast<uint32_t>(assetWidth) == screen.width && static_cast<uint32_t>(assetHeight) == screen.height)
        return;
    // Parents before children, each from where it stood before any moved.
    std::vector<UIWidget*> widgets;
    panel->GetChildren(widgets, true);
    // All rectangles are noted before the first widget moves. Read inside the loop below, a
    // child's position could already include its parent's move, and the child would be shifted
    // twice.
    std::vector<std::pair<math::Vec2, math::Vec2>> rects;
    rects.reserve(widgets.size());
    for (const UIWidget* widget : widgets)
        rects.emplace_back(widget->GetPos(), widget->GetSize());
    for (size_t i = 0; i < widgets.size(); ++i) {
        // These are copies, so the fit changes them and not the noted rectangles. Index i names
        // the same widget in both lists.
        auto [at, extent] = rects[i];
        // A 1024 x 768 layout has an aspect of about 1.33 and a 1920 x 1080 screen 1.78; the
        // difference of 0.44 is well over the tolerance. A 1280 x 720 layout has the same aspect
        // as that screen and stays within it.
        Graphics::FitRectToWidth(static_cast<float>(assetWidth), static_cast<float>(assetHeight),
                                 static_cast<float>(screen.width), static_cast<float>(screen.height), at, extent,
                                 kAspectTolerance);
        widgets[i]->SetScreenPos(at);
        widgets[i]->SetSize(extent);
    }
}

} // namespace ui
