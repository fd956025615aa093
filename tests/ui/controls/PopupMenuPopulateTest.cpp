
/*
 * Fills a PopupMenu_Populate combo box and checks its rows, its selected index and the signals it
 * sends. A fill takes the record rows, optional rows above and below them set off by separators,
 * and the text to select; SelectItem changes the selection afterwards. The signals are counted as
 * well: a fill announces at most one index change, and a failure arrives as an ExceptionHandler
 * signal.
 */
#include "ui/controls/PopupMenu_Populate.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(PopupMenuPopulate, ShowsRecordRowsWithSeparatorsAndTheSelection)
{
    PopupMenu_Populate popup;
    QSignalSpy changes(&popup, &QComboBox::currentIndexChanged);
    popup.Populate({u"Home,1"_s, u"Work,2"_s}, {u"All"_s}, {u"Add Group..."_s}, u"work"_s);

    const PopupRows rows = popup.rows();
    EXPECT_EQ(rows.rows,
              (QStringList {u"All"_s, PopupRows::separator(), u"Home"_s, u"Work"_s,
                            PopupRows::separator(), u"Add Group..."_s}));
    // Separators count as rows: All is 0, the separator 1, Home 2 and Work 3. The match ignores
    // case and the part after the comma.
    EXPECT_EQ(popup.currentIndex(), 3);
    EXPECT_EQ(popup.currentText(), u"Work"_s);
    // One change: the selection, never the first row the widget would pick itself.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 3);
}

TEST(PopupMenuPopulate, AFillWithoutMatchSelectsNothingAndSaysSoOnce)
{
    PopupMenu_Populate popup;
    popup.Populate({u"a"_s, u"b"_s}, u"b"_s);
    ASSERT_EQ(popup.currentIndex(), 1);

    QSignalSpy changes(&popup, &QComboBox::currentIndexChanged);
    popup.Populate({u"c"_s, u"d"_s}, u"x"_s);
    EXPECT_EQ(popup.currentIndex(), -1);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toInt(), -1);

    // Nothing selected before and after: no change at all.
    popup.Populate({u"e"_s}, QString());
    EXPECT_EQ(changes.count(), 1);
}

TEST(PopupMenuPopulate, SelectItemSearchesARangeAndFallsBack)
{
    PopupMenu_Populate popup;
    popup.Populate({u"x"_s, u"y"_s, u"X"_s, u"a"_s, u"b"_s, u"c"_s}, u"x"_s);
    // Rows 0 and 2 both match x; the fill selects the last of them, SelectItem below the first.
    EXPECT_EQ(popup.currentIndex(), 2);
    popup.SelectItem(u"x"_s, 0, -1);
    EXPECT_EQ(popup.currentIndex(), 0);
    popup.SelectItem(u"zz"_s, 0, 5);
    // Without a match the last argument becomes the index: 5 here, and -1, no selection, below.
    EXPECT_EQ(popup.currentIndex(), 5);
    popup.SelectItem(u"zz"_s, 0, -1);
    EXPECT_EQ(popup.currentIndex(), -1);
}

TEST(PopupMenuPopulate, FailuresGoToTheExceptionEvent)
{
    PopupMenu_Populate popup;
    QSignalSpy failures(&popup, &PopupMenu_Populate::ExceptionHandler);

    popup.Populate({u"a"_s, u"b"_s}, -1, {u"Top"_s}, {}, QString());
    ASSERT_EQ(failures.count(), 1);
    EXPECT_EQ(failures.at(0).at(0).toString(), u"PopupMenu_Populate's Populate Method"_s);
    EXPECT_FALSE(failures.at(0).at(1).toString().isEmpty());
    EXPECT_TRUE(failures.at(0).at(2).toString().isEmpty());
    // The rows placed before the failure stay.
    EXPECT_EQ(popup.rows().rows, (QStringList {u"Top"_s, PopupRows::separator()}));

    popup.Populate({u"a"_s, u"b"_s}, u"b"_s);
    // Row 7 lies past the two rows, so the search fails and the selection stays on b.
    popup.SelectItem(u"z"_s, 0, 7, -1);
    ASSERT_EQ(failures.count(), 2);
    EXPECT_EQ(failures.at(1).at(0).toString(), u"PopupMenu_Populate's SelectItem Method"_s);
    EXPECT_EQ(popup.currentIndex(), 1);
}

} // namespace
