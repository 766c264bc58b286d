/*
 * Shows one tutorial message on a reused panel: fills and binds the panel's widgets, sizes and
 * places the bubble, and decides which clicks close the message. Open saves the layout and hooks
 * callbacks that hold this overlay's address; Close puts the layout back and unhooks them, because
 * the panel outlives the overlay and serves the next message. Clicks, end conditions and the abort
 * answer only set closeRequested; nothing here calls Close itself. In the click methods, true
 * means that the release is taken and false lets it go on.
 */
#include "hom/tutorial/hom_tutorial_ui.h"

#include <algorithm>

#include "engine/app/window_handler.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/tutorial/tutorial_data.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_autoresize.h"
#include "engine/ui/widgets/ui_check_box.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/inventory/inventory_slot.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/save/hom_game_rms.h"
#include "hom/sys_opt/help_policy.h"
#include "hom/tables/items/item_data.h"
#include "hom/tutorial/hom_tutorial.h"
#include "hom/tutorial/hom_tutorial_fx.h"
#include "hom/tutorial/tutorial_message_pos.h"

namespace hom {

namespace {

constexpr const char* kBubble = "main_panel";
constexpr const char* kPortrait = "portrait";
constexpr const char* kTextBox = "TextBubble";
constexpr const char* kAbortButton = "abort_btn";
constexpr const char* kCloseButton = "close_btn";
constexpr const char* kAbortCheck = "abort_check";
constexpr const char* kCloseTag = "button";
constexpr const char* kCloseTagValue = "close";
constexpr const char* kAbortQuestion = "CONFIRM_ABORT_TUTORIAL";

void ClearClick(ui::UIWidget* widget)
{
    if (widget)
        widget->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
}

// The part of the screen the window shows; all of it without a window.
void VisibleArea(math::Vec2& min, math::Vec2& max)
{
    min = math::Vec2(0.0f, 0.0f);
    max = math::Vec2(1.0f, 1.0f);
    if (const WindowHandler* window = WindowHandler::Get())
        window->GetVisibleArea(min.x, min.y, max.x, max.y);
}

// A gap or point of 1 or more is in pixels.
float FromPixels(float value, float perPixel) { return value >= 1.0f ? value * perPixel : value; }

// Answers that belong to another owner stay in place: the popup manager is shared, and the open
// question may not be this message's.
void Forget(gameflow::UIPopupManager::Callback& answer, const void* owner)
{
    if (answer.object == owner)
        answer = gameflow::UIPopupManager::Callback();
}

} // namespace

HOMTutorialUI::HOMTutorialUI(tutorial::TutorialInfo* record, const std::string& panelName)
    : HOMOverlay(record ? record->Name : std::string(), ui::UIManager::Get().FindPanel(panelName)), record_(record),
      panelName_(panelName)
{
    type = kTutorial;
}

HOMTutorialUI::~HOMTutorialUI()
{
    // An abort question still open answers no one.
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    // The question holds a plain pointer to this overlay, so both answers must go before the
    // object does.
    Forget(popups.yesCallback, this);
    Forget(popups.noCallback, this);
    closeWidgets_.clear();
}

void HOMTutorialUI::FindWidgets()
{
    bubble_ = panel->FindChild(kBubble);
    portrait_ = panel->FindChild(kPortrait);
    textBox_ = panel->FindChild(kTextBox);
    abortButton_ = panel->FindChild(kAbortButton);
    closeButton_ = panel->FindChild(kCloseButton);
    abortCheck_ = panel->FindCheckBox(kAbortCheck);
}

// Order matters: the layout is saved before anything changes it, and the text is set before the
// bubble is placed, since placing reads the bubble's size. The requested animation is ignored; the
// backdrop is passed on.
void HOMTutorialUI::Open(const std::string& /*openAnimation*/, const std::string& backdropSpec)
{
    HOMOverlay::Open("", backdropSpec);
    if (!panel || !record_)
        return;
    FindWidgets();
    if (bubble_) {
        savedBubblePos_ = bubble_->GetPos();
        savedBubbleSize_ = bubble_->GetSize();
        bubbleHasSkin_ = !bubble_->GetSkinElementName().empty();
    }
    if (portrait_)
        portrait_->SetImage(0, record_->Image);
    if (abortButton_) {
        if (record_->DisableAbort)
            ClearClick(abortButton_);
        else
            abortButton_->SetEventCallback<&HOMTutorialUI::OnAbortButton>(ui::kEventLmbRelease, this);
        abortButton_->SetVisible(!record_->DisableAbort);
    }
    if (closeButton_)
        closeButton_->SetEventCallback<&HOMTutorialUI::OnClose>(ui::kEventLmbRelease, this);
    if (abortCheck_) {
        abortCheck_->SetVisible(!record_->DisableAbort);
        // A tick left from an earlier message would otherwise abort this tutorial on Close.
        if (!record_->DisableAbort)
            abortCheck_->SetChecked(false);
    }
    if (textBox_) {
        savedTextSize_ = textBox_->GetSize();
        SetText();
    }
    if (bubble_) {
        // MessagePos wins, and MessageX and MessageY then serve as gaps to the anchor. Without it
        // they are the point itself, and if either is negative the bubble stays where the panel's
        // layout has it.
        if (!record_->MessagePos.empty())
            PlaceByAnchor();
        else if (record_->MessageX >= 0.0f && record_->MessageY >= 0.0f)
            PlaceAt();
    }
    std::vector<ui::UIWidget*> tree;
    panel->GetChildren(tree, true);
    closeWidgets_.clear();
    for (ui::UIWidget* widget : tree) {
        std::string value;
        if (widget->GetTag(kCloseTag, value) && util::EqualsNoCase(value, kCloseTagValue)) {
            widget->SetEventCallback<&HOMTutorialUI::OnClose>(ui::kEventLmbRelease, this);
            closeWidgets_.push_back(widget);
        }
    }
    panel->SetVisible(true);
    ui::UIManager::Get().BringToFront(panel);
}

// Needs textBox_; Open calls it only when the box exists. The help policy, when there is one,
// supplies the text; otherwise the record's Message is used.
void HOMTutorialUI::SetText()
{
    HOMHelpPolicy* policy = HOMHelpPolicy::Get();
    const std::string text = policy ? policy->GetTutorialMessage(*record_) : record_->Message;
    if (!bubble_ || !bubbleHasSkin_) {
        textBox_->SetText(text);
        return;
    }
    // The bubble grows around the text; its buttons move with it.
    ui::UIAutoResize& resize = ui::UIAutoResize::Get();
    // Registered once per panel: a later message on the same panel finds the entry and only
    // changes the text.
    if (!resize.Find(panel) && resize.AddPanel(panel, ui::UIAutoResize::kDown)) {
        resize.SetBase(panel, bubble_, textBox_);
        resize.AddFollower(panel, abortButton_);
        resize.AddFollower(panel, closeButton_);
        resize.AddFollower(panel, abortCheck_);
    }
    resize.SetText(panel, text);
}

// Needs bubble_. Finds the anchor's place and size first, then puts the bubble beside it; a
// failure along the way is logged with the raw text and leaves the bubble where it was.
void HOMTutorialUI::PlaceByAnchor()
{
    const std::string& text = record_->MessagePos;
    TutorialMessagePos anchor;
    std::string failure = ParseTutorialMessagePos(text, anchor);
    math::Vec2 at, size;
    if (failure.empty() && anchor.kind == TutorialMessagePos::kWidget) {
        ui::UIWidget* found = ui::UIManager::Get().FindPanel(anchor.panel);
        if (!found)
            failure = "Failed to get panel for MessagePos data: ";
        else if (!(found = found->FindChild(anchor.widget)))
            failure = "Failed to get widget for MessagePos data: ";
        else {
            at = found->GetPos();
            size = found->GetSize();
        }
    } else if (failure.empty()) {
        const HOMItem* item = HOMItemRegistry::Get().FindByName(anchor.item, false);
        if (!item)
            failure = "Failed to get room item for MessagePos data: ";
        else {
            at = item->GetPos(true);
            size = item->size;
            // The room is seen through the highlight's zoom: the bubble
            // goes beside the item where the view settles.
            const HOMTutorial* running = HOMTutorial::Current();
            if (const HOMTutorialFXBase* fx = running ? running->GetFX() : nullptr) {
                math::Vec2 offset;
                float zoom = 1.0f;
                fx->GetSettledView(offset, zoom);
                // With offset 0.4 and zoom 2, an item at 0.6 of width 0.1 appears at 0.4 with
                // width 0.2.
                at = (at - offset) * zoom;
                size = size * zoom;
            }
        }
    }
    if (!failure.empty()) {
        LOG_MSG(util::MSG_BADDATA, kSource) << failure << text;
        return;
    }
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Zero or less means no gap. With invWidth 0.001, a MessageX of 20 becomes 0.02, while 0.05 is
    // kept as a share of the screen.
    const float gapX = record_->MessageX > 0.0f ? FromPixels(record_->MessageX, screen.invWidth) : 0.0f;
    const float gapY = record_->MessageY > 0.0f ? FromPixels(record_->MessageY, screen.invHeight) : 0.0f;
    const math::Vec2 bubble = bubble_->GetSize();
    // Example for x: an anchor at 0.7 of width 0.1 has 0.7 free on its left and 0.2 on its right,
    // so a bubble of width 0.25 with a gap of 0.02 goes to 0.7 - 0.25 - 0.02 = 0.43. On a tie it
    // goes to the right or below.
    math::Vec2 placed;
    // The side with more room.
    placed.x = at.x > 1.0f - at.x - size.x ? at.x - bubble.x - gapX : at.x + size.x + gapX;
    placed.y = at.y > 1.0f - at.y - size.y ? at.y - bubble.y - gapY : at.y + size.y + gapY;
    MoveBubble(placed);
}

void HOMTutorialUI::PlaceAt()
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float mx = record_->MessageX, my = record_->MessageY;
    // Values between 0 and 1 are shares of the screen, others are pixels: 0.25 stays 0.25, and 512
    // with invWidth 1/1024 becomes 0.5. A value of exactly 1 is one pixel, not the full width.
    math::Vec2 at(mx > 0.0f && mx < 1.0f ? mx : mx * screen.invWidth, my > 0.0f && my < 1.0f ? my : my * screen.invHeight);
    int32_t ox = 0, oy = 0;
    if (const Graphics* graphics = Graphics::Get())
        graphics->GetPixelOffsets(ox, oy);
    if (static_cast<float>(-ox) > mx)
        at.x -= static_cast<float>(ox) * screen.invWidth;
    if (static_cast<float>(-oy) > my)
        at.y -= static_cast<float>(oy) * screen.invHeight;
    MoveBubble(at);
}

// Works in screen shares and moves the bubble back inside the visible area: with max.x 1 and width
// 0.3, a wanted x of 0.85 becomes 0.7. Both placing methods end here, so neither checks the edges
// itself.
void HOMTutorialUI::MoveBubble(math::Vec2 at)
{
    math::Vec2 min, max;
    VisibleArea(min, max);
    const math::Vec2 size = bubble_->GetSize();
    if (at.x < min.x)
        at.x = min.x;
    else if (at.x > max.x - size.x)
        at.x = max.x - size.x;
    if (at.y < min.y)
        at.y = min.y;
    else if (at.y > max.y - size.y)
        at.y = max.y - size.y;
    bubble_->SetScreenPos(at);
}

void HOMTutorialUI::Close(const std::string& /*closeAnimation*/)
{
    HOMOverlay::Close("");
    if (!panel)
        return;
    if (bubble_) {
        bubble_->SetScreenPos(savedBubblePos_);
        bubble_->SetSize(savedBubbleSize_);
    }
    if (textBox_)
        textBox_->SetSize(savedTextSize_);
    ClearClick(abortButton_);
    ClearClick(closeButton_);
    // A hidden box does not count: with DisableAbort, Open leaves its tick untouched, and that may
    // be one from an earlier message.
    if (abortCheck_ && abortCheck_->IsVisible() && abortCheck_->IsChecked())
        if (HOMTutorial* running = HOMTutorial::Current())
            running->RequestAbort();
    for (ui::UIWidget* widget : closeWidgets_)
        ClearClick(widget);
    closeWidgets_.clear();
    panel->SetVisible(false);
}

void HOMTutorialUI::Tick(float dt)
{
    HOMOverlay::Tick(dt);
    if (closeRequested || !record_)
        return;
    // The panel is hidden while a modal popup is up and shown again afterwards, so other code that
    // hides it is overruled on the next tick.
    if (panel)
        panel->SetVisible(!HOMPopupManager::Get().IsModalPopupVisible());
    HOMGameRMS* store = HOMGameRMS::Get();
    // One fulfilled keyword condition is enough; other condition types are passed over here.
    // Without a store none can hold.
    for (const auto& condition : record_->endConditions) {
        if (!util::EqualsNoCase(condition.type, "keyword"))
            continue;
        if (store && store->TestKeywords(condition.data, false, nullptr)) {
            closeRequested = true;
            return;
        }
    }
}

bool HOMTutorialUI::IsOverPanel(const math::Vec2& pos) const
{
    return panel && panel->IsVisible() && panel->FindWidgetAt(pos, false) != nullptr;
}

bool HOMTutorialUI::HasWhiteList() const { return record_ && !record_->whiteList.empty(); }

bool HOMTutorialUI::OnClick(const math::Vec2& pos, int32_t flag)
{
    // The stack offers every release here; one over the interface goes by
    // the interface's rules.
    if (ui::UIManager::Get().WidgetAt(pos, false, nullptr))
        return OnPanelClick(pos, flag);
    if (HOMPopupManager::Get().IsModalPopupVisible())
        return IsOverPanel(pos);
    // The hovered item, not the point, is compared with the list. The result is false even for an
    // item that is not listed, so the room gets the click either way.
    if (HasWhiteList()) {
        HOMRoom* room = HOMRoomCache::Get().GetActiveRoom(HOMGameState::GetActive());
        const HOMItem* hovered = room ? room->GetHoveredItem() : nullptr;
        if (hovered && record_->IsWhiteListed(hovered->name))
            closeRequested = true;
        return false;
    }
    closeRequested = true;
    return IsOverPanel(pos);
}

bool HOMTutorialUI::IsShownControl(ui::UIWidget* widget, const math::Vec2& pos) const
{
    return widget && widget->IsVisible() && widget->ContainsPoint(pos);
}

// Looks in turn at the inventory slots, this panel's widgets and the widget the interface manager
// reports. Needs a record, which the caller's HasWhiteList test ensures.
bool HOMTutorialUI::WhiteListedAt(const math::Vec2& pos) const
{
    if (HOMInventory::HasCurrent()) {
        HOMInventory& inventory = HOMInventory::Current();
        for (int32_t i = 0; i < inventory.GetSlotCount(); ++i) {
            const InventorySlot* slot = inventory.GetSlot(i);
            if (slot && slot->mainWidget && slot->entry && slot->entry->item && slot->mainWidget->IsShown() &&
                slot->mainWidget->ContainsPoint(pos) && record_->IsWhiteListed(slot->entry->item->name))
                return true;
        }
    }
    if (ui::UIWidget* own = panel ? panel->FindWidgetAt(pos, false) : nullptr)
        if (record_->IsWhiteListed(own->GetName()))
            return true;
    ui::UIWidget* other = ui::UIManager::Get().WidgetAt(pos, false, panel);
    return other && record_->IsWhiteListed(other->GetName());
}

bool HOMTutorialUI::OnPanelClick(const math::Vec2& pos, int32_t /*flag*/)
{
    if (!HOMTutorial::Current())
        return false;
    if (HOMPopupManager::Get().IsModalPopupVisible())
        return true;
    // Tested before the closing branches, so that a click on the abort button or its check box is
    // left to that control and does not close the message as a plain click.
    if (IsShownControl(abortButton_, pos) || IsShownControl(abortCheck_, pos))
        return true;
    if (!IsOverPanel(pos))
        return false;
    if (!HasWhiteList()) {
        closeRequested = true;
        return true;
    }
    // False passes the click on to the listed thing while the message closes; the true below keeps
    // a click on anything else from getting through.
    if (WhiteListedAt(pos)) {
        closeRequested = true;
        return false;
    }
    return true;
}

void HOMTutorialUI::OnClose(int32_t /*event*/, ui::UIWidget* /*widget*/) { closeRequested = true; }

void HOMTutorialUI::OnAbortButton(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    const gameflow::UIPopupManager::Callback yes{this, &OnAbortYes};
    const gameflow::UIPopupManager::Callback no{this, &OnAbortNo};
    HOMPopupManager::Get().ShowYesNo(kAbortQuestion, yes, no, false, u"YES_TXT", u"NO_TXT", true, true);
}

void HOMTutorialUI::OnAbortYes(void* self, int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    static_cast<HOMTutorialUI*>(self)->OnAbortConfirmed();
}

void HOMTutorialUI::OnAbortNo(void* self, int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    static_cast<HOMTutorialUI*>(self)->OnAbortRefused();
}

void HOMTutorialUI::OnAbortConfirmed()
{
    closeRequested = true;
    if (HOMTutorial* running = HOMTutorial::Current())
        running->Abort();
}

} // namespace hom
