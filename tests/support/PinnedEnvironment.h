#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// The locale, time zone and platform every test program and fuzz target runs
// under, whatever the machine's: tests of other locales set them on purpose.
inline void pinTestEnvironment()
{
    qputenv("LANG", "en_US.UTF-8");
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("TZ", "UTC");
    tzset();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
