#pragma once

#include <QList>
#include <QString>

#include <optional>

// The table of amount expressions with their independently computed values
// (tests/data/amounts/expressions.tsv, written by expressions.py beside it).
namespace AmountExpressions {

struct Row
{
    QString text; // as typed
    std::optional<qint64> cents; // none: refused
    QString shown; // the amount field's text in en_US once evaluated
};

QList<Row> rows();

} // namespace AmountExpressions
