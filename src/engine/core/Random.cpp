/*
 * Every result is drawn from one shared 128-bit state that Next() advances, so after InitState the
 * sequence depends on which calls are made and in what order. The shapes and rotations are built
 * on Value(), while the integer range uses the raw 32 bits.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace Engine {

namespace {

struct State {
    uint32_t s[4];
};

State Seeded(uint32_t seed)
{
    State st{};
    st.s[0] = seed;
    // The state must not be all zero, or xorshift would give zeros forever. The added 1 prevents
    // that: seed 0 gives the words 0, 1, 1812433254 and so on.
    for (int i = 1; i < 4; ++i) {
        st.s[i] = st.s[i - 1] * 1812433253u + 1u;
    }
    return st;
}

State state = Seeded(std::random_device{}());

uint32_t Next()
{
    uint32_t t = state.s[0] ^ (state.s[0] << 11);
    state.s[0] = state.s[1];
    state.s[1] = state.s[2];
    state.s[2] = state.s[3];
    state.s[3] = state.s[3] ^ (state.s[3] >> 19) ^ t ^ (t >> 8);
    return state.s[3];
}

constexpr float TwoPi = 6.28318530717958647692f;

float Signed() { return Random::Value() * 2.f - 1.f; }

} // namespace

void Random::InitState(uint32_t seed) { state = Seeded(seed); }

// Keeps 23 bits, which a float holds exactly, and divides by their largest value, so 0 and 1 can
// both come up.
float Random::Value() { return static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu); }

float Random::Range(float min, float max) { return std::lerp(min, max, Value()); }

// Lemire's multiply-and-reject: unbiased without a division on the common path.
int Random::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min) {
        return min;
    }
    // Widened before subtracting, since the full int range gives 4294967295, too large for an int.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    uint64_t m = static_cast<uint64_t>(Next()) * span;
    if (static_cast<uint32_t>(m) < span) {
        // This is 2^32 mod span, the number of low halves to reject. For span 3 it is 1, so only a
        // low half of 0 is drawn again.
        const uint32_t threshold = (0u - span) % span;
        while (static_cast<uint32_t>(m) < threshold) {
            m = static_cast<uint64_t>(Next()) * span;
        }
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(m >> 32));
}

Vector2 Random::InsideUnitCircle()
{
    // Draws from the enclosing square until a point falls inside, so the number of draws used
    // varies from call to call.
    for (;;) {
        const Vector2 p(Signed(), Signed());
        if (p.SqrMagnitude() <= 1.f) {
            return p;
        }
    }
}

Vector3 Random::InsideUnitSphere()
{
    for (;;) {
        const Vector3 p(Signed(), Signed(), Signed());
        if (p.SqrMagnitude() <= 1.f) {
            return p;
        }
    }
}

// Uniform on the sphere: z uniform in [-1, 1], angle uniform around it.
Vector3 Random::OnUnitSphere()
{
    const float z = Signed();
    const float angle = Value() * TwoPi;
    const float r = std::sqrt(std::fmax(0.f, 1.f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// Shoemake's method: three uniform numbers map to a uniform unit quaternion.
Quaternion Random::Rotation()
{
    const float u1 = Value();
    const float a = Value() * TwoPi;
    const float b = Value() * TwoPi;
    // The squares of s1 and s2 add up to 1, which gives the result unit length.
    const float s1 = std::sqrt(1.f - u1);
    const float s2 = std::sqrt(u1);
    return {s1 * std::sin(a), s1 * std::cos(a), s2 * std::sin(b), s2 * std::cos(b)};
}

} // namespace Engine
