/*
 * Converts colours to and from HTML hex strings and HSV. Writing hex goes through Color32 to get
 * bytes, whereas parsing checks the whole string before it assigns the result. The two HSV
 * functions share the same layout of six hue sectors, so a change to one must be matched in the
 * other.
 */
#include "engine/math/Color.h"

#include "engine/math/Color32.h"

namespace Engine {

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

// High digit first: 235 is 14 * 16 + 11 and becomes "EB".
void AppendHex(std::string& out, std::uint8_t byte) {
    out.push_back(HexDigits[byte >> 4]);
    out.push_back(HexDigits[byte & 0xF]);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Color::ToHtmlStringRGB(Color color) {
    Color32 c(color);
    std::string s;
    s.reserve(6);
    AppendHex(s, c.r);
    AppendHex(s, c.g);
    AppendHex(s, c.b);
    return s;
}

std::string Color::ToHtmlStringRGBA(Color color) {
    Color32 c(color);
    std::string s;
    s.reserve(8);
    AppendHex(s, c.r);
    AppendHex(s, c.g);
    AppendHex(s, c.b);
    AppendHex(s, c.a);
    return s;
}

bool Color::TryParseHtmlString(std::string_view html, Color& color) {
    if (html.empty() || html[0] != '#') return false;
    std::string_view hex = html.substr(1);
    const std::size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    int digits[8];
    for (std::size_t i = 0; i < n; ++i) {
        digits[i] = HexValue(hex[i]);
        if (digits[i] < 0) return false;
    }
    // Alpha is preset to 255 so that the forms without alpha digits come out opaque.
    int channels[4] = {0, 0, 0, 255};
    if (n <= 4) {
        // Multiplying by 17 doubles the digit, as the short form demands: A is 10, giving 170,
        // which is AA.
        for (std::size_t i = 0; i < n; ++i) channels[i] = digits[i] * 17;
    } else {
        for (std::size_t i = 0; i < n / 2; ++i) channels[i] = digits[2 * i] * 16 + digits[2 * i + 1];
    }
    color = Color(channels[0] / 255.f, channels[1] / 255.f, channels[2] / 255.f, channels[3] / 255.f);
    return true;
}

void Color::RGBToHSV(Color color, float& h, float& s, float& v) {
    const float max = color.MaxColorComponent();
    const float min = Mathf::Min(Mathf::Min(color.r, color.g), color.b);
    const float delta = max - min;
    v = max;
    // Black has no maximum to divide by, so its saturation is 0.
    s = max > 0.f ? delta / max : 0.f;
    if (delta <= 0.f) {
        h = 0.f;
        return;
    }
    float hue;
    if (max == color.r)
        hue = (color.g - color.b) / delta;
    else if (max == color.g)
        hue = (color.b - color.r) / delta + 2.f;
    else
        hue = (color.r - color.g) / delta + 4.f;
    // The sectors run from 0 to 6 and are scaled to one turn. Reds with more blue than green come
    // out negative and wrap: (1, 0, 0.5) gives -0.5, then about -0.083, then 0.917.
    hue /= 6.f;
    if (hue < 0.f) hue += 1.f;
    // Adding 1 to a tiny negative hue can round to exactly 1, which is the same hue as 0.
    h = hue >= 1.f ? 0.f : hue;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color c;
    if (s <= 0.f) {
        c = Color(v, v, v, 1.f);
    } else {
        const float h6 = Mathf::Repeat(h, 1.f) * 6.f;
        // The cap at 5 keeps the sector valid should rounding bring h6 up to 6.
        const int sector = Mathf::Min(Mathf::FloorToInt(h6), 5);
        const float f = h6 - static_cast<float>(sector);
        // p is the lowest channel, q falls and t rises across the sector. Hue 0.5 with full
        // saturation and value gives sector 3, f = 0, p = 0 and q = 1, so the result is (0, 1, 1),
        // cyan.
        const float p = v * (1.f - s);
        const float q = v * (1.f - s * f);
        const float t = v * (1.f - s * (1.f - f));
        switch (sector) {
            case 0: c = Color(v, t, p); break;
            case 1: c = Color(q, v, p); break;
            case 2: c = Color(p, v, t); break;
            case 3: c = Color(p, q, v); break;
            case 4: c = Color(t, p, v); break;
            default: c = Color(v, p, q); break;
        }
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

}  // namespace Engine
