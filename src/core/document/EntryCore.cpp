#include "core/document/EntryCore.h"

#include <QLocale>

#include <stdexcept>

void EntryCore::Setup(const QStringList &fields)
{
    if (fields.size() < 8)
        throw std::out_of_range("an entry needs at least eight fields");
    Type = fields.at(0);
    Category = fields.at(2);
    Name = fields.at(3);
    Amount = Money::fromText(fields.at(4));
    Tax = Money::fromText(fields.at(5));
    Group = fields.at(6);
    Payment = fields.at(7);
}

QString EntryCore::localeNumber(const Money &money)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(money.toDouble(), 'f', QLocale::FloatingPointShortest);
}
