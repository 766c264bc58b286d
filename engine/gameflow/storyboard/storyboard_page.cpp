/*
 * Builds a page from one Lua table entry in a single pass, with a fallback for each key, and
 * converts the pan from pixels to screen fractions on the way.
 */
#include "engine/gameflow/storyboard/storyboard_page.h"

#include "engine/math/screen_metrics.h"
#include "engine/script/lua_readers.h"
#include "platform/luaplus/lua_value.h"

namespace gameflow {

std::unique_ptr<StoryboardPage> StoryboardPage::Read(const luaplus::Value& entry)
{
    auto page = std::make_unique<StoryboardPage>();
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    page->name = script::GetString(entry, "Name", "");
    page->bgScene = script::GetString(entry, "BGScene", "");
    page->text = script::GetString(entry, "Text", "");
    page->title = script::GetString(entry, "Title", "");
    // The pan is scaled once, with the metrics in force at this call: at a width of 1024, a FromX
    // of 512 becomes 0.5. Later changes of the metrics don't reach a page already read.
    page->fromX = script::GetFloat(entry, "FromX", 0.0f) * screen.invWidth;
    page->fromY = script::GetFloat(entry, "FromY", 0.0f) * screen.invHeight;
    page->toX = script::GetFloat(entry, "ToX", 0.0f) * screen.invWidth;
    page->toY = script::GetFloat(entry, "ToY", 0.0f) * screen.invHeight;
    page->enterEffect = script::GetString(entry, "EnterEffect", "none");
    page->exitEffect = script::GetString(entry, "ExitEffect", "none");
    // Numbers are stored unchecked, so a zero or negative duration reaches the page as it is.
    page->panDuration = script::GetFloat(entry, "PanDuration", 1.0f);
    page->sceneDuration = script::GetFloat(entry, "SceneDuration", 0.0f);
    page->next = script::GetString(entry, "Next", "");
    page->prev = script::GetString(entry, "Prev", "");
    page->voiceover = script::GetString(entry, "Voiceover", "");
    page->sound = script::GetString(entry, "Sound", "");
    page->music = script::GetString(entry, "Music", "");
    page->scaleDuration = script::GetFloat(entry, "ScaleDuration", 0.5f);
    page->scaleFrom = script::GetFloat(entry, "ScaleFrom", 1.2f);
    page->scaleTo = script::GetFloat(entry, "ScaleTo", 1.2f);
    // Read as a number and not as a flag, because 1 differs from the other non-zero values.
    page->autoAdvance = script::GetInt(entry, "AutoAdvance", 0);
    page->showUI = script::GetBool(entry, "ShowUI", true);
    return page;
}

} // namespace gameflow
