#include "core/importexport/ExportOptions.h"

#include "core/autoitems/AutoItemDateSelectorX.h"
#include "core/base/ParseDate_FixFixer.h"

namespace {

QDate dateOf(const QString &text)
{
    QDate date;
    return ParseDate_FixFixer::ParseDate_Fix(text, date) ? date : QDate();
}

} // namespace

std::optional<ExportOptions> ExportOptions::fromAnswer(const QStringList &answer)
{
    using A = AutoItemDateSelectorX;
    if (answer.size() < 2)
        return std::nullopt;
    ExportOptions options;
    options.start = dateOf(answer.at(A::StartDate));
    options.end = dateOf(answer.at(A::EndDate));
    const QString choice = answer.value(A::ChoiceOrAccount);
    options.includeCategories = choice.compare(u"true", Qt::CaseInsensitive) == 0;
    options.accountId = choice;
    options.qifKind = answer.value(A::QifAccountKind);
    options.bankSource = answer.value(A::QifSource) == u"1";
    return options;
}

std::optional<ExportOptions>
ExportOptions::fromAnswer(const std::optional<AutoItemDateSelectorX::Choice> &answer)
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
