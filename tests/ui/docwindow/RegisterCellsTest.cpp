// A register cell draws inside its cell: an item text holding a line break
// (as a file or an import can give it) shows on one line in its own row and
// paints nothing over the rows around it.
#include "HouseholdWindowFixture.h"

#include "core/document/Document.h"
#include "core/register/RegisterModel.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"

#include <QImage>

namespace {

using namespace Qt::StringLiterals;

class RegisterCells : public HouseholdWindowFixture
{
protected:
    RegisterModel &grid() { return window->registerGrid(); }
    StyleGridView &view() { return *window->controls().FundbookGrid; }
    QImage painted() { return view().viewport()->grab().toImage(); }
    // The band of the viewport a row takes, from 1, its grid line included.
    QRect band(int row)
    {
        return QRect(0, view().rowViewportPosition(row - 1), view().viewport()->width(),
                     view().rowHeight(row - 1));
    }
    // The picture without the row's band.
    static QImage without(QImage picture, const QRect &band)
    {
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x)
                picture.setPixel(x, y, 0);
        }
        return picture;
    }
    // The row's entry with that item text, stored as the document's edit does.
    void setItem(int row, const QString &item)
    {
        const qint64 index = grid().row(row).tag;
        EntryRecord edited = window->MyDocRef()->ArrExpenses.at(index);
        edited.item = item;
        window->MyDocRef()->replaceEntry(0, index, edited);
    }
};

TEST_F(RegisterCells, ALineBreakShowsAsASpaceAndNothingPaintsOutsideItsRow)
{
    ASSERT_EQ(grid().list(), ListKind::Expenses);
    ASSERT_GE(grid().Rows(), 2);
    const int row = 1; // a row with a row below it
    const int itemColumn = 3; // the view's column of the item text
    const QRect cell = view().visualRect(grid().index(row - 1, itemColumn));

    setItem(row, u"Groceries for the week, then the market"_s);
    const QImage oneLine = painted();

    const QStringList broken {u"Groceries for the week,\nthen the market"_s,
                              u"Groceries for the week,\r\nthen the market"_s,
                              u"Groceries for the week,\rthen the market"_s};
    for (const QString &item : broken) {
        SCOPED_TRACE(item.toStdString());
        setItem(row, item);
        ASSERT_EQ(grid().CellText(itemColumn + 1, row), item);
        const QImage shown = painted();
        EXPECT_EQ(without(shown, band(row)), without(oneLine, band(row)))
            << "the text paints outside its row";
        EXPECT_EQ(shown.copy(cell), oneLine.copy(cell)) << "the cell shows more than one line";
    }
}

} // namespace
