/*
 * Reads a dotted version text into three ints and orders such triples, so that a published version
 * can be weighed against the running one. Reading has no failure result: whatever cannot be read
 * becomes 0.
 */
#include "core/about/VersionNumber.h"

#include "core/BuildConfig.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

int fieldNumber(const QStringList &fields, int index)
{
    if (index >= fields.size())
        return 0;
    bool ok = false;
    const double value = fields.at(index).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    // Converting an out-of-range double to int is undefined: hold it first.
    constexpr double low = std::numeric_limits<int>::min();
    constexpr double high = std::numeric_limits<int>::max();
    return int(std::trunc(std::clamp(value, low, high)));
}

} // namespace

VersionNumber VersionNumber::fromText(const QString &text)
{
    const QStringList fields = text.split(u'.');
    return {fieldNumber(fields, 0), fieldNumber(fields, 1), fieldNumber(fields, 2)};
}

VersionNumber VersionNumber::Running()
{
    return fromText(ShortVersion());
}

QString VersionNumber::ShortVersion()
{
    return QStringLiteral(FUNDLARK_VERSION);
}

bool VersionNumber::isNewerThan(const VersionNumber &other) const
{
    if (majorVersion != other.majorVersion)
        return majorVersion > other.majorVersion;
    if (minorVersion != other.minorVersion)
        return minorVersion > other.minorVersion;
    return bugVersion > other.bugVersion;
}
