#pragma once
// Makes an end effect from a row's text "key" or "key[params]"; the keys
// compare without regard to case. An unknown key gives the "default" kind
// without params. Built at first use; main thread only.
#include <string>

#include "engine/num/meta_factory.h"

namespace hom {

class HOMMinigameBase;
class HOMMinigameEndDelay;

class HOMMinigameEndDelayFactory : public num::MetaFactory1<HOMMinigameEndDelay, HOMMinigameBase*> {
public:
    static HOMMinigameEndDelayFactory& Instance();
    // A new effect the caller owns; null only when no kind can be made.
    HOMMinigameEndDelay* Create(const std::string& text, HOMMinigameBase* minigame) const;

private:
    HOMMinigameEndDelayFactory();
};

} // namespace hom
