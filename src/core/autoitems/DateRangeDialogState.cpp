/*
 * Runs the date-range dialog as plain state, from the title that selects its mode to the texts it
 * answers with. Ask builds the state, hands it to the prompter, which passes the user's acts back
 * through the setters and the OK and Cancel handlers, and then reads the result; Setup reduces
 * that result to its texts. The mode is fixed at construction and decides how dates are limited,
 * whether OK is refused and which answer slots are filled. Once the closed flag is set, later acts
 * leave the state as it is.
 */
#include "core/autoitems/DateRangeDialogState.h"

#include "core/base/ShortDate.h"
#include "core/document/BudgetDates.h"
#include "core/platform/PlatformFeatures.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/App_Locales.h"

#include <QLocale>

#include <algorithm>

namespace {

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The prefix brings its own trailing space, as in "QIF ", since nothing is put between the two
// parts.
QString exportTitle(const char *prefix)
{
    return QLatin1StringView(prefix) + App_Locales::kLabelExportOptions();
}

QString rowLabel(const QString &text)
{
    return text + u':';
}

} // namespace

QStringList DateRangeDialogState::Setup(const QString &title, const QDate &start, const QDate &end,
                                        QObject *parent)
{
    const std::optional<Choice> answer = Ask(title, start, end, parent);
    return answer ? answer->texts : QStringList();
}

std::optional<DateRangeDialogState::Choice> DateRangeDialogState::Ask(const QString &title,
                                                                      const QDate &start,
                                                                      const QDate &end,
                                                                      QObject *parent)
{
    return reportFailures(QStringLiteral("Setup Method in AutoItemDateSelectorX"), 1,
                          std::optional<Choice>(), [&] {
                              // The state lives on the stack for one showing, so nothing may keep
                              // a reference to it after this lambda returns.
                              DateRangeDialogState dialog(title, start, end);
                              dialog.setParentWindow(parent);
                              Prompter::current().runDateSelector(dialog);
                              // Whatever ended the showing without OK is Cancel.
                              if (!dialog.isClosed())
                                  dialog.closeBox();
                              return dialog.choice();
                          });
}

std::optional<DateRangeDialogState::Choice> DateRangeDialogState::choice() const
{
    // An empty list is the mark of "no answer". OK stores a list of AnswerSize texts, so even an
    // answer with blank slots is not mistaken for Cancel.
    if (m_returnArray.isEmpty())
        return std::nullopt;
    return Choice {m_start, m_end, m_returnArray};
}

// The dates pass through kept, which reads m_mode. Members are initialised in the order the class
// declares them, so m_mode must stay declared before m_start and m_end.
DateRangeDialogState::DateRangeDialogState(const QString &title, const QDate &start,
                                           const QDate &end)
    : m_title(title), m_mode(modeOf(title)), m_start(kept(start)), m_end(kept(end))
{
}

// Invalid dates are returned untouched: they sort before valid ones, so clamping would turn a
// missing date into 1 January of the first budget year.
QDate DateRangeDialogState::kept(const QDate &date) const
{
    // A fill-in cannot store a day no budget holds.
    if (m_mode != Mode::FillIn || !date.isValid())
        return date;
    return std::clamp(date, QDate(BudgetDates::kFirstYear, 1, 1),
                      QDate(BudgetDates::kLastYear, 12, 31));
}

// This one test both explains the refusal and, through okEnabled, blocks pressOk. Equal dates
// pass, giving a range of one day.
QString DateRangeDialogState::okRefusal() const
{
    if (m_mode == Mode::FillIn && m_start > m_end)
        return App_Locales::kLabelStartAfterEnd();
    return QString();
}

// Titles are compared with the texts App_Locales gives now, so a caller must build its title from
// the same labels. A title worded differently ends up as Other.
DateRangeDialogState::Mode DateRangeDialogState::modeOf(const QString &title)
{
    if (sameText(title, App_Locales::kLabelChooseStartEndDates()))
        return Mode::FillIn;
    if (sameText(title, exportTitle("QIF ")))
        return Mode::QIF;
    if (sameText(title, exportTitle("CSV ")))
        return Mode::CSV;
    if (sameText(title, exportTitle("TAB ")))
        return Mode::TAB;
    if (sameText(title, exportTitle("OFX ")))
        return Mode::OFX;
    if (sameText(title, exportTitle("OFC ")))
        return Mode::OFC;
    return Mode::Other;
}

bool DateRangeDialogState::headingShown() const
{
    return PlatformFeatures::IsMacOSX();
}

QString DateRangeDialogState::checkBoxCaption() const
{
    return m_mode == Mode::QIF ? App_Locales::kLabelIncludeCategories()
                               : App_Locales::kLabelConfirmEachItem();
}

// The order is part of the answer, because pressOk writes the row's index: choosing the credit
// card row answers "2". Moving a row changes what the receiver of the answer reads.
QStringList DateRangeDialogState::qifKindRows()
{
    return {App_Locales::kLabelBank(), App_Locales::kCashAccount(),
            App_Locales::kCreditCardAccount(), App_Locales::kAssetAccount(),
            App_Locales::kLiabilityAccount()};
}

QStringList DateRangeDialogState::sourceRows()
{
    return {App_Locales::kLabelExpInc(), App_Locales::kLabelBank()};
}

QString DateRangeDialogState::kindLabel()
{
    return rowLabel(App_Locales::kLabelType());
}

QString DateRangeDialogState::sourceLabel()
{
    return rowLabel(App_Locales::kLabelSource());
}

QString DateRangeDialogState::startLabel()
{
    return rowLabel(App_Locales::kLabelStart());
}

QString DateRangeDialogState::endLabel()
{
    return rowLabel(App_Locales::kLabelEnd());
}

QString DateRangeDialogState::accountLabel()
{
    return rowLabel(App_Locales::kLabelAccountID());
}

// An invalid date leaves the earlier one in place. In fill-in mode the stored date may differ from
// the one passed in, so a view should read start() back. The order of the two dates is not checked
// here, which lets the user pass through a reversed range while editing.
void DateRangeDialogState::setStart(const QDate &date)
{
    if (!m_closed && date.isValid())
        m_start = kept(date);
}

void DateRangeDialogState::setEnd(const QDate &date)
{
    if (!m_closed && date.isValid())
        m_end = kept(date);
}

void DateRangeDialogState::setTicked(bool ticked)
{
    if (!m_closed)
        m_ticked = ticked;
}

void DateRangeDialogState::chooseQifKind(int row)
{
    // A row of -1, as a popup with no selection reports, keeps the earlier choice.
    if (!m_closed && row >= 0 && row < qifKindRows().size())
        m_qifKind = row;
}

void DateRangeDialogState::chooseSource(int row)
{
    if (!m_closed && row >= 0 && row < sourceRows().size())
        m_source = row;
}

void DateRangeDialogState::setAccount(const QString &account)
{
    if (!m_closed)
        m_account = account;
}

void DateRangeDialogState::pressOk()
{
    // OK is checked again here, so a press that arrives while it is disabled leaves the dialog
    // open and unanswered.
    if (m_closed || !okEnabled())
        return;
    // AnswerSize is the last enumerator and so equals the number of slots, 5. Slots the mode does
    // not fill stay empty texts, which keeps each position's meaning the same in every mode.
    QStringList answer(AnswerSize);
    answer[StartDate] = shortDateText(m_start);
    answer[EndDate] = shortDateText(m_end);
    switch (m_mode) {
    case Mode::FillIn:
        answer[ChoiceOrAccount] = m_ticked ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case Mode::QIF:
        answer[ChoiceOrAccount] = m_ticked ? QStringLiteral("true") : QStringLiteral("false");
        // Rows are answered as numbers, not captions, so the answer does not depend on the
        // language.
        answer[QifAccountKind] = QString::number(m_qifKind);
        answer[QifSource] = QString::number(m_source);
        break;
    case Mode::OFX:
    case Mode::OFC:
        answer[ChoiceOrAccount] = m_account;
        break;
    case Mode::CSV:
    case Mode::TAB:
    case Mode::Other:
        break;
    }
    m_returnArray = answer;
    m_closed = true;
}

void DateRangeDialogState::pressCancel()
{
    // A cancel or close box that follows OK must not reach the clear below, or it would wipe the
    // answer already given.
    if (m_closed)
        return;
    m_returnArray.clear();
    m_closed = true;
}

QString DateRangeDialogState::shortDateText(const QDate &date)
{
    return ShortDate::of(date);
}
