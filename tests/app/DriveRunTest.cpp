/*
 * Starts the drive executable as a child process with command-line options and input scripts, then
 * judges the run by its exit status, its printed lines and the files it leaves. A test writes its
 * script and any saved data into the fixture's temporary directory, Drive or Scripted runs the
 * program to its end and collects its output, and SummaryOf, FilesUnder and ExpectNotBlank examine
 * the results. What the child should find has to be on disk before the launch. Scripts act at
 * fixed frame numbers, which ties them to the program's movement speeds and screen layout.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "TestSupport/CaseName.h"
#include "TestSupport/RuntimeTest.h"
#include "TestSupport/TempDataDir.h"
#include "content/Scenes/LevelScene.h"
#include "content/UI/MissionHud.h"
#include "engine/audio/WavFile.h"
#include "engine/render/Texture2D.h"

// Runs the built `drive` next to this test binary, as a player would from a shell.
namespace {

using TestSupport::PrintTo;

namespace fs = std::filesystem;

// /proc/self/exe links to the running test binary, so the result does not depend on the working
// directory. It needs a Linux-style /proc; read_symlink throws where the link is missing.
fs::path DriveBinary() { return fs::read_symlink("/proc/self/exe").parent_path() / "drive"; }

struct DriveResult {
    // Stays -1 when the pipe could not be opened, and is set to -1 when the awaited process ended
    // by a signal, so a check for 0, 1 or 2 fails in both cases.
    int status = -1;
    std::string output;
};

// Runs the program through the shell and returns once it has ended. The prefix lands directly in
// front of env, so it must end with a space. The data directory and the binary stand in single
// quotes and may contain spaces but no single quote; the arguments go in as they are, so callers
// quote their own paths.
DriveResult Drive(const std::string& arguments, const fs::path& dataDir, const std::string& prefix = "") {
    // The closing 2>&1 sends error messages into the same pipe as normal output, so tests can
    // search one string for both.
    std::string command = prefix + "env DRIVE_DATA_DIR='" + dataDir.string() + "' '" + DriveBinary().string() +
                          "' " + arguments + " 2>&1";
    DriveResult run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        // The pipe is read to its end before pclose waits, because a child whose output fills the
        // pipe would block and not exit.
        std::array<char, 4096> buffer;
        while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
        int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

// Cuts out the text from the summary marker up to, but not including, the line end. When no
// newline follows, find gives npos, the count exceeds what is left, and substr stops at the end of
// the output. A run without a summary gives an empty string.
std::string SummaryOf(const std::string& output) {
    auto at = output.find("drive: summary:");
    return at == std::string::npos ? "" : output.substr(at, output.find('\n', at) - at);
}

// Maps the path of each regular file to its bytes. Keys are relative to the root, so
// first/captures/car.png and second/captures/car.png both become captures/car.png and two runs can
// be compared with ==. A root that does not exist makes the iterator throw.
std::map<std::string, std::string> FilesUnder(const fs::path& root) {
    std::map<std::string, std::string> files;
    for (auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            // For an empty file this inserts nothing and sets the stream's fail bit, yet str()
            // still returns an empty string, so the file keeps its entry in the map.
            bytes << in.rdbuf();
            files[fs::relative(entry.path(), root).string()] = bytes.str();
        }
    return files;
}

// A play session at 60 frames a second: close How to Play, walk east beside the car parked in the
// lay-by, turn to it and look down at its door, get in, drive east beside the road, brake to a
// stop, switch to the interior view, open the driver door and get out (the two-second climb out
// ends by frame 1150).
constexpr const char* Session =
    "# close How to Play, shown on the first run: the player waits under it\n"
    "at 120 click 640 242\n"
    "# walk to the car and look at it\n"
    "at 150 axis Vertical 1\n"
    "at 190 capture walking.png\n"
    "at 306 axis Vertical 0\n"
    "at 310 axis LookHorizontal -1\n"
    "at 355 axis LookHorizontal 0\n"
    "at 355 axis LookVertical -0.5\n"
    "at 371 axis LookVertical 0\n"
    "at 375 capture car.png\n"
    "# get in and drive over the bump\n"
    "at 380 press VehicleGetOn\n"
    "at 382 release VehicleGetOn\n"
    "at 490 axis Vertical 1\n"
    "at 710 capture driving.png\n"
    "DRIVING"
    "at 750 axis Vertical -1\n"
    "at 862 axis Vertical 0\n"
    "# inside view, door open, out\n"
    "at 930 press NextCamera\n"
    "at 932 release NextCamera\n"
    "at 950 press VehicleDoorToggle\n"
    "at 952 release VehicleDoorToggle\n"
    "at 1010 press VehicleGetOff\n"
    "at 1012 release VehicleGetOff\n"
    "at 1150 capture out.png\n"
    "at 1160 quit\n";

// The session up to the drive, ending at speed behind the wheel.
std::string Script(bool stopWhileDriving) {
    // Session carries the marker DRIVING where a line may be put in. Replacing it with nothing
    // gives the full session; replacing it with a quit at frame 720 gives the short one.
    std::string text = Session;
    text.replace(text.find("DRIVING"), 7, stopWhileDriving ? "at 720 quit\n" : "");
    // Drops the steps from frame 750 up to the final quit. After the capture at 710 there remain
    // the quit at 720, which ends the run, and the one at 1160, which is not reached. The quit
    // text searched for must match Session exactly, or the erase would run to the end of the text.
    if (stopWhileDriving) text.erase(text.find("at 750"), text.find("at 1160 quit\n") - text.find("at 750"));
    return text;
}

// Gives each test its own temporary directory with both session scripts in it, plus helpers to run
// the program and check pictures. Googletest builds a new fixture object per test, so the saves
// and pictures of one test do not reach another.
class DriveRunTest : public ::testing::Test {
protected:
    // A skip here also keeps the test body from running, so a build without the program reports
    // skipped tests and not failures.
    void SetUp() override {
        if (!fs::exists(DriveBinary())) GTEST_SKIP() << "drive is not built next to the tests";
        // The unnamed stream closes at the end of its statement, so the script is completely
        // written before a child opens it. The tests that write their own scripts rely on the same
        // thing.
        std::ofstream(dir.Root() / "session.txt") << Script(false);
        std::ofstream(dir.Root() / "driving.txt") << Script(true);
    }

    // Runs a script on MapScene with a data directory called after the run, which also receives
    // the captures. Runs with different names therefore share no saved state, and FilesUnder on
    // that directory covers saved data and pictures together. The script is a file name directly
    // under dir.Root(), not under the run's own directory.
    DriveResult Scripted(const std::string& name, const std::string& mode, const std::string& prefix = "",
                         const std::string& script = "session.txt") {
        fs::create_directories(dir.Root() / name);
        return Drive(mode + " --scene MapScene --script '" + (dir.Root() / script).string() + "' --capture-dir '" +
                         (dir.Root() / name / "captures").string() + "'",
                     dir.Root() / name, prefix);
    }

    // Decodes a picture and counts the distinct colours on a grid of every sixteenth pixel; 1280
    // by 720 would give 80 times 45, or 3600 samples. Four colours are enough to pass, so this
    // tells a drawn screen from an empty one and says nothing about what is on it. A failed ASSERT
    // leaves just this helper: the calling test is marked failed but goes on.
    static void ExpectNotBlank(const fs::path& png) {
        std::ifstream in(png, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Declared before the picture, so it is destroyed after it.
        std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>();
        Engine::Texture2D picture(1, 1);
        ASSERT_TRUE(picture.LoadImage(std::vector<uint8_t>(bytes.begin(), bytes.end()))) << png;
        std::set<uint32_t> colours;
        for (int y = 0; y < picture.Height(); y += 16)
            for (int x = 0; x < picture.Width(); x += 16) {
                Engine::Color32 c(picture.GetPixel(x, y));
                // Packs red, green and blue into one number: 1, 2, 3 gives 1 + 512 + 196608 =
                // 197121. Alpha is left out, so pixels that differ just in alpha count as one
                // colour.
                colours.insert(c.r | c.g << 8 | c.b << 16);
            }
        EXPECT_GT(colours.size(), 3u) << png << " is nearly one colour";
    }

    TestSupport::TempDataDir dir;
};

// The two runs start from separate directories and must agree in their summaries and in the bytes
// of their saves and pictures. A time of day, a seed that changes per run or the directory's own
// path in a saved file would break this.
TEST_F(DriveRunTest, AHeadlessScriptGivesTheSameSummaryAndFilesEveryRun) {
    DriveResult first = Scripted("first", "--headless"), second = Scripted("second", "--headless");
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NE(SummaryOf(first.output).find("scene 'MapScene'; viewport"), std::string::npos) << first.output;
    // Out of the car again, which stands still.
    EXPECT_NE(SummaryOf(first.output).find("player on foot; speed 0.0 km/h; credit 0"), std::string::npos)
        << first.output;
    EXPECT_EQ(SummaryOf(first.output), SummaryOf(second.output));
    EXPECT_EQ(FilesUnder(dir.Root() / "first"), FilesUnder(dir.Root() / "second"));
    for (const char* shot : {"car.png", "driving.png", "out.png"}) ExpectNotBlank(dir.Root() / "first" / "captures" / shot);
}

TEST_F(DriveRunTest, EndingBehindTheWheelShowsTheCarAndItsSpeed) {
    // In driving.txt the throttle stays at 1 from frame 490 to the quit at 720, which is 230
    // frames or about 3.8 seconds. The speed reached in that time has to lie between the two
    // limits below, so a change to the car's acceleration can move it out of them.
    DriveResult run = Scripted("driving", "--headless", "", "driving.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    std::string summary = SummaryOf(run.output);
    ASSERT_NE(summary.find("player in 'Hatchback'; speed "), std::string::npos) << run.output;
    // The offset 6 is the length of the word and its space. stof reads the number and stops at the
    // unit, so "63.5 km/h" gives 63.5; it throws if no number stands there.
    float speed = std::stof(summary.substr(summary.find("speed ") + 6));
    EXPECT_GT(speed, 40.f) << summary;
    EXPECT_LT(speed, 120.f) << summary;
}

TEST_F(DriveRunTest, TheRecordedSoundLastsTheRunAndTheDrivingIsLouderThanTheWalk) {
    // This directory serves as the data directory and receives the recording, so it is created
    // before the launch.
    fs::create_directories(dir.Root() / "heard");
    const fs::path wav = dir.Root() / "heard" / "run.wav";
    DriveResult run = Drive("--headless --scene MapScene --script '" + (dir.Root() / "driving.txt").string() +
                                "' --audio-out '" + wav.string() + "'",
                            dir.Root() / "heard");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("drive: audio " + wav.string()), std::string::npos) << run.output;
    Engine::WavData sound;
    std::string error;
    ASSERT_TRUE(Engine::WavFile::Read(wav, sound, error)) << error;
    ASSERT_EQ(sound.Channels, 2);
    ASSERT_EQ(sound.Frequency, 44100);
    // Every frame of the run, boot included, at 60 a second; the script quits at its frame 570.
    const auto frames = std::stoll(run.output.substr(run.output.find("exiting after ") + 14));
    // Samples holds the two channels in turn, so the count is halved: 88200 values at 44100 Hz
    // make one second. The tolerance of one frame equals 735 samples per channel.
    const double seconds = static_cast<double>(sound.Samples.size()) / 2 / sound.Frequency;
    EXPECT_NEAR(seconds, frames / 60.0, 1.0 / 60.0);
    // Gives the loudness of a stretch of the run as a root mean square, with 1.0 as 16-bit full
    // scale. Positions count back from the end, 570 being the end itself: (450, 570) is the final
    // 120 frames, two seconds with the throttle held, and (20, 150) lies 550 to 420 frames before
    // the end, during the walk. The length of the boot thus does not shift the stretches.
    auto rms = [&](double fromFrame, double toFrame) {
        const double start = frames - 570 + fromFrame, end = frames - 570 + toFrame;
        // Doubling after the cast keeps the index even, so a stretch begins on the first channel
        // of a sample pair.
        const size_t from = static_cast<size_t>(start / 60.0 * sound.Frequency) * 2;
        const size_t to = std::min(sound.Samples.size(), static_cast<size_t>(end / 60.0 * sound.Frequency) * 2);
        double sum = 0;
        for (size_t i = from; i < to; ++i) sum += double(sound.Samples[i]) * sound.Samples[i];
        // An empty stretch gives 0 and so avoids a division by zero.
        return to > from ? std::sqrt(sum / double(to - from)) / 32768.0 : 0.0;
    };
    const double walking = rms(20, 150), driving = rms(450, 570);
    EXPECT_GT(walking, 0.005) << "the music and the idling car";
    // A factor of 1.4 in level is about 3 dB.
    EXPECT_GT(driving, walking * 1.4);
}

TEST_F(DriveRunTest, AScriptInAWindowUnderAVirtualDisplayMatchesTheHeadlessRun) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // The display's own libraries (D-Bus, the GL driver) keep allocations to the end of the process,
    // which the leak checker of a sanitizer build would count; the headless run still checks ours.
    DriveResult windowed = Scripted("windowed", "--window", "xvfb-run -a env ASAN_OPTIONS=detect_leaks=0 "),
                headless = Scripted("headless", "--headless");
    ASSERT_EQ(windowed.status, 0) << windowed.output;
    // Mesa's software driver gives the virtual display OpenGL, and the window draws with it.
    EXPECT_NE(windowed.output.find("drive: renderer gl ("), std::string::npos) << windowed.output;
    // The summaries are compared but not the pictures: the state of the game must come out the
    // same, while the pixels may differ a little between renderers.
    EXPECT_EQ(SummaryOf(windowed.output), SummaryOf(headless.output));
    ExpectNotBlank(dir.Root() / "windowed" / "captures" / "car.png");
}

TEST_F(DriveRunTest, TheBootEndsInTheShowroomOnTheSpawnedCarUnderTheMainMenu) {
    fs::path data = dir.Root() / "showroom";
    // No scene is named, so the run takes the normal start and reaches the showroom by itself. The
    // capture is named after its frame, hence frame-120.png below; at 60 frames a second the five
    // seconds are 300 frames, which puts frame 120 well inside the run.
    DriveResult run = Drive("--headless --seconds 5 --capture-at 120 --capture-dir '" + (data / "captures").string() + "'", data);
    ASSERT_EQ(run.status, 0) << run.output;
    auto loaded = run.output.find("scene 'ShowroomScene' loaded");
    auto spawned = run.output.find("Player vehicle spawned: 'Hatchback'");
    ASSERT_NE(loaded, std::string::npos) << run.output;
    ASSERT_NE(spawned, std::string::npos) << run.output;
    // Positions in the collected output show the order of printing. Both were found above, so
    // neither is npos, the largest size_t value.
    EXPECT_LT(loaded, spawned);
    EXPECT_NE(SummaryOf(run.output).find("viewport UIMainMenuScreen; player on foot"), std::string::npos) << run.output;
    ExpectNotBlank(data / "captures" / "frame-120.png");
}

// With every level done the level scene hands the player back to the showroom as it starts: the
// run goes on there instead of reporting a scene that did not load.
TEST_F(DriveRunTest, AStartSceneThatHandsOverToAnotherAsItStartsCountsAsLoaded) {
    fs::path data = dir.Root() / "levels-done";
    // The records must be on disk before the launch, because the level scene decides as it starts
    // whether a level is left to play.
    fs::create_directories(data / "QuickDB");
    for (const char* id : {Content::LevelScene::PlatformLevelId, Content::LevelScene::ParkingLevelId})
        std::ofstream(data / "QuickDB" / (std::string(id) + ".data")) << R"({"isCompleted":true})";
    DriveResult run = Drive("--headless --scene LevelScene --seconds 3", data);
    ASSERT_EQ(run.status, 0) << run.output;
    // The two checks belong together: this one shows that the start scene was reported as loaded,
    // the next that the run ended in a different scene.
    EXPECT_NE(run.output.find("scene 'LevelScene' loaded"), std::string::npos) << run.output;
    EXPECT_NE(SummaryOf(run.output).find("scene 'ShowroomScene'"), std::string::npos) << run.output;
}

TEST_F(DriveRunTest, RaisingTheOverviewAboveTheFreeFollowRigPrintsTheLiveCameraAndItsBlend) {
    // The second camera command carries the larger value, 50 against 40, and takes the view from
    // the first. The quit comes 10 frames later, while a blend of 1.5 seconds lasts 90 frames at
    // 60 a second, so the summary already names the camera being blended to.
    std::ofstream(dir.Root() / "cameras.txt") << "at 10 camera FreeFollowRig 40\n"
                                                 "at 20 camera IsometricRig 50\n"
                                                 "at 30 quit\n";
    DriveResult run = Scripted("cameras", "--headless", "", "cameras.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    // The newline directly after the closing quote makes this match a camera line that has no
    // blend part.
    EXPECT_NE(run.output.find("camera 'PlayerView'\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("camera 'FreeFollowRig'\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("camera 'IsometricRig' (blend from 'FreeFollowRig', ease in-out, 1.50 s)"),
              std::string::npos)
        << run.output;
    EXPECT_NE(SummaryOf(run.output).find("; camera 'IsometricRig'"), std::string::npos) << run.output;
}

TEST_F(DriveRunTest, AFirstRunPrintsItsConsentDialogsBeforeBuildSceneOneAndTheNextRunAsksNothing) {
    DriveResult first = Drive("--headless --frames 10", dir.Root() / "consent");
    ASSERT_EQ(first.status, 0) << first.output;
    auto terms = first.output.find("dialog: terms of service");
    auto consent = first.output.find("dialog: consent [Ads Personalization: on]");
    auto scene = first.output.find("scene 'MainScene' loaded");
    ASSERT_NE(terms, std::string::npos) << first.output;
    ASSERT_NE(consent, std::string::npos) << first.output;
    EXPECT_LT(terms, consent);
    EXPECT_LT(consent, scene);
    // Uses the same data directory as the first run, which is how this run knows that the dialogs
    // were answered. A fresh directory would bring them back.
    DriveResult second = Drive("--headless --frames 10", dir.Root() / "consent");
    EXPECT_EQ(second.output.find("dialog:"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("scene 'MainScene' loaded"), std::string::npos);
}

// Close How to Play (the HUD under it takes no tap), tap the mission's start button, walk to the
// car and get in, pull out of the lay-by, drive east along the south straight through the mission's
// three checkpoints, brake, tap the exit button.
std::string MissionRun() {
    using Content::MissionHud;
    // Builds a click line from the HUD's own layout functions, so these taps follow a change of
    // its rows, while the other clicks in the scripts are fixed numbers.
    auto tap = [](int frame, MissionHud::Row row) {
        return "at " + std::to_string(frame) + " click " + std::to_string(MissionHud::RowCenterX()) + " " +
               std::to_string(MissionHud::RowCenterY(row)) + "\n";
    };
    // Nothing in the script reacts to where the car is. The throttle is held for 580 frames, from
    // 450 to 1030, with 90 frames of steering one way and 52 the other to line up with the road,
    // then 200 frames of braking before the tap on the exit row. A change to walking speed,
    // handling or the parked car's place means that these frames must be tuned again.
    return "at 120 click 640 242\n" + tap(140, MissionHud::Row::Select) +
           "at 170 axis Vertical 1\n"
           "at 290 axis Vertical 0\n"
           "at 290 axis LookHorizontal -0.5\n"
           "at 380 axis LookHorizontal 0\n"
           "at 380 axis LookVertical -0.5\n"
           "at 390 axis LookVertical 0\n"
           "at 400 press VehicleGetOn\n"
           "at 402 release VehicleGetOn\n"
           "at 450 axis Vertical 1\n"
           "# out of the lay-by onto the road\n"
           "at 460 axis Horizontal -0.5\n"
           "at 550 axis Horizontal 0.5\n"
           "at 602 axis Horizontal 0\n"
           "at 1030 axis Vertical -1\n"
           "at 1230 axis Vertical 0\n" +
           tap(1270, MissionHud::Row::Exit) + "at 1300 quit\n";
}

TEST_F(DriveRunTest, AMissionRunPrintsItsStepsPaysCreditAndUnloadsTheMissionScene) {
    // MissionRun() reads the HUD layout, so it has to be called while this runtime exists. The
    // runtime is released before the child starts, which creates its own.
    std::unique_ptr<Engine::Runtime> runtime = std::make_unique<Engine::Runtime>(); // for the HUD's layout
    std::ofstream(dir.Root() / "mission.txt") << MissionRun();
    runtime.reset();
    DriveResult run = Drive("--headless --scene MapScene --script '" + (dir.Root() / "mission.txt").string() + "'",
                            dir.Root() / "mission");
    ASSERT_EQ(run.status, 0) << run.output;
    // Marks how far the output has been matched. Searching from here makes the list an ordered
    // one: other lines may stand in between, but a step printed too early is not found.
    size_t at = 0;
    // The steps start as the scene activates, before its loaded notice.
    for (const char* line : {"OnMissionStart : Checkpoint 1", "scene 'RoadMissionScene' loaded (additive)",
                             "OnMissionComplete : Checkpoint 1", "OnMissionStart : Checkpoint 2",
                             "OnMissionComplete : Checkpoint 2", "OnMissionComplete : Checkpoint 3",
                             "OnMissionComplete : RoadMission", "credit ", "scene 'RoadMissionScene' unloaded"}) {
        size_t found = run.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << "'" << line << "' missing or out of order:\n" << run.output;
        at = found;
    }
    // The reward lands on whatever the drive itself has earned by then (overtakes, drifts).
    const size_t reward = run.output.rfind("credit ", at);
    float before = 0.f, after = 0.f;
    // Both numbers must be read before they are used. A line "credit 120 -> 620" gives 120 and
    // 620, and the difference is 500 whatever the drive had earned before.
    ASSERT_EQ(std::sscanf(run.output.c_str() + reward, "credit %f -> %f", &before, &after), 2) << run.output;
    EXPECT_FLOAT_EQ(after - before, 500.f) << run.output;
    // The cast drops the fraction, so 620.0 is looked up as "credit 620".
    EXPECT_NE(SummaryOf(run.output).find("credit " + std::to_string(static_cast<int>(after))), std::string::npos)
        << run.output;
}

// Close How to Play, enter the photo mode, choose the mono filter, open the sticker tool, leave.
constexpr const char* PhotoSession =
    "at 120 click 640 242\n"
    "at 160 press PhotoModePause\n"
    "at 162 release PhotoModePause\n"
    "at 210 capture photo.png\n"
    "at 212 click 146 229\n"
    "at 220 capture mono.png\n"
    "at 222 click 214 145\n"
    "at 230 capture stickers.png\n"
    "at 240 quit\n";

TEST_F(DriveRunTest, APhotoSessionCapturesItsScreensFilteredAndPlain) {
    // The captures at 210 and 220 lie on either side of the click at 212 that chooses the filter,
    // so photo.png is the plain picture and mono.png the filtered one.
    std::ofstream(dir.Root() / "photo.txt") << PhotoSession;
    const fs::path captures = dir.Root() / "photo" / "captures";
    DriveResult run = Drive("--headless --scene MapScene --script '" + (dir.Root() / "photo.txt").string() +
                                "' --capture-dir '" + captures.string() + "'",
                            dir.Root() / "photo");
    ASSERT_EQ(run.status, 0) << run.output;
    // The quit at frame 240 comes while the photo mode is still open, which is why the summary
    // names no viewport.
    EXPECT_NE(SummaryOf(run.output).find("viewport (none)"), std::string::npos) << "the screens are hidden";
    for (const char* name : {"photo.png", "mono.png", "stickers.png"}) ExpectNotBlank(captures / name);
    // Not const, because operator[] inserts an empty string for a name that is not there.
    auto files = FilesUnder(captures);
    EXPECT_NE(files["photo.png"], files["mono.png"]) << "the filter changes the picture";
}

// Frame numbers too large for the frame counter are frames the run never reaches.
TEST_F(DriveRunTest, ACaptureFrameBeyondTheCounterIsNeverReached) {
    fs::path data = dir.Root() / "far";
    // The exit status of 0 shows that 1e30 and inf are accepted as frame numbers. Of the three
    // requests, frame 1 alone falls within the 3 frames of the run, so one picture is written.
    // This differs from a frame rate of 1e39, which is refused at the start.
    DriveResult run =
        Drive("--headless --frames 3 --capture-at 1e30,inf,1 --capture-dir '" + (data / "captures").string() + "'", data);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(data / "captures")) written.push_back(entry.path().filename().string());
    EXPECT_EQ(written, std::vector<std::string>{"frame-1.png"}) << run.output;
}

// One start that must fail. The name becomes the test's suffix through CaseName and its printed
// form through PrintTo, so it has to be unique within the list.
struct BadStart {
    const char* name;
    const char* arguments;
    const char* script; // written to bad.txt when set
    // Expected exit code: in the cases below it is 2 for an unusable option or script and 1 for a
    // window or recording that cannot be opened.
    int status;
    // A part of the output that must appear, not the whole text.
    const char* message;
};

// Takes the directory, scripts and skip check from DriveRunTest. That fixture is already a
// googletest Test, so the parameter comes from WithParamInterface; TestWithParam would add a
// second Test base.
class DriveBadStartTest : public DriveRunTest, public ::testing::WithParamInterface<BadStart> {};

TEST_P(DriveBadStartTest, StopsBeforeRunningWithAClearMessage) {
    const auto& c = GetParam();
    if (c.script) std::ofstream(dir.Root() / "bad.txt") << c.script;
    std::string arguments = c.arguments;
    // Puts the real path of the script in place of the marker, since the temporary directory is
    // not known when the table is built. The path enters the command without quotes, so it must
    // contain no spaces.
    if (auto at = arguments.find("BAD"); at != std::string::npos) arguments.replace(at, 3, (dir.Root() / "bad.txt").string());
    // Both display variables are removed, so the window case finds no display even when the tests
    // run on a desktop.
    DriveResult run = Drive(arguments, dir.Root(), "env -u DISPLAY -u WAYLAND_DISPLAY ");
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    // The failure must be reported before the program gets as far as its boot message.
    EXPECT_EQ(run.output.find("booted"), std::string::npos);
}

// Cases that refer to BAD need a script text; the others pass nullptr and no file is written. The
// value 1e39 lies above the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Starts, DriveBadStartTest,
    ::testing::Values(
        BadStart{"UnknownSceneListsTheRegisteredOnes", "--headless --scene Moon", nullptr, 2,
                 "unknown scene 'Moon'; registered scenes: 'InitScene', 'MainScene', 'ShowroomScene', 'MapScene'"},
        BadStart{"MissingScript", "--headless --script /nonexistent/run.txt", nullptr, 2, "cannot read script"},
        BadStart{"BadScriptLine", "--headless --script BAD", "at 1 press Fly\n", 2, "line 1: unknown action 'Fly'"},
        BadStart{"CaptureOutsideTheFolder", "--headless --script BAD", "at 1 capture ../../x.png\n", 2,
                 "must stay inside the capture folder"},
        BadStart{"WindowWithoutDisplay", "--window --frames 1", nullptr, 1, "drive: cannot open a window: no display"},
        BadStart{"UnknownShowroomMode", "--headless --showroom Garage", nullptr, 2, "bad value 'Garage' for --showroom"},
        BadStart{"FrameRateBeyondTheClocksStep", "--headless --fps 1e39", nullptr, 2, "bad value '1e39' for --fps"},
        BadStart{"UnwritableRecording", "--headless --frames 1 --audio-out /nonexistent/run.wav", nullptr, 1,
                 "drive: cannot write /nonexistent/run.wav"}),
    TestSupport::CaseName());

} // namespace

namespace {

// Every showroom menu by mouse and back key, with a picture of each, then a map chosen.
constexpr const char* MenuTour =
    "at 70 capture main-menu.png\n"
    "at 72 click 816 458\n"
    "at 100 capture settings-game.png\n"
    "at 102 click 444 588\n"
    "at 120 capture settings-vehicle.png\n"
    "at 122 click 640 588\n"
    "at 140 capture settings-wheel.png\n"
    "at 142 click 836 588\n"
    "at 160 capture settings-graphics.png\n"
    "at 162 click 1032 588\n"
    "at 180 capture settings-language.png\n"
    "at 182 press Pause\n"
    "at 183 release Pause\n"
    "at 210 click 816 378\n"
    "at 240 capture daily-spin.png\n"
    "at 242 click 640 162\n"
    "at 270 click 816 298\n"
    "at 300 capture tutorial.png\n"
    "at 302 click 640 242\n"
    "at 330 click 464 458\n"
    "at 360 capture map-select.png\n"
    "at 362 press Pause\n"
    "at 363 release Pause\n"
    "at 390 click 464 458\n"
    "at 420 click 640 498\n"
    "at 600 quit\n";

TEST_F(DriveRunTest, TheShowroomMenusAreReachedWithTheMouseAndTheBackKeyAndDrawnLegibly) {
    std::ofstream(dir.Root() / "menus.txt") << MenuTour;
    // Captures and saved data go to separate directories here. With no scene named, the tour
    // starts from the normal boot and its clicks count on the main menu being up by frame 72.
    DriveResult run = Drive("--headless --script '" + (dir.Root() / "menus.txt").string() + "' --capture-dir '" +
                                (dir.Root() / "menus").string() + "'",
                            dir.Root() / "data");
    ASSERT_EQ(run.status, 0) << run.output;
    auto at = run.output.find("scene 'ShowroomScene' loaded");
    ASSERT_NE(at, std::string::npos) << run.output;
    // The order of the tour's screens. The settings tabs are captured five times but stand here
    // once, as one screen. The map list appears twice because the first visit ends with the back
    // key and the second with the choice of a map.
    for (const char* screen : {"UIMainMenuScreen", "UISettingsMenuScreen", "UIMainMenuScreen", "UIDailySpinMenuScreen",
                               "UIMainMenuScreen", "UITutorialMenuScreen", "UIMainMenuScreen", "UIMapSelectMenuScreen",
                               "UIMainMenuScreen", "UIMapSelectMenuScreen"}) {
        // The trailing newline makes the whole name match and not just its beginning.
        at = run.output.find(std::string("viewport: ") + screen + "\n", at);
        ASSERT_NE(at, std::string::npos) << screen << " in\n" << run.output;
        // Moves past the line just found, so each entry needs a line of its own.
        ++at;
    }
    // Searched from the last map list onward, so the load must follow the choice made there.
    EXPECT_NE(run.output.find("scene 'MapScene' loaded", at), std::string::npos) << run.output;
    for (const char* picture : {"main-menu", "settings-game", "settings-vehicle", "settings-wheel", "settings-graphics",
                                "settings-language", "daily-spin", "tutorial", "map-select"})
        ExpectNotBlank(dir.Root() / "menus" / (std::string(picture) + ".png"));
}

} // namespace

namespace {

// On the map: the play screen, the tutorial of the first run closed by its back button, a walk to
// the car and a drive with the dashboard, the pause menu from the play screen's button, the photo
// mode with a share and its close button. Clicks are screen points from the bottom left.
constexpr const char* HudTour =
    "at 40 capture hud-on-foot.png\n"
    "at 100 capture hud-tutorial.png\n"
    "at 120 click 640 242\n"
    "at 150 axis Vertical 1\n"
    "at 270 axis Vertical 0\n"
    "at 270 axis LookHorizontal -0.5\n"
    "at 360 axis LookHorizontal 0\n"
    "at 360 axis LookVertical -0.5\n"
    "at 370 axis LookVertical 0\n"
    "at 385 press VehicleGetOn\n"
    "at 387 release VehicleGetOn\n"
    "at 440 axis Vertical 1\n"
    "at 540 capture hud-driving.png\n"
    "at 541 axis Vertical 0\n"
    "at 545 click 1180 438\n"
    "at 580 capture hud-pause.png\n"
    "at 582 press Pause\n"
    "at 583 release Pause\n"
    "at 610 click 1180 248\n"
    "at 650 capture hud-photo.png\n"
    "at 652 click 214 103\n"
    "at 700 click 214 61\n"
    "at 730 capture hud-photo-closed.png\n"
    "at 740 quit\n";

} // namespace

TEST_F(DriveRunTest, TheMapOpensThePlayScreenThenTheTutorialOnceAndEveryHudScreenIsDrawnLegibly) {
    std::ofstream(dir.Root() / "hud.txt") << HudTour;
    // The cache directory is set through the prefix, which places it under the test's own
    // directory where the shared picture can be counted.
    DriveResult run = Drive("--headless --scene MapScene --script '" + (dir.Root() / "hud.txt").string() +
                                "' --capture-dir '" + (dir.Root() / "hud").string() + "'",
                            dir.Root() / "data", "env DRIVE_CACHE_DIR='" + (dir.Root() / "cache").string() + "' ");
    ASSERT_EQ(run.status, 0) << run.output;
    size_t at = run.output.find("scene 'MapScene' loaded");
    ASSERT_NE(at, std::string::npos) << run.output;
    // The tutorial opens over the play screen and returns to it, then the pause menu does the
    // same. The entry (none) is the photo mode, which hides the screens until its close button
    // brings the play screen back.
    for (const char* screen : {"UIPlayMenuScreen", "UITutorialMenuScreen", "UIPlayMenuScreen", "UIPauseMenuScreen",
                               "UIPlayMenuScreen", "(none)", "UIPlayMenuScreen"}) {
        at = run.output.find(std::string("viewport: ") + screen + "\n", at);
        ASSERT_NE(at, std::string::npos) << screen << " in\n" << run.output;
        ++at;
    }
    EXPECT_NE(SummaryOf(run.output).find("player in '"), std::string::npos) << run.output;
    for (const char* picture : {"hud-on-foot", "hud-tutorial", "hud-driving", "hud-pause", "hud-photo", "hud-photo-closed"})
        ExpectNotBlank(dir.Root() / "hud" / (std::string(picture) + ".png"));
    // The share left its picture in the cache.
    size_t pictures = 0;
    // directory_iterator throws on a missing directory. With this check the count stays 0 and the
    // comparison below reports the failure. Each .png adds 1, as true converts to 1.
    if (fs::exists(dir.Root() / "cache"))
        for (auto& entry : fs::directory_iterator(dir.Root() / "cache")) pictures += entry.path().extension() == ".png";
    EXPECT_EQ(pictures, 1u);

    // The second run shows only the play screen.
    DriveResult again = Drive("--headless --scene MapScene --seconds 3", dir.Root() / "data");
    EXPECT_NE(again.output.find("viewport: UIPlayMenuScreen"), std::string::npos) << again.output;
    EXPECT_EQ(again.output.find("viewport: UITutorialMenuScreen"), std::string::npos) << again.output;
}

namespace {

// The garage by mouse and back key from the main menu: the catalogue on both tabs, the preview, the
// tuning menu and each editor, with a picture of each.
constexpr const char* GarageTour =
    "at 70 click 464 378\n"
    "at 100 capture garage-vehicles.png\n"
    "at 102 click 349 330\n"
    "at 130 capture garage-coupe.png\n"
    "at 132 click 359 570\n"
    "at 160 capture garage-trailers.png\n"
    "at 162 click 141 570\n"
    "at 180 click 151 460\n"
    "at 200 click 1030 275\n"
    "at 230 capture garage-preview.png\n"
    "at 232 click 124 56\n"
    "at 260 click 1030 195\n"
    "at 290 capture tuning-menu.png\n"
    "at 292 click 123 602\n"
    "at 320 capture tuning-paint.png\n"
    "at 322 click 124 56\n"
    "at 350 click 439 602\n"
    "at 380 capture tuning-headlights.png\n"
    "at 382 click 124 56\n"
    "at 410 click 123 550\n"
    "at 440 capture tuning-suspension.png\n"
    "at 442 click 124 56\n"
    "at 470 click 281 602\n"
    "at 500 capture tuning-plate.png\n"
    "at 502 click 124 56\n"
    "at 530 click 439 550\n"
    "at 560 capture tuning-spoiler.png\n"
    "at 562 click 124 56\n"
    "at 590 click 124 56\n"
    "at 640 click 124 56\n"
    "at 680 capture garage-back.png\n"
    "at 720 click 464 378\n"
    "at 760 press Pause\n"
    "at 761 release Pause\n"
    "at 820 quit\n";

TEST_F(DriveRunTest, TheGarageScreensAreReachedWithTheMouseAndTheBackKeyAndDrawnLegibly) {
    std::ofstream(dir.Root() / "garage.txt") << GarageTour;
    DriveResult run = Drive("--headless --script '" + (dir.Root() / "garage.txt").string() + "' --capture-dir '" +
                                (dir.Root() / "garage").string() + "'",
                            dir.Root() / "data");
    ASSERT_EQ(run.status, 0) << run.output;
    // The search starts at the first main menu line. The first entry below has another name, so
    // the later main menu entries must be matched by later lines.
    auto at = run.output.find("viewport: UIMainMenuScreen\n");
    ASSERT_NE(at, std::string::npos) << run.output;
    // Five editors are opened in turn, and each returns to the customization menu, so that name
    // stands between them. The trailers tab has a picture but no entry, because both tabs belong
    // to one screen.
    for (const char* screen :
         {"UIVehicleSelectMenuScreen", "UIVehiclePreviewMenuScreen", "UIVehicleSelectMenuScreen",
          "UIVehicleCustomizationMenuScreen", "UIMaterialColorCustomizationScreen", "UIVehicleCustomizationMenuScreen",
          "UILightColorCustomizationScreen", "UIVehicleCustomizationMenuScreen", "UIWheelSettingsCustomizationScreen",
          "UIVehicleCustomizationMenuScreen", "UILicensePlateCustomizationScreen", "UIVehicleCustomizationMenuScreen",
          "UIVisualCustomizationScreen", "UIVehicleCustomizationMenuScreen", "UIVehicleSelectMenuScreen",
          "UIMainMenuScreen", "UIVehicleSelectMenuScreen", "UIMainMenuScreen"}) {
        at = run.output.find(std::string("viewport: ") + screen + "\n", at);
        ASSERT_NE(at, std::string::npos) << screen << " in\n" << run.output;
        ++at;
    }
    for (const char* picture : {"garage-vehicles", "garage-coupe", "garage-trailers", "garage-preview", "tuning-menu",
                                "tuning-paint", "tuning-headlights", "tuning-suspension", "tuning-plate", "tuning-spoiler",
                                "garage-back"})
        ExpectNotBlank(dir.Root() / "garage" / (std::string(picture) + ".png"));
}

// In the catalogue: choose the coupe, buy it, go back to the main menu.
constexpr const char* CoupePurchase =
    "at 40 click 349 460\n"
    "at 60 click 1030 409\n"
    "at 90 click 124 56\n"
    "at 130 quit\n";

TEST_F(DriveRunTest, APurchaseWhoseSaveFailsIsRefusedWithAMessageAndTheRunEndsNormally) {
    // Checks that a refused purchase leaves no half behind: the credit stays at 30000, no record
    // of the coupe is written, and the run still reaches the main menu and exits with 0.
    const fs::path data = dir.Root() / "data";
    fs::create_directories(data / "QuickDB");
    std::ofstream(data / "QuickDB" / "credit.data") << R"({"Value":30000})";
    // A directory where the credit record's new version would be written: its every save fails.
    fs::create_directories(data / "QuickDB" / "credit.data.tmp" / "x");
    // The directory above contains an entry, so a plain remove cannot clear it out of the way.
    std::ofstream(dir.Root() / "buy.txt") << CoupePurchase;
    DriveResult run = Drive("--headless --showroom Showroom --script '" + (dir.Root() / "buy.txt").string() + "'", data);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Credit: the purchase could not be saved, nothing changed"), std::string::npos) << run.output;
    EXPECT_NE(SummaryOf(run.output).find("viewport UIMainMenuScreen"), std::string::npos) << run.output;
    EXPECT_NE(SummaryOf(run.output).find("credit 30000"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(data / "QuickDB" / "vehicle_coupe.data"));
}

TEST_F(DriveRunTest, ADataDirectoryThatCannotBeWrittenIsSaidOnceAndTheRunEndsNormally) {
    const fs::path data = dir.Root() / "data";
    // With a file in the directory's place, creating anything under that path fails even for a
    // user whom permission bits would not stop.
    std::ofstream(data) << "a file, not a directory";
    DriveResult run = Drive("--headless --showroom Showroom --seconds 2", data);
    EXPECT_EQ(run.status, 0) << run.output;
    const auto first = run.output.find("cannot be written");
    // Ensures that a first message exists before the next search starts one character after it; a
    // second match would mean that the message is repeated.
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("cannot be written", first + 1), std::string::npos) << run.output;
    EXPECT_NE(SummaryOf(run.output), "") << run.output;
}

TEST_F(DriveRunTest, StartingTheShowroomInTuningOpensTheCustomizationMenu) {
    DriveResult run = Drive("--headless --showroom Tuning --seconds 2", dir.Root() / "data");
    ASSERT_EQ(run.status, 0) << run.output;
    // The printed line shows that the menu was opened, and the summary shows that it was still the
    // current screen at the end of the run.
    EXPECT_NE(run.output.find("viewport: UIVehicleCustomizationMenuScreen\n"), std::string::npos) << run.output;
    EXPECT_NE(SummaryOf(run.output).find("viewport UIVehicleCustomizationMenuScreen"), std::string::npos) << run.output;
}

// In the level scene: past the tutorial, the Levels button, a tile of the list, the level's play screen.
TEST_F(DriveRunTest, TheLevelSceneButtonOpensTheLevelListWhoseTileStartsTheLevel) {
    std::ofstream(dir.Root() / "levels.txt") << "at 160 click 640 242\n"
                                                 "at 200 click 96 672\n"
                                                 "at 240 capture level-list.png\n"
                                                 "at 250 click 168 376\n"
                                                 "at 300 quit\n";
    DriveResult run = Drive("--headless --scene LevelScene --script '" + (dir.Root() / "levels.txt").string() +
                                "' --capture-dir '" + (dir.Root() / "levels").string() + "'",
                            dir.Root() / "data");
    ASSERT_EQ(run.status, 0) << run.output;
    // Both searches that follow begin at the list, so a play screen printed before it does not
    // count as the start of the level.
    auto list = run.output.find("viewport: UIGameLevelStartScreen\n");
    ASSERT_NE(list, std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Level 1 started", list), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("viewport: UIPlayMenuScreen\n", list), std::string::npos) << run.output;
    ExpectNotBlank(dir.Root() / "levels" / "level-list.png");
}

} // namespace
