// The layout editor's panels and helpers: the level list that switches the
// edited room, the tag entry of a waypoint, the preview images on the
// waypoints and the puzzle plugin.
#include <filesystem>

#include "editor/editor_plugin.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/math/screen_metrics.h"
#include "engine/puzzle/puzzle.h"
#include "engine/ui/lists/ui_list.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_code_panel.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"
#include "hom/items/kinds/hom_item_puzzle.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_puzzle_editor.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/layout_editor/hom_layout_editor.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_layout_editor";
constexpr const char* kLevelPanel = "levellist";
constexpr const char* kTagPanel = "_WAYPOINT_TAG_CODE_PANEL";
constexpr const char* kTagEntry = "waypoint_tag_name";
constexpr const char* kPuzzleItem = "__editor_puzzle_item";
constexpr const char* kNewPuzzle = "new_puzzle";
// A dialog's answer this short is a cancel.
constexpr size_t kShortestPath = 3;

// The tag panel's entry writes in the small font.
class TagPanel : public ui::UICodePanel {
public:
    std::string GetFontName() const override { return "smallfont"; }
    std::string GetPanelName() const override { return kTagPanel; }
};

// Looks for the panel in three places, cheapest first: one the manager already has, then two files
// in order, then one built here that spans (0, 0) to (1, 1). A panel from a file may bring its own
// filter and list, so BuildLevelList looks children up by name before making them.
ui::UIWidget* FindOrLoadLevelPanel()
{
    ui::UIManager& manager = ui::UIManager::Get();
    if (ui::UIWidget* found = manager.FindWidget(kLevelPanel))
        return found;
    for (const char* file : {"ui/levellist.ui", "framework/levellist.ui"})
        if (ui::UIWidget* loaded = manager.LoadPanel(file))
            return loaded;
    ui::UIWidget* made = manager.CreateWidget(kLevelPanel);
    made->Init(kLevelPanel, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
    made->SetImage(ui::UIWidget::kMouseNone, "framework/blue.png");
    made->SetVisible(true);
    return made;
}

// The base name of a path, without folder and extension.
std::string BaseName(const std::string& path) { return std::filesystem::path(path).stem().string(); }

} // namespace

// A function static, so each editor instance reads and writes the same string. It starts empty,
// which RefreshPreviewImages takes as a reason to ask for a file.
std::string& HOMLayoutEditor::PreviewImage()
{
    static std::string image;
    return image;
}

// --- Level list ---------------------------------------------------------------------------------

void HOMLayoutEditor::BuildLevelList()
{
    // The panel is built once and only hidden afterwards, so the text left in the filter still
    // applies when the list is opened again.
    if (levelPanel_)
        return;
    levelPanel_ = FindOrLoadLevelPanel();
    filterField_ = levelPanel_->FindChild("filter");
    if (!filterField_) {
        filterField_ = new ui::UIWidget(levelPanel_, "filter");
        filterField_->Init("filter", math::Vec2(0.25f, 0.1f), math::Vec2(0.5f, 0.024f));
        filterField_->SetImage(ui::UIWidget::kMouseNone, "framework/button_off.png");
        filterField_->SetTextEditable(true);
        // A child the panel accepts stays with the panel. A refused one is still owned here and
        // must be deleted, and the null pointer then tells FillLevelList to list rooms unfiltered.
        if (!levelPanel_->AddChild(filterField_)) {
            delete filterField_;
            filterField_ = nullptr;
        }
    }
    if (filterField_) {
        filterField_->SetText("");
        ui::UIManager::Get().SetTextFocus(filterField_);
        filterField_->SetEventCallback(ui::kEventTextEnter, this, &OnFilterChanged);
    }
    levelList_ = dynamic_cast<ui::UIListWidget*>(levelPanel_->FindChild("list"));
    // Also reached when the child named "list" is of another widget type, as the cast gives null
    // then. The slider is made only along with a list built here; a list that came with the panel
    // is used as it is.
    if (!levelList_) {
        auto* list = new ui::UIListWidget(levelPanel_, "list", ui::UIListWidget::kTable,
                                          ui::UIListWidget::kCanScrollVert);
        list->Init("list", math::Vec2(0.25f, 0.13f), math::Vec2(0.5f, 0.47f));
        list->SetImage(ui::UIWidget::kMouseNone, "framework/dark.png");
        list->AddColumn("");
        if (levelPanel_->AddChild(list))
            levelList_ = list;
        else
            delete list;
        auto* slider = new ui::UIVerSlider(levelPanel_, "vslider");
        slider->Init("vslider", math::Vec2(0.75f, 0.1f), math::Vec2(0.05f, 0.5f));
        slider->SetImage(ui::UIWidget::kMouseNone, "framework/alpha_mask.png");
        slider->SetStateImageAt(ui::UISliderBase::kKnobSprite, "framework/slider_button.png");
        if (levelPanel_->AddChild(slider))
            slider->SetEventCallback(ui::kEventSliderChange, this, [](void* o, int32_t, ui::UIWidget* w) {
                auto* self = static_cast<HOMLayoutEditor*>(o);
                auto* moved = dynamic_cast<ui::UISliderBase*>(w);
                // The slider's value is a fraction of the row count, cut to a whole row: 0.5 with
                // 41 rows gives 20.5 and scrolls to row 20.
                if (self->levelList_ && moved)
                    self->levelList_->SetVertScroll(
                        int32_t(moved->GetValue() * float(self->levelList_->GetDataRowCount())), true);
            });
        else
            delete slider;
    }
}

void HOMLayoutEditor::FillLevelList()
{
    if (!levelList_)
        return;
    levelList_->Clear();
    // An empty filter lets every named record through; otherwise the text may stand anywhere in
    // the name and case counts, so "hall" finds "old_hall" but not "Hall". The row count passed
    // with each name is read before the row is added, so it numbers the rows from 0.
    const std::string filter = filterField_ ? filterField_->GetText() : "";
    // The subgames list their rooms in the table's order.
    for (const RoomSubgameInfo* subgame : RoomData::Get().Subgames())
        for (const RoomInfo* room : subgame->rooms)
            if (room && (filter.empty() || room->name.find(filter) != std::string::npos))
                levelList_->AddItem(room->name, levelList_->GetDataRowCount());
    levelList_->boundClick = {this, &OnRowClicked};
}

// Building comes before filling, since filling does nothing without a list. The interface is
// switched off while the editor is active, so it has to be enabled here for the panel to be seen;
// HideLevelList switches it off again.
void HOMLayoutEditor::ShowLevelList()
{
    BuildLevelList();
    FillLevelList();
    levelPanel_->SetVisible(true);
    ui::UIManager& manager = ui::UIManager::Get();
    manager.BringToFront(levelPanel_);
    manager.enabled = true;
}

void HOMLayoutEditor::HideLevelList()
{
    ui::UIManager& manager = ui::UIManager::Get();
    // The filter keeps the text focus it took when the list opened; a hidden
    // filter holding it would keep every key from the editor.
    if (filterField_ && manager.HasTextFocus(filterField_->text))
        manager.SetTextFocus(nullptr);
    if (levelPanel_)
        levelPanel_->SetVisible(false);
    manager.enabled = false;
}

void HOMLayoutEditor::OnFilterChanged(void* object, int32_t, ui::UIWidget*)
{
    static_cast<HOMLayoutEditor*>(object)->FillLevelList();
}

void HOMLayoutEditor::OnRowClicked(void* object, ui::UIListItem* item, bool, ui::UIListWidget* list)
{
    auto* self = static_cast<HOMLayoutEditor*>(object);
    if (!item || !list)
        return;
    // The click may report a cell inside a row, so its parent row is taken when there is one. The
    // row's number is then found by comparing pointers in column 0: a click on any cell of the
    // third row picks row 2.
    ui::UIListItem* row = item->parentRow ? item->parentRow : item;
    for (int32_t at = 0; at < list->GetDataRowCount(); ++at)
        if (list->GetItem(at, 0) == row) {
            self->OnLevelPicked(at);
            return;
        }
}

void HOMLayoutEditor::OnLevelPicked(int32_t row)
{
    ui::UIListItem* item = levelList_ ? levelList_->GetItem(row, 0) : nullptr;
    if (!item)
        return;
    // The name is copied out before the list is hidden and the room changed, so nothing after this
    // line depends on the list item.
    const std::string name = util::WideToUtf8(item->text);
    HideLevelList();
    if (HOMRoom* room = layout_ ? layout_->room : nullptr) {
        // The same room object is reused: it leaves its current content first and then loads the
        // picked one.
        room->Exit();
        room->Load(name);
    }
}

// --- Tag entry ----------------------------------------------------------------------------------

bool HOMLayoutEditor::CreateTagPanel()
{
    // A panel that exists has its entry too, because a failed build resets tagPanel_ below. A
    // later call after a failure therefore starts over instead of finding half a panel.
    if (tagPanel_)
        return tagEntry_ != nullptr;
    tagPanel_ = std::make_unique<TagPanel>();
    // Set before the panel is created, so that it already holds when the failure path below
    // destroys the object.
    tagPanel_->removePanelOnDestroy = true;
    ui::UIWidget* panel = tagPanel_->CreatePanel(kTagPanel, math::Vec2(0.4f, 0.45f), nullptr);
    tagEntry_ = panel ? tagPanel_->AddTextEntry(kTagEntry, tagPanel_->GetCellPos(0, 0), math::Vec2(-1.0f, -1.0f),
                                                {this, &OnTagEvent})
                      : nullptr;
    if (!tagEntry_) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Failed to create and setup code panel for widget tag name entry!!";
        tagPanel_.reset();
        return false;
    }
    tagPanel_->FitToContents(false);
    panel->SetVisible(true);
    return true;
}

// Starts an edit that OnTagEntered finishes. The waypoint is remembered by UID, not by pointer, so
// one deleted while the entry is open is simply not found later. Focus is not taken here, only
// marked as pending.
bool HOMLayoutEditor::OpenTagEntry(WaypointInfo* waypoint)
{
    if (!waypoint || !CreateTagPanel())
        return false;
    tagEntry_->SetText(waypoint->Tag);
    tagWaypoint_ = waypoint->UID;
    focusPending_ = true;
    ui::UIManager& manager = ui::UIManager::Get();
    manager.enabled = true;
    tagPanel_->panel->SetVisible(true);
    manager.BringToFront(tagPanel_->panel);
    return true;
}

void HOMLayoutEditor::OnTagEvent(void* object, int32_t event, ui::UIWidget*)
{
    if (event == ui::kEventTextEnter)
        static_cast<HOMLayoutEditor*>(object)->OnTagEntered();
}

void HOMLayoutEditor::OnTagEntered()
{
    WaypointInfo* waypoint = layout_ ? layout_->FindWaypointByUID(tagWaypoint_) : nullptr;
    if (!waypoint || !tagEntry_)
        return;
    const std::string text = tagEntry_->GetText();
    // Empty text skips the duplicate test, so many waypoints can be without a tag. Finding the tag
    // on the edited waypoint itself is no conflict: with "door" on waypoint 7, entering "door"
    // again for 7 is accepted, while for 9 it brings up the prompt.
    if (!text.empty()) {
        const WaypointInfo* holder = layout_->FindWaypoint(text, false);
        if (holder && holder != waypoint) {
            // Returning without closing keeps tagWaypoint_, so the next text entered still goes to
            // the same waypoint. Closing the prompt leads through OnPromptClosed back into the
            // entry.
            gameflow::UIPopupManager::Get().ShowPrompt(u"", u"Tag name already exists", u"OK",
                                                       {this, &OnPromptClosed}, false, true, true);
            return;
        }
    }
    waypoint->SetTag(text);
    CloseTagEntry();
}

void HOMLayoutEditor::OnPromptClosed(void* object, int32_t, ui::UIWidget*)
{
    static_cast<HOMLayoutEditor*>(object)->RefocusTagEntry();
}

void HOMLayoutEditor::RefocusTagEntry()
{
    if (!tagPanel_ || !tagEntry_)
        return;
    tagPanel_->panel->SetVisible(true);
    ui::UIManager& manager = ui::UIManager::Get();
    manager.SetFocus(tagEntry_);
    manager.SetTextFocus(tagEntry_);
}

// Hides the panel but keeps it for the next CreateTagPanel. Both kinds of focus are dropped,
// because a hidden entry with the text focus would hold back the editor's keys.
void HOMLayoutEditor::CloseTagEntry()
{
    tagWaypoint_ = 0;
    focusPending_ = false;
    if (tagPanel_ && tagPanel_->panel)
        tagPanel_->panel->SetVisible(false);
    ui::UIManager& manager = ui::UIManager::Get();
    manager.SetFocus(nullptr);
    manager.SetTextFocus(nullptr);
    manager.enabled = false;
}

// --- Preview images -----------------------------------------------------------------------------

void HOMLayoutEditor::RefreshPreviewImages()
{
    if (!layout_)
        return;
    SetBrush(nullptr);
    std::string& image = PreviewImage();
    // Without an image, or with Ctrl held, a file is asked for and replaces all the previews.
    // Otherwise the known image only fills waypoints that have no item yet.
    if (image.empty() || editor::IsCtrlHeld()) {
        // The method returns right after asking, so the callback does its own placing and tests
        // the layout again. A cancelled dialog leaves the image and the items unchanged and only
        // places them anew.
        AskForFile({false, "Load image", "png", "img"}, [this](const std::string& chosen) {
            if (!layout_)
                return;
            std::string& shown = PreviewImage();
            if (chosen.size() > kShortestPath) {
                shown = chosen;
                // A trial sprite shows whether the bare name is enough to find the image. If so
                // "img/tree.png" is kept as "tree", otherwise the whole path stays.
                ui::UISprite sprite;
                if (sprite.Create(BaseName(chosen), {0.0f, 0.0f}, {1.0f, 1.0f}, false) && sprite.HasImage())
                    shown = BaseName(chosen);
                layout_->ClearLayeredItems();
                for (uint32_t at = 0; at < layout_->waypoints.Count(); ++at)
                    layout_->AddLayeredItem(shown + std::to_string(at + 1), shown, layout_->waypoints[at]);
            }
            layout_->PlaceLayeredItems();
        });
        return;
    } else {
        // Item names end in the waypoint's index plus one, whether or not earlier waypoints were
        // skipped: with "tree" and an item already on waypoint 0, waypoint 1 gets "tree2".
        for (uint32_t at = 0; at < layout_->waypoints.Count(); ++at)
            if (!layout_->GetWaypointItem(layout_->waypoints[at]))
                layout_->AddLayeredItem(image + std::to_string(at + 1), image, layout_->waypoints[at]);
    }
    layout_->PlaceLayeredItems();
}

// --- Puzzle plugin ------------------------------------------------------------------------------

editor::EditorPlugin* CreatePuzzlePlugin(editor::EditorMain* host, editor::GameBase* edited)
{
    // An edited object that is not a HOMLayout gives null here and ends the same way as a layout
    // without a room: a warning and no plugin.
    auto* layout = dynamic_cast<HOMLayout*>(edited);
    HOMRoom* room = layout ? layout->room : nullptr;
    if (!room) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Can't start puzzle editor without valid room!!!";
        return nullptr;
    }
    HOMItemPuzzle* item = nullptr;
    for (HOMItem* candidate : room->items)
        if (candidate && candidate->GetKindName() == "puzzle") {
            item = dynamic_cast<HOMItemPuzzle*>(candidate);
            break;
        }
    if (!item) {
        // The new item starts at 0, 0 and takes the screen's size cut to whole pixels. It joins
        // the room's items, so opening the editor again can find it instead of adding another.
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        item = new HOMItemPuzzle(room);
        item->Init(kPuzzleItem, "", 0, 0, int32_t(screen.width), int32_t(screen.height), 0, kNewPuzzle);
        room->AddItem(item);
        room->SortItems(true);
    }
    // An item found in the room may have no puzzle loaded, so the check covers both old and new
    // items. The second test catches a load that produced none.
    if (!item->puzzle)
        item->LoadPuzzle(kNewPuzzle);
    if (!item->puzzle)
        return nullptr;
    // The editor gets a plain pointer while the item goes on owning the puzzle, so the item has to
    // outlive the editor's use of it.
    return new HOMPuzzleEditor(layout, host, item->puzzle.get());
}

} // namespace hom
