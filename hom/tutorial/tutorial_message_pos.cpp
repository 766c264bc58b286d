/*
 * Turns the anchor text of a message into a kind and names, checking its form but not whether the
 * named things exist.
 */
#include "hom/tutorial/tutorial_message_pos.h"

#include <vector>

#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"

namespace hom {

std::string ParseTutorialMessagePos(const std::string& text, TutorialMessagePos& out)
{
    out = TutorialMessagePos();
    std::string kind, data;
    util::SplitBrackets(text, kind, data, '[', ']');
    if (data.empty())
        return "Incorrect MessagePos data: ";
    if (util::EqualsNoCase(kind, "ui")) {
        const std::vector<std::string> names = util::Tokenize(data, "|:", false);
        // ui[hud|menu] gives panel hud and widget menu; ui[hud] or a third name fails here, before
        // any field is set, so out keeps its defaults.
        if (names.size() != 2)
            return "Incorrect Panel and Widget naming convention for MessagePos data: ";
        out.kind = TutorialMessagePos::kWidget;
        out.panel = names[0];
        out.widget = names[1];
        return std::string();
    }
    if (util::EqualsNoCase(kind, "item")) {
        out.kind = TutorialMessagePos::kItem;
        out.item = data;
        return std::string();
    }
    return "Unrecognized MessagePos data: ";
}

} // namespace hom
