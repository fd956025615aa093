/*
 * Converts the current position to and from a list of text fields. Meaning depends on place alone,
 * so both methods must keep the same order.
 */
#include "core/document/CurrentPosition.h"

#include "core/document/NumberText.h"

CurrentPosition CurrentPosition::fromFields(const QStringList &fields)
{
    // value() gives an empty text past the end, so a short list is never indexed out of range.
    const auto number = [&fields](qsizetype i) {
        return NumberText::toWhole(fields.value(i));
    };
    CurrentPosition position;
    position.month = number(0);
    position.year = number(1);
    position.list = ListKinds::fromNumber(number(3)).value_or(ListKind::Expenses);
    position.summaryGroup = number(4);
    position.summaryMode = number(5);
    // An empty seventh field still counts as a year that is present.
    if (fields.size() > 6)
        position.summaryYear = fields.at(6);
    return position;
}

QStringList CurrentPosition::toFields() const
{
    // The empty third field is skipped on reading but keeps the list number at index 3.
    QStringList fields = {QString::number(month),
                          QString::number(year),
                          QString(),
                          QString::number(ListKinds::toNumber(list)),
                          QString::number(summaryGroup),
                          QString::number(summaryMode)};
    if (summaryYear)
        fields.append(*summaryYear);
    return fields;
}
