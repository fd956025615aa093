#include "core/importexport/ImportRefusals.h"
#include "core/importexport/ImportSettings.h"
#include "core/importexport/ImportText.h"

#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

namespace ImportRefusals {

QString reasonText(ImportRefusalReason reason)
{
    switch (reason) {
    case ImportRefusalReason::MissingField:
        return App_Locales::kImportRefusalMissingField();
    case ImportRefusalReason::BadDate:
        return App_Locales::kImportRefusalBadDate();
    case ImportRefusalReason::DateOutOfRange:
        return App_Locales::kImportRefusalDateOutOfRange();
    case ImportRefusalReason::BadAmount:
        return App_Locales::kImportRefusalBadAmount();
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
        return Locales::TextReplace(App_Locales::kImportRefusalTooManyFields(),
                                    QString::number(ImportSettings::kMaxColumns));
    case ImportRefusalReason::LongField:
        return Locales::TextReplace(App_Locales::kImportRefusalLongField(),
                                    QString::number(ImportText::kLongestField));
    }
    return {};
}

QString explain(const QList<ImportRefusal> &refusals, qsizetype total, ImportKind kind)
{
    // A few say where to look; a long list would hide the rest of the alert.
    constexpr qsizetype kShown = 5;
    const bool transactions = kind == ImportKind::QIF || kind == ImportKind::OFX
        || kind == ImportKind::OFC || kind == ImportKind::QFX;
    const QString counted = transactions
        ? (total == 1 ? App_Locales::kAlertImportSkippedTransactionInfo()
                      : App_Locales::kAlertImportSkippedTransactionsInfo())
        : (total == 1 ? App_Locales::kAlertImportSkippedLineInfo()
                      : App_Locales::kAlertImportSkippedInfo());
    QString text = Locales::TextReplace(counted, QString::number(total));
    const QString where =
        transactions ? App_Locales::kImportRefusalTransaction() : App_Locales::kImportRefusalLine();
    for (qsizetype i = 0; i < refusals.size() && i < kShown; ++i) {
        const ImportRefusal &refusal = refusals.at(i);
        text += u'\r'
            + Locales::TextReplace(where, QString::number(refusal.position),
                                   reasonText(refusal.reason));
    }
    if (refusals.size() > kShown)
        text += u'\r'
            + Locales::TextReplace(App_Locales::kImportRefusalMore(),
                                   QString::number(refusals.size() - kShown));
    return text;
}

} // namespace ImportRefusals
