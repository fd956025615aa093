#include "DocumentTestSupport.h"

namespace {

// Dates and numbers of these tests are written for American English; the
// program follows QLocale's default, so pin it whatever the machine's settings.
class AmericanEnglish : public ::testing::Environment
{
public:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

[[maybe_unused]] const auto *const kEnglish =
    ::testing::AddGlobalTestEnvironment(new AmericanEnglish);

} // namespace
