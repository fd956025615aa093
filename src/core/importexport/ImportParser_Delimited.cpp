#include "core/importexport/ImportExportData.h"
#include "core/importexport/ImportText.h"
#include "core/importexport/ReaderProgress.h"

#include "core/base/StringUtils.h"

namespace ImportExportData {

std::optional<ImportData> ImportParser_Delimited(const QStringList &lines,
                                                 const ImportSettings &settings,
                                                 const QString &separator, bool titleCase,
                                                 ProgressReport *progress)
{
    ImportData result;
    ReaderProgress steps(progress, lines.size());
    const int dateColumn = settings.columnIndex(ImportSettings::DateColumn);
    const int itemColumn = settings.columnIndex(ImportSettings::ItemColumn);
    const int amountColumn = settings.columnIndex(ImportSettings::AmountColumn);
    if (dateColumn < 0 || itemColumn < 0 || amountColumn < 0) {
        steps.fail(QStringLiteral("ImportParser_Delimited Method"),
                   QStringLiteral("The date, item and amount columns are not all chosen."));
        return std::nullopt;
    }
    const int lastColumn = qMax(dateColumn, qMax(itemColumn, amountColumn));

    for (qsizetype i = 0; i < lines.size(); ++i) {
        steps.tick(i);
        const QString &line = lines.at(i);
        // A field in double quotes may hold the separator; a quote that is never
        // closed makes the rest of the line one field.
        const QStringList fields = StringUtils::SplitQuoted(line, separator, true);
        if (fields.size() <= lastColumn) {
            if (!line.trimmed().isEmpty())
                result.refuse(i + 1, ImportRefusalReason::MissingField);
            continue;
        }
        bool changed = false;
        RawRow row;
        row.position = i + 1;
        row[1] = fields.at(dateColumn).trimmed();
        row[2] = ImportText::itemField(fields.at(itemColumn).trimmed(), titleCase, &changed);
        row[3] = fields.at(amountColumn).trimmed();
        result.cleanedTexts += changed;
        result.RawData.append(std::move(row));
    }
    return result;
}

} // namespace ImportExportData
