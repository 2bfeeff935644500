#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// PCM WAV files: 8-, 16-, 24- or 32-bit integer and 32-bit float samples read into 16-bit,
// written as 16-bit.
struct WavData {
    int Channels = 0;
    int Frequency = 0;
    // Interleaved.
    std::vector<int16_t> Samples;
};

class WavFile {
public:
    // False with `error` set when the file is missing or not a PCM WAV this reads.
    static bool Read(const std::filesystem::path& path, WavData& out, std::string& error);
    static bool Parse(std::span<const uint8_t> bytes, WavData& out, std::string& error);
};

// Streams 16-bit samples into a WAV file; the header's sizes are written on Close.
class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    bool Open(const std::filesystem::path& path, int channels, int frequency);
    bool IsOpen() const { return file != nullptr; }
    // Float samples, interleaved, clipped to -1..1.
    void Write(std::span<const float> samples);
    // False when any write failed.
    bool Close();
    uint64_t FramesWritten() const { return channels ? samplesWritten / static_cast<uint64_t>(channels) : 0; }

private:
    std::FILE* file = nullptr;
    int channels = 0;
    uint64_t samplesWritten = 0;
    bool failed = false;
    std::vector<int16_t> scratch;
};

} // namespace Engine
