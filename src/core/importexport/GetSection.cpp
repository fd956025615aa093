#include "core/importexport/ImportExportData.h"

namespace ImportExportData {

namespace {

// Letter case matters only to tags that hold letters; the others ("<", a line
// end) are found by the faster exact search.
Qt::CaseSensitivity caseFor(QStringView tag)
{
    for (const QChar c : tag) {
        if (c.isLetter())
            return Qt::CaseInsensitive;
    }
    return Qt::CaseSensitive;
}

} // namespace

QString GetSection(QStringView startTag, QStringView text, QStringView endTag)
{
    if (startTag.isEmpty())
        return {};
    const Qt::CaseSensitivity startCase = caseFor(startTag);
    const qsizetype start = text.indexOf(startTag, 0, startCase);
    if (start < 0)
        return {};
    const qsizetype from = start + startTag.size();
    qsizetype to = endTag.isEmpty() ? -1 : text.indexOf(endTag, from, caseFor(endTag));
    if (to < 0)
        to = text.size();
    // Only the stretch up to the end tag needs searching for a second start tag.
    const qsizetype again = text.sliced(from, to - from).indexOf(startTag, 0, startCase);
    if (again >= 0)
        to = from + again;
    return text.sliced(from, to - from).trimmed().toString();
}

} // namespace ImportExportData
