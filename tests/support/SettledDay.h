#pragma once

#include <QDate>
#include <QDateTime>
#include <QThread>

#include <chrono>

// Today, for a test that compares with a date the code under test reads from
// the clock itself: read once the day has at least span left (waiting for
// the next day when it has not), so code run within span reads the same day
// and the test cannot fail for having run across midnight.
inline QDate settledToday(std::chrono::milliseconds span = std::chrono::minutes(1))
{
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 left = now.msecsTo(now.date().addDays(1).startOfDay());
    if (left < span.count())
        QThread::msleep(static_cast<unsigned long>(left + 10));
    return QDate::currentDate();
}
