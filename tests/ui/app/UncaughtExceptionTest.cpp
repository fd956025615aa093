// The last line of defence: an exception that escapes everything is reported
// as serious before the program ends.
#include "ui/app/FundlarkApplication.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>

namespace {

// What the runtime does with an exception nothing catches.
[[noreturn]] void escape()
{
    try {
        throw std::out_of_range("index 7 of 3");
    } catch (...) {
        std::terminate();
    }
}

} // namespace

TEST(UncaughtExceptionDeathTest, TerminateReportsTheExceptionThenAborts)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // No application object runs in this test, so the report goes to the log.
    EXPECT_DEATH(
        {
            FundlarkApplication::installTerminateHandler();
            escape();
        },
        "unknown event/method: index 7 of 3");
}
