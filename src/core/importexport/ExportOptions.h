#pragma once

#include "core/autoitems/DateRangeDialogState.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The export options as the date-range dialog answers them (its five texts,
// DateRangeDialogState), read here once for the export.
struct ExportOptions
{
    // The range, both days included; an invalid date (a text that named no
    // date) leaves that end of the range open.
    QDate start;
    QDate end;
    // QIF: a category ("L") line for every entry.
    bool includeCategories = false;
    // QIF: the account kind row, "0" Bank .. "4" Liability; any other text
    // writes no header line.
    QString qifKind;
    // QIF: true for the bank-account list, false for expenses and income.
    bool bankSource = false;
    // OFX and OFC: the account identifier as typed.
    QString accountId;

    // nullopt for a cancelled dialog (fewer than two texts).
    static std::optional<ExportOptions> fromAnswer(const QStringList &answer);
    // The dialog's answer with its range as dates; nullopt when cancelled.
    static std::optional<ExportOptions>
    fromAnswer(const std::optional<DateRangeDialogState::Choice> &answer);

    // Whether a date lies in the range.
    bool covers(const QDate &date) const
    {
        return (!start.isValid() || date >= start) && (!end.isValid() || date <= end);
    }
};
