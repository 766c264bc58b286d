/*
 * Holds one biped per element and rebuilds it whenever a non-empty name is set; the animation's
 * bounds then replace the small starting size. Methods that use the biped check for it first,
 * because an element has none until a name is set. Render pushes the zoom and the screen centre
 * into it on each draw.
 */
#include "engine/background/bg_animated.h"

#include "engine/bones/biped.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "platform/luaplus/lua_value.h"

namespace background {

namespace {

constexpr float kInitialSize = 0.1f;

} // namespace

BGBiped::BGBiped(BGScene* owner) : BGElement(owner)
{
    kind = kBiped;
    Size = math::Vec2(kInitialSize, kInitialSize);
}

BGBiped::~BGBiped() = default;

void BGBiped::Render(const math::Vec2& view, float zoom)
{
    if (!biped)
        return;
    biped->scale = zoom;
    biped->position = ScreenCenter(view, zoom);
    biped->Render({0.0f, 0.0f});
    if (DrawBipedBounds)
        RenderBounds(view, zoom);
}

void BGBiped::Tick(float dt)
{
    if (biped)
        biped->Update(dt);
}

void BGBiped::Read(const luaplus::Value& table)
{
    BGElement::Read(table);
    name = script::GetString(table, "Biped", "");
    const bool flipped = script::GetBool(table, "Flipped", false);
    // This builds a new biped, so the flip read above is applied afterwards; set earlier, it would
    // be lost with the old one.
    SetResourceName(name);
    if (biped)
        biped->SetFlipped(flipped);
}

void BGBiped::Write(script::WriteLua& writer) const
{
    BGElement::Write(writer);
    writer.WriteString("Biped", name);
    if (biped)
        writer.WriteInt("Flipped", biped->IsFlipped() ? 1 : 0);
}

void BGBiped::ReloadImages()
{
    if (biped)
        biped->ReloadPartImages();
}

void BGBiped::ResetState()
{
    if (biped)
        biped->ResetTime();
}

// Takes the name but builds nothing: the biped and its animation stay as they were until
// SetResourceName is called.
void BGBiped::CopyFrom(const BGElement& other)
{
    BGElement::CopyFrom(other);
    if (const auto* source = dynamic_cast<const BGBiped*>(&other))
        name = source->name;
}

void BGBiped::SetResourceName(const std::string& animation)
{
    name = animation;
    if (animation.empty())
        return;
    biped = std::make_unique<bones::Biped>();
    // On failure the new biped stays in place and Size keeps its former value.
    if (!biped->SetAnimation(animation, false)) {
        LOG_MSG(util::MSG_BADDATA, "bg_biped") << "Background biped animation " << animation << " does not exist";
        return;
    }
    biped->LoadPartImages();
    math::Vec2 min, max;
    biped->GetAnimationBounds(min, max);
    Size = max - min;
    UpdateRadius();
}

} // namespace background
