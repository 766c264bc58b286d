/*
 * Fires random bolts for a room item, set up by a script table. Init picks a name and SetImage
 * builds a fresh LightningControl, whose Load reads the table; the item's Tick then drives the
 * controller. The controller waits for the current bolt to end, counts down an interval or goes
 * straight on within a burst, and fires the next. The flash item belongs to the room and is only
 * borrowed: it is looked up on a later tick, lit while a bolt lives and put out between bolts.
 */
#include "hom/items/effects/hom_item_lightning.h"

#include <algorithm>

#include "engine/audio/audio_manager.h"
#include "engine/math/random.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/items/hom_item_spec.h"
#include "platform/luaplus/lua_state.h"

namespace hom {

namespace {

float DrawInterval(float low, float high)
{
    return math::Random::Instance().RangeFloat(low, high);
}

} // namespace

// --- The controller ---------------------------------------------------------------

LightningControl::LightningControl(HOMRoom* itemRoom) : room(itemRoom)
{
    interval.Start(10.0f);
}

void LightningControl::Load(const std::string& path)
{
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    // Without a readable file effect stays null, so Tick does nothing and the item draws no bolt.
    if (!state || !script::LoadScriptFile(*state, path))
        return;
    const luaplus::Value table = script::GetGlobal(state.get(), "Lightning");
    if (table.IsTable()) {
        effect = std::make_unique<vfx::Lightning>();
        const std::string image = script::GetString(table, "Image", "");
        effect->picture.Create(image, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
        MinInterval = script::GetFloat(table, "MinInterval", 1.0f);
        MaxInterval = script::GetFloat(table, "MaxInterval", 10.0f);
        MinTrigger = script::GetInt(table, "MinTrigger", 1);
        MaxTrigger = script::GetInt(table, "MaxTrigger", 1);
        FlashLayer = script::GetString(table, "FlashLayer", "");
        TriggerEvent = script::GetString(table, "TriggerEvent", "");
        TriggerSound = script::GetString(table, "TriggerSound", "");
        flashPending = !FlashLayer.empty();

        vfx::Lightning& fx = *effect;
        fx.jitter = script::GetFloat(table, "Jitter", 0.14f);
        fx.jitterReduction = script::GetFloat(table, "JitterReduction", 0.3f);
        fx.recursions = script::GetInt(table, "Recursions", 5);
        fx.branchProbability = script::GetInt(table, "BranchProb", 30);
        fx.branchDeviation = script::GetFloat(table, "BranchDeviation", 0.2f);
        fx.branchAlpha = script::GetFloat(table, "BranchAlpha", 0.3f);
        fx.branchLength = script::GetFloat(table, "BranchLength", 0.55f);
        fx.duration = script::GetFloat(table, "Duration", 0.1f);
        fx.repeatCount = script::GetInt(table, "RepeatC", 3);
        fx.rayWidth = script::GetFloat(table, "RayWidth", 1.0f);
        fx.colour = script::ReadVec4(table, "Color", math::Vec4(1.0f, 1.0f, 1.0f, 1.0f));

        // Entries are added without clearing the list first; SetImage makes a new controller for
        // each file, so the list starts empty.
        script::ForEachTable(script::GetField(table, "Bolts"), [this](const luaplus::Value& bolt) {
            bolts.push_back({script::GetVec2(bolt, "From", math::Vec2(0.0f, 0.0f)),
                             script::GetVec2(bolt, "To", math::Vec2(0.0f, 0.0f))});
        });
    }
    // A NaN fails every comparison: it becomes the smallest interval too.
    if (!(MinInterval >= 0.01f))
        MinInterval = 0.01f;
    // A MinInterval of 4 with a MaxInterval of 2 becomes 4 to 4.01, which keeps the bounds of the
    // draw in order.
    if (!(MaxInterval >= MinInterval))
        MaxInterval = MinInterval + 0.01f;
    interval.Start(DrawInterval(MinInterval, MaxInterval));
    MinTrigger = std::max(MinTrigger, 1);
    MaxTrigger = std::max(MaxTrigger, MinTrigger);
    strikesLeft = 0;
}

void LightningControl::ShowFlash(bool on)
{
    if (!flash)
        return;
    flash->TempInvisible = !on;
    flash->RefreshVisibility(false);
}

void LightningControl::HideFlash() { ShowFlash(false); }

void LightningControl::OnStrikeEnded(const math::Vec2*, const math::Vec2*, int32_t, void* user)
{
    static_cast<LightningControl*>(user)->HideFlash();
}

void LightningControl::SetUpFlash()
{
    flashPending = false;
    // The pending mark is already cleared, so a name the room does not know is not searched for
    // again; ShowFlash then does nothing.
    flash = room ? ItemRoom::Of(room)->FindItem(FlashLayer, false, nullptr) : nullptr;
    if (!flash)
        return;
    // The flash comes and goes with the bolts: none of that is the
    // player's progress, though the item is still restored from it.
    flash->RecordChanges = false;
    flash->Active = false;
    // ShowFlash switches only TempInvisible, so an item placed hidden must have Visible turned on
    // before it can flash.
    if (!flash->Visible) {
        flash->Visible = true;
        flash->RefreshVisibility(false);
        flash->RecordState();
    }
}

void LightningControl::Fire()
{
    // Needs an effect and at least one bolt, both checked by Tick. Both ends of the range count:
    // three bolts draw an index from 0 to 2.
    const Bolt& bolt = bolts[static_cast<size_t>(
        math::Random::Instance().RangeInt(0, static_cast<int32_t>(bolts.size()) - 1))];
    effect->AddStrike(bolt.From, bolt.To, &LightningControl::OnStrikeEnded, this);
    if (room && !TriggerEvent.empty())
        ItemRoom::Of(room)->RunNamedActions(TriggerEvent, false, std::string(), false);
    if (!TriggerSound.empty())
        audio::AudioManager::Get().PlaySound(TriggerSound, false);
    // strikesLeft counts the bolts still to come in this burst. With triggers 1 to 3, a draw of 3
    // leaves 2 after the first bolt, then 1, then 0. Only at 0 is a new interval drawn.
    if (strikesLeft < 1)
        strikesLeft = MaxTrigger < 2 ? 0 : math::Random::Instance().RangeInt(MinTrigger, MaxTrigger) - 1;
    else
        --strikesLeft;
    if (strikesLeft < 1)
        interval.Start(DrawInterval(MinInterval, MaxInterval));
}

void LightningControl::Tick(float dt)
{
    if (!effect)
        return;
    // The lookup waits for the first tick in which time passes instead of being done in Load.
    if (flashPending && dt > 0.0f)
        SetUpFlash();
    if (effect->Bolts().empty() && !bolts.empty()) {
        HideFlash();
        // Between bursts the interval runs down; within one, the negative rest makes it expire at
        // once, so the next bolt follows as soon as the last has ended.
        if (strikesLeft < 1)
            interval.Advance(dt);
        else
            interval.remaining = -1.0f;
        if (interval.IsExpired())
            Fire();
    }
    // Looked at again after Fire, so that a bolt started in this tick can light the flash at once.
    if (!effect->Bolts().empty())
        ShowFlash(true);
    effect->Update(dt);
}

// --- The item ---------------------------------------------------------------------

void HOMItemLightning::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y,
                            int32_t w, int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    // No controller is made in this case, which is why Tick and RenderBody check for one.
    if (RoomTestLoadsNoAssets)
        return;
    SetImage(SourceName(itemParam, itemImage, itemName));
    ShowKeptImage();
    wasVisible = IsVisible();
}

void HOMItemLightning::SetImage(const std::string& name)
{
    // The new controller knows nothing of the old one's flash, which would otherwise stay lit.
    if (control)
        control->HideFlash();
    control = std::make_unique<LightningControl>(room);
    control->Load("effects/" + name + ".lua");
}

void HOMItemLightning::Tick(float dt)
{
    HOMItem::Tick(dt);
    if (!control)
        return;
    const bool visible = IsVisible();
    // Only the tick in which the item goes from visible to hidden takes the other branch. It
    // clears wasVisible, so later ticks run the controller again although the item is hidden.
    if (!wasVisible || visible) {
        wasVisible = visible;
        if (!Paused)
            control->Tick(dt);
    } else {
        control->HideFlash();
        wasVisible = false;
    }
}

void HOMItemLightning::RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float viewScale)
{
    if (control && control->effect)
        control->effect->Render(GetPos(true) + offset - topLeft, viewScale);
}

} // namespace hom
