#pragma once
// What the language chooser asks of the language switch: change texts,
// interface, fonts and the stored setting to another language. The
// language switch implements it and is installed in its place; until then
// the choice only reaches the save store (it takes effect at the next
// start), and the log says the switch is missing.
#include <string>

#include "engine/ui/service_slot.h"

namespace app {

class LanguageLink : public ui::ServiceSlot<LanguageLink> {
public:
    virtual ~LanguageLink() = default;

    virtual void SwitchLanguage(const std::string& language);
};

} // namespace app
