#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// A user's acts on a dialog's controls, found by name.

template<typename T> T *child(const QWidget &dialog, const QString &name)
{
    T *found = dialog.findChild<T *>(name);
    EXPECT_NE(found, nullptr) << qPrintable(name);
    return found;
}

// A row chosen in a popup as the user chooses it.
inline void choose(QComboBox *popup, const QString &text)
{
    const int row = popup->findText(text);
    ASSERT_GE(row, 0) << qPrintable(text);
    popup->setCurrentIndex(row);
    emit popup->activated(row);
}

// The field's text replaced by typing.
inline void retype(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}
