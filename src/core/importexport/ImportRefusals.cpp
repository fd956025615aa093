/*
 * Builds the alert text that tells the user what an import left out. explain works from the
 * refusal list: it counts investments and lines above the header apart, takes them off the total,
 * then gives the first few remaining refusals with the words reasonText has for them.
 * explainBrokenLines does the same kind of shortening for a plain list of line numbers. Everything
 * is worked out from the arguments and no state is kept between calls, so the order of calls does
 * not matter.
 */
#include "core/importexport/ImportRefusals.h"
#include "core/importexport/ImportSettings.h"
#include "core/importexport/ImportText.h"

#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <QStringList>

#include <algorithm>

namespace ImportRefusals {

QString reasonText(ImportRefusalReason reason)
{
    // The switch has no default, so a compiler that checks enum switches can point out a reason
    // added without words.
    switch (reason) {
    case ImportRefusalReason::MissingField:
        return App_Locales::kImportRefusalMissingField();
    case ImportRefusalReason::BadDate:
        return App_Locales::kImportRefusalBadDate();
    case ImportRefusalReason::DateOutOfRange:
        return App_Locales::kImportRefusalDateOutOfRange();
    case ImportRefusalReason::BadAmount:
        return App_Locales::kImportRefusalBadAmount();
    case ImportRefusalReason::BadTax:
        return App_Locales::kImportRefusalBadTax();
    case ImportRefusalReason::BadName:
        return App_Locales::kImportRefusalBadName();
    case ImportRefusalReason::ReservedName:
        return App_Locales::kImportRefusalReservedName();
    case ImportRefusalReason::BadScheduledItem:
        return App_Locales::kImportRefusalBadScheduledItem();
    case ImportRefusalReason::DuplicateScheduledItem:
        return App_Locales::kImportRefusalDuplicateScheduledItem();
    case ImportRefusalReason::Investment:
        return App_Locales::kImportRefusalInvestment();
    case ImportRefusalReason::UnendedRecord:
        return App_Locales::kImportRefusalUnendedRecord();
    case ImportRefusalReason::TooManyFields:
        // The limit is filled in from the constant the text speaks of, so changing kMaxColumns
        // changes the message with it.
        return Locales::TextReplace(App_Locales::kImportRefusalTooManyFields(),
                                    QString::number(ImportSettings::kMaxColumns));
    case ImportRefusalReason::UnclosedQuote:
        return App_Locales::kImportRefusalUnclosedQuote();
    case ImportRefusalReason::BadGrouping:
        return App_Locales::kImportRefusalBadGrouping();
    case ImportRefusalReason::AboveHeader:
        return App_Locales::kImportRefusalAboveHeader();
    case ImportRefusalReason::LongField:
        return Locales::TextReplace(App_Locales::kImportRefusalLongField(),
                                    QString::number(ImportText::kLongestField));
    }
    // Reached only by a value no case names. explain would still list such a refusal by position,
    // with an empty reason.
    return {};
}

namespace {

qsizetype countOf(const QList<ImportRefusal> &refusals, ImportRefusalReason reason)
{
    return std::count_if(
        refusals.cbegin(), refusals.cend(),
        [reason](const ImportRefusal &refusal) { return refusal.reason == reason; });
}

// Left out for what they are, not for a fault: counted apart and not listed.
bool isToldApart(ImportRefusalReason reason)
{
    // explain subtracts exactly these two reasons from the total. A reason added here needs its
    // own count and subtraction there, or it would be counted as unread but never listed.
    return reason == ImportRefusalReason::Investment || reason == ImportRefusalReason::AboveHeader;
}

} // namespace

qsizetype investments(const QList<ImportRefusal> &refusals)
{
    return countOf(refusals, ImportRefusalReason::Investment);
}

// The parts are joined by carriage returns, one sentence a line. For example, a total of 10 with 2
// investments and 1 line above the header gives both counts, then 7 unread, five of them listed
// and a closing line for the other 2.
QString explain(const QList<ImportRefusal> &refusals, qsizetype total, ImportKind kind)
{
    // A few say where to look; a long list would hide the rest of the alert.
    constexpr qsizetype kShown = 5;
    QStringList parts;
    // Trades are no entries, and the lines above a table's header are no
    // transactions: they are counted, not listed as faults.
    const qsizetype trades = investments(refusals);
    if (trades > 0)
        parts += Locales::TextReplace(trades == 1 ? App_Locales::kAlertImportInvestmentInfo()
                                                  : App_Locales::kAlertImportInvestmentsInfo(),
                                      QString::number(trades));
    const qsizetype aboveHeader = countOf(refusals, ImportRefusalReason::AboveHeader);
    if (aboveHeader > 0)
        parts +=
            Locales::TextReplace(aboveHeader == 1 ? App_Locales::kAlertImportAboveHeaderLineInfo()
                                                  : App_Locales::kAlertImportAboveHeaderInfo(),
                                 QString::number(aboveHeader));
    // The total includes the two kinds told apart, so they come off before the unread are counted:
    // 12 less 3 trades and 1 line above the header leaves 8.
    const qsizetype unread = total - trades - aboveHeader;
    // With nothing unread the text ends after the counts told apart, and is empty when there were
    // none of those either.
    if (unread <= 0)
        return parts.join(u'\r');
    // These four kinds hold transactions, so the position is worded as a transaction number; for
    // the others it is a line number.
    const bool transactions = kind == ImportKind::QIF || kind == ImportKind::OFX
        || kind == ImportKind::OFC || kind == ImportKind::QFX;
    const QString counted = transactions
        ? (unread == 1 ? App_Locales::kAlertImportSkippedTransactionInfo()
                       : App_Locales::kAlertImportSkippedTransactionsInfo())
        : (unread == 1 ? App_Locales::kAlertImportSkippedLineInfo()
                       : App_Locales::kAlertImportSkippedInfo());
    parts += Locales::TextReplace(counted, QString::number(unread));
    const QString where =
        transactions ? App_Locales::kImportRefusalTransaction() : App_Locales::kImportRefusalLine();
    // Goes on counting past kShown, because the closing line needs the number of refusals that
    // were not shown.
    qsizetype listed = 0;
    for (const ImportRefusal &refusal : refusals) {
        if (isToldApart(refusal.reason))
            continue;
        // The old value is compared, so the first five refusals see 0 to 4 and are shown; the
        // sixth sees 5 and is only counted.
        if (listed++ < kShown)
            parts += Locales::TextReplace(where, QString::number(refusal.position),
                                          reasonText(refusal.reason));
    }
    // The rest is taken from the refusals walked here, not from unread, which may be larger: 7
    // listed refusals give 2 more even when unread is 9.
    if (listed > kShown)
        parts += Locales::TextReplace(App_Locales::kImportRefusalMore(),
                                      QString::number(listed - kShown));
    return parts.join(u'\r');
}

QString explainBrokenLines(const QList<qsizetype> &lines)
{
    if (lines.isEmpty())
        return {};
    // One line has a wording of its own, without a count or a list.
    if (lines.size() == 1)
        return Locales::TextReplace(App_Locales::kAlertImportBrokenLineInfo(),
                                    QString::number(lines.front()));
    // The first few say where to look; a damaged file may have thousands.
    constexpr qsizetype kShown = 5;
    QStringList shown;
    for (qsizetype i = 0; i < qMin(kShown, lines.size()); ++i)
        shown.append(QString::number(lines.at(i)));
    QString listed = shown.join(QStringLiteral(", "));
    // Eight broken lines give the first five numbers and "3 more"; the sentence around them still
    // states the full count of 8.
    if (lines.size() > kShown)
        listed = Locales::TextReplace(App_Locales::kAlertAndMore(), listed,
                                      QString::number(lines.size() - kShown));
    return Locales::TextReplace(App_Locales::kAlertImportBrokenLinesInfo(),
                                QString::number(lines.size()), listed);
}

} // namespace ImportRefusals
