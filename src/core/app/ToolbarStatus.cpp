/*
 * Writes the toolbar state as comma-separated text and reads it back in two ways. Parse is lenient
 * and turns missing or odd fields into 0, while Height compares the fields as exact text and can
 * give no answer.
 */
#include "core/app/ToolbarStatus.h"

#include <QStringList>

#include <limits>

namespace {

const QString kVisible = QStringLiteral("Visible");
const QString kHidden = QStringLiteral("Hidden");

QString field(const QStringList &fields, int number)
{
    // Fields are numbered from 1; a missing one reads as empty, which leadingNumber turns into 0.
    return number <= fields.size() ? fields.at(number - 1) : QString();
}

} // namespace

QString ToolbarStatus::compose(bool visible, int mode, int size)
{
    return (visible ? kVisible : kHidden) + u',' + QString::number(mode) + u','
        + QString::number(size);
}

ToolbarStatus::Setting ToolbarStatus::Parse(const QString &status)
{
    const QStringList fields = status.split(u',');
    Setting setting;
    setting.hide = field(fields, 1) == kHidden;
    setting.mode = leadingNumber(field(fields, 2));
    setting.size = leadingNumber(field(fields, 3));
    return setting;
}

std::optional<int> ToolbarStatus::Height(const QString &status)
{
    // Splitting gives at least one field even for an empty text, so field 0 can be read before the
    // count is checked.
    const QStringList fields = status.split(u',');
    if (fields.at(0) == kHidden)
        return 0;
    // Tested after "Hidden", which needs no mode or size to give 0.
    if (fields.size() < 3)
        return std::nullopt;
    const bool small = fields.at(2) == QStringLiteral("2");
    const QString &mode = fields.at(1);
    if (mode == QStringLiteral("1"))
        return small ? 47 : 56;
    if (mode == QStringLiteral("2"))
        return small ? 32 : 39;
    if (mode == QStringLiteral("3"))
        return small ? 20 : 21;
    return 0;
}

int ToolbarStatus::leadingNumber(const QString &field)
{
    qsizetype at = 0;
    bool negative = false;
    if (at < field.size() && (field.at(at) == u'-' || field.at(at) == u'+')) {
        negative = field.at(at) == u'-';
        ++at;
    }
    qint64 value = 0;
    // Limited to ASCII because isDigit also accepts digits of other scripts, for which subtracting
    // '0' would give a wrong value.
    for (; at < field.size() && field.at(at).isDigit() && field.at(at).unicode() < 128; ++at) {
        value = value * 10 + (field.at(at).unicode() - u'0');
        // Checked after each digit, so the 64-bit value can't overflow; too long a number ends at
        // the nearest int limit.
        if (value > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return static_cast<int>(negative ? -value : value);
}
