/*
 * Draws the open console from back to front: the background quad, the output lines, then the input
 * line, with a final flush of the text. Positions and heights are fractions of the screen, so the
 * layout does not depend on the resolution.
 */
#include "engine/console/console.h"

#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/render/graphics.h"

namespace console {

namespace {

const math::Vec2 kTextBox(1.0f, 1.0f);

} // namespace

Font* Console::FindFont() const
{
    // A name the manager cannot find falls back to the default font just as an empty one does.
    FontManager& fonts = FontManager::Get();
    Font* font = fontName_.empty() ? nullptr : fonts.Find(fontName_);
    return font ? font : fonts.GetDefaultFont();
}

void Console::Render()
{
    if (!open || disabled_)
        return;
    Font* font = FindFont();
    if (!font)
        return;
    DrawBackground();
    DrawLines(*font);
    // The input line, without a prompt character.
    FontManager& fonts = FontManager::Get();
    // The typed text goes in as an argument, never as the format, so a percent sign in it is
    // printed as it stands.
    fonts.PrintfWithFont(font, math::Vec2(kInputX, backgroundHeight_ - font->LineHeight()), "%s", input_.c_str());
    fonts.FlushText();
}

void Console::DrawBackground()
{
    Graphics* graphics = Graphics::Get();
    if (!graphics)
        return;
    ScreenVertex* quad = Graphics::GetQuadVertices();
    const uint32_t count = Graphics::BuildQuad(math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, backgroundHeight_),
                                               math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), kBackgroundColour,
                                               quad);
    // With no texture bound the quad shows its plain colour, blended over the scene by its alpha.
    graphics->SetTexture(0, nullptr);
    graphics->SetRenderState(kRsSrcBlend, kBlendSrcAlpha);
    graphics->SetRenderState(kRsDestBlend, kBlendInvSrcAlpha);
    graphics->DrawArray(quad, count, kPrimTriangleList);
}

// From the newest line upwards until the top of the screen; lines overlap
// by one pixel.
void Console::DrawLines(Font& font)
{
    const float pixel = math::GetScreenMetrics().invHeight;
    float y = textHeight_;
    for (auto line = lines_.rbegin(); line != lines_.rend() && y > 0.0f; ++line) {
        math::Vec2 at(0.0f, 0.0f);
        math::Vec2 size(0.0f, 0.0f);
        // An empty line measures nothing, yet takes a line's room.
        font.MeasureText(line->empty() ? " " : *line, kTextBox, at, size, Font::kMeasureFlags);
        // `y` becomes the line's top edge. From 0.35, with a height of 0.03 and a pixel of 0.001,
        // the lines start at 0.321, then 0.292.
        y -= size.y - pixel;
        font.DrawText(*line, math::Vec2(kLineX, y), kTextBox, Font::kMeasureFlags, kTextColour);
    }
}

} // namespace console
