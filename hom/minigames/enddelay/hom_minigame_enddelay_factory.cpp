/*
 * Turns a row's text into an end effect by splitting off the bracketed part, looking up the key
 * and handing the rest over as params.
 */
#include "hom/minigames/enddelay/hom_minigame_enddelay_factory.h"

#include "engine/util/tokenizer.h"
#include "hom/minigames/enddelay/hom_minigame_end_kinds.h"

namespace hom {

namespace {

template <typename Kind> HOMMinigameEndDelay* Make(HOMMinigameBase* minigame) { return new Kind(minigame); }

} // namespace

HOMMinigameEndDelayFactory& HOMMinigameEndDelayFactory::Instance()
{
    static HOMMinigameEndDelayFactory factory;
    return factory;
}

HOMMinigameEndDelayFactory::HOMMinigameEndDelayFactory()
{
    Register("default", &Make<HOMMinigameEndDefault>);
    Register("graphfx", &Make<HOMMinigameEndGraphFX>);
    Register("video", &Make<HOMMinigameEndVideoFX>);
    Register("animobj", &Make<HOMMinigameEndAnimObjFX>);
}

HOMMinigameEndDelay* HOMMinigameEndDelayFactory::Create(const std::string& text, HOMMinigameBase* minigame) const
{
    std::string key;
    std::string params;
    util::SplitBrackets(text, key, params, '[', ']');
    if (HOMMinigameEndDelay* made = MetaFactory::Create(key, minigame)) {
        // The cast relies on every registered kind deriving from HOMMinigameEndDelayKind; keep to
        // that when adding one. "graphfx[sparks:win]" arrives here with params "sparks:win", set
        // after construction, so constructors cannot use them.
        static_cast<HOMMinigameEndDelayKind*>(made)->params = params;
        return made;
    }
    return MetaFactory::Create("default", minigame);
}

} // namespace hom
