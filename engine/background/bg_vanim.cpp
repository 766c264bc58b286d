/*
 * Shows a vertex animation as a background element. The element holds the placement and passes it
 * to the player on every Render, so changes to scale, position, rotation or alpha show at the next
 * draw. SetResourceName is the step that turns a name into a playing animation and measures the
 * element from it.
 */
#include "engine/background/bg_animated.h"

#include "engine/math/colour.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "platform/luaplus/lua_value.h"

namespace background {

namespace {

constexpr float kInitialSize = 0.1f;

} // namespace

BGVAnim::BGVAnim(BGScene* owner) : BGElement(owner)
{
    kind = kVAnim;
    // Stands until SetResourceName measures an animation; an empty or unknown name leaves it in
    // place.
    Size = math::Vec2(kInitialSize, kInitialSize);
}

void BGVAnim::Render(const math::Vec2& view, float zoom)
{
    player.scale = scale;
    math::Vec2 min, max;
    player.GetBounds(min, max);
    // Pos is the top-left corner of the scaled box, not the animation's origin. With Pos.x 0.5,
    // min.x -0.1 and scale.x 2 the origin goes to 0.7.
    player.position = math::Vec2(Pos.x - min.x * scale.x, Pos.y - min.y * scale.y);
    player.SetRotation(Rotation);
    const uint32_t colour = math::MakeARGB(1.0f, 1.0f, 1.0f, alpha);
    for (const std::unique_ptr<bones::VAnimEntry>& entry : player.Entries())
        entry->colour = colour;
    player.Render(view, zoom);
}

void BGVAnim::Read(const luaplus::Value& table)
{
    BGElement::Read(table);
    AnimName = script::GetString(table, "AnimName", "");
    const bool flipped = script::GetBool(table, "Flipped", false);
    SetResourceName(AnimName);
    player.facing = flipped;
}

void BGVAnim::Write(script::WriteLua& writer) const
{
    BGElement::Write(writer);
    writer.WriteString("AnimName", AnimName);
    writer.WriteInt("Flipped", player.facing ? 1 : 0);
}

void BGVAnim::ResetState() { player.ResetTime(); }

void BGVAnim::CopyFrom(const BGElement& other)
{
    BGElement::CopyFrom(other);
    if (const auto* source = dynamic_cast<const BGVAnim*>(&other))
        AnimName = source->AnimName;
}

void BGVAnim::SetResourceName(const std::string& animation)
{
    AnimName = animation;
    // The player keeps its former animation and the element its Size.
    if (animation.empty())
        return;
    player.SetAnimation(animation);
    // AnimName is already set here, so Write still gives back a name that was not found.
    if (!player.GetAnimation()) {
        LOG_MSG(util::MSG_BADDATA, "bg_vanim") << "Background vertex animation " << animation << " does not exist";
        return;
    }
    math::Vec2 min, max;
    player.GetBounds(min, max);
    Size = math::Vec2((max.x - min.x) * scale.x, (max.y - min.y) * scale.y);
    UpdateRadius();
}

} // namespace background
