#include "hom/tutorial/hom_tutorial_messages.h"

#include "engine/cutscene/dialogs/dialog_scene_data.h"
#include "engine/tutorial/tutorial_data.h"
#include "engine/util/data_bounds.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/log.h"
#include "hom/dialogs/hom_dialog.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/sys_opt/factory_policy.h"
#include "hom/tutorial/hom_tutorial_ui.h"

namespace hom {

namespace {

template <typename Kind> tutorial::TutorialEvent* Make(tutorial::Tutorial* tutorial, tutorial::TutorialInfo* record)
{
    return new Kind(tutorial, record);
}

void Push(HOMOverlay* overlay) { HOMPopupManager::Get().PushOverlay(overlay, true, "", "", ""); }

// An active overlay of the kind, whoever pushed it.
HOMOverlay* ActiveOverlay(int32_t type) { return HOMPopupManager::Get().FindOverlay("", type, nullptr); }

// The room item of that name is gone for good: killed, or hidden and in
// the bag.
bool Taken(const HOMItem* item, const std::string& name)
{
    if (!item)
        return false;
    if (item->Killed)
        return true;
    return !item->IsVisible() && HOMInventory::HasCurrent() && HOMInventory::Current().HasItem(name, false, false);
}

// Everything the record's white list lets the player click is an item of
// the active room that is taken already: the click the message waits for
// was made. A game resumed from a save written after a find but before the
// step changed comes back to such a step.
bool ClickAlreadyMade(const tutorial::TutorialInfo* record)
{
    HOMRoom* room = HOMRoomCache::Get().GetActiveRoom(HOMGameState::GetActive());
    if (!record || record->whiteList.empty() || !room)
        return false;
    for (const std::string& name : record->whiteList)
        if (!Taken(room->FindItem(name, false, nullptr), name))
            return false;
    return true;
}

} // namespace

// --- the shared step -----------------------------------------------------------------------

void HOMTutorialShownStep::Update(float dt)
{
    UpdateShown(dt, shown, seen, [this] { return IsShowing(); });
}

void HOMTutorialShownStep::Fire()
{
    TutorialGenMessage::Fire();
    Show(record->Message);
    shown = true;
}

// --- message -------------------------------------------------------------------------------

void HOMTutorialMessage::Update(float dt)
{
    if (begun && !fired && !done && ClickAlreadyMade(record)) {
        LOG_MSG(util::MSG_COMMENT, "hom_tutorial")
            << "Tutorial step " << record->Name << " passed: what its white list asks for is taken already";
        done = true;
        return;
    }
    HOMTutorialShownStep::Update(dt);
}

void HOMTutorialMessage::Show(const std::string& /*text*/)
{
    Push(new HOMTutorialUI(record, HOMTutorialUI::kPanel));
}

bool HOMTutorialMessage::IsShowing()
{
    const HOMOverlay* overlay = ActiveOverlay(HOMOverlay::kTutorial);
    return overlay && overlay->opened;
}

// --- message_over --------------------------------------------------------------------------

HOMTutorialOverMessage::~HOMTutorialOverMessage()
{
    if (mainPanel_)
        mainPanel_->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
}

void HOMTutorialOverMessage::Cancel()
{
    if (mainPanel_)
        mainPanel_->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
    if (ui::UIWidget* panel = ui::UIManager::Get().FindPanel(HOMTutorialUI::kOverPanel))
        panel->SetVisible(false);
}

void HOMTutorialOverMessage::Show(const std::string& /*text*/)
{
    overlay_ = new HOMTutorialUI(record, HOMTutorialUI::kOverPanel);
    Push(overlay_);
    ui::UIWidget* panel = ui::UIManager::Get().FindPanel(HOMTutorialUI::kOverPanel);
    mainPanel_ = panel ? panel->FindChild("main_panel") : nullptr;
    if (mainPanel_)
        mainPanel_->SetEventCallback<&HOMTutorialOverMessage::OnClicked>(ui::kEventLmbRelease, this);
}

void HOMTutorialOverMessage::OnClicked(int32_t /*event*/, ui::UIWidget* /*widget*/) { done = true; }

// --- dialog --------------------------------------------------------------------------------

void HOMTutorialDialog::Show(const std::string& text)
{
    HOMRoom* room = HOMRoomCache::Get().GetActiveRoom(HOMGameState::GetActive());
    HOMFactoryPolicy* policy = HOMFactoryPolicy::Get();
    if (!room || !policy)
        return;
    // A dialog of no scene would close as it opens, unseen: the step would
    // wait for it for ever.
    if (!cutscene::DialogSceneData::Get().FindScene(text)) {
        util::ReportDataProblem({tutorial::TutorialData::kFile, record->Name}, "Message", "\"" + text + "\"",
                                "names no dialog scene, the step shows nothing and ends");
        done = true;
        return;
    }
    HOMDialog* dialog = policy->CreateDialog(room, "");
    if (!dialog)
        return;
    dialog->SetScene(text);
    Push(dialog);
}

bool HOMTutorialDialog::IsShowing() { return ActiveOverlay(HOMOverlay::kDialog) != nullptr; }

void RegisterTutorialMessageKinds()
{
    tutorial::TutorialEvent::Factory& factory = tutorial::TutorialEvent::GetFactory();
    factory.Register("message", &Make<HOMTutorialMessage>, false);
    factory.Register("message_over", &Make<HOMTutorialOverMessage>, false);
    factory.Register("dialog", &Make<HOMTutorialDialog>, false);
}

} // namespace hom
