#include "tools/imagegen/image_recipe.h"

#include "platform/d3dx9/image_encode.h"
#include "tools/common/output_path.h"
#include "tools/common/recipe_params.h"
#include "tools/imagegen/image_kinds.h"

namespace imagegen {

namespace {

bool ParseSide(const std::string& text, uint32_t* out)
{
    double value = 0;
    if (!toolkit::ParseNumber(text, &value) || value != static_cast<int>(value) || value < 1 || value > kMaxSide)
        return false;
    *out = static_cast<uint32_t>(value);
    return true;
}

} // namespace

bool MakeImage(const toolkit::RecipeLine& line, toolkit::MadeFile* out, std::string* error)
{
    const std::vector<std::string>& words = line.words;
    if (words.size() < 4) {
        *error = "expected <path.png> <width> <height> <kind> [key=value ...]";
        return false;
    }
    if (!toolkit::CheckOutputPath(words[0], error))
        return false;
    if (toolkit::ExtensionOf(words[0]) != "png") {
        *error = "'" + words[0] + "' does not end in .png";
        return false;
    }
    uint32_t width = 0, height = 0;
    if (!ParseSide(words[1], &width) || !ParseSide(words[2], &height)) {
        *error = "width and height must be whole numbers from 1 to " + std::to_string(kMaxSide);
        return false;
    }

    Canvas canvas(width, height);
    toolkit::RecipeParams params(words, 4);
    if (!PaintKind(words[3], params, canvas, error))
        return false;

    const std::vector<uint8_t> bgra = canvas.Bgra();
    d3dx9::ImageView view;
    view.bgra = bgra.data();
    view.width = width;
    view.height = height;
    view.pitch = width * 4;
    view.hasAlpha = true;
    std::vector<uint8_t> png;
    const d3dx9::Result result = d3dx9::EncodeImage(d3dx9::FileFormat::Png, view, &png);
    if (d3dx9::Failed(result)) {
        *error = std::string("the PNG encoder failed: ") + d3dx9::ResultName(result);
        return false;
    }
    out->path = words[0];
    out->bytes.assign(png.begin(), png.end());
    return true;
}

} // namespace imagegen
