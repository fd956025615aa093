#include "core/importexport/ImportExportData.h"
#include "core/importexport/ImportText.h"

namespace ImportExportData {

QString GetSection(QStringView startTag, QStringView text, QStringView endTag)
{
    if (startTag.isEmpty())
        return {};
    const qsizetype start = ImportText::indexOf(text, startTag);
    if (start < 0)
        return {};
    const qsizetype from = start + startTag.size();
    qsizetype to = endTag.isEmpty() ? -1 : ImportText::indexOf(text, endTag, from);
    if (to < 0)
        to = text.size();
    // Only the stretch up to the end tag needs searching for a second start tag.
    const qsizetype again = ImportText::indexOf(text.sliced(from, to - from), startTag);
    if (again >= 0)
        to = from + again;
    return text.sliced(from, to - from).trimmed().toString();
}

} // namespace ImportExportData
