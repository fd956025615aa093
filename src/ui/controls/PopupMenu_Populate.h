#pragma once

#include "core/base/PopupRows.h"

#include <QComboBox>
#include <QString>
#include <QStringList>

// The popup that fills itself from comma-separated records (RecordPopup
// decides the rows). Its selection change is QComboBox::currentIndexChanged,
// raised when a fill or SelectItem selects a row as when the user does; a fill
// that ends without a selection raises it only when a row was selected before.
// The full forms catch every failure and raise ExceptionHandler instead; the
// window that holds the popup reports it.
class PopupMenu_Populate : public QComboBox
{
    Q_OBJECT

public:
    explicit PopupMenu_Populate(QWidget *parent = nullptr);

    void Populate(const QStringList &items, int start, const QString &filter, int filterField,
                  int displayField, const QStringList &topItems, const QStringList &bottomItems,
                  const QString &selected);
    void Populate(const QStringList &items, const QString &selected);
    void Populate(const QStringList &items, const QStringList &topItems,
                  const QStringList &bottomItems, const QString &selected);
    void Populate(const QStringList &items, int start, const QString &selected);
    void Populate(const QStringList &items, int start, const QStringList &topItems,
                  const QStringList &bottomItems, const QString &selected);

    void SelectItem(const QString &text, int from, int to, int defaultRow);
    void SelectItem(const QString &text, int from, int defaultRow);

    // The rows as shown (a separator as PopupRows::separator()) and the
    // selected row.
    PopupRows rows() const;
    // Shows rows; the selection change is raised as for a fill.
    void showRows(const PopupRows &rows);

signals:
    void ExceptionHandler(const QString &where, const QString &error, const QString &extra);
};
