/*
 * Swaps a running hidden-object scene for a copy of its row and back, driven by the event hub's
 * Stopped event. Start prepares the row, the panel and the interface type and then marks the scene
 * as closing; the copy itself opens in OnMinigameClosed. The pair cheatData and cheatScene is the
 * state: both null is idle, a row without a scene means the copy waits to open, and both set means
 * it is open. The interface class at the end shows and hides the shared panel.
 */
#include "hom/minigames/kinds/ho/hom_cheat_minigame_ho.h"

#include "engine/ui/lists/ui_list.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_ui_factory.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"
#include "hom/minigames/minigame_links.h"
#include "hom/minigames/save/hom_minigame_save_data.h"
#include "hom/sys_opt/ho_list_policy.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_cheat_minigame_ho";
// The list: a table that scrolls vertically and sorts, on most of the screen.
constexpr int32_t kListType = 0;
constexpr uint32_t kListFlags = 9;
constexpr const char* kListFont = "SmallFont";
constexpr uint32_t kListColour = 0xFFFFFFFFu;

HOMMinigameUIBase* MakeCheatUI(HOMRoom* room, ui::UIWidget* /*panel*/)
{
    return new HOMCheatMinigameHOUI(room, HOMCheatHO::Get().BuildPanel());
}

// The room the minigame's overlay opened over.
HOMRoom* OwnerOf(const HOMMinigameBase* minigame)
{
    return minigame->holder ? minigame->holder->parentRoom : minigame->room;
}

// Opens the row over the room in a blocking overlay without animations;
// the scene made, or null.
HOMMinigameBase* OpenOver(HOMRoom* owner, const std::string& name)
{
    if (!MinigameLinks::Current().OpenMinigameOver(owner, name))
        return nullptr;
    // The opening call is tested here for success alone, so the new scene is looked up by its row
    // name.
    return HOMMinigameEventHub::Get().FindByName(name);
}

} // namespace

HOMCheatHO& HOMCheatHO::Get()
{
    static HOMCheatHO cheat;
    return cheat;
}

// The hub is made first so that it outlives the subscription.
HOMCheatHO::HOMCheatHO() { HOMMinigameEventHub::Get(); }

HOMCheatHO::~HOMCheatHO() { HOMMinigameEventHub::Get().Stopped.Unsubscribe(this); }

// The steps that can fail come before the scene is marked as closing, so a failure leaves it
// running and cheatData null.
void HOMCheatHO::Start(HOMMinigameHO* scene)
{
    if (!scene || !scene->data) {
        util::ProgrammerAssert(kLog, __LINE__, "cheat started without a scene");
        return;
    }
    // A copy open or about to open keeps the scene it replaced.
    if (cheatScene || cheatData)
        return;
    // Kept as a string because the name is needed twice after the scene has gone: to recognise its
    // close and to reopen it.
    replacedName = scene->data->Name;
    stopRequested = false;
    const MinigameInfo* copy = MakeCheatData(scene->data);
    if (!copy)
        return;
    if (!BuildPanel())
        return;
    HOMMinigameUIFactory::Instance().Register(kUIType, &MakeCheatUI, true);
    // Without this the copy's SetData could restore the progress of an earlier cheat run instead
    // of drawing a fresh list.
    HOMMinigameSaveData::Instance().Forget(copy, true);
    scene->closing = true;
    cheatData = copy;
    HOMMinigameEventHub::Get().Stopped.SubscribeEx(this, &HOMCheatHO::Closed, nullptr);
}

// While no copy is open this sets just the flag, which the next Start clears.
void HOMCheatHO::RequestStop()
{
    stopRequested = true;
    if (cheatScene)
        cheatScene->closing = true;
}

void HOMCheatHO::Closed(HOMMinigameBase* minigame, HOMMinigameBase* /*second*/, void* self, void* /*user*/)
{
    static_cast<HOMCheatHO*>(self)->OnMinigameClosed(minigame);
}

void HOMCheatHO::OnMinigameClosed(HOMMinigameBase* minigame)
{
    if (!minigame)
        return;
    // The name is compared because the hub reports other minigames' closes too.
    if (minigame != cheatScene) {
        // Only the replaced scene's close opens the copy, once.
        if (cheatScene || !cheatData || !minigame->data || !util::EqualsNoCase(minigame->data->Name, replacedName))
            return;
        cheatScene = dynamic_cast<HOMMinigameHO*>(OpenOver(OwnerOf(minigame), cheatData->Name));
        if (cheatScene)
            cheatScene->SwitchCheatMenu();
        return;
    }
    HOMRoom* owner = OwnerOf(minigame);
    // The state returns to idle and the subscription ends before the old scene reopens, so that
    // opening does not run into this handler.
    cheatScene = nullptr;
    cheatData = nullptr;
    HOMMinigameEventHub::Get().Stopped.Unsubscribe(this);
    if (stopRequested)
        OpenOver(owner, replacedName);
    stopRequested = false;
}

const MinigameInfo* HOMCheatHO::MakeCheatData(const MinigameInfo* row)
{
    if (!row)
        return nullptr;
    MinigameData& table = MinigameData::Get();
    // A row "attic" gives "CHEAT_attic". Later calls find that row in the table, so one copy is
    // made per row and it keeps the values it was first copied with.
    const std::string name = kNamePrefix + row->Name;
    if (const MinigameInfo* existing = table.Find(name))
        return existing;
    auto* copy = new MinigameInfo(*row);
    copy->Name = name;
    // SetupItems subtracts the fixed entries from this count, so three static items leave 996 to
    // ask of the pool, in effect all it has.
    copy->ItemC = kItemCount;
    copy->UIType = kUIType;
    return table.AddRow(copy);
}

ui::UIWidget* HOMCheatHO::BuildPanel()
{
    ui::UIManager& manager = ui::UIManager::Get();
    if (ui::UIWidget* existing = manager.FindPanel(kPanelName))
        return panel = existing;
    ui::UIWidget* made = manager.CreateWidget(kPanelName);
    if (!made) {
        util::ProgrammerAssert(kLog, __LINE__, "cheat panel not made");
        return nullptr;
    }
    made->Init(kPanelName, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f));
    HOMHOListPolicy* policy = HOMHOListPolicy::Get();
    auto* list = new ui::UIListWidget(nullptr, "", kListType, kListFlags);
    list->Init(policy ? policy->GetHOListName() : "ho_list", math::Vec2(0.1f, 0.1f), math::Vec2(0.8f, 0.8f));
    list->SetItemFont(kListFont);
    list->SetDataColor(kListColour, true);
    made->AddChild(list);
    made->Hide();
    return panel = made;
}

void HOMCheatMinigameHOUI::Setup()
{
    if (panel) {
        panel->Show();
        ui::UIManager::Get().BringToFront(panel);
    }
    HOMHOUI::Setup();
}

void HOMCheatMinigameHOUI::Close()
{
    // The base closes while the panel is still shown. The panel is then hidden, not destroyed, and
    // BuildPanel finds it again next time.
    HOMHOUI::Close();
    if (panel)
        panel->Hide();
}

} // namespace hom
