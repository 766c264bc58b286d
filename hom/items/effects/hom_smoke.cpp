/*
 * Reads named smoke states from a Lua file and cross-fades between them with at most two
 * generators. SetState makes a generator for the wanted state; if one is already running, that one
 * fades out in current_ while the new one waits in incoming_. Tick updates both and moves
 * incoming_ into current_ once the old generator has no puffs left, then starts the queued request
 * if there is one. Generators refer to their STATE_INFO instead of copying it, so the states must
 * outlive them.
 */
#include "hom/items/effects/hom_smoke.h"

#include <algorithm>
#include <utility>

#include "engine/math/random.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/util/data_bounds.h"
#include "engine/util/log.h"
#include "engine/vfx/env/smoke.h"
#include "hom/tables/warm_up.h"
#include "platform/luaplus/lua_state.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_smoke";
// A fading generator makes no more puffs.
constexpr float kNoMorePuffs = 999999.0f;

math::Vec4 Lerp(const math::Vec4& a, const math::Vec4& b, float t)
{
    return math::Vec4(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t);
}

} // namespace

// --- States -------------------------------------------------------------------------

void HOMSmoke::STATE_INFO::Read(const luaplus::Value& table)
{
    // The defaults repeat the member initialisers in the header, so a change to one belongs in
    // both. A missing Name or TextureSet becomes empty, which IsValid then refuses.
    Name = script::GetString(table, "Name", "");
    TextureSet = script::GetString(table, "TextureSet", "");
    SetC = script::GetInt(table, "SetC", 1);
    RebirthC = script::GetInt(table, "RebirthC", 3);
    XFadeBirthC = script::GetInt(table, "XFadeBirthC", 3);
    GenTime = script::GetFloat(table, "GenTime", 1.0f);
    FadeMin = script::GetFloat(table, "FadeMin", 2.0f);
    FadeMax = script::GetFloat(table, "FadeMax", 4.0f);
    RotSpeed = script::GetFloat(table, "RotSpeed", 30.0f);
    Color = script::ReadVec4(table, "Color", math::Vec4(1.0f, 1.0f, 1.0f, 1.0f));
    MinSpeed = script::GetVec2(table, "MinSpeed", math::Vec2(-0.05f, 0.0f));
    MaxSpeed = script::GetVec2(table, "MaxSpeed", math::Vec2(0.05f, 0.0f));
    IsRotating = script::GetBool(table, "IsRotating", false);
    SpawnRotated = script::GetBool(table, "SpawnRotated", false);
    RandomBirthPos = script::GetBool(table, "RandomBirthPos", false);
}

bool HOMSmoke::STATE_INFO::IsValid() const
{
    // The fade range is checked after defaults are filled in: an entry with FadeMin = 5 and no
    // FadeMax gets FadeMax 4 and is refused. FadeOut and CreatePuff both rely on this range.
    return !Name.empty() && !TextureSet.empty() && SetC > 0 && FadeMin > 0.0f && FadeMin <= FadeMax;
}

// --- The smoke ------------------------------------------------------------------------

HOMSmoke::HOMSmoke() = default;

// The generators hold references into the states: they go first.
HOMSmoke::~HOMSmoke()
{
    // Members are destroyed in reverse order of declaration, and states_ is declared last. Without
    // these resets the states would go while the generators still refer to them.
    incoming_.reset();
    current_.reset();
}

void HOMSmoke::Load(const std::string& path)
{
    std::unique_ptr<luaplus::State> state = script::CreateState(false);
    if (!state || !script::LoadScriptFile(*state, path)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Smoke file " << path << " does not exist!";
        return;
    }
    const luaplus::Value smoke = script::GetGlobal(state.get(), "Smoke");
    if (smoke.IsTable()) {
        DefaultState = script::GetString(smoke, "DefaultState", "");
        // The value is only stored here. The owner runs the warm-up, after it has set position and
        // size.
        StartTime = util::BoundDataFloat({path, "Smoke"}, "StartTime", script::GetFloat(smoke, "StartTime", 0.0f),
                                         util::kNoLowerBound, kMaxWarmUpSeconds, 0.0f);
        if (DefaultState.empty())
            LOG_MSG(util::MSG_BADDATA, kLog) << "Smoke file " << path << " does not contain any default state!!!";
        const luaplus::Value list = script::GetField(smoke, "States");
        if (!list.IsTable()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Smoke file " << path << " does not contain any valid states!!!";
        } else {
            script::ForEachTable(list, [this](const luaplus::Value& entry) {
                // Each state gets its own heap object, so its address stays the same however many
                // are added. The unique_ptr deletes an entry that is invalid or not added;
                // release() gives up ownership once Add has accepted it.
                auto info = std::make_unique<STATE_INFO>();
                info->Read(entry);
                if (!info->IsValid()) {
                    LOG_MSG(util::MSG_BADDATA, kLog) << "State info " << info->Name << " contains invalid data!!!";
                    return;
                }
                // A second state of a name is not kept.
                if (states_.Add(info->Name, info.get()))
                    info.release();
            });
            if (states_.Count() == 0)
                LOG_MSG(util::MSG_BADDATA, kLog) << "Smoke file " << path << " does not have any states!!!";
            else if (!DefaultState.empty() && !states_.Has(DefaultState))
                LOG_MSG(util::MSG_BADDATA, kLog)
                    << "Smoke file " << path << " default state not found among states!!!";
        }
    }
    // An unknown default was only logged above. SetState then finds no state and no running
    // generator and does nothing, so the smoke stays without a generator and IsAlive is false.
    if (!DefaultState.empty())
        SetState(DefaultState);
}

std::unique_ptr<HOMSmokeGenerator> HOMSmoke::MakeGenerator(const STATE_INFO& state) const
{
    auto generator = std::make_unique<HOMSmokeGenerator>(state);
    // SetPosition and SetSize reach only the generators that exist when they are called, so a
    // later one has to start from the stored values.
    generator->spawnPosition = position_;
    generator->spread = size_;
    return generator;
}

void HOMSmoke::SetState(const std::string& name)
{
    // With A fading out and B incoming, requests for C and then D leave only D in queued_. Once
    // A's puffs are gone, B becomes current and at once starts fading towards D. Unknown names are
    // queued too, and fade B out to nothing when their turn comes.
    if (incoming_) {
        queued_ = name;
        hasQueued_ = true;
        return;
    }
    if (const STATE_INFO* state = states_.Find(name)) {
        std::unique_ptr<HOMSmokeGenerator> generator = MakeGenerator(*state);
        if (current_) {
            current_->FadeOut(state);
            // The phase is not changed when this generator becomes current. The checks in this
            // code ask only whether it is kFadingOut.
            generator->phase = HOMSmokeGenerator::kIncoming;
            incoming_ = std::move(generator);
        } else {
            current_ = std::move(generator);
        }
    } else if (current_) {
        // No incoming generator is made, so the fading one stays in current_ even after its last
        // puff, and IsAlive turns false. A later known state can still take over from it.
        current_->FadeOut(nullptr);
    }
}

void HOMSmoke::Tick(float dt)
{
    if (current_)
        current_->Update(dt);
    if (incoming_)
        incoming_->Update(dt);
    // Checked after both updates, so a last puff that ends in this tick hands over in the same
    // tick.
    if (current_ && incoming_ && current_->Puffs().empty()) {
        current_ = std::move(incoming_);
        if (hasQueued_) {
            // The flag is separate from queued_ because an empty name is also a valid request. By
            // now incoming_ has been moved from and is null; otherwise SetState would only queue
            // the name again.
            hasQueued_ = false;
            SetState(std::exchange(queued_, std::string()));
        }
    }
}

void HOMSmoke::Render(const math::Vec2& view, float scale)
{
    // The outgoing generator is drawn first, so the incoming puffs lie over it.
    if (current_)
        current_->Render(view, scale);
    if (incoming_)
        incoming_->Render(view, scale);
}

void HOMSmoke::SetPosition(const math::Vec2& position)
{
    position_ = position;
    for (HOMSmokeGenerator* generator : {current_.get(), incoming_.get()})
        if (generator)
            generator->spawnPosition = position;
}

void HOMSmoke::SetSize(const math::Vec2& size)
{
    size_ = size;
    for (HOMSmokeGenerator* generator : {current_.get(), incoming_.get()})
        if (generator)
            generator->spread = size;
}

bool HOMSmoke::IsAlive() const
{
    // A generator that is not fading counts as alive even before its first puff, so new smoke is
    // not taken for finished smoke.
    return current_ && (current_->phase != HOMSmokeGenerator::kFadingOut || !current_->Puffs().empty());
}

// --- One state's generator --------------------------------------------------------------

HOMSmokeGenerator::HOMSmokeGenerator(const HOMSmoke::STATE_INFO& info)
    : state(info), targetColour(info.Color), targetMinSpeed(info.MinSpeed), targetMaxSpeed(info.MaxSpeed)
{
    // A negative remaining time means that no fade has been started; Update tests for it.
    transition.remaining = -1.0f;
    spreadEnabled = info.RandomBirthPos;
    Configure(info.GenTime, info.RebirthC, info.TextureSet, info.SetC);
}

void HOMSmokeGenerator::FadeOut(const HOMSmoke::STATE_INFO* target)
{
    transition.Start(math::Random::Instance().RangeFloat(state.FadeMin, state.FadeMax));
    phase = kFadingOut;
    spawnTimer.Start(kNoMorePuffs);
    // Fading to nothing aims at zero in all four channels, so alpha falls along with the colour.
    // The target speeds are left alone and the puffs keep their drift.
    targetColour = target ? target->Color : math::Vec4(0.0f, 0.0f, 0.0f, 0.0f);
    if (target) {
        targetMinSpeed = target->MinSpeed;
        targetMaxSpeed = target->MaxSpeed;
    }
    for (vfx::Smoke* puff : Puffs()) {
        // The default XFadeBirthC of 3 leaves 2, and a value of 0 stays at 0 instead of becoming
        // -1.
        puff->framesLeft = std::max(0, state.XFadeBirthC - 1);
        if (target)
            puff->drift = math::Random::Instance().RangeVec2(targetMinSpeed, targetMaxSpeed);
    }
}

void HOMSmokeGenerator::Update(float dt)
{
    if (transition.remaining >= 0.0f) {
        transition.Advance(dt);
        if (transition.remaining >= 0.0f && phase == kFadingOut) {
            const float t = std::clamp(transition.GetProgress(), 0.001f, 1.0f);
            // Each step blends from state.Color and not from the puff's last colour, so the steps
            // do not compound: halfway to nothing, an alpha of 0.5 is 0.25. Once the transition
            // has run out the colours are no longer written.
            for (vfx::Smoke* puff : Puffs())
                puff->colour = Lerp(state.Color, targetColour, t);
        }
    }
    vfx::SmokeGenerator::Update(dt);
}

vfx::Smoke* HOMSmokeGenerator::CreatePuff()
{
    auto* puff = new vfx::Smoke;
    // FadeMin and FadeMax serve twice: here as the puff's frame interval, and in FadeOut as the
    // range for the length of the whole fade.
    puff->frameIntervalMin = state.FadeMin;
    puff->frameIntervalMax = state.FadeMax;
    puff->rotating = state.IsRotating;
    puff->randomStartRotation = state.SpawnRotated;
    puff->SetRotationSpeed(state.IsRotating ? state.RotSpeed : 0.0f);
    // A puff made during a fade gets the target's colour and speed at once, as it has no earlier
    // look to blend from.
    const bool fading = phase == kFadingOut;
    puff->colour = fading ? targetColour : state.Color;
    puff->drift = math::Random::Instance().RangeVec2(fading ? targetMinSpeed : state.MinSpeed,
                                                    fading ? targetMaxSpeed : state.MaxSpeed);
    return puff;
}

} // namespace hom
