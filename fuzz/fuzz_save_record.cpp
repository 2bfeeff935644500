// A save record as the store reads it: straight into the record, and the same as reading the whole
// document gives; a record that reads writes back and reads again to the same text.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/JsonRecordReader.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace {

struct Inner {
    int index = 0;
    bool on = false;
    ENGINE_FIELDS(index, on)
};

struct Record {
    float Value = 0.f;
    double Total = 0.0;
    int count = 0;
    int64_t ticks = 0;
    uint8_t small = 0;
    bool isCompleted = false;
    std::string name;
    Engine::Color color;
    Engine::Vector3 position;
    Engine::DateTime QuitTime;
    std::vector<float> values;
    std::optional<int> chosen;
    std::map<std::string, int> counts;
    Inner inner;
    ENGINE_FIELDS(Value, Total, count, ticks, small, isCompleted, name, color, position, QuitTime, values, chosen,
                  counts, inner)
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Record record;
    Record viaDocument;
    const bool read = Engine::Json::ReadRecordInRange(text, record);
    if (read != Engine::Json::ReadInRange(text, viaDocument)) __builtin_trap();
    if (!read) return 0;
    if (Engine::Json::Write(record) != Engine::Json::Write(viaDocument)) __builtin_trap();
    std::string written;
    try {
        written = Engine::Json::WriteFinite(record);
    } catch (const std::invalid_argument&) {
        __builtin_trap(); // a record that read in range holds only finite numbers
    }
    Record again;
    if (!Engine::Json::ReadInRange(written, again)) __builtin_trap();
    if (Engine::Json::WriteFinite(again) != written) __builtin_trap();
    return 0;
}
