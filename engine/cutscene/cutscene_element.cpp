/*
 * Numbers elements as they are made; fetch_add returns the old count, so the first sort key is 0.
 */
#include "engine/cutscene/cutscene_element.h"

#include <atomic>

namespace cutscene {

namespace {
std::atomic<int32_t> elementsMade{0};
} // namespace

CutsceneElement::CutsceneElement(ui::ActorCutscene* owner)
    : ui::CutsceneElement(owner), sortKey(static_cast<float>(elementsMade.fetch_add(1)))
{
}

} // namespace cutscene
