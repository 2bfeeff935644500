/*
 * Builds WAV files byte by byte in memory and on disk, and checks how they are parsed, written and
 * turned into clips. The parser tests need no runtime: they hand a byte vector to the reader and
 * look at the 16-bit samples or the refusal text. The clip tests point the resource directory at a
 * temporary folder, put a file under its Audio folder and load it by name. The last test loads the
 * game's own clips from the default directory and holds them to common limits.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "TestSupport/RuntimeTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

using namespace Engine;

namespace {

// A WAV file of `format` (1 PCM, 3 float) with these raw sample bytes.
std::vector<uint8_t> Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, std::vector<uint8_t> data) {
    std::vector<uint8_t> out;
    // Writes the lowest n bytes of v, least significant first, as WAV requires: 22050 is 0x5622
    // and goes out as 22 56 00 00.
    auto put = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    // Exactly four characters are copied; the literal's closing zero stays out of the file.
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own 8-byte header. The 36 is "WAVE" (4), the format chunk (24)
    // and the data header (8); the 12 is the LIST chunk with its padding.
    put(uint32_t(36 + data.size() + 12), 4);
    tag("WAVE");
    // A chunk the reader must step over, of odd size and padded.
    tag("LIST");
    // The stated size is 3 but 4 bytes follow, since the pad byte is not counted. A reader that
    // skipped only 3 would look for the next tag one byte too early.
    put(3, 4);
    out.insert(out.end(), {'a', 'b', 'c', 0});
    tag("fmt ");
    put(16, 4);
    put(format, 2);
    put(channels, 2);
    put(rate, 4);
    // Byte rate, then bytes per frame: 16-bit stereo at 22050 gives 88200 and 4.
    put(rate * channels * bits / 8, 4);
    put(channels * bits / 8, 2);
    put(bits, 2);
    tag("data");
    put(uint32_t(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Keeps the first size bytes, to imitate a file that breaks off.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

TEST(WavFileTest, EverySampleFormatReadsAsSixteenBit) {
    float half = 0.5f, minusOne = -1.f;
    std::vector<uint8_t> floats(8);
    std::memcpy(floats.data(), &half, 4);
    std::memcpy(floats.data() + 4, &minusOne, 4);
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        std::vector<int16_t> expected;
    };
    // Expected values by format: 8-bit is unsigned around 128, so 255 gives 127 * 256 and 0 gives
    // -32768. The 24-bit sample 0x400011 loses its low byte and becomes 0x4000, or 16384. For
    // floats, 0.5 * 32767 = 16383.5 rounds to 16384, and -1 gives -32767, not -32768.
    const Case cases[] = {
        {"8-bit", Wav(1, 1, 8000, 8, {128, 255, 0}), {0, 127 << 8, -32768}},
        {"16-bit", Wav(1, 2, 22050, 16, {0x00, 0x40, 0x00, 0xC0}), {16384, -16384}},
        {"24-bit", Wav(1, 1, 44100, 24, {0x11, 0x00, 0x40}), {16384}},
        {"32-bit float", Wav(3, 1, 48000, 32, floats), {16384, -32767}},
    };
    for (const auto& c : cases) {
        WavData data;
        std::string error;
        ASSERT_TRUE(WavFile::Parse(c.file, data, error)) << c.name << ": " << error;
        EXPECT_EQ(data.Samples, c.expected) << c.name;
    }
}

TEST(WavFileTest, FilesThatAreNoPcmWavAreRefusedWithAReason) {
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        const char* reason;
    };
    // The first file has the full 12 bytes of a RIFF header, so its tag and not its length is at
    // fault. The cut at 24 keeps the 12-byte header and the 12-byte LIST chunk and ends just
    // before the format chunk.
    const Case cases[] = {
        {"not RIFF", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 0, 0, 0, 0}, "not a WAV file"},
        {"compressed", Wav(2, 1, 22050, 4, {1, 2}), "unsupported sample format"},
        {"no channels", Wav(1, 0, 22050, 16, {1, 2}), "bad channel count"},
        {"cut before its format", Cut(Wav(1, 1, 22050, 16, {}), 24), "no format chunk"},
    };
    for (const auto& c : cases) {
        WavData data;
        std::string error;
        EXPECT_FALSE(WavFile::Parse(c.file, data, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

class WavClipTest : public TestSupport::RuntimeTest {
protected:
    void SetUp() override {
        // An output stream does not create missing folders, so Audio must exist before a test
        // writes into it.
        std::filesystem::create_directories(dataDir.Root() / "Audio");
        Resources::SetDirectory(dataDir.Root());
    }
    // The directory is set through a static call and would outlast the fixture; later tests would
    // then look for their clips in this test's folder.
    void TearDown() override { Resources::SetDirectory({}); }
};

TEST_F(WavClipTest, AWrittenRecordingLoadsBackAsAClipOfTheResources) {
    WavWriter writer;
    ASSERT_TRUE(writer.Open(dataDir.Root() / "Audio" / "Take.wav", 2, 22050));
    std::vector<float> samples;
    // 22050 stereo frames at 22050 Hz make 1 s and 44100 interleaved samples. The right channel's
    // -2 is out of range on purpose: it must be held at -1 and stored as -32767 instead of
    // wrapping.
    for (int i = 0; i < 22050; ++i) samples.insert(samples.end(), {0.5f, -2.f});
    writer.Write(samples);
    EXPECT_EQ(writer.FramesWritten(), 22050u);
    ASSERT_TRUE(writer.Close());

    auto* clip = AudioClip::Load("Take");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "Take");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_FLOAT_EQ(clip->Length(), 1.f);
    ASSERT_EQ(clip->Samples().size(), 44100u);
    EXPECT_EQ(clip->Samples()[0], 16384);
    EXPECT_EQ(clip->Samples()[1], -32767) << "clipped to full scale";
    // The same pointer comes back, so a second load of a name does not build a second clip.
    EXPECT_EQ(AudioClip::Load("Take"), clip) << "loaded once";
}

TEST_F(WavClipTest, ABrokenFileIsReportedAndGivesNoClip) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the load. Its RIFF and WAVE tags are right, but the 4 bytes after them are too
    // few for a chunk header.
    std::ofstream(dataDir.Root() / "Audio" / "Broken.wav") << "RIFF....WAVEjunk";
    Log::Capture log;
    EXPECT_EQ(AudioClip::Load("Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Audio clip 'Broken' does not load"));
}

TEST(GameClipsTest, EveryClipOfTheGameLoadsShortMonoAndSmall) {
    Runtime runtime;
    for (const char* name : {"EngineLoop", "EngineIdle", "Horn", "DoorOpen", "DoorClose", "BlinkerTick", "UIClick",
                             "RewardChime", "MusicDrive", "MusicCruise", "MusicGarage"}) {
        auto* clip = AudioClip::Load(name);
        // A null clip ends the test here, since the checks below read through the pointer.
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->Channels(), 1) << name;
        EXPECT_EQ(clip->Frequency(), 22050) << name;
        EXPECT_GT(clip->Length(), 0.02f) << name;
        // At this rate 4 s of mono caps a clip at 88200 samples.
        EXPECT_LE(clip->Length(), 4.f) << name;
    }
}

} // namespace
