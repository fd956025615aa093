#include "core/importexport/DelimitedFields.h"
#include "core/importexport/ExportWriters.h"
#include "core/importexport/ImportExportData.h"
#include "core/importexport/ImportText.h"
#include "core/importexport/ReaderProgress.h"

#include <array>
#include <utility>

namespace ImportExportData {

std::optional<ImportData> ImportParser_Delimited(QStringView text, const ImportSettings &settings,
                                                 const QString &separator, bool titleCase,
                                                 ProgressReport *progress)
{
    ImportData result;
    QList<ImportText::DelimitedRecords::Record> records;
    ImportText::DelimitedRecords walker(text, separator);
    for (ImportText::DelimitedRecords::Record record; walker.next(record);)
        records.append(record);
    ReaderProgress steps(progress, records.size());
    result.ownExport =
        !records.isEmpty() && OwnExport::isDelimitedHeader(records.first().text, separator);
    result.otherSeparator = ImportText::seemingSeparator(records, separator);
    const int dateColumn = settings.columnIndex(ImportSettings::DateColumn);
    const int itemColumn = settings.columnIndex(ImportSettings::ItemColumn);
    const int amountColumn = settings.columnIndex(ImportSettings::AmountColumn);
    if (dateColumn < 0 || itemColumn < 0 || amountColumn < 0) {
        steps.fail(QStringLiteral("ImportParser_Delimited Method"),
                   QStringLiteral("The date, item and amount columns are not all chosen."));
        return std::nullopt;
    }
    const int lastColumn = qMax(dateColumn, qMax(itemColumn, amountColumn));
    // A line that ends before the tax column has no tax.
    const int taxColumn = settings.columnIndex(ImportSettings::TaxColumn);

    // The fields are views into the line: only the three chosen are copied,
    // and a line is cut no further than one field past the most a line may
    // have.
    constexpr qsizetype kMaxFields = ImportSettings::kMaxColumns;
    std::array<DelimitedFields::Field, kMaxFields> fields;
    for (qsizetype i = 0; i < records.size(); ++i) {
        steps.tick(i);
        const auto &[line, at, unclosed, ofSeveralLines] = records.at(i);
        // Refusals and rows name the file's line where the record begins.
        if (unclosed) {
            result.refuse(at, ImportRefusalReason::UnclosedQuote);
            continue;
        }
        // Cut as the walker cut the record, so its fields are the ones it met.
        DelimitedFields fieldWalker(line, separator);
        qsizetype count = 0;
        for (DelimitedFields::Field field; count <= kMaxFields && fieldWalker.next(field);
             ++count) {
            if (count < kMaxFields)
                fields[std::size_t(count)] = field;
        }
        if (count > kMaxFields) {
            result.refuse(at, ImportRefusalReason::TooManyFields);
            continue;
        }
        if (count <= lastColumn) {
            if (!line.trimmed().isEmpty())
                result.refuse(at, ImportRefusalReason::MissingField);
            continue;
        }
        const DelimitedFields::Field &date = fields[std::size_t(dateColumn)];
        const DelimitedFields::Field &item = fields[std::size_t(itemColumn)];
        const DelimitedFields::Field &amount = fields[std::size_t(amountColumn)];
        const DelimitedFields::Field *tax =
            taxColumn >= 0 && taxColumn < count ? &fields[std::size_t(taxColumn)] : nullptr;
        if (qMax(qMax(date.raw.size(), tax ? tax->raw.size() : 0),
                 qMax(item.raw.size(), amount.raw.size()))
            > ImportText::kLongestField) {
            result.refuse(at, ImportRefusalReason::LongField);
            continue;
        }
        bool changed = false;
        RawRow row;
        row.position = at;
        row[1] = date.text().trimmed();
        // A memo of several lines keeps its line breaks, each one LF.
        QString itemText = item.text().trimmed();
        if (ofSeveralLines)
            itemText = ImportText::unifyLineEnds(std::move(itemText));
        row[2] = ImportText::itemField(itemText, titleCase, &changed);
        row[3] = amount.text().trimmed();
        if (tax)
            row[6] = tax->text().trimmed();
        // The program's own export names each entry's list in its second column.
        if (result.ownExport && count > 1)
            row[5] = fields[1].text().trimmed();
        result.cleanedTexts += changed;
        result.RawData.append(row);
    }
    return result;
}

} // namespace ImportExportData
