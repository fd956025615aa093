/*
 * Reads a tab-separated table of amount expressions into rows, recording a test failure for a
 * malformed line and going on with the rest.
 */
#include "AmountExpressions.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

namespace AmountExpressions {

QList<Row> rows()
{
    QList<Row> table;
    const QString text = QString::fromUtf8(
        TestFiles::readAll(TestFiles::dataPath(QStringLiteral("amounts/expressions.tsv"))));
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        EXPECT_EQ(fields.size(), 3) << line.toStdString();
        // EXPECT_EQ records the failure without leaving the function, so this skip keeps at()
        // within a short line's fields.
        if (fields.size() != 3)
            continue;
        Row row {fields.at(0), std::nullopt, fields.at(2)};
        if (fields.at(1) != u"refused") {
            bool ok = false;
            row.cents = fields.at(1).toLongLong(&ok);
            EXPECT_TRUE(ok) << line.toStdString();
        }
        table.append(row);
    }
    return table;
}

} // namespace AmountExpressions
