#include "engine/localization/CultureInfo.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "TestSupport/RuntimeTest.h"

namespace {

using Engine::CultureInfo;
using Engine::DateTime;

struct NumberCase {
    const char* culture;
    double value;
    const char* format;
    const char* expected;
};

TEST(CultureInfoTest, NumbersFollowTheCultureAndTheFormat) {
    const NumberCase cases[] = {
        {"en-US", 1234567.891, "N2", "1,234,567.89"},
        {"en-US", 1234567.891, "N0", "1,234,568"},
        {"en-US", 999.5, "N0", "1,000"},
        {"en-US", 0.125, "N2", "0.13"},
        {"en-US", 2.5, "F0", "3"},
        {"en-US", -2.5, "F0", "-3"},
        {"en-US", 12.34, "F1", "12.3"},
        {"en-US", 12.35, "F1", "12.4"},
        {"en-US", 7, "F", "7.00"},
        {"en-US", 1234.5, "N", "1,234.50"},
        {"en-US", -0.004, "N2", "0.00"},
        {"en-US", -1234.5, "N1", "-1,234.5"},
        {"de-DE", 1234567.891, "N2", "1.234.567,89"},
        {"de", 12.34, "F1", "12,3"},
        {"tr-TR", 5.5, "N1", "5,5"},
        {"de-AT", 1000, "N0", "1.000"},
        {"", 1000.5, "N1", "1,000.5"},
        {"xx", 1000.5, "N1", "1,000.5"},
        {"en-US", 123.4, "000000.0", "000123.4"},
        {"de-DE", 123.4, "000000.0", "000123,4"},
        {"en-US", 179.6, "0", "180"},
        {"en-US", 0.5, "#.##", ".5"},
        {"en-US", 1234.5, "#,##0.00", "1,234.50"},
        {"en-US", 3.1, "0.0#", "3.1"},
        {"en-US", 3.14159, "0.0#", "3.14"},
        {"en-US", -7.25, "x 0.0 km", "-x 7.3 km"},
        {"en-US", 12.5, "", "12.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CultureInfo::GetCultureInfo(c.culture).Format(c.value, c.format), c.expected)
            << c.culture << " " << c.value << " " << c.format;
}

TEST(CultureInfoTest, FloatsRoundOnTheirOwnDigitsAndIntegersTakeD) {
    const auto& en = CultureInfo::GetCultureInfo("en-US");
    EXPECT_EQ(en.Format(2.675f, "F2"), "2.68");
    EXPECT_EQ(en.Format(0.2f, "N2"), "0.20");
    EXPECT_EQ(en.Format(1234567, "N0"), "1,234,567");
    EXPECT_EQ(en.Format(-42, "D5"), "-00042");
    EXPECT_EQ(en.Format(7u, "D"), "7");
    EXPECT_EQ(en.Format(-9223372036854775807LL - 1, "N0"), "-9,223,372,036,854,775,808");

    for (const char* format : {"D2", "Q", "N123", "0.0.0", "abc", "0,.0"})
        EXPECT_THROW(en.Format(1.5, format), std::invalid_argument) << format;
}

struct DateCase {
    const char* culture;
    const char* format;
    const char* expected;
};

TEST(CultureInfoTest, DatesFollowTheCulturePatterns) {
    const DateTime morning(2024, 3, 5, 9, 7, 4);
    const DateTime evening(2024, 11, 25, 21, 30, 0);
    const DateCase cases[] = {
        {"en-US", "d", "3/5/2024"},
        {"en-US", "t", "9:07 AM"},
        {"en-US", "T", "9:07:04 AM"},
        {"en-US", "g", "3/5/2024 9:07 AM"},
        {"de-DE", "d", "05.03.2024"},
        {"de-DE", "t", "09:07"},
        {"de-DE", "G", "05.03.2024 09:07:04"},
        {"tr-TR", "d", "5.03.2024"},
        {"", "d", "03/05/2024"},
        {"en-US", "yyyy-MM-dd HH:mm:ss", "2024-03-05 09:07:04"},
        {"en-US", "yy M d H m s", "24 3 5 9 7 4"},
        {"en-US", "'at' h 'o''clock'", "at 9 oclock"},
        {"en-US", "\\d dd", "d 05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CultureInfo::GetCultureInfo(c.culture).Format(morning, c.format), c.expected)
            << c.culture << " " << c.format;
    EXPECT_EQ(CultureInfo::GetCultureInfo("en-US").Format(evening, "t"), "9:30 PM");
    EXPECT_EQ(CultureInfo::GetCultureInfo("tr-TR").Format(evening, "t"), "21:30");
    EXPECT_EQ(CultureInfo::GetCultureInfo("en-US").Format(DateTime(2024, 1, 1, 0, 5, 0), "h:mm t"), "12:05 A");
    for (const char* format : {"x", "MMM", "dddd", "'open"})
        EXPECT_THROW(CultureInfo::GetCultureInfo("en-US").Format(morning, format), std::invalid_argument) << format;
}

class CultureInfoRuntimeTest : public TestSupport::RuntimeTest {};

TEST_F(CultureInfoRuntimeTest, TheCurrentCultureIsTheDevicesUntilTheRuntimeEnds) {
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "en-US");
    CultureInfo::SetCurrentCulture("de");
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "de-DE");
    EXPECT_EQ(CultureInfo::CurrentCulture().Format(1.5, "F1"), "1,5");
    runtime.reset();
    EXPECT_EQ(CultureInfo::CurrentCulture().Name(), "en-US");
}

} // namespace
