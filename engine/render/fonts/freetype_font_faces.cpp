// The faces of a FreeType font: finding and opening the face files, the
// extra faces of the same file and the fallback system face, their pixel
// metrics, character-map selection and loading a character from whichever
// face has it.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/fonts/font_files.h"
#include "engine/render/fonts/freetype_font.h"
#include "engine/render/fonts/freetype_font_host.h"
#include "engine/render/fonts/freetype_font_library.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "platform/win32/sys_files.h"

namespace {

#define FONT_LOG(level) LOG_MSG((level), "freetype_font")

// Only this many character maps of a face are looked at.
constexpr int32_t kMaxCharMaps = 16;

const char* const kFaceExtensions[] = {"ttf", "otf", "ttc"};

// Windows character sets with a character map of their own.
struct CharSetMap {
    int32_t charSet;
    FT_Encoding encoding;
    FT_UShort microsoftEncodingId;
};
constexpr CharSetMap kCharSetMaps[] = {
    {128, FT_ENCODING_SJIS, 2},   // Shift-JIS
    {129, FT_ENCODING_JOHAB, 6},  // Hangul
    {134, FT_ENCODING_GB2312, 3}, // GB2312
    {136, FT_ENCODING_BIG5, 4},   // Big5
};
constexpr FT_UShort kPlatformMicrosoft = 3;
constexpr FT_UShort kMicrosoftUnicodeBmp = 1;

int32_t CharMapCount(FT_Face face)
{
    return std::min<int32_t>(face->num_charmaps, kMaxCharMaps);
}

// Opens one face of a file found whatever the case of its name on disk.
// Faces without scalable outlines have no metrics to size cells by and are
// closed again.
FT_Face OpenFace(const std::string& path, FT_Long index)
{
    FT_Face face = nullptr;
    if (FT_New_Face(FreetypeLibrary::Handle(), platform::ResolvePath(path).c_str(), index, &face) != 0)
        return nullptr;
    if (face->units_per_EM == 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    return face;
}

// Face names come from the content; they name a file inside the fonts
// folders and never reach outside them.
bool IsPlainFileName(const std::string& name)
{
    return name.find_first_of("/\\") == std::string::npos;
}

// The system keeps its faces in folders of their own below its fonts
// folder, so there the file is searched for.
std::string SystemFontFile(const std::string& fileName)
{
    return FindFontFile(FreetypeFontHost::Current().SystemFontsFolder(), fileName);
}

void SelectCharMap(FT_Face face, int32_t charSet)
{
    const CharSetMap* entry = nullptr;
    for (const CharSetMap& map : kCharSetMaps)
        if (map.charSet == charSet)
            entry = &map;
    if (!entry || (face->charmap && face->charmap->encoding == entry->encoding))
        return;
    if (FT_Select_Charmap(face, entry->encoding) == 0)
        return;

    // A Microsoft Unicode map: the one of the set's encoding at once, else
    // the plain one.
    bool set = false;
    FT_CharMap plainUnicode = nullptr;
    for (int32_t i = CharMapCount(face) - 1; i >= 0; --i) {
        FT_CharMap map = face->charmaps[i];
        if (map->encoding != FT_ENCODING_UNICODE || map->platform_id != kPlatformMicrosoft)
            continue;
        if (map->encoding_id == entry->microsoftEncodingId) {
            set = FT_Set_Charmap(face, map) == 0;
            break;
        }
        if (map->encoding_id == kMicrosoftUnicodeBmp)
            plainUnicode = map;
    }
    if (!set && plainUnicode)
        set = FT_Set_Charmap(face, plainUnicode) == 0;
    if (set)
        return;
    const FT_Error error = FT_Select_Charmap(face, entry->encoding);
    if (error != 0)
        FONT_LOG(util::MSG_WARNING) << "Error " << int32_t(error) << " setting charmap for face '"
                                    << (face->family_name ? face->family_name : "") << "' !!";
}

// Loads the code through the current character map, or, when the face has
// no glyph for it there, through the first other map that has one. A face
// with one map loads its missing-glyph shape instead.
bool LoadCharAnyCharMap(FT_Face face, uint16_t code)
{
    FT_UInt index = FT_Get_Char_Index(face, code);
    if (index != 0 || face->num_charmaps <= 1)
        return FT_Load_Glyph(face, index, 0) == 0;
    FT_CharMap current = face->charmap;
    bool loaded = false;
    for (int32_t i = CharMapCount(face) - 1; i >= 0; --i) {
        FT_CharMap map = face->charmaps[i];
        if (map == current || FT_Set_Charmap(face, map) != 0)
            continue;
        index = FT_Get_Char_Index(face, code);
        if (index != 0) {
            loaded = FT_Load_Glyph(face, index, 0) == 0;
            break;
        }
    }
    if (current)
        FT_Set_Charmap(face, current);
    return loaded;
}

} // namespace

bool FreetypeFont::LoadFace(const std::string& fileName)
{
    if (!FreetypeLibrary::Start())
        return false;
    if (!counted_) {
        FreetypeLibrary::AddUser();
        counted_ = true;
    }
    if (!OpenFaceFile(fileName))
        return false;
    SetPixelSizes(mainFace_, lineHeight_, baseline_);
    LoadExtraFaces();
    return true;
}

bool FreetypeFont::OpenFaceFile(const std::string& name)
{
    if (IsPlainFileName(name)) {
        // The program's folder "fonts" first, then the system's fonts.
        std::string broken; // a program font file that is there but no font
        for (bool system : {false, true}) {
            for (const char* extension : kFaceExtensions) {
                const std::string file = name + "." + extension;
                const std::string path = system ? SystemFontFile(file) : "fonts/" + file;
                if (FT_Face face = path.empty() ? nullptr : OpenFace(path, 0)) {
                    mainFace_ = face;
                    facePath_ = path;
                    // The program's own font is the one its texts were laid
                    // out for: the system's copy stands in, and says so.
                    if (!broken.empty())
                        FONT_LOG(util::MSG_WARNING) << "Font " << broken << " cannot be read; using the system's "
                                                    << path << " in its place";
                    else if (system)
                        FONT_LOG(util::MSG_WARNING) << "Font fonts/" << name << "." << kFaceExtensions[0]
                                                    << " is missing; using the system's " << path << " in its place";
                    FONT_LOG(util::MSG_INIT) << "Loading font " << path;
                    return true;
                }
                if (system || !broken.empty())
                    continue;
                if (std::FILE* stream = platform::OpenStream(path, "rb")) {
                    std::fclose(stream);
                    broken = path;
                }
            }
        }
    }
    FONT_LOG(util::MSG_ERROR) << "Failed to initialize font " << name;
    return false;
}

void FreetypeFont::SetPixelSizes(FT_Face face, int32_t& faceLineHeight, int32_t& faceBaseline) const
{
    FT_Set_Pixel_Sizes(face, size, height);
    const float scale = static_cast<float>(height) / static_cast<float>(face->units_per_EM);
    const auto top = static_cast<int32_t>(static_cast<float>(face->bbox.yMax) * scale);
    const auto bottom = static_cast<int32_t>(static_cast<float>(face->bbox.yMin) * scale);
    const auto descent = static_cast<int32_t>(static_cast<float>(-face->descender) * scale);
    faceLineHeight = top - bottom + 2;
    faceBaseline = top - descent + 1;
}

void FreetypeFont::LoadExtraFaces()
{
    auto addFace = [this](FT_Face face) {
        ExtraFace extra{face, 0, 0};
        SetPixelSizes(face, extra.lineHeight, extra.baseline);
        extraFaces_.push_back(extra);
    };

    for (FT_Long index = 1; index < mainFace_->num_faces; ++index) {
        if (FT_Face face = OpenFace(facePath_, index)) {
            FONT_LOG(util::MSG_INIT) << "Loading additional face " << int32_t(index) << " from primary font '"
                                     << facePath_ << "'";
            addFace(face);
        }
    }

    // One system face for the characters the font's own faces lack.
    std::vector<const char*> candidates;
    std::string language;
    if (FreetypeFontHost::Current().InterfaceLanguage(language) && util::ToLower(language) == "chinese")
        candidates = {"simhei.ttf", "msyh.ttf"};
    candidates.insert(candidates.end(), {"arialuni.ttf", "verdana.ttf", "arial.ttf"});
    for (const char* candidate : candidates) {
        const std::string path = SystemFontFile(candidate);
        if (FT_Face face = path.empty() ? nullptr : OpenFace(path, 0)) {
            FONT_LOG(util::MSG_INIT) << "Loading alt font " << path;
            addFace(face);
            return;
        }
    }
}

void FreetypeFont::SelectCharMaps(int32_t charSet)
{
    SelectCharMap(mainFace_, charSet);
    for (const ExtraFace& extra : extraFaces_)
        SelectCharMap(extra.face, charSet);
}

FT_Face FreetypeFont::LoadCharacter(uint16_t code)
{
    if (LoadCharAnyCharMap(mainFace_, code))
        return mainFace_;
    for (const ExtraFace& extra : extraFaces_)
        if (LoadCharAnyCharMap(extra.face, code))
            return extra.face;
    return FT_Load_Char(mainFace_, code, 0) == 0 ? mainFace_ : nullptr;
}
