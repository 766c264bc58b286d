/*
 * Keeps a companion's radial menu in step with the widgets of its panel. Bind points the widgets'
 * release events at this object, and a click then changes the level, the offset or the listed
 * page, after which Refresh redraws the ring. BuildTopMenus and SelectMenu fill the two lists, and
 * topLevel decides which of them EntryCount and EntryName read. Leaving takes two steps: the exit
 * button starts the slide out, and a later Update closes the menu once the panel has no movers
 * left.
 */
#include "engine/pet/pet_ui.h"

#include "engine/input/mouse.h"
#include "engine/pet/pet.h"
#include "engine/pet/pet_tables.h"
#include "engine/pet/pet_widget.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"

namespace pet {

namespace {

constexpr const char* kPetHolder = "pet_bg";
constexpr const char* kNameText = "petname_txt";
constexpr const char* kArrowLeft = "arrow_left";
constexpr const char* kArrowRight = "arrow_right";
constexpr const char* kExit = "radial_exit";
constexpr const char* kBack = "back_button";
constexpr const char* kRingFormat = "radial_item%i";
// Bind sets its handlers under this event and DropHandler looks there for them, so the two must
// use the same one.
constexpr int32_t kRelease = ui::kEventLmbRelease;

// The widget's release handler, unless another object's is there.
void DropHandler(ui::UIWidget* widget, const PetUI* menu)
{
    // Another menu may have bound the same widget since; its handler names another object and is
    // left in place. A child the panel lacks arrives as null and is passed over.
    if (widget && widget->codeCallbacks[kRelease].object == menu)
        widget->SetEventCallback(kRelease, nullptr, nullptr);
}

} // namespace

PetUI::~PetUI() { Unbind(); }

void PetUI::SetPet(Pet* creature)
{
    // The old panel is let go while pet still names the old creature, because Unbind compares the
    // helper's pointer with it. The panel is forgotten as well, so SetPanel and Bind have to
    // follow this call.
    SetPanel(nullptr);
    pet = creature;
}

void PetUI::SetPanel(ui::UIWidget* widget)
{
    if (widget == panel)
        return;
    // Unbind works on the old panel and its collected ring buttons, so it runs before both are
    // replaced.
    Unbind();
    panel = widget;
    items.clear();
    arrowLeft = arrowRight = backButton = nullptr;
}

void PetUI::Unbind()
{
    if (!panel)
        return;
    for (const char* name : {kArrowLeft, kArrowRight, kExit, kBack})
        DropHandler(panel->FindChild(name), this);
    for (const Item& item : items)
        DropHandler(item.button, this);
    if (auto* helper = dynamic_cast<PetWidget*>(panel->FindChild(kHelperName))) {
        DropHandler(helper, this);
        // The helper may already show the creature of another menu; that one stays.
        if (helper->pet == pet)
            helper->pet = nullptr;
    }
}

void PetUI::Bind()
{
    if (!panel)
        return;
    ui::UIWidget* helper = panel->FindChild(kHelperName);
    // The helper is made when the panel has none; a later Bind finds it by name and hands it the
    // current creature.
    if (!helper) {
        if (ui::UIWidget* holder = panel->FindChild(kPetHolder)) {
            auto* made = new PetWidget(holder, kHelperName);
            made->Init(kHelperName, {0.0f, 0.0f}, holder->GetSize());
            made->drawScale = kPetScale;
            holder->AddChild(made);
            helper = made;
        } else {
            LOG_MSG(util::MSG_BADDATA, "pet_ui") << "The companion's menu panel " << panel->GetName() << " has no "
                                                 << kPetHolder << "; the companion is not shown in it";
        }
    }
    // The cast gives null for a missing helper and also for a widget of that name but another
    // type. The creature is then left out while the rest of the menu is still wired.
    if (auto* petWidget = dynamic_cast<PetWidget*>(helper)) {
        petWidget->pet = pet;
        petWidget->SetEventCallback<&PetUI::OnPet>(kRelease, this);
    }
    if (ui::UIWidget* name = panel->FindChild(kNameText); name && pet && pet->GetInfo())
        name->SetText(pet->GetInfo()->Name);

    arrowLeft = panel->FindChild(kArrowLeft);
    arrowRight = panel->FindChild(kArrowRight);
    backButton = panel->FindChild(kBack);
    if (arrowLeft)
        arrowLeft->SetEventCallback<&PetUI::OnArrowLeft>(kRelease, this);
    if (arrowRight)
        arrowRight->SetEventCallback<&PetUI::OnArrowRight>(kRelease, this);
    if (backButton)
        backButton->SetEventCallback<&PetUI::OnBack>(kRelease, this);
    if (ui::UIWidget* exit = panel->FindChild(kExit))
        exit->SetEventCallback<&PetUI::OnExit>(kRelease, this);

    // A ring already collected is kept, so a repeated Bind does not list its buttons twice.
    // SetPanel empties it for a new panel.
    if (!items.empty())
        return;
    // The numbers must run on from 1 without a gap: with radial_item1, radial_item2 and
    // radial_item4 the ring has two buttons.
    for (int32_t number = 1;; ++number) {
        ui::UIWidget* button = panel->FindChildFormat(kRingFormat, number);
        if (!button)
            break;
        button->SetEventCallback<&PetUI::OnItem>(kRelease, this);
        items.push_back({std::string(), button});
    }
}

void PetUI::BuildTopMenus()
{
    for (const auto& row : PetActionInfoStore::Get().Records()) {
        const std::string& page = row.value->Menu;
        // Several actions can share a page, so the name is looked up before it is added. Pages
        // left from an earlier call stay and are not added again.
        if (!page.empty() && !topMenus.Has(page))
            topMenus.Add(page, new TopMenus{page});
    }
    topLevel = true;
    offset = 0;
    Refresh();
}

void PetUI::SelectMenu(const std::string& pageName)
{
    // Cleared before the checks, so without a creature or a page name the list ends up empty
    // rather than holding the last page.
    actions.clear();
    if (!pet || pageName.empty())
        return;
    for (const auto& row : PetActionInfoStore::Get().Records()) {
        const PetActionInfo* action = row.value;
        if (util::EqualsNoCase(action->Menu, pageName) &&
            (action->HasKeyword.empty() || pet->TestKeyword(action->HasKeyword)))
            actions.push_back(action);
    }
}

void PetUI::Show()
{
    if (!panel)
        return;
    panel->Show();
    Slide(true);
}

void PetUI::Hide()
{
    if (panel)
        Slide(false);
}

void PetUI::Slide(bool in)
{
    // Positions are screen fractions. A panel of size (0.4, 0.6) has half (0.2, 0.3), so centred
    // is (0.3, 0.2) and outside is (1.2, 1.3).
    const math::Vec2 half = panel->GetSize() * 0.5f;
    const math::Vec2 outside = math::Vec2(1.0f, 1.0f) + half;
    const math::Vec2 centred = math::Vec2(0.5f, 0.5f) - half;
    const math::Vec2 from = in ? outside : centred;
    // A move still running goes on; the new one starts where it ends.
    if (!panel->HasMovers())
        panel->SetLocalPos(from);
    ui::UIWidget::StartMove(panel, 0.0f, kSlideSeconds, from, in ? centred : outside);
}

void PetUI::Update(float /*dt*/)
{
    // Hiding the panel while it still has movers would cut the slide short, so the request waits
    // here from frame to frame.
    if (closeRequested && panel && !panel->HasMovers()) {
        closeRequested = false;
        Close();
    }
}

void PetUI::Close()
{
    // The pages go too, so BuildTopMenus has to run again before the ring has entries to show.
    topMenus.Clear();
    actions.clear();
    if (panel)
        panel->Hide();
}

uint32_t PetUI::EntryCount() const
{
    return topLevel ? topMenus.Count() : static_cast<uint32_t>(actions.size());
}

std::string PetUI::EntryName(uint32_t k) const
{
    if (!topLevel)
        return k < actions.size() ? actions[k]->Name : std::string();
    // k counts in the set's own iteration order, so the set is walked from its start.
    uint32_t index = 0;
    for (const auto& page : topMenus)
        if (index++ == k)
            return page.value->name;
    return std::string();
}

void PetUI::Refresh()
{
    const uint32_t count = EntryCount();
    for (size_t i = 0; i < items.size(); ++i) {
        const uint32_t k = offset + static_cast<uint32_t>(i);
        ui::UIWidget* button = items[i].button;
        button->SetActive(k < count);
        const std::string name = k < count ? EntryName(k) : std::string();
        button->SetImage(0, name.empty() ? kEmptyImage : "icon_" + name + "_off");
        button->SetImage(1, name.empty() ? kEmptyImage : "icon_" + name + "_on");
    }
    if (arrowLeft)
        arrowLeft->SetActive(offset != 0);
    // The subtraction is unsigned, so offset is compared with count first. With 8 buttons and 10
    // entries the arrow works at offsets 0 and 1 and stops at 2, where the last button shows the
    // last entry.
    if (arrowRight)
        arrowRight->SetActive(offset < count && items.size() < count - offset);
    if (backButton)
        backButton->SetVisible(!topLevel);
}

void PetUI::OnArrowLeft(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    // offset is unsigned and would wrap to a huge value below 0.
    if (offset == 0)
        return;
    --offset;
    Refresh();
}

void PetUI::OnArrowRight(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    const uint32_t count = EntryCount();
    if (offset >= count || items.size() >= count - offset)
        return;
    ++offset;
    Refresh();
}

void PetUI::OnBack(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    topLevel = true;
    offset = 0;
    Refresh();
}

void PetUI::OnExit(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    closeRequested = true;
    Hide();
}

void PetUI::OnItem(int32_t /*event*/, ui::UIWidget* widget)
{
    // One handler serves the whole ring, so the button's place is found by its pointer; adding
    // offset turns that place into an entry number.
    size_t index = 0;
    while (index < items.size() && items[index].button != widget)
        ++index;
    if (index == items.size())
        return;
    const uint32_t k = offset + static_cast<uint32_t>(index);
    if (topLevel) {
        const std::string page = EntryName(k);
        topLevel = false;
        if (!page.empty())
            SelectMenu(page);
        Refresh();
        return;
    }
    if (k < actions.size() && pet)
        pet->StartAction(actions[k]->Name, nullptr, 0, true);
}

void PetUI::OnPet(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    if (pet)
        pet->RemoveClothingAt(input::Mouse::Instance().GetCursorPos(0));
}

} // namespace pet
