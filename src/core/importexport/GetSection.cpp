#include "core/importexport/ImportExportData.h"

namespace ImportExportData {

QString GetSection(QStringView startTag, QStringView text, QStringView endTag)
{
    if (startTag.isEmpty())
        return {};
    const qsizetype start = text.indexOf(startTag, 0, Qt::CaseInsensitive);
    if (start < 0)
        return {};
    const qsizetype from = start + startTag.size();
    qsizetype to = endTag.isEmpty() ? -1 : text.indexOf(endTag, from, Qt::CaseInsensitive);
    if (to < 0)
        to = text.size();
    // Only the stretch up to the end tag needs searching for a second start tag.
    const qsizetype again = text.sliced(from, to - from).indexOf(startTag, 0, Qt::CaseInsensitive);
    if (again >= 0)
        to = from + again;
    return text.sliced(from, to - from).trimmed().toString();
}

} // namespace ImportExportData
