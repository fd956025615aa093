// A popup filled with its rows at once reads, and answers the keys, as one
// filled row by row with QComboBox's own items and separators does, through
// every refill.
#include "ui/controls/ComboRows.h"

#include "core/base/PopupRows.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The rows put in as QComboBox puts in its own, one by one.
void fillOneByOne(QComboBox &box, const QStringList &rows)
{
    box.clear();
    for (const QString &row : rows) {
        if (row == PopupRows::separator())
            box.insertSeparator(box.count());
        else
            box.addItem(row);
    }
}

// What a user or a caller can read of each row.
struct Row
{
    QString text;
    QString description;
    bool enabled = false;
    bool selectable = false;
    friend bool operator==(const Row &, const Row &) = default;
};

QList<Row> rowsOf(const QComboBox &box)
{
    QList<Row> rows;
    for (int i = 0; i < box.count(); ++i) {
        const Qt::ItemFlags flags = box.model()->flags(box.model()->index(i, 0));
        rows.append({box.itemText(i), box.itemData(i, Qt::AccessibleDescriptionRole).toString(),
                     flags.testFlag(Qt::ItemIsEnabled), flags.testFlag(Qt::ItemIsSelectable)});
    }
    return rows;
}

std::string shown(const QComboBox &box)
{
    QStringList texts;
    for (const Row &row : rowsOf(box))
        texts.append(row.description.isEmpty() ? row.text : u"<"_s + row.description + u'>');
    return texts.join(u'|').toStdString();
}

const QString kSeparator = PopupRows::separator();

// Refills in turn: longer, shorter, separators first, last, side by side,
// none, and names that are also the separator's text in other letter case.
const QList<QStringList> kFills = {
    {u"Home"_s, u"Car"_s, u"Work"_s},
    {u"All Groups"_s, kSeparator, u"Car"_s, u"Home"_s, kSeparator, u"Add Group..."_s},
    {u"One"_s},
    {kSeparator, u"After"_s, kSeparator, kSeparator, u"Last"_s, kSeparator},
    {},
    {u"home"_s, u"Home"_s, u"HOME"_s, u""_s, u" - "_s, u"--"_s},
    {u"Home"_s, u"Car"_s, u"Work"_s},
};

TEST(ComboRows, EachFillReadsAsTheOneByOneFill)
{
    QComboBox box;
    QComboBox oneByOne;
    for (const QStringList &rows : kFills) {
        ComboRows::fill(box, rows);
        fillOneByOne(oneByOne, rows);
        ASSERT_EQ(box.count(), oneByOne.count()) << shown(box);
        EXPECT_EQ(rowsOf(box), rowsOf(oneByOne)) << shown(box) << " against " << shown(oneByOne);
        for (const QString &text : rows + QStringList {u"HOME"_s, u"car"_s, u"absent"_s}) {
            for (const Qt::MatchFlags how :
                 {Qt::MatchFlags(Qt::MatchExactly | Qt::MatchCaseSensitive),
                  Qt::MatchFlags(Qt::MatchFixedString)}) {
                EXPECT_EQ(box.findText(text, how), oneByOne.findText(text, how))
                    << qPrintable(text) << " in " << shown(box);
            }
        }
        // Each row chosen as a caller chooses it.
        for (int row = -1; row < box.count(); ++row) {
            box.setCurrentIndex(row);
            oneByOne.setCurrentIndex(row);
            EXPECT_EQ(box.currentIndex(), oneByOne.currentIndex());
            EXPECT_EQ(box.currentText(), oneByOne.currentText());
        }
    }
}

// The keys pass over the separators as they do over QComboBox's own.
TEST(ComboRows, TheKeysSkipTheSeparators)
{
    const QStringList rows = {kSeparator, u"A"_s,     kSeparator, kSeparator, u"B"_s,
                              u"C"_s,     kSeparator, u"D"_s,     kSeparator};
    QComboBox box;
    QComboBox oneByOne;
    ComboRows::fill(box, rows);
    fillOneByOne(oneByOne, rows);
    // A fill leaves the row shown to its caller.
    box.setCurrentIndex(1);
    oneByOne.setCurrentIndex(1);
    for (const Qt::Key key :
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up,
          Qt::Key_Up, Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown, Qt::Key_C, Qt::Key_A}) {
        QTest::keyClick(&box, key);
        QTest::keyClick(&oneByOne, key);
        EXPECT_EQ(box.currentIndex(), oneByOne.currentIndex()) << "after key " << key;
        EXPECT_EQ(box.currentText(), oneByOne.currentText());
    }
}

// A refill with the rows already shown leaves them; a changed list is shown
// whole, as many times as it changes, whoever holds the list given.
TEST(ComboRows, ARefillShowsTheRowsGivenAndNoOthers)
{
    QComboBox box;
    QStringList groups = {u"Car"_s, u"Home"_s};
    ComboRows::fill(box, groups);
    box.setCurrentIndex(1);
    ComboRows::fill(box, groups);
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentText(), u"Home"_s) << "the same rows keep the row shown";

    groups.insert(1, u"Garden"_s); // added
    ComboRows::fill(box, groups);
    EXPECT_EQ(shown(box), "Car|Garden|Home");
    groups[0] = u"Auto"_s; // renamed, the list changed in place
    ComboRows::fill(box, groups);
    EXPECT_EQ(shown(box), "Auto|Garden|Home");
    groups.removeAt(1); // deleted
    ComboRows::fill(box, groups);
    EXPECT_EQ(shown(box), "Auto|Home");
    groups.insert(1, u"Garden"_s); // and back
    ComboRows::fill(box, groups);
    EXPECT_EQ(shown(box), "Auto|Garden|Home");
    groups.clear();
    ComboRows::fill(box, groups);
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(box.currentIndex(), -1);
}

} // namespace
