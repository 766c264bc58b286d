#pragma once
// The program folder of the video tests and what they do with a stream:
// generated clips whose frames carry known colours, read back from the
// stream's texture, with the kit's clock driven by hand.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/dx9/dx9_theora.h"
#include "platform/d3d9/texture.h"
#include "tests/engine/dx9/dx9_rig.h"
#include "tests/support/temp_dir.h"
#include "tools/clipgen/clip_encoder.h"

namespace dx9test {

inline std::string Encode(const clipgen::ClipSpec& spec)
{
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(clipgen::EncodeClip(spec, &bytes, &error)) << error;
    return std::string(bytes.begin(), bytes.end());
}

inline clipgen::ClipSpec Colours(uint32_t frames = 20)
{
    clipgen::ClipSpec spec;
    spec.frames = frames;
    spec.fps = 10;
    return spec;
}

// The registry is built once per process from the working folder, so the
// whole suite runs in one program folder written up front.
class VideoStreamTest : public ::testing::Test {
protected:
    // How long a wait for the decoder may take before it counts as failed;
    // generous, so that a loaded machine never fails a test.
    static constexpr auto kPatience = std::chrono::seconds(30);

    static void SetUpTestSuite()
    {
        dir_ = new testkit::TempDir();
        folder_ = new testkit::WorkingFolder(dir_->Path());
        const std::string colours = Encode(Colours());
        clipgen::ClipSpec alpha = Colours(4);
        alpha.width = 64;
        alpha.height = 32;
        alpha.packedAlpha = true;
        alpha.alphaLevel = 128;
        // The sound tests wait for the frame due and take the sound read
        // before it: leading by half a second, it covers the next step.
        clipgen::ClipSpec tone = Colours(40);
        tone.toneHz = 441.0;
        tone.audioChannels = 2;
        tone.soundLead = 0.5;
        clipgen::ClipSpec beats = Colours(10);
        beats.toneHz = 441.0;
        beats.toneEvery = 5;
        beats.audioChannels = 2;
        beats.soundLead = 0.5;
        ASSERT_TRUE(dir_->WriteFile("video/colours.ogv", colours));
        ASSERT_TRUE(dir_->WriteFile("video/second.ogv", Encode(Colours(6))));
        ASSERT_TRUE(dir_->WriteFile("video/intro.ogv", colours));
        ASSERT_TRUE(dir_->WriteFile("ce_video/intro.ogv", colours));
        ASSERT_TRUE(dir_->WriteFile("distro/intro.ogv", colours));
        ASSERT_TRUE(dir_->WriteFile("ce_video/extra.ogv", colours));
        ASSERT_TRUE(dir_->WriteFile("video/alpha.oga", Encode(alpha)));
        ASSERT_TRUE(dir_->WriteFile("video/tone.ogv", Encode(tone)));
        ASSERT_TRUE(dir_->WriteFile("video/beats.ogv", Encode(beats)));
        ASSERT_TRUE(dir_->WriteFile("video/garbage.ogv", std::string(4000, 'x')));
        ASSERT_TRUE(dir_->WriteFile("video/headless.ogv", colours.substr(0, 60)));
        const std::string longer = Encode(tone);
        ASSERT_TRUE(dir_->WriteFile("video/cut.ogv", longer.substr(0, longer.size() * 6 / 10)));
    }
    static void TearDownTestSuite()
    {
        delete folder_;
        delete dir_;
    }

    void SetUp() override
    {
        ASSERT_TRUE(rig_.Error().empty()) << rig_.Error();
        dx9test::UseAsInstance(&rig_.G());
    }
    void TearDown() override
    {
        streams_.clear();
        TheoraStream::DestroyManager();
        dx9test::UseAsInstance(nullptr);
    }

    DX9Theora* Open(const std::string& name)
    {
        streams_.push_back(std::make_unique<DX9Theora>());
        DX9Theora* stream = streams_.back().get();
        stream->Load(name);
        return stream;
    }

    // Calls IsReady until the condition holds; false when patience runs out.
    static bool PumpUntil(TheoraStream* stream, const std::function<bool()>& condition)
    {
        const auto until = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < until) {
            stream->IsReady();
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // Moves the clock on in steps like the frame loop does, for `seconds`.
    static void Play(TheoraStream* stream, float seconds, float step = 0.05f)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) {
            TheoraStream::UpdateManager(step);
            stream->IsReady();
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
    }

    // Plays in small steps until the condition holds; false when patience
    // runs out.
    static bool PlayUntil(TheoraStream* stream, const std::function<bool()>& condition)
    {
        const auto until = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < until) {
            TheoraStream::UpdateManager(0.02f);
            stream->IsReady();
            if (condition())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // A texel of the stream's texture as 0xAARRGGBB (16-bit textures are
    // widened).
    static uint32_t Texel(DX9Theora* stream, uint32_t x, uint32_t y)
    {
        d3d9::Texture* texture = stream->Texture();
        if (!texture)
            return 0;
        d3d9::LockedRect locked;
        if (d3d9::Failed(texture->LockRect(0, &locked, nullptr, d3d9::kLockReadOnly)))
            return 0;
        const uint8_t* row = static_cast<const uint8_t*>(locked.bits) + size_t(y) * locked.pitch;
        uint32_t texel = 0;
        if (stream->texture16) {
            const uint16_t p = reinterpret_cast<const uint16_t*>(row)[x];
            texel = 0xFF000000u | (((p >> 11) & 0x1F) << 19) | (((p >> 5) & 0x3F) << 10) | ((p & 0x1F) << 3);
        } else {
            texel = reinterpret_cast<const uint32_t*>(row)[x];
        }
        texture->UnlockRect(0);
        return texel;
    }

    // The frame index shown in the texture, read from the colour area (below
    // the black band, in the left half for packed alpha).
    static int32_t ShownIndex(DX9Theora* stream)
    {
        const uint32_t k = stream->halfResolution ? 2 : 1;
        const uint32_t x = (stream->packedAlpha ? stream->width / 4 : stream->width / 2) / k;
        const uint32_t y = stream->height * 5 / 8 / k;
        return clipgen::FrameIndexOfColour(Texel(stream, x, y) & 0xFFFFFFu, 20);
    }

    static bool Shows(DX9Theora* stream, int32_t index)
    {
        return PumpUntil(stream, [stream, index] { return stream->HasFrame() && ShownIndex(stream) == index; });
    }

    Rig rig_;
    std::vector<std::unique_ptr<DX9Theora>> streams_;
    static inline testkit::TempDir* dir_ = nullptr;
    static inline testkit::WorkingFolder* folder_ = nullptr;
};

} // namespace dx9test
