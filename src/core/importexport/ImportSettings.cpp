/*
 * Gives the dialog's list of texts typed readings: flags, the destination and column numbers.
 * Reading tolerates a short list, while writing first grows it to full length.
 */
#include "core/importexport/ImportSettings.h"

#include "core/base/CommonHelpers.h"
#include "core/document/NumberText.h"
#include "core/texts/App_Locales.h"

ImportSettings ImportSettings::blank()
{
    // Count empty texts are still texts, so the result does not pass for a cancelled dialog.
    return ImportSettings(QStringList(Count));
}

void ImportSettings::setText(Index index, const QString &text)
{
    // Only grows the list: texts already there keep their places, and the write below stays within
    // bounds.
    if (m_texts.size() < Count)
        m_texts.resize(Count);
    m_texts[index] = text;
}

bool ImportSettings::flag(Index index) const
{
    return CommonHelpers::StrBool(text(index));
}

void ImportSettings::setFlag(Index index, bool value)
{
    setText(index, CommonHelpers::BoolStr(value));
}

ImportDestination ImportSettings::destination() const
{
    const QString code = text(Destination).trimmed();
    if (code == u"0")
        return ImportDestination::BankAccounts;
    if (code == u"1")
        return ImportDestination::ExpensesIncome;
    if (code == u"2")
        return ImportDestination::All;
    if (code == u"3")
        return ImportDestination::FileCategories;
    // An empty or unknown code ends here too.
    return ImportDestination::None;
}

bool ImportSettings::calculatesTax() const
{
    return flag(CalculateTax)
        || text(TaxColumn).compare(App_Locales::kLabelCalculateTax(), Qt::CaseInsensitive) == 0;
}

// "Column 3" loses its word, leaves 3 and gives 2; a bare "3" gives 2 as well, and 0 gives -1.
int ImportSettings::columnIndex(Index index) const
{
    QString entry = text(index);
    const QString word = App_Locales::kLabelColumn() + u' ';
    const qsizetype at = entry.indexOf(word, 0, Qt::CaseInsensitive);
    if (at >= 0)
        entry.remove(at, word.size());
    const int number = NumberText::toWhole(entry);
    return number < 1 ? -1 : number - 1;
}

QString ImportSettings::columnEntry(int number)
{
    return App_Locales::kLabelColumn() + u' ' + QString::number(number);
}
