/*
 * Carries out the table rows that change an item's flags, state, cursor, scrolling or picture. The
 * instant kinds set done first, check their row and item, and then make one change through the
 * item or the installed services. The animation kind stays open instead: Execute shows the picture
 * and starts listening, Tick gives up when the picture is replaced, and OnComplete runs the
 * follow-up set, stops listening and may put the old picture back. Keys are bound to classes and
 * variants in the registration function at the end.
 */
#include "hom/actions/kinds/item_attribute_actions.h"

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/tables/action_info.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/action_args.h"
#include "hom/actions/kinds/item_action_links.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"

namespace hom {

// --- Attributes -----------------------------------------------------------------

void HOMActionItemAttribute::Execute()
{
    // Set before the checks, so each early return below, including the one for an unchanged flag,
    // leaves the action finished.
    done = true;
    if (!item) {
        LOG_MSG(util::MSG_BADDATA, "action") << row->Name << " Set Item Attribute cannot find item " << row->ItemID
                                             << "!";
        return;
    }
    const bool value = IsYes(row->Var1);
    switch (variant) {
    case kActive:
        if (value == item->Active)
            return;
        item->SetActive(value);
        item->RefreshActive(true);
        StartGlint();
        return;
    case kVisible:
        if (value == item->IsVisible())
            return;
        item->TempInvisible = !value;
        item->RefreshVisibility(false);
        item->SetVisible(value);
        item->RefreshVisibility(false);
        StartGlint();
        return;
    case kKill:
        item->Kill();
        return;
    case kHinting:
        if (value != item->Hint)
            item->SetHintEnabled(value);
        return;
    case kSparkling:
        if (value == item->Sparkle)
            return;
        // The flag changes even without a room; only starting or stopping the effect needs one.
        // StartGlint reads item->Sparkle again, so this call has to come first.
        item->SetSparkleEnabled(value);
        if (!room)
            return;
        // Stopping works by effect name, so an item without info or with an empty sparkleFX has
        // nothing to stop.
        if (value)
            StartGlint();
        else if (item->info && !item->info->sparkleFX.empty())
            ItemActionServices::Current().StopItemEffect(room, item->info->sparkleFX, item);
        return;
    case kGlowing:
        if (value != item->Glow)
            item->SetGlowEnabled(value);
        return;
    default:
        return;
    }
}

// Asks for a glint only when the item sparkles, the action has a room and the services have glints
// switched on. The neutral services answer false, so nothing happens before the room presentation
// is installed.
void HOMActionItemAttribute::StartGlint()
{
    ItemActionServices& links = ItemActionServices::Current();
    if (item->Sparkle && room && links.GlintEnabled())
        links.StartGlint(room, item);
}

// --- States and cursors ----------------------------------------------------------------

void HOMActionItemState::Execute()
{
    done = true;
    if (Refused(!item, *row, " Set state requires a valid item!!"))
        return;
    if (!HasVar1(*row, " Set state requires at least Var1 set!!"))
        return;
    item->SetState(row->Var1, false);
}

void HOMActionSendStateSignal::Execute()
{
    done = true;
    if (Refused(!item, *row, " Send state signal requires a valid item!"))
        return;
    if (!HasVar1(*row, " Set state signal requires at least Var1 set!"))
        return;
    // State is optional on an item, so the signal is reported and dropped when there is nothing to
    // receive it.
    if (!item->state) {
        LOG_MSG(util::MSG_BADDATA, "action") << row->Name << " Set state signal cannot send a signal to "
                                             << item->name << " because it doesn't have state!";
        return;
    }
    item->state->OnSignal(row->Var1);
}

void HOMActionSetItemCursor::Execute()
{
    done = true;
    if (!item) {
        LOG_MSG(util::MSG_BADDATA, "action") << row->Name << " Item " << row->ItemID << " doesn't exists";
        return;
    }
    if (!HasVar1(*row, " SET_CURSOR action need Var1 for cursor name!"))
        return;
    item->SetCursor(row->Var1);
}

void HOMActionScroll::Execute()
{
    done = true;
    // The null test must stay on the left, since GetKindName is called through the same pointer.
    if (Refused(!item || item->GetKindName() != "scroll", *row, " Need valid scroll item!"))
        return;
    // A scroll item without a layer is left alone.
    ItemActionServices::Current().ControlScroll(item, variant);
}

// --- Animations ------------------------------------------------------------------------------

HOMActionSetAnimation::~HOMActionSetAnimation() { Unwatch(); }

// Remembers whether the player took the listener, so that Unwatch removes only what was really
// added.
bool HOMActionSetAnimation::Watch()
{
    watching_ = ItemActionServices::Current().WatchAnimationEnd(item, this);
    return watching_;
}

// Called from both OnComplete and the destructor; the cleared flag turns the second call into
// nothing. Without it a player could call Finish on an action that is already destroyed.
void HOMActionSetAnimation::Unwatch()
{
    if (watching_)
        ItemActionServices::Current().UnwatchAnimationEnd(item, this);
    watching_ = false;
}

// Branches that return leave done unset and wait for the animation; the others fall through and
// finish at once. A biped without a player therefore ends with its picture untouched.
void HOMActionSetAnimation::Execute()
{
    if (!item) {
        LOG_MSG(util::MSG_ERROR, "action") << "Set animation action needs a valid item!";
        done = true;
        return;
    }
    const std::string kind = item->GetKindName();
    if ((kind == "biped" || kind == "video") && row->Var1.empty())
        LOG_MSG(util::MSG_ERROR, "action") << "Set animation action need at least Var1 set!";
    if (kind == "biped") {
        // The listener goes in first: setting the image starts the animation.
        if (Watch()) {
            savedImage = item->defaultImage;
            Show(variant);
            return;
        }
    } else if (kind == "video") {
        // Read before Show, which replaces the picture RestoreImage needs later.
        savedImage = item->defaultImage;
        Show(variant);
        const float length = ItemActionServices::Current().PlayVideoOnce(item);
        // A length of 2.5 starts a 2.5 second timer beside the listener, so either can end the
        // action. A length of -1 means no player: the picture is already shown, and the action
        // falls through to finish.
        if (length >= 0.0f) {
            Watch();
            durationTimer.Start(length);
            return;
        }
    } else if (kind == "smoke") {
        Show(false);
    } else if (kind == "character") {
        savedImage = item->image;
        Show(variant);
        Watch();
        return;
    } else if (kind == "text") {
        Show(false);
    }
    done = true;
}

// Ending here does not overwrite the foreign picture, because RestoreImage makes the same
// case-blind comparison before it puts anything back.
void HOMActionSetAnimation::Tick(float dt)
{
    HOMAction::Tick(dt);
    // Something else changed the image: the animation is no longer ours.
    if (!done && item && started && !util::EqualsNoCase(item->image, row->Var1))
        done = true;
}

bool HOMActionSetAnimation::OnComplete()
{
    if (durationTimer.IsExpired())
        done = true;
    if (!item)
        return false;
    // The follow-up set is started before the picture goes back. If it has already given the item
    // another picture, RestoreImage no longer finds Var1 there and leaves the new one alone.
    if (room)
        room->RunNamedActions(row->Var2, false, row->ItemID, false);
    const std::string kind = item->GetKindName();
    Unwatch();
    if (kind == "biped" || kind == "video" || kind == "character")
        RestoreImage();
    else if (kind == "smoke")
        Show(false);
    return true;
}

void HOMActionSetAnimation::Show(bool putBack)
{
    // A picture the action puts back at its end is no lasting change.
    if (putBack)
        item->SetImage(row->Var1);
    else
        item->SetKeptImage(row->Var1);
}

// Needs the restoring variant, a saved picture and an item that still shows Var1. With "idle"
// saved and "wave" in Var1, an item showing "Wave" returns to "idle", while one showing "run"
// stays as it is.
void HOMActionSetAnimation::RestoreImage()
{
    if (variant && !savedImage.empty() && util::EqualsNoCase(item->image, row->Var1))
        item->SetImage(savedImage);
}

void RegisterItemAttributeActions()
{
    using Attribute = HOMActionItemAttribute;
    HOMActionFactory& factory = HOMActionFactory::Get();
    factory.RegisterAction("SET_ACTIVE", &MakeKind<Attribute, Attribute::kActive>, true);
    factory.RegisterAction("SET_VISIBLE", &MakeKind<Attribute, Attribute::kVisible>, true);
    factory.RegisterAction("KILL_ITEM", &MakeKind<Attribute, Attribute::kKill>, true);
    factory.RegisterAction("ENABLE_HINTING", &MakeKind<Attribute, Attribute::kHinting>, true);
    factory.RegisterAction("ENABLE_SPARKLING", &MakeKind<Attribute, Attribute::kSparkling>, true);
    factory.RegisterAction("ENABLE_GLOWING", &MakeKind<Attribute, Attribute::kGlowing>, true);
    factory.RegisterAction("SET_STATE", &MakeKind<HOMActionItemState>, true);
    factory.RegisterAction("SEND_STATE_SIGNAL", &MakeKind<HOMActionSendStateSignal>, true);
    factory.RegisterAction("SET_CURSOR", &MakeKind<HOMActionSetItemCursor>, true);
    // The numbers 0, 1 and 2 go unchanged to ControlScroll, so they must match the modes listed
    // there.
    factory.RegisterAction("START_SCROLL", &MakeKind<HOMActionScroll, 0>, true);
    factory.RegisterAction("STOP_SCROLL", &MakeKind<HOMActionScroll, 1>, true);
    factory.RegisterAction("RESET_SCROLL", &MakeKind<HOMActionScroll, 2>, true);
    factory.RegisterAction("SET_ANIMATION", &MakeKind<HOMActionSetAnimation, true>, true);
    factory.RegisterAction("CHANGE_ANIMATION", &MakeKind<HOMActionSetAnimation, false>, true);
}

} // namespace hom
