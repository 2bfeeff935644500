#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

namespace TestSupport {

// A parameterized case with a `name` member prints as that name, so that a failing case and its
// CTest entry name themselves. Bring it into the cases' namespace with `using TestSupport::PrintTo;`.
template <class T>
    requires requires(const T& c) { std::string_view(c.name); }
void PrintTo(const T& c, std::ostream* os) { *os << std::string_view(c.name); }

// The test-name suffix of such a case: its name with every character that a test name may not
// hold turned into '_'.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        std::string name(std::string_view(info.param.name));
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    }
};

} // namespace TestSupport
