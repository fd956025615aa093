#include "core/document/FileVersion.h"

namespace {

// Reads the digits at i as a whole number, held below a million (no program
// version comes near it), and moves i past them; false when there are none.
bool readNumber(const QString &text, qsizetype &i, int &number)
{
    const qsizetype start = i;
    number = 0;
    while (i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128) {
        number = qMin(number * 10 + (text.at(i).unicode() - u'0'), 999999);
        ++i;
    }
    return i > start;
}

} // namespace

FileVersion FileVersion::parse(const QString &text)
{
    FileVersion version;
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    int major = 0;
    const bool hasMajor = readNumber(text, i, major);
    int minor = 0;
    bool hasMinor = false;
    if (i < text.size() && text.at(i) == u'.') {
        ++i;
        hasMinor = readNumber(text, i, minor);
    }
    if (hasMajor || hasMinor) {
        version.major = major;
        version.minor = minor;
    }
    if (!text.isEmpty()) {
        const QChar last = text.back();
        if (last >= u'0' && last <= u'9')
            version.lastDigit = last.unicode() - u'0';
    }
    return version;
}
