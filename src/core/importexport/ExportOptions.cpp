/*
 * Turns the answer of the date-range dialog into ExportOptions. The overload taking a Choice reads
 * the texts through the list overload, then puts the Choice's own dates over the ones parsed from
 * text.
 */
#include "core/importexport/ExportOptions.h"

#include "core/autoitems/DateRangeDialogState.h"
#include "core/base/DateTextReader.h"

namespace {

QDate dateOf(const QString &text)
{
    QDate date;
    return DateTextReader::ParseDate_Fix(text, date) ? date : QDate();
}

} // namespace

std::optional<ExportOptions> ExportOptions::fromAnswer(const QStringList &answer)
{
    using A = DateRangeDialogState;
    if (answer.size() < 2)
        return std::nullopt;
    ExportOptions options;
    options.start = dateOf(answer.at(A::StartDate));
    options.end = dateOf(answer.at(A::EndDate));
    // One text serves two readings, the QIF category flag and the account identifier, so both are
    // filled whatever the export kind. value() reads a text lacking from a short answer as empty.
    const QString choice = answer.value(A::ChoiceOrAccount);
    options.includeCategories = choice.compare(u"true", Qt::CaseInsensitive) == 0;
    options.accountId = choice;
    options.qifKind = answer.value(A::QifAccountKind);
    options.bankSource = answer.value(A::QifSource) == u"1";
    return options;
}

std::optional<ExportOptions>
ExportOptions::fromAnswer(const std::optional<DateRangeDialogState::Choice> &answer)
{
    if (!answer)
        return std::nullopt;
    std::optional<ExportOptions> options = fromAnswer(answer->texts);
    if (options) {
        options->start = answer->start;
        options->end = answer->end;
    }
    return options;
}
