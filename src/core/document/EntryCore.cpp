/*
 * Fills the fields shared by the entry classes from an array of texts, and writes a money value
 * the way the user's locale does.
 */
#include "core/document/EntryCore.h"

#include "core/document/NumberText.h"

#include <QLocale>

#include <stdexcept>

void EntryCore::Setup(const QStringList &fields)
{
    // Position 7 is the last one read below, and QStringList::at() throws nothing by itself for a
    // bad index.
    if (fields.size() < 8)
        throw std::out_of_range("an entry needs at least eight fields");
    setupFrom(fields, 0);
}

void EntryCore::setupFrom(const QStringList &fields, int first)
{
    Type = fields.at(first);
    // Position first + 1, the date, is skipped because this base has no field for it.
    Category = fields.at(first + 2);
    Name = fields.at(first + 3);
    Amount = Money::fromText(fields.at(first + 4));
    Tax = Money::fromText(fields.at(first + 5));
    Group = fields.at(first + 6);
    Payment = fields.at(first + 7);
}

QString EntryCore::localeNumber(const Money &money)
{
    // The shortest text of the fixed-point value, in the locale's signs and
    // digits, without grouping.
    const QLocale locale;
    const QString plain = NumberText::formatTenThousandths(money.value());
    const QString zero = locale.zeroDigit();
    QString text;
    // With a zero digit of U+0660, "5" becomes U+0665.
    for (const QChar c : plain) {
        if (c == u'-')
            text += locale.negativeSign();
        else if (c == u'.')
            text += locale.decimalPoint();
        else if (zero == u"0")
            text += c;
        else
            text +=
                zero.size() == 1 ? QChar(zero.at(0).unicode() + (c.unicode() - u'0')) : QString(c);
    }
    return text;
}
