#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

// The user types over a date field's text and leaves it with Tab: coming in
// by Tab selects the whole shown date, as a date is typed whole.
inline void typeDate(QWidget *field, const QString &typed)
{
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Tab);
}
