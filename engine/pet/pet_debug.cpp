// The creature's debug overlay: its animation, its needs and its clothing,
// drawn below it in the default font by whoever asks for it.
#include "engine/pet/pet.h"
#include "engine/pet/pet_animation_store.h"
#include "engine/pet/pet_tables.h"
#include "engine/render/fonts/font.h"
#include "engine/render/fonts/font_manager.h"

namespace pet {

namespace {

constexpr uint32_t kDebugTextFlags = 64;

} // namespace

void Pet::RenderDebugInfo(const math::Vec2& offset, float scale)
{
    if (!info)
        return;
    std::string text;
    if (animation) {
        text += animation->Name + "(" + ResolveAnimationName(animation->Anim) + ")";
        if (!animation->NextAnim.empty())
            text += "->" + animation->NextAnim;
        text += "\n";
    }
    for (float need : needs)
        text += std::to_string(static_cast<int64_t>(need * 100.0f)) + "\n";
    for (const auto& item : worn)
        text += item.value->Name + "\n";
    if (Font* font = FontManager::Get().GetDefaultFont())
        font->DrawText(text, (position + math::Vec2(0.0f, 0.4f) - offset) * scale, {1.0f, 1.0f}, kDebugTextFlags,
                       0xFFFFFFFFu);
}

} // namespace pet
