#pragma once
// What the background tests share: a 1366 x 768 recording renderer with the
// pictures the fixtures name, scene files in memory (the fixture folder's
// files under their names), and a scene read from a text.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/background/bg_scene.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace bgkit {

inline std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(QUILLFEN_TEST_DATA) + "/backgrounds/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class BackgroundTest : public ::testing::Test {
protected:
    BackgroundTest()
    {
        for (const char* name : {"bg/sky.png", "bg/grass.png"})
            graphics.pictures[name] = testkit::SolidPicture(512, 512, 0xFF4080C0u);
        for (const char* name : {"bg/rock.png", "bg/bee.png", "bg/cloud.png", "bg/lamp.png"})
            graphics.pictures[name] = testkit::SolidPicture(64, 32, 0xFFFFFFFFu);
        files.Put("backgrounds/demo.lua", Fixture("demo.lua"));
    }

    // A scene read from the text, put in memory under the name.
    std::unique_ptr<background::BGScene> Read(const std::string& text, const std::string& name = "bg/test.lua")
    {
        files.Put(name, text);
        auto scene = std::make_unique<background::BGScene>();
        EXPECT_TRUE(scene->Load(name)) << log.All();
        return scene;
    }

    testkit::RecordingGraphics graphics{1366, 768};
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
};

} // namespace bgkit
