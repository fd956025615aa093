#pragma once

#include "core/base/PopupRows.h"

#include <QString>
#include <QStringList>

// What the record-filtering popup (PopupMenu_Populate) decides, without a
// widget: its rows filled from comma-separated records and the row selected
// by its text. The widget and every headless dialog state apply these to a
// PopupRows.
//
// A record's field n (from 1) is the text between its (n-1)-th and n-th
// comma, nothing trimmed; quotes mean nothing. Text comparisons ignore letter
// case and trim nothing. Separator rows never match a text.
namespace RecordPopup {

// Field n of a record; "" when the record has fewer fields or n is below 1.
QString field(const QString &record, int n);

struct Fill
{
    QStringList items;
    int start = 0; // first index of items considered
    QString filter = {}; // empty: every record passes
    int filterField = 1;
    int displayField = 1;
    QStringList topItems = {};
    QStringList bottomItems = {};
    QString selected = {}; // empty: select nothing
};

// Replaces every row: the top rows, a separator when items holds more than
// one element, the passing records' display fields, a separator when rows are
// there already, the bottom rows. The last record row equal to selected is
// selected; no match selects nothing. A negative start throws
// std::out_of_range after the top rows were placed, as the widget's own
// bounds check would.
void populate(PopupRows &popup, const Fill &fill);

// Selects the first row in from..to whose text equals text, else row
// defaultRow (-1: none). On a popup without rows only defaultRow is applied.
// A searched index or a defaultRow outside the rows throws std::out_of_range
// and leaves the selection as it was.
void selectItem(PopupRows &popup, const QString &text, int from, int to, int defaultRow);

} // namespace RecordPopup
