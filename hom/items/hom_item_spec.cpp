/*
 * Splits the text that describes an item into name, kind and parameter, and chooses which of its
 * strings names the picture to load. Malformed brackets raise no error; each function falls back
 * to a simpler reading.
 */
#include "hom/items/hom_item_spec.h"

namespace hom {

void SplitBracketed(const std::string& spec, std::string& name, std::string& param)
{
    const size_t open = spec.find('[');
    if (open == std::string::npos) {
        name = spec;
        param.clear();
        return;
    }
    name = spec.substr(0, open);
    const size_t close = spec.rfind(']');
    // A missing or misplaced closing bracket lets the parameter run to the end, so "door[key"
    // gives "door" and "key".
    const size_t end = close == std::string::npos || close < open ? spec.size() : close;
    param = spec.substr(open + 1, end - open - 1);
}

void ParseItemSpec(const std::string& spec, std::string& name, std::string& kind, std::string& param)
{
    const size_t open = spec.find('[');
    const size_t close = spec.rfind(']');
    // Needs a name before the bracket. "door[video:intro]" gives the name "door", the kind "video"
    // and the parameter "intro"; without a colon, param is not touched.
    if (open != std::string::npos && close != std::string::npos && open > 0 && open < close) {
        name = spec.substr(0, open);
        kind = spec.substr(open + 1, close - open - 1);
        const size_t colon = kind.find(':');
        if (colon != std::string::npos && colon > 0) {
            param = kind.substr(colon + 1);
            kind.resize(colon);
        }
        return;
    }
    if (!spec.empty() && (spec[0] == '$' || spec[0] == '#')) {
        name = spec.substr(1);
        kind = spec[0] == '$' ? "bgscene" : "sprite";
        return;
    }
    name = spec;
    kind = "sprite";
}

std::string SourceName(const std::string& param, const std::string& image, const std::string& name)
{
    return !param.empty() ? param : !image.empty() ? image : name;
}

} // namespace hom
