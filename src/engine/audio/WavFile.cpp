/*
 * Decodes WAV bytes into interleaved 16-bit samples and streams float samples out as a 16-bit WAV.
 * Reading loads the whole file, then walks its chunks until the first data chunk, which must
 * follow a format chunk. Writing goes in a fixed order: opening lays down a 44-byte header with
 * zero sizes, each write appends samples and counts them, and closing seeks back to fill the sizes
 * in. A write error is remembered in one flag until the close reports it.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace Engine {

namespace {

// Assembled byte by byte, so neither the alignment of p nor the machine's byte order matters. The
// top byte is cast first because shifting a value of 128 or more into bit 31 of a signed int would
// overflow.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void Put32(std::FILE* f, uint32_t v) {
    uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    std::fwrite(b, 1, 4, f);
}
void Put16(std::FILE* f, uint16_t v) {
    uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
    std::fwrite(b, 1, 2, f);
}

constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatFloat = 3;
// Marks a format chunk whose real format code sits further on, at the start of its subformat
// field.
constexpr uint16_t FormatExtensible = 0xFFFE;

} // namespace

bool WavFile::Read(const std::filesystem::path& path, WavData& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path.string();
        return false;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!Parse(bytes, out, error)) {
        error = path.string() + ": " + error;
        return false;
    }
    return true;
}

// `out` is written only once format, channel count and frequency have passed, so a failed parse
// leaves it as it was.
bool WavFile::Parse(std::span<const uint8_t> bytes, WavData& out, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a WAV file";
        return false;
    }
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t frequency = 0;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        uint32_t size = U32(chunk + 4);
        size_t body = at + 8;
        // A chunk may claim more bytes than the file holds, as in a cut-off recording; only those
        // present are read.
        size_t available = std::min<size_t>(size, bytes.size() - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (available < 16) break;
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            frequency = U32(chunk + 12);
            bits = U16(chunk + 22);
            // The subformat starts 24 bytes into the chunk body, so its two-byte code needs at
            // least 26 bytes. In a shorter chunk the code stays extensible and is refused at the
            // data.
            if (format == FormatExtensible && available >= 26) format = U16(chunk + 32);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                error = "the data comes before the format";
                return false;
            }
            bool pcm = format == FormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            bool flt = format == FormatFloat && bits == 32;
            if (!pcm && !flt) {
                error = "unsupported sample format " + std::to_string(format) + " of " + std::to_string(bits) + " bits";
                return false;
            }
            if (channels < 1 || channels > 8 || frequency < 1) {
                error = "bad channel count or frequency";
                return false;
            }
            const size_t width = bits / 8;
            // Rounds down to whole frames: 10 bytes of 16-bit stereo are 5 samples, of which 4 are
            // kept. An empty data chunk gives no samples and still succeeds.
            const size_t count = available / width / channels * channels;
            const uint8_t* p = bytes.data() + body;
            out.Channels = channels;
            out.Frequency = static_cast<int>(frequency);
            out.Samples.resize(count);
            for (size_t i = 0; i < count; ++i, p += width) {
                int32_t v = 0;
                if (flt) {
                    float f;
                    std::memcpy(&f, p, 4);
                    // NaN and infinities become silence before the clamp, since lround has no
                    // meaningful result for them.
                    v = static_cast<int32_t>(std::lround(std::clamp(std::isfinite(f) ? f : 0.f, -1.f, 1.f) * 32767.f));
                } else if (bits == 8) {
                    // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0
                    // and 255 becomes 32512.
                    v = (static_cast<int32_t>(p[0]) - 128) << 8;
                } else if (bits == 16) {
                    v = static_cast<int16_t>(U16(p));
                } else if (bits == 24) {
                    // Wider integers keep their upper two bytes, which in little-endian order come
                    // last; the lower bits are dropped without rounding.
                    v = static_cast<int16_t>(U16(p + 1));
                } else {
                    v = static_cast<int16_t>(U16(p + 2));
                }
                out.Samples[i] = static_cast<int16_t>(v);
            }
            return true;
        }
        // Chunks are padded to an even size.
        at = body + size + (size & 1u);
    }
    error = haveFormat ? "no sample data" : "no format chunk";
    return false;
}

WavWriter::~WavWriter() { Close(); }

bool WavWriter::Open(const std::filesystem::path& path, int channelCount, int frequency) {
    // Finishes a recording still in progress, so its sizes are filled in before the handle is
    // replaced.
    Close();
    file = std::fopen(path.string().c_str(), "wb");
    if (!file) return false;
    channels = channelCount;
    samplesWritten = 0;
    failed = false;
    std::fwrite("RIFF", 1, 4, file);
    Put32(file, 0);
    std::fwrite("WAVEfmt ", 1, 8, file);
    Put32(file, 16);
    Put16(file, FormatPcm);
    Put16(file, static_cast<uint16_t>(channels));
    Put32(file, static_cast<uint32_t>(frequency));
    // Bytes per second, then bytes per frame: 48000 Hz stereo gives 192000 and 4.
    Put32(file, static_cast<uint32_t>(frequency * channels * 2));
    Put16(file, static_cast<uint16_t>(channels * 2));
    Put16(file, 16);
    std::fwrite("data", 1, 4, file);
    Put32(file, 0);
    // The header writes above go unchecked one by one; the stream's error flag stays set after any
    // of them fails.
    failed = std::ferror(file) != 0;
    return !failed;
}

void WavWriter::Write(std::span<const float> samples) {
    if (!file || samples.empty()) return;
    // Reused between calls, so steady block sizes stop allocating after the first.
    scratch.resize(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        scratch[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.f, 1.f) * 32767.f));
    // The format is little-endian, as is every machine this runs on.
    if (std::fwrite(scratch.data(), 2, scratch.size(), file) != scratch.size()) failed = true;
    samplesWritten += samples.size();
}

bool WavWriter::Close() {
    // Closing again, as the destructor does after an explicit Close, repeats the earlier result.
    if (!file) return !failed;
    const uint64_t dataBytes = samplesWritten * 2;
    // A RIFF file can not say more than 4 GiB; a longer recording keeps its samples but not its size.
    const uint32_t size = dataBytes > 0xFFFFFFF0u ? 0xFFFFFFF0u : static_cast<uint32_t>(dataBytes);
    if (std::fseek(file, 4, SEEK_SET) == 0) Put32(file, 36 + size);
    else failed = true;
    // Byte 40 is the data chunk's size field, right before the first sample; byte 4 above is the
    // RIFF size.
    if (std::fseek(file, 40, SEEK_SET) == 0) Put32(file, size);
    else failed = true;
    if (std::ferror(file)) failed = true;
    // fclose flushes what is still buffered, so a full disk may show up only here.
    if (std::fclose(file) != 0) failed = true;
    file = nullptr;
    return !failed;
}

} // namespace Engine
