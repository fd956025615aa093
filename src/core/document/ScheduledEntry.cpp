/*
 * Reads a scheduled item from split texts and puts its schedule into words. The constructor picks
 * the layout by the number of texts, then loads just the schedule fields that the frequency code
 * uses, leaving the others at their defaults. CreateDetails later builds the sentence from those
 * members, which may have been changed in between, so buildDetails checks them again and answers
 * with an empty text when something needed is absent.
 */
#include "core/document/ScheduledEntry.h"

#include "core/base/CommonHelpers.h"
#include "core/base/ShortDate.h"
#include "core/document/NumberText.h"
#include "core/document/TotalLabels.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/App_Locales.h"

#include <QLocale>

#include <exception>
#include <stdexcept>

ScheduledEntry::ScheduledEntry(const QStringList &fields)
{
    // Twelve texts or fewer are an entry without a schedule, so the schedule members keep their
    // defaults.
    if (fields.size() <= 12) {
        Setup(fields);
        return;
    }
    // Positions 9 to 17 are read below with at(), which needs them to exist; 13 to 17 texts are
    // refused here.
    if (fields.size() < 18)
        throw std::out_of_range("a scheduled item needs its fields up to the day of month");
    // Position 0 holds the record's tag, so the entry fields begin at 1.
    setupFrom(fields, 1);
    FrequencyIndex = NumberText::toWhole(fields.at(9));
    DayField = NumberText::toWhole(fields.at(17));

    const QString &code = fields.at(9);
    // The code is compared as text, while FrequencyIndex holds it as a number. An empty code gives
    // FrequencyIndex 0 but loads no weekdays, and the description then comes out empty.
    if (code == u"0") {
        bool *const days[] = {&Monday, &Tuesday,  &Wednesday, &Thursday,
                              &Friday, &Saturday, &Sunday};
        for (int i = 0; i < 7; ++i)
            *days[i] = CommonHelpers::StrBool(fields.at(10 + i));
    } else if (code == u"1") {
        Period = NumberText::toWhole(fields.at(16));
        // Every month (period 0) has no start month, so the index stays 0 and the description does
        // not mention one.
        if (Period > 0)
            StartMonthIndex = NumberText::toWhole(fields.at(15));
    } else if (code == u"2" || code == u"3") {
        TotalFwdGroup = fields.at(10);
        TotalFwdCategory = fields.at(11);
        CalcTax = CommonHelpers::StrBool(fields.at(12));
    } else if (code == u"4") {
        Period = NumberText::toWhole(fields.at(16));
        const QStringList parts = fields.at(15).split(u',');
        // value() gives an empty text for a part that is absent, which toWhole reads as 0, so a
        // short date text does not index past the list.
        StartDate = CommonHelpers::ConvertToDate(NumberText::toWhole(parts.value(0)),
                                                 NumberText::toWhole(parts.value(1)),
                                                 NumberText::toWhole(parts.value(2)));
    }
}

std::optional<QStringList> ScheduledEntry::GetArray() const
{
    QStringList array(18);
    array[0] = Type;
    array[2] = Category;
    array[3] = Name;
    array[4] = localeNumber(Amount);
    array[5] = localeNumber(Tax);
    array[6] = Group;
    array[7] = Payment;
    return array;
}

QString ScheduledEntry::CreateDetails()
{
    // Exceptions from buildDetails end here, with the empty QString as the result.
    return reportFailures(QStringLiteral("ScheduledEntry_Details Create Method"), 1, QString(),
                          [this] { return buildDetails(); });
}

QString ScheduledEntry::buildDetails()
{
    // Done before the frequency is looked at, so the date is filled in for a weekly or monthly
    // item too; this is why the method cannot be const.
    if (!StartDate.isValid())
        StartDate = QDate::currentDate();

    const QLocale locale;
    const QString space = QStringLiteral(" ");
    const QString every = App_Locales::kLabelEvery();
    switch (FrequencyIndex) {
    case 0: {
        // Monday first, Sunday last; Qt numbers the weekdays from Monday (1) to
        // Sunday (7).
        const bool days[] = {Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday};
        QString text = every;
        // Decides whether a comma is due and, after the loop, tells a week with no chosen day from
        // a real schedule, so that "Every" never stands alone.
        bool any = false;
        for (int i = 0; i < 7; ++i) {
            if (!days[i])
                continue;
            if (any)
                text += u',';
            text += space + locale.dayName(i + 1, QLocale::ShortFormat);
            any = true;
        }
        return any ? text : QString();
    }
    case 1: {
        // No period row chosen yet: nothing to describe.
        if (DayField <= 0 || Period < 0)
            return QString();
        const QString day = GetDayDetails();
        // The index counts from 0 and Qt's months from 1: index 3 asks for month 4, April.
        const QString month = locale.monthName(StartMonthIndex + 1, QLocale::LongFormat);
        const QString onThe = space + App_Locales::kLabelOnThe() + space + day;
        // Period is an index, not a number of months. Indexes 1 to 3 mean one more than their
        // value (2 reads as 3 months), but 4 means six months and 5 a year, so those have their
        // own cases.
        switch (Period) {
        case 0:
            return every + space + App_Locales::kLabelMonth() + onThe;
        case 5:
            return every + space + App_Locales::kLabelYear() + onThe + space
                + App_Locales::kLabelOf() + space + month;
        case 4:
            return every + QStringLiteral(" 6 ") + App_Locales::kLabelMonths() + onThe + space
                + App_Locales::kLabelStartingIn() + space + month;
        default:
            // Widened before adding 1, since a record's period can be as large as int allows.
            return every + space + QString::number(qint64(Period) + 1) + space
                + App_Locales::kLabelMonths() + onThe + space + App_Locales::kLabelStartingIn()
                + space + month;
        }
    }
    case 2:
    case 3: {
        if (TotalFwdGroup.isEmpty() || TotalFwdCategory.isEmpty())
            return QString();
        // Only code 2 names a day; code 3 falls at the end of the month and may have DayField 0.
        if (FrequencyIndex == 2 && DayField <= 0)
            return QString();
        // A record stores the group under its fixed name, the editor under its
        // shown label: both are the Totals group, in every language.
        const bool totals =
            TotalFwdGroup.compare(App_Locales::kLabelTotals(), Qt::CaseInsensitive) == 0
            || TotalFwdGroup.compare(TotalLabels::totalsGroup(), Qt::CaseInsensitive) == 0;
        const QString what = totals
            ? u'(' + TotalFwdCategory + u')'
            : u'(' + TotalFwdGroup + QStringLiteral(" - ") + TotalFwdCategory + u')';
        if (FrequencyIndex == 2)
            return App_Locales::kLabelTotalCarriedFwd() + space + GetDayDetails() + space + what;
        return App_Locales::kPopupMenuFrequency4() + space + what;
    }
    case 4:
        // Here Period is the number of weeks itself, so nothing is added to it; 1 or less gives no
        // description.
        if (Period <= 1)
            return QString();
        return every + space + QString::number(Period) + space + App_Locales::kLabelWeeks() + space
            + App_Locales::kLabelStartingOn() + space + ShortDate(locale).text(StartDate);
    default:
        return QString();
    }
}

QString ScheduledEntry::GetDayDetails() const
{
    // 11, 12 and 13 keep "th", although they end in the digits that take "st", "nd" and "rd"
    // elsewhere, which is why whole days are listed instead of testing the last digit.
    const char *suffix = "th";
    switch (DayField) {
    case 1:
    case 21:
    case 31:
        suffix = "st";
        break;
    case 2:
    case 22:
        suffix = "nd";
        break;
    case 3:
    case 23:
        suffix = "rd";
        break;
    default:
        break;
    }
    return QString::number(DayField) + QLatin1String(suffix);
}
