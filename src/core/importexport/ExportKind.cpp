/*
 * Ties a file name's extension, a save dialog's filter and a dialog title to an ExportKind through
 * the single table kKinds, which each lookup scans from the top. A kind without a row there is not
 * found by extension and gets an empty title.
 */
#include "core/importexport/ExportKind.h"

#include "core/texts/App_Locales.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace ExportKinds {

namespace {

struct KindRow
{
    ExportKind kind;
    const char *suffix;
    const char *titlePrefix;
};

constexpr KindRow kKinds[] = {
    {ExportKind::QIF, "qif", "QIF "}, {ExportKind::CSV, "csv", "CSV "},
    {ExportKind::Tab, "tsv", "Tab "}, {ExportKind::OFX, "ofx", "OFX "},
    {ExportKind::OFC, "ofc", "OFC "},
};

} // namespace

ExportKind ofFile(const QString &fileName)
{
    // Only the part after the last dot counts: "book.csv.bak" has the suffix "bak" and gives None.
    const QString suffix = QFileInfo(fileName).suffix();
    for (const KindRow &row : kKinds) {
        if (suffix.compare(QLatin1StringView(row.suffix), Qt::CaseInsensitive) == 0)
            return row.kind;
    }
    return ExportKind::None;
}

QString withExtension(const QString &fileName, const QString &filter)
{
    const QFileInfo file(fileName);
    if (fileName.isEmpty() || !file.suffix().isEmpty())
        return fileName;
    for (const KindRow &row : kKinds) {
        // The first row named in the filter wins: "*.csv *.qif" gives ".qif".
        if (filter.contains(u"*."_s + QLatin1StringView(row.suffix), Qt::CaseInsensitive))
            return fileName + u'.' + QLatin1StringView(row.suffix);
    }
    return fileName;
}

QString optionsTitle(ExportKind kind)
{
    for (const KindRow &row : kKinds) {
        if (row.kind == kind)
            return QLatin1StringView(row.titlePrefix) + App_Locales::kLabelExportOptions();
    }
    return QString();
}

} // namespace ExportKinds
