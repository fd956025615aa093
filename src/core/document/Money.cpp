/*
 * Builds amounts from either side: fromText keeps the text and derives the value, fromValue the
 * reverse.
 */
#include "core/document/Money.h"

#include "core/document/NumberText.h"

Money Money::fromText(const QString &text)
{
    Money money;
    money.m_text = text;
    // "12.50" is worth 125000.
    money.m_value = NumberText::leadingTenThousandths(text).value_or(0);
    return money;
}

Money Money::fromValue(qint64 tenThousandths)
{
    Money money;
    money.m_value = tenThousandths;
    money.m_text = NumberText::formatTenThousandths(tenThousandths);
    return money;
}
