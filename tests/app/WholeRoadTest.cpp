/*
 * Runs the built game as a separate process, feeds it a timed input script and judges it from
 * outside, by its exit status, printed lines, captured pictures and save files. The fixture seeds
 * a save and writes the script; the test then searches the output in order and counts coloured
 * pixels in the pictures. Both runs get the same data directory, so the second starts from what
 * the first one saved. Script positions, pixel reads and screen areas share one 1280x720
 * coordinate system, so a layout change in the game can touch all three.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Project/Scripts/Scriptables/VehicleGarageData.h"
#include "TestSupport/TempDataDir.h"
#include "content/Missions/RoadMission.h"
#include "content/Scenes/LevelScene.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture2D.h"

// One fresh save played from the boot to the quit in a window under a virtual display, the way a
// player meets the game, then started again on what it saved.
namespace {

namespace fs = std::filesystem;

// Resolved from the running test's own executable, so the working directory does not matter; the
// two binaries must sit in the same directory.
fs::path DriveBinary() { return fs::read_symlink("/proc/self/exe").parent_path() / "drive"; }

// A status of -1 stands for a run that could not be started or did not exit normally, which no
// real exit code (0 to 255) can be mistaken for.
struct DriveRun {
    int status = -1;
    std::string output;
};

// The command goes through the shell. The directories are quoted here, but `arguments` is pasted
// in as it is, so the caller quotes the paths inside it. Standard error is merged into the output,
// so the checks on the text see both streams.
DriveRun Drive(const std::string& arguments, const fs::path& dataDir, const fs::path& cacheDir) {
    // The display's own libraries keep allocations to the end of the process, which the leak
    // checker of a sanitizer build would count.
    const std::string command = "xvfb-run -a env ASAN_OPTIONS=detect_leaks=0 DRIVE_DATA_DIR='" + dataDir.string() +
                                "' DRIVE_CACHE_DIR='" + cacheDir.string() + "' '" + DriveBinary().string() +
                                "' --window " + arguments + " 2>&1";
    DriveRun run;
    // The pipe is read to its end before pclose, which then waits for the process and returns its
    // wait status. If popen fails, the run keeps its status of -1 and an empty output.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer;
        while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
        const int status = pclose(pipe);
        // WEXITSTATUS only has a meaning after a normal exit; a process ended by a signal is
        // reported as -1.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

// The session at 60 frames a second. Pointer positions are on the 1280x720 screen from its
// bottom-left corner; each step leaves a picture named after it.
constexpr const char* Session = R"(# the showroom: the catalogue behind its test ad, closed with the ad's cross; the coupe (the fourth
# tile) bought, its paint changed and bought, back to the menu
at 60 capture 01-main-menu.png
at 70 click 464 378
at 140 click 1224 664
at 160 capture 02-catalogue.png
at 162 click 353 328
at 190 click 1030 409
at 220 capture 03-bought.png
at 222 click 1030 195
at 260 capture 04-tuning.png
at 262 click 123 602
at 300 click 1216 428
at 320 capture 05-paint.png
at 322 click 1046 176
at 342 capture 06-paint-bought.png
at 344 click 124 56
at 374 click 124 56
at 404 click 124 56
at 440 capture 07-main-menu.png
at 442 click 464 458
at 478 capture 08-map-select.png
at 480 click 640 498
# the map: How to Play closed, the road mission started, a walk on the arrow and a look at the car
at 578 capture 09-tutorial.png
at 580 click 640 242
at 600 click 116 682
at 630 drag 132 132 132 132 2
at 660 capture 10-walking.png
at 750 axis LookHorizontal -0.5
at 840 axis LookHorizontal 0
at 840 axis LookVertical -0.5
at 850 axis LookVertical 0
at 855 capture 11-at-the-car.png
at 856 status
# aboard with the Get on button, then the Gas pedal held, the keys steering out of the lay-by and
# a touch left to line up with the gates
at 860 click 934 572
at 910 drag 1224 132 1224 132 9.667
at 920 axis Horizontal -0.5
at 1010 axis Horizontal 0.5
at 1062 axis Horizontal 0
at 1063 capture 12-driving.png
at 1100 axis Horizontal -0.06
at 1120 axis Horizontal 0
at 1260 capture 13-driving.png
at 1261 status
# through the gates, then the Brake pedal to a stop
at 1490 drag 1148 56 1148 56 3
at 1700 capture 14-stopped.png
at 1701 status
# the large map: a tap on the minimap opens it, a drag pans it, the wheel zooms it, M closes it
at 1720 click 1146 585
at 1760 capture 15-large-map.png
at 1770 drag 640 360 400 300 0.5
at 1810 capture 16-panned.png
at 1820 scroll 640 360 3
at 1850 capture 17-zoomed.png
at 1860 key M
at 1890 capture 18-map-closed.png
# the photo mode: the sticker tool, a sticker stamped with a click where it points, back to the
# menus, a share, closed
at 1910 click 1166 248
at 1950 capture 19-photo.png
at 1952 click 214 145
at 1980 capture 20-stickers.png
at 1982 click 640 360
at 2010 capture 21-stamped.png
at 2020 key P
at 2050 capture 22-photo-menus.png
at 2052 click 214 103
at 2100 capture 23-shared.png
at 2110 click 214 61
at 2150 capture 24-photo-closed.png
# the pause menu's maps, the level park, the first level driven on the Gas pedal to its finish
at 2170 click 1166 440
at 2210 capture 25-pause.png
at 2220 click 816 458
at 2260 capture 26-map-select.png
at 2262 click 640 418
at 2460 capture 27-level.png
at 2470 drag 1224 132 1224 132 5
at 2660 capture 28-level-driving.png
at 2661 status
at 2860 capture 29-level-complete.png
# the level's main menu button, then quit
at 2862 click 640 196
at 3010 capture 30-main-menu.png
at 3011 status
at 3020 quit
)";

// A "status:" or "summary:" line of the run.
struct State {
    std::string line;
    // A value missing from the line stays NAN. Every comparison with NAN is false, so an
    // expectation on a missing speed or credit fails instead of passing on a default of zero.
    float speed = NAN;
    float credit = NAN;
    bool Has(const std::string& text) const { return line.find(text) != std::string::npos; }
};

State Parse(const std::string& line) {
    State state{line};
    // The offset is the length of the searched text: 8 for "; speed " and 9 for "; credit " below.
    // Change the text and the number together. std::stof stops at the first character that is not
    // part of the number, so the rest of the line does no harm.
    if (auto at = line.find("; speed "); at != std::string::npos) state.speed = std::stof(line.substr(at + 8));
    if (auto at = line.find("; credit "); at != std::string::npos) state.credit = std::stof(line.substr(at + 9));
    return state;
}

// Collects, in printed order, the text from each occurrence of the tag to the end of its line. The
// tag is found anywhere in a line, not just at its start.
std::vector<State> StatesOf(const std::string& output, const std::string& tag) {
    std::vector<State> states;
    // On a last line without a newline, find gives npos and the length becomes huge; substr cuts
    // it to what is left.
    for (size_t at = output.find(tag); at != std::string::npos; at = output.find(tag, at + 1))
        states.push_back(Parse(output.substr(at, output.find('\n', at) - at)));
    return states;
}

// The credit change printed first at or after `from`: {before, after}, or nothing.
bool NextCredit(const std::string& output, size_t& from, float& before, float& after) {
    // `from` is the caller's cursor through the output. Text with "credit " but no arrow, such as
    // "; credit 5000" in a summary, makes sscanf return 1 rather than 2 and is skipped. Such a
    // near miss still writes `before`, so the two floats mean nothing once the function returns
    // false.
    from = output.find("credit ", from);
    while (from != std::string::npos &&
           std::sscanf(output.c_str() + from, "credit %f -> %f", &before, &after) != 2)
        from = output.find("credit ", from + 1);
    if (from == std::string::npos) return false;
    // Steps past this match, or the next call would return the same change again.
    ++from;
    return true;
}

// Reads one saved record by its key. A missing file gives a JSON null, and text that does not
// parse gives a discarded value rather than an exception; neither passes is_object(). Indexing the
// null by a name yields another null, so a comparison with the wanted value fails as a normal
// expectation.
nlohmann::json Record(const fs::path& data, const std::string& key) {
    std::ifstream in(data / "QuickDB" / (key + ".data"));
    if (!in) return nullptr;
    return nlohmann::json::parse(in, nullptr, false);
}

// Decodes a PNG once and answers questions about its pixels. A missing, empty or undecodable file
// leaves Loaded() false, and pixel results say something about the file only when it is true.
class Picture {
public:
    explicit Picture(const fs::path& png) : texture(1, 1) {
        std::ifstream in(png, std::ios::binary);
        // The extra parentheses around the first iterator are needed: without them the line would
        // declare a function instead of a vector.
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        loaded = !bytes.empty() && texture.LoadImage(bytes);
    }
    bool Loaded() const { return loaded; }
    // From the bottom-left corner, as the script's pointer.
    Engine::Color32 At(int x, int y) const { return Engine::Color32(texture.GetPixel(x, y)); }
    // The rectangle is half open: x0 and y0 are included, x1 and y1 are not, so an area from 24 to
    // 404 is 380 pixels wide. An empty or reversed rectangle counts 0.
    int Count(int x0, int y0, int x1, int y1, const std::function<bool(Engine::Color32)>& match) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) count += match(At(x, y)) ? 1 : 0;
        return count;
    }

private:
    Engine::Texture2D texture;
    bool loaded = false;
};

// Each channel is compared by itself and the tolerance is inclusive: a red of 80 with the default
// 12 accepts 68 to 92. The accent narrows it to 6, so its green of 158 accepts 152 to 164, well
// apart from the sticker's 197 to 221.
bool Near(Engine::Color32 c, int r, int g, int b, int tolerance = 12) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}
// The route line's cyan, on the ground and on the maps.
bool RouteColour(Engine::Color32 c) { return c.r < 90 && c.g > 170 && c.b > 200; }
bool GrassColour(Engine::Color32 c) { return Near(c, 80, 134, 61); }
// The theme's accent: slider fills, the mission bar, the bought buttons.
bool AccentColour(Engine::Color32 c) { return Near(c, 255, 158, 26, 6); }
// The first sticker, the yellow flower.
bool StickerColour(Engine::Color32 c) { return Near(c, 255, 209, 26); }
// The theme's text, as the photo mode's help bar writes it.
bool TextColour(Engine::Color32 c) { return Near(c, 245, 245, 247); }

// Screen areas, from the bottom-left corner.
struct Area {
    // Used with Picture::Count, so x1 and y1 lie just outside the area.
    int x0, y0, x1, y1;
};
// The script's tap on the minimap, at 1146 585, is the centre of this square; move both together.
const Area MinimapView{1042, 481, 1250, 689};
// Ends just left of and below the minimap, so the route drawn there is not counted as the route on
// the road.
const Area World{240, 0, 1040, 470};
const Area LargeMapView{24, 24, 1256, 696};
// The script's clicks at x 214 run down the middle of this column.
const Area PhotoMenus{24, 24, 404, 696};
const Area MissionBar{480, 607, 800, 635};
const Area PhotoHelp{522, 24, 1162, 108};

class WholeRoadTest : public ::testing::Test {
protected:
    // A skip or a failed assertion here keeps the test body from running, so the body can rely on
    // the price, the directories and the script being in place.
    void SetUp() override {
        if (!fs::exists(DriveBinary())) GTEST_SKIP() << "drive is not built next to the tests";
        if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
        {
            // The runtime lives just for this block, long enough to read the catalogue. The price
            // is copied out as a plain int, so nothing from the catalogue is used after the
            // runtime is gone.
            auto runtime = std::make_unique<Engine::Runtime>();
            for (const auto& vehicle : Project::VehicleGarageData::Instance()->Vehicles())
                if (vehicle.Identifier == "vehicle_coupe") coupePrice = vehicle.Price;
        }
        // The price stays 0 if no vehicle has that identifier, which would make the later credit
        // sums meaningless.
        ASSERT_GT(coupePrice, 0) << "the catalogue sells the coupe";
        // With DRIVE_SCREEN_CAPTURES set, the pictures of the session are kept there.
        captures = dir.Root() / "captures";
        if (const char* keep = std::getenv("DRIVE_SCREEN_CAPTURES")) captures = fs::path(keep) / "whole-road";
        // Pictures kept from an earlier run have to go first: the test checks every entry of this
        // directory and counts them. With the variable set, that deletes the whole "whole-road"
        // directory under the given path.
        fs::remove_all(captures);
        data = dir.Root() / "data";
        cache = dir.Root() / "cache";
        // A save that holds enough Credit for the coupe and its paint.
        startCredit = coupePrice + 5000;
        fs::create_directories(data / "QuickDB");
        // Written to the file that Record(data, "credit") reads later. For a coupe at 20000 it
        // holds {"Value":25000}. The temporary stream closes at the end of the statement, so the
        // file is complete before the game starts.
        std::ofstream(data / "QuickDB" / "credit.data") << R"({"Value":)" << startCredit << "}";
        // The script's timings depend on each other. The Gas drag at frame 910 lasts 9.667
        // seconds, about 580 frames at 60 a second, and so ends at 1490, where the Brake drag
        // begins.
        std::ofstream(dir.Root() / "session.txt") << Session;
    }

    // A picture that does not load is a failure but not a stop: the caller gets it anyway and goes
    // on with its own checks.
    Picture Shot(const std::string& name) const {
        Picture picture(captures / name);
        EXPECT_TRUE(picture.Loaded()) << name;
        return picture;
    }

    TestSupport::TempDataDir dir;
    fs::path data, cache, captures;
    int coupePrice = 0, startCredit = 0;
};

// The order of the parts matters. The first run must exit with 0 before its output is worth
// reading, its pictures are counted before the second run adds a directory among them, and its
// save is checked before the second run can change it.
TEST_F(WholeRoadTest, AFreshSavePlaysTheWholeRoadAndTheNextStartKeepsWhatItEarned) {
    const DriveRun run = Drive("--script '" + (dir.Root() / "session.txt").string() + "' --capture-dir '" +
                              captures.string() + "'",
                          data, cache);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string& out = run.output;

    // Every step in its order: the first-run consent, the showroom and its screens, the map, the
    // mission and its reward, the large map, the photo mode, the level scene, the showroom again.
    size_t at = 0;
    // Looks for a line after the previous match and moves the cursor past its start, so a text
    // listed twice must be printed twice. When one is missing the cursor stays put, and the later
    // lines are still checked from there.
    auto next = [&](const std::string& line) {
        const size_t found = out.find(line, at);
        EXPECT_NE(found, std::string::npos) << "'" << line << "' missing or out of order:\n" << out;
        if (found != std::string::npos) at = found + 1;
    };
    // Other output may come in between, as only the listed lines have to appear in this order. The
    // trailing newline on the viewport names keeps a longer name with the same beginning from
    // matching.
    for (const char* line :
         {"dialog: terms of service", "dialog: consent", "scene 'ShowroomScene' loaded", "viewport: UIMainMenuScreen\n",
          "viewport: UIVehicleSelectMenuScreen\n", "Player vehicle spawned: 'Coupe'", "credit ",
          "viewport: UIVehicleCustomizationMenuScreen\n", "viewport: UIMaterialColorCustomizationScreen\n",
          "viewport: UIVehicleCustomizationMenuScreen\n", "viewport: UIVehicleSelectMenuScreen\n",
          "viewport: UIMainMenuScreen\n", "viewport: UIMapSelectMenuScreen\n", "scene 'MapScene' loaded",
          "viewport: UIPlayMenuScreen\n", "viewport: UITutorialMenuScreen\n", "viewport: UIPlayMenuScreen\n",
          "OnMissionStart : RoadMission", "scene 'RoadMissionScene' loaded (additive)", "status: ",
          "camera 'ExteriorCamera'", "OnMissionComplete : Checkpoint 1", "OnMissionComplete : Checkpoint 3",
          "OnMissionComplete : RoadMission", "viewport: (none)\n", "viewport: UIPlayMenuScreen\n",
          "viewport: (none)\n", "camera 'Photo Camera'", "viewport: UIPlayMenuScreen\n",
          "viewport: UIPauseMenuScreen\n", "viewport: UIMapSelectMenuScreen\n", "scene 'LevelScene' loaded",
          "Level 1 started", "viewport: UIGameLevelCompleteScreen\n", "scene 'ShowroomScene' loaded",
          "Player vehicle spawned: 'Coupe'", "viewport: UIMainMenuScreen\n", "drive: summary:"})
        next(line);

    // Nothing on the way is an error.
    for (size_t line = 0; line < out.size(); line = out.find('\n', line) + 1) {
        // The 7 is the length of "error: ", so only a line that begins with it counts.
        EXPECT_NE(out.compare(line, 7, "error: "), 0) << out.substr(line, out.find('\n', line) - line);
        // Without this break, npos + 1 would wrap to 0 on a last line without a newline and the
        // loop would start over.
        if (out.find('\n', line) == std::string::npos) break;
    }

    // Credit: the coupe at its price, then its paint, the mission's 500 on top of what the drive
    // earned, the level's 2000; nothing else is spent.
    size_t credit = 0;
    float before = 0.f, after = 0.f;
    ASSERT_TRUE(NextCredit(out, credit, before, after)) << out;
    // Also shows that the game read the seeded save.
    EXPECT_FLOAT_EQ(before, static_cast<float>(startCredit));
    EXPECT_FLOAT_EQ(after, static_cast<float>(startCredit - coupePrice));
    ASSERT_TRUE(NextCredit(out, credit, before, after)) << out;
    EXPECT_LT(after, before) << "the paint is paid for";
    // Kept aside because the loop below overwrites `after`, and its last, failing call may
    // overwrite `before` too.
    const float afterShowroom = after;
    float missionReward = 0.f, levelReward = 0.f, earned = 0.f;
    // Sorts each gain by its exact amount: the first 500 is the mission's, the first 2000 the
    // level's, and everything else, a second 500 included, is earned on the drive.
    while (NextCredit(out, credit, before, after)) {
        ASSERT_GT(after, before) << "only the garage spends Credit:\n" << out;
        const float gain = after - before;
        if (gain == 500.f && missionReward == 0.f) missionReward = gain;
        else if (gain == 2000.f && levelReward == 0.f) levelReward = gain;
        else earned += gain;
    }
    EXPECT_FLOAT_EQ(missionReward, 500.f) << out;
    EXPECT_FLOAT_EQ(levelReward, 2000.f) << out;
    // Rebuilt from the printed changes alone. With 4000 left after the showroom and 120 earned, it
    // is 4000 + 500 + 2000 + 120 = 6620. The summary, the save file and the second run must all
    // agree with it, so a change of Credit that was not printed shows up as a mismatch.
    const float finalCredit = afterShowroom + missionReward + levelReward + earned;

    // The car's speed and the player's place at each step.
    const auto states = StatesOf(out, "status: ");
    // One for each "status" step of the script, in the same order. It is an assertion because the
    // lines below index into the list.
    ASSERT_EQ(states.size(), 5u) << out;
    EXPECT_TRUE(states[0].Has("scene 'MapScene'; viewport UIPlayMenuScreen; player on foot")) << states[0].line;
    EXPECT_TRUE(states[1].Has("player in 'Coupe'")) << states[1].line;
    EXPECT_GT(states[1].speed, 40.f) << "the Gas pedal drives: " << states[1].line;
    EXPECT_TRUE(states[2].Has("player in 'Coupe'")) << states[2].line;
    // The absolute value keeps a car rolling backwards from passing as stopped.
    EXPECT_LT(std::abs(states[2].speed), 3.f) << "the Brake pedal stops the car: " << states[2].line;
    EXPECT_TRUE(states[3].Has("scene 'LevelScene'; viewport UIPlayMenuScreen; player in 'Coupe'")) << states[3].line;
    EXPECT_GT(states[3].speed, 40.f) << states[3].line;
    EXPECT_TRUE(states[4].Has("scene 'ShowroomScene'; viewport UIMainMenuScreen; player on foot")) << states[4].line;
    const auto summary = StatesOf(out, "drive: summary:");
    ASSERT_EQ(summary.size(), 1u) << out;
    EXPECT_FLOAT_EQ(summary[0].credit, finalCredit) << summary[0].line;

    // Every step's picture shows something.
    for (auto& entry : fs::directory_iterator(captures)) {
        // Every entry must decode as a picture, so nothing else may be in this directory yet.
        Picture picture(entry.path());
        ASSERT_TRUE(picture.Loaded()) << entry.path();
        std::set<uint32_t> colours;
        // Every 16th pixel both ways gives 80 by 45, or 3600 samples, enough to tell a drawn
        // screen from a blank one.
        for (int y = 0; y < 720; y += 16)
            for (int x = 0; x < 1280; x += 16) {
                auto c = picture.At(x, y);
                // Packs the three channels into one number for the set; alpha is left out, so it
                // cannot make equal colours differ.
                colours.insert(c.r | c.g << 8 | c.b << 16);
            }
        EXPECT_GT(colours.size(), 3u) << entry.path() << " is nearly one colour";
    }
    // One file for each capture step of the script, numbered 01 to 30. Adding or removing a
    // capture changes this number.
    EXPECT_EQ(std::distance(fs::directory_iterator(captures), fs::directory_iterator{}), 30);

    // On foot and at the wheel, the route lies on the road ahead and the minimap shows the grass
    // with the route on it.
    for (const char* name : {"10-walking.png", "12-driving.png", "14-stopped.png"}) {
        const Picture shot = Shot(name);
        EXPECT_GT(shot.Count(World.x0, World.y0, World.x1, World.y1, RouteColour), 500) << name << ": the route line";
        EXPECT_GT(shot.Count(MinimapView.x0, MinimapView.y0, MinimapView.x1, MinimapView.y1, RouteColour), 20)
            << name << ": the route on the minimap";
        // The view is 208 by 208, or 43264 pixels, so a little under half of it must be grass.
        EXPECT_GT(shot.Count(MinimapView.x0, MinimapView.y0, MinimapView.x1, MinimapView.y1, GrassColour), 20000)
            << name << ": the minimap";
    }

    // The large map: its legend lists the garage, the start and the car with their icons; the map
    // with the route is drawn, and the drag and the wheel both change it.
    {
        const Picture map = Shot("15-large-map.png"), panned = Shot("16-panned.png"), zoomed = Shot("17-zoomed.png");
        EXPECT_TRUE(Near(map.At(76, 639), 255, 140, 26)) << "the garage icon";
        EXPECT_TRUE(Near(map.At(76, 591), 51, 204, 76)) << "the start icon";
        EXPECT_TRUE(Near(map.At(76, 543), 51, 128, 255)) << "the car icon";
        const Area& v = LargeMapView;
        // About 60 per cent of the 1232 by 672 pixels in the view.
        EXPECT_GT(map.Count(v.x0, v.y0, v.x1, v.y1, GrassColour), 500000);
        EXPECT_GT(map.Count(v.x0, v.y0, v.x1, v.y1, RouteColour), 100) << "the route on the large map";
        // Counts the samples that differ at all between two pictures, taking every fourth pixel
        // both ways: 308 by 168, or 51744 samples. The limit of 1000 below is about 2 per cent of
        // them.
        auto differing = [&](const Picture& a, const Picture& b) {
            int count = 0;
            for (int y = v.y0; y < v.y1; y += 4)
                for (int x = v.x0; x < v.x1; x += 4) {
                    auto p = a.At(x, y), q = b.At(x, y);
                    count += (p.r != q.r || p.g != q.g || p.b != q.b) ? 1 : 0;
                }
            return count;
        };
        EXPECT_GT(differing(map, panned), 1000) << "the drag pans the large map";
        // Compared with the panned picture, not the first one, so the change from the drag cannot
        // stand in for the zoom.
        EXPECT_GT(differing(panned, zoomed), 1000) << "the wheel zooms the large map";
        const Picture closed = Shot("18-map-closed.png");
        EXPECT_GT(closed.Count(MinimapView.x0, MinimapView.y0, MinimapView.x1, MinimapView.y1, GrassColour), 20000)
            << "the minimap is back";
    }

    // The photo mode: the stamped sticker in the middle; the shared picture holds the sticker but
    // neither the photo mode's menus, nor its help bar, nor the mission's HUD.
    {
        EXPECT_TRUE(StickerColour(Shot("21-stamped.png").At(640, 359))) << "the sticker";
        const Picture menus = Shot("22-photo-menus.png");
        // These two counts show that the menus and the help bar can be found by colour in these
        // areas; the zero counts on the shared picture rest on that.
        EXPECT_GT(menus.Count(PhotoMenus.x0, PhotoMenus.y0, PhotoMenus.x1, PhotoMenus.y1, AccentColour), 1000);
        EXPECT_GT(menus.Count(PhotoHelp.x0, PhotoHelp.y0, PhotoHelp.x1, PhotoHelp.y1, TextColour), 500) << "the help bar";
        std::vector<fs::path> shared;
        // The script shares once, so the cache must hold exactly one PNG at its top level.
        for (auto& entry : fs::directory_iterator(cache))
            if (entry.path().extension() == ".png") shared.push_back(entry.path());
        ASSERT_EQ(shared.size(), 1u) << "one picture handed to the share sheet";
        const Picture picture(shared[0]);
        ASSERT_TRUE(picture.Loaded());
        EXPECT_TRUE(StickerColour(picture.At(640, 359))) << "the sticker is in the picture";
        EXPECT_EQ(picture.Count(PhotoMenus.x0, PhotoMenus.y0, PhotoMenus.x1, PhotoMenus.y1, AccentColour), 0)
            << "the menus are not in the picture";
        EXPECT_EQ(picture.Count(PhotoHelp.x0, PhotoHelp.y0, PhotoHelp.x1, PhotoHelp.y1, TextColour), 0)
            << "the help bar is not in the picture";
        EXPECT_EQ(picture.Count(MissionBar.x0, MissionBar.y0, MissionBar.x1, MissionBar.y1, AccentColour), 0)
            << "the mission's bar is not in the picture";
    }

    // What the quit left saved.
    const auto savedCredit = Record(data, "credit");
    // is_object() comes first because indexing a constant value that is not an object throws. The
    // assertion also guards the conversion to float below.
    ASSERT_TRUE(savedCredit.is_object() && savedCredit["Value"].is_number()) << savedCredit;
    EXPECT_FLOAT_EQ(savedCredit["Value"].get<float>(), finalCredit);
    EXPECT_EQ(Record(data, "garage")["selectedVehicle"], "vehicle_coupe");
    EXPECT_EQ(Record(data, "vehicle_coupe")["isPurchased"], true);
    EXPECT_TRUE(Record(data, "vehicle_coupe-BodyColor").is_object()) << "the bought paint";
    EXPECT_EQ(Record(data, "tutorial-data")["IsTutorialShowed"], true);
    // The record's key is the game's own constant, so a changed identifier is followed here
    // without an edit.
    EXPECT_EQ(Record(data, Content::RoadMission::MissionID)["isCompleted"], true);
    EXPECT_EQ(Record(data, Content::LevelScene::PlatformLevelId)["isCompleted"], true);

    // The next start asks nothing, shows the bought car under the main menu and the Credit earned.
    const DriveRun again = Drive("--frames 90 --capture-at 60 --capture-dir '" + (captures / "again").string() + "'", data, cache);
    ASSERT_EQ(again.status, 0) << again.output;
    // The first run had to print two dialogs, so their absence here shows that the answers were
    // saved.
    EXPECT_EQ(again.output.find("dialog:"), std::string::npos) << again.output;
    EXPECT_NE(again.output.find("Player vehicle spawned: 'Coupe'"), std::string::npos) << again.output;
    const auto restarted = StatesOf(again.output, "drive: summary:");
    ASSERT_EQ(restarted.size(), 1u) << again.output;
    EXPECT_TRUE(restarted[0].Has("scene 'ShowroomScene'; viewport UIMainMenuScreen")) << restarted[0].line;
    // The last link of the Credit chain: printed changes, summary, save file and now the value
    // loaded from it.
    EXPECT_FLOAT_EQ(restarted[0].credit, finalCredit) << restarted[0].line;
    EXPECT_TRUE(Picture(captures / "again" / "frame-60.png").Loaded());
}

} // namespace
