#pragma once
// The data test: every room of the room table loaded and every minigame of
// the minigame table opened once, without their pictures and visuals, with
// the verifier's checks run over them; the sorted report goes to
// "test_room.log" in the log's folder. The policy object makes the one
// object, which is kept until the program exits. Main thread only.
#include <string>
#include <vector>

namespace hom {

class HOMRoomTest {
public:
    static constexpr const char* kReportFile = "test_room.log";

    virtual ~HOMRoomTest() = default;

    void Run();
    // The report's lines before they are written: a game may add its own.
    virtual void OnReportWritten(std::vector<std::string>& /*lines*/) {}
};

} // namespace hom
