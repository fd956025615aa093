#include "core/document/EntryCore.h"

#include <QLocale>

#include <stdexcept>

void EntryCore::Setup(const QStringList &fields)
{
    if (fields.size() < 8)
        throw std::out_of_range("an entry needs at least eight fields");
    setupFrom(fields, 0);
}

void EntryCore::setupFrom(const QStringList &fields, int first)
{
    Type = fields.at(first);
    Category = fields.at(first + 2);
    Name = fields.at(first + 3);
    Amount = Money::fromText(fields.at(first + 4));
    Tax = Money::fromText(fields.at(first + 5));
    Group = fields.at(first + 6);
    Payment = fields.at(first + 7);
}

QString EntryCore::localeNumber(const Money &money)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(money.toDouble(), 'f', QLocale::FloatingPointShortest);
}
