#include "engine/util/string_params.h"

#include "engine/util/utf.h"

namespace util {

namespace {

const std::u16string kParamToken = u"%PARAM%";

const TextSource*& Source()
{
    static const TextSource* source = nullptr;
    return source;
}

std::u16string LookUp(const std::string& key)
{
    const TextSource* source = Source();
    return source ? source->Text(key) : std::u16string();
}

bool ReplaceFirst(std::u16string& text, const std::u16string& token, const std::u16string& value)
{
    const size_t pos = text.find(token);
    if (pos == std::u16string::npos)
        return false;
    text.replace(pos, token.size(), value);
    return true;
}

} // namespace

void SetTextSource(const TextSource* source)
{
    Source() = source;
}

std::u16string GetTextNumbered(const std::string& key, const std::vector<std::string>& params)
{
    std::u16string text = LookUp(key);
    if (text.empty())
        return Utf8ToWide(key);
    for (size_t n = 1; n <= params.size(); ++n) {
        const std::string& param = params[n - 1];
        if (param.empty())
            break;
        std::u16string value = LookUp(param);
        if (value.empty())
            value = Utf8ToWide(param);
        ReplaceFirst(text, u"%PARAM" + Utf8ToWide(std::to_string(n)) + u"%", value);
    }
    return text;
}

std::u16string GetTextParams(const std::string& key, const std::vector<std::string>& params)
{
    std::u16string text = LookUp(key);
    if (text.empty())
        return Utf8ToWide(key);
    for (const std::string& param : params) {
        const std::u16string value = Utf8ToWide(param);
        if (value.empty() || !ReplaceFirst(text, kParamToken, value))
            break;
    }
    return text;
}

std::u16string GetTextParam(const std::string& key, const std::string& param)
{
    std::u16string text = LookUp(key);
    if (text.empty())
        text = Utf8ToWide(key);
    ReplaceFirst(text, kParamToken, Utf8ToWide(param));
    return text;
}

std::string ChooseTextKey(const std::string& key, const std::string& fallback)
{
    if (key.empty())
        return key;
    const TextSource* source = Source();
    if ((source && source->HasKey(key)) || fallback.empty())
        return key;
    return fallback;
}

} // namespace util
