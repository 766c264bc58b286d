// animpak: writes the animation paks of a content folder as a developer
// run of the game writes them, with the engine's own readers and writers:
// the biped animations (.sbp) of "anim" and "bganim" into "anim/mega.pak",
// the vertex animation scripts (.va1) of "vanim" into "vanim/mega.pak".
// Paks already there are made again. A file the readers refuse fails the
// run (exit 1) and keeps its set's pak from being written; a wrong command
// line exits with 2.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/bones/biped_animation_set.h"
#include "engine/bones/pak_fields.h"
#include "engine/bones/vanim_set.h"
#include "engine/util/log.h"

namespace {

void PrintLogEntry(int32_t, const char* text, void*) { std::fputs(text, stderr); }

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: animpak <content folder>\n", stderr);
        return 2;
    }
    util::Log& log = util::Log::Instance();
    log.queueWhileClosed = false;
    log.AddListener(&PrintLogEntry, nullptr);

    std::error_code error;
    std::filesystem::current_path(argv[1], error);
    if (error) {
        std::fprintf(stderr, "animpak: cannot enter %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    for (const char* pak : {bones::BipedAnimationSet::kPakPath, bones::VAnimSet::kPakPath})
        std::filesystem::remove(pak, error);

    bones::WritePaks = true;
    bones::BipedAnimationSet bipeds;
    bipeds.LoadFiles();
    if (bones::MayWritePak(bones::BipedAnimationSet::kPakPath, bipeds.RefusedFiles(), "animation"))
        bipeds.SavePak(bones::BipedAnimationSet::kPakPath);
    const bones::VAnimSet vertexAnimations(bones::VAnimSet::kPakPath);
    const int32_t refused = bipeds.RefusedFiles() + vertexAnimations.RefusedFiles();
    if (refused > 0) {
        std::fprintf(stderr, "animpak: %d animation files were refused\n", refused);
        return 1;
    }
    for (const char* pak : {bones::BipedAnimationSet::kPakPath, bones::VAnimSet::kPakPath})
        if (!std::filesystem::is_regular_file(pak, error)) {
            std::fprintf(stderr, "animpak: %s was not written\n", pak);
            return 1;
        }
    std::printf("animpak: %u biped and %u vertex animations\n", bipeds.Count(), vertexAnimations.Count());
    return 0;
}
