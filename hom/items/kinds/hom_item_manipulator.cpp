/*
 * Runs a button laid over another item. Attach loads the pictures and puts the control in front of
 * its target; each Tick copies the target's rectangle, tests the mouse against the normal picture,
 * and turns changes of hover and button state into callback events and a choice of picture. The
 * normal picture serves both drawing and hit testing, in different coordinates, so PlaceNormal has
 * to run before every test.
 */
#include "hom/items/kinds/hom_item_manipulator.h"

#include "engine/input/mouse.h"
#include "engine/util/log.h"
#include "hom/sys_opt/scene_policy.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_item_manipulator";

// The lines the control's reports have always carried.
void Report(const char* what, int32_t line) { ::util::LogEntry(util::MSG_COMMENT, kLog, line) << what; }

bool Loaded(const ui::UISprite& picture) { return picture.Texture() != nullptr; }

} // namespace

HOMItemManipulator::~HOMItemManipulator()
{
    normal.Release();
    hover.Release();
    pressedPicture.Release();
}

void HOMItemManipulator::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y,
                              int32_t w, int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    Detach();
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    SetActive(true);
}

void HOMItemManipulator::Detach()
{
    target = nullptr;
    callback = nullptr;
    user = nullptr;
    inside = false;
}

void HOMItemManipulator::Attach(HOMItem* targetItem, Callback onEvent, void* userData)
{
    target = targetItem;
    callback = onEvent;
    user = userData;
    if (!target)
        return;
    std::string off, over, click;
    if (HOMScenePolicy* policy = HOMScenePolicy::Get())
        policy->GetRotateIcons(&off, &over, &click);
    const math::Vec2 whole0(0.0f, 0.0f), whole1(1.0f, 1.0f);
    normal.Create(off, whole0, whole1, false);
    hover.Create(over, whole0, whole1, false);
    pressedPicture.Create(click, whole0, whole1, false);
    // Only the normal picture gets a mask, because hit tests ask that one whichever picture is
    // showing.
    normal.CreateMask();
    current = &normal;
    // The new layer takes effect in the room's order only once its items are sorted again.
    SetLayer(target->layer - 1, false);
    if (room)
        Site()->SortItems(false);
}

void HOMItemManipulator::Notify(int32_t event)
{
    if (callback)
        callback(this, event, user);
}

void HOMItemManipulator::PlaceNormal()
{
    const math::Vec2 natural = normal.GetScaledSize(1.0f);
    // Centres the picture without stretching it: a 40 by 40 picture in a 100 by 60 rectangle
    // starts 30 right and 10 down from the corner.
    normal.pos = pos + (size - natural) * 0.5f;
    normal.size = natural;
    normal.RefreshMask();
}

void HOMItemManipulator::Tick(float dt)
{
    HOMItem::Tick(dt);
    // Hiding the control lets go of the target without a leave event; the callback and its user
    // data stay set.
    if (!IsVisible()) {
        target = nullptr;
        inside = false;
        return;
    }
    if (target) {
        pos = target->GetPos(true);
        size = target->size;
    }
    PlaceNormal();
    const input::Mouse& mouse = input::Mouse::Instance();
    const math::Vec2 point = ToRoomSpace(mouse.GetCursorPos(0));
    if (Loaded(normal) && normal.HitTest(point, false, 0.0f)) {
        HOMScenePolicy* policy = HOMScenePolicy::Get();
        // Button 0 works the control when there is no policy or the policy rotates on click;
        // otherwise button 1 does.
        const int32_t button = !policy || policy->RotatesOnClick() ? 0 : 1;
        const bool held = mouse.pointers[0].buttons[button].down;
        // Entering is reported before the button is looked at, so a callback hears kEnter ahead of
        // a kClick from the same tick.
        if (!inside) {
            Report("mouseinside", 66);
            Notify(kEnter);
        }
        if (held) {
            if (Loaded(pressedPicture))
                current = &pressedPicture;
            // Stays set when the mouse leaves; only a tick over the control with the button up
            // clears it.
            pressed = true;
            Report("mousedown", 73);
        } else {
            // A press that was released elsewhere completes here.
            if (pressed) {
                pressed = false;
                Report("mouseclick", 79);
                Notify(kClick);
            }
            if (Loaded(hover))
                current = &hover;
        }
        inside = true;
    } else if (inside) {
        Report("mouseout", 91);
        Notify(kLeave);
        current = &normal;
        inside = false;
    }
    current->Tick(dt);
}

void HOMItemManipulator::RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale)
{
    if (!IsVisible() || !Loaded(*current))
        return;
    const math::Vec2 natural = current->GetScaledSize(1.0f);
    // Goes from room to view terms: corner 200, view offset 50, width 100, picture width 40 and
    // scale 2 give (150 + 30) * 2 = 360. This overwrites the picture's room placement.
    current->pos = ((topLeft - offset) + (size - natural) * 0.5f) * scale;
    current->size = natural * scale;
    current->Render();
}

bool HOMItemManipulator::HitTest(const math::Vec2& point)
{
    if (HasEnabledHotspot())
        return HOMItem::HitTest(point);
    if (!IsVisible() || !Loaded(normal))
        return false;
    // Drawing may have left the normal picture in view coordinates, so it is placed in the room
    // again before the test.
    PlaceNormal();
    return normal.HitTest(ToRoomSpace(point), false, GetClickTolerance());
}

} // namespace hom
