#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport/CaseName.h"
#include "TestSupport/TempDataDir.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture2D.h"

// The same screens drawn by the GL renderer and the software one, in a window under a virtual
// display, must show the same picture: edges may move by a pixel, shapes, colours and text may not.
namespace {

namespace fs = std::filesystem;

fs::path DriveBinary() { return fs::read_symlink("/proc/self/exe").parent_path() / "drive"; }

struct DriveResult {
    int status = -1;
    std::string output;
};

DriveResult Drive(const std::string& arguments, const fs::path& dataDir) {
    // The display's own libraries keep allocations to the end of the process, which the leak
    // checker of a sanitizer build would count.
    std::string command = "xvfb-run -a env ASAN_OPTIONS=detect_leaks=0 DRIVE_DATA_DIR='" + dataDir.string() + "' '" +
                          DriveBinary().string() + "' " + arguments + " 2>&1";
    DriveResult run;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer;
        while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
        int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

bool Load(const fs::path& png, Engine::Texture2D& picture) {
    std::ifstream in(png, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return picture.LoadImage(bytes);
}

struct Difference {
    int pixels = 0;   // pixels whose channels differ by more than the tolerance
    int largest = 0;  // the largest channel difference
};

Difference Compare(const Engine::Texture2D& a, const Engine::Texture2D& b, int tolerance) {
    Difference d;
    const auto &pa = a.GetPixels32(), &pb = b.GetPixels32();
    for (size_t i = 0; i < pa.size() && i < pb.size(); ++i) {
        const int diff = std::max({std::abs(pa[i].r - pb[i].r), std::abs(pa[i].g - pb[i].g), std::abs(pa[i].b - pb[i].b)});
        d.largest = std::max(d.largest, diff);
        if (diff > tolerance) ++d.pixels;
    }
    return d;
}

struct ReferenceScreen {
    const char* name;
    const char* arguments;
    const char* script;
    const char* capture;
    // The share of pixels that may differ: a blur spreads each edge drawn a pixel aside over
    // its radius.
    double differing = 1. / 2000;
};

using TestSupport::PrintTo;

const ReferenceScreen ReferenceScreens[] = {
    {"MapWithTrafficAndTheHud", "--scene MapScene",
     "at 120 click 640 242\n"
     "at 130 press Vertical\n"
     "at 200 capture map.png\n"
     "at 210 quit\n",
     "map.png"},
    {"PauseOverTheMap", "--scene MapScene",
     "at 120 click 640 242\n"
     "at 130 click 1165 440\n"
     "at 180 capture pause.png\n"
     "at 190 quit\n",
     "pause.png"},
    {"MainMenu", "", "at 120 capture menu.png\nat 130 quit\n", "menu.png"},
    {"Garage", "--showroom Showroom", "at 60 capture garage.png\nat 70 quit\n", "garage.png"},
    {"PhotoModeWithAFilter", "--scene MapScene",
     "at 120 click 640 242\n"
     "at 160 press PhotoModePause\n"
     "at 162 release PhotoModePause\n"
     "at 212 click 146 229\n"
     "at 220 capture mono.png\n"
     "at 230 quit\n",
     "mono.png"},
    {"PhotoModeWithFocusExposureAndContrast", "--scene MapScene",
     "at 120 click 640 242\n"
     "at 160 press PhotoModePause\n"
     "at 162 release PhotoModePause\n"
     "at 200 drag 287 481 215 481 0.2\n"
     "at 230 drag 287 397 340 397 0.2\n"
     "at 260 drag 287 355 350 355 0.2\n"
     "at 290 capture adjusted.png\n"
     "at 300 quit\n",
     "adjusted.png", 1. / 400},
};

class DriveRendererTest : public ::testing::TestWithParam<ReferenceScreen> {
protected:
    void SetUp() override {
        if (!fs::exists(DriveBinary())) GTEST_SKIP() << "drive is not built next to the tests";
        if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    }

    DriveResult Run(const std::string& renderer) {
        const ReferenceScreen& s = GetParam();
        const fs::path root = dir.Root() / renderer;
        fs::create_directories(root);
        std::ofstream(root / "script.txt") << s.script;
        return Drive(std::string("--window --renderer ") + renderer + " " + s.arguments + " --script '" +
                         (root / "script.txt").string() + "' --capture-dir '" + (root / "captures").string() + "'",
                     root);
    }

    TestSupport::TempDataDir dir;
};

TEST_P(DriveRendererTest, TheGLRendererDrawsWhatTheSoftwareRendererDraws) {
    DriveResult gl = Run("gl"), software = Run("software");
    // A shader that does not build or a GL error fails the run, with its log in the output.
    ASSERT_EQ(gl.status, 0) << gl.output;
    ASSERT_NE(gl.output.find("drive: renderer gl ("), std::string::npos) << gl.output;
    ASSERT_EQ(software.status, 0) << software.output;
    ASSERT_NE(software.output.find("drive: renderer software\n"), std::string::npos) << software.output;

    auto runtime = std::make_unique<Engine::Runtime>();
    Engine::Texture2D fromGL(1, 1), fromSoftware(1, 1);
    const char* capture = GetParam().capture;
    ASSERT_TRUE(Load(dir.Root() / "gl" / "captures" / capture, fromGL)) << gl.output;
    ASSERT_TRUE(Load(dir.Root() / "software" / "captures" / capture, fromSoftware)) << software.output;
    ASSERT_EQ(fromGL.Width(), fromSoftware.Width());
    ASSERT_EQ(fromGL.Height(), fromSoftware.Height());

    // Rounding moves a colour by a step or two; a pixel beyond that is an edge drawn a pixel
    // aside, a few hundred at most. A missing word or shape is thousands.
    const Difference d = Compare(fromGL, fromSoftware, 6);
    const int total = fromGL.Width() * fromGL.Height();
    EXPECT_LT(d.pixels, total * GetParam().differing) << d.pixels << " of " << total << " pixels differ, by up to " << d.largest;
}

INSTANTIATE_TEST_SUITE_P(Screens, DriveRendererTest, ::testing::ValuesIn(ReferenceScreens), TestSupport::CaseName());

} // namespace
