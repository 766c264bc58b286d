/*
 * Gives each new element the next number as its sort key and reads the level of the current voice
 * line.
 */
#include "engine/cutscene/actors/cutscene_element.h"

#include <atomic>

#include "engine/audio/audio_vohelper.h"

namespace cutscene {

namespace {
std::atomic<int32_t> elementsMade{0};
} // namespace

// fetch_add returns the old count, so the first key is 0.
CutsceneElement::CutsceneElement(ui::ActorCutscene* owner)
    : ui::CutsceneElement(owner), sortKey(static_cast<float>(elementsMade.fetch_add(1)))
{
}

float CurrentVoiceLevel() { return audio::VOHelper::Current() ? audio::VOHelper::GetCurrentLevel() : -1.0f; }

} // namespace cutscene
