#include "TestFiles.h"

#include "core/controls/GridModel.h"
#include "ui/controls/StyleGridDelegate.h"

#include <QApplication>
#include <QBrush>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

namespace {

// The same cells, each filled with a clear brush: every cell takes the
// style's whole item option and panel, which draw nothing of their own.
class ClearlyFilled : public QIdentityProxyModel
{
public:
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role == Qt::BackgroundRole)
            return QBrush(Qt::transparent);
        return QIdentityProxyModel::data(index, role);
    }
};

// Cells of each kind the grids show: plain, bold by a font that sets only
// its weight, in a font of their own, coloured, right-aligned, wrapped,
// indented and with a picture.
std::unique_ptr<QStandardItemModel> cellsOfEachKind()
{
    auto model = std::make_unique<QStandardItemModel>(6, 3);
    QFont bold;
    bold.setBold(true);
    QFont own(QApplication::font());
    own.setPointSize(own.pointSize() + 3);
    own.setItalic(true);
    QImage picture(8, 8, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::darkGreen);
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            QStandardItem *item = new QStandardItem(u"Cell %1 of row %2"_qs.arg(c).arg(r));
            item->setData(1, GridModel::AlignmentCodeRole);
            switch ((r * 3 + c) % 6) {
            case 0:
                item->setData(bold, Qt::FontRole);
                break;
            case 1:
                item->setData(own, Qt::FontRole);
                item->setData(QColor(Qt::red), Qt::ForegroundRole);
                break;
            case 2:
                item->setData(-1, GridModel::AlignmentCodeRole);
                item->setData(6, GridModel::RightIndentRole);
                break;
            case 3:
                item->setText(u"A text long enough to wrap onto a second line"_qs);
                item->setData(0, GridModel::AlignmentCodeRole);
                break;
            case 4:
                item->setData(picture, Qt::DecorationRole);
                item->setData(QPoint(2, 3), GridModel::ImageOffsetRole);
                item->setData(12, GridModel::LeftIndentRole);
                break;
            default:
                break;
            }
            model->setItem(r, c, item);
        }
    }
    return model;
}

QImage drawnCells(QAbstractItemModel &model)
{
    QTableView view;
    view.setItemDelegate(new StyleGridDelegate(&view));
    view.setModel(&model);
    view.setFocusPolicy(Qt::NoFocus);
    view.setAlternatingRowColors(true);
    view.verticalHeader()->setDefaultSectionSize(40);
    for (int c = 0; c < model.columnCount(); ++c)
        view.setColumnWidth(c, 150);
    view.resize(520, 300);
    view.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// A cell with no panel of the style's is drawn from the model's roles
// alone; it looks as the style's whole item option would draw it.
TEST(StyleGridDelegate, ACellWithoutAPanelLooksAsTheStylesItemOptionDrawsIt)
{
    const std::unique_ptr<QStandardItemModel> cells = cellsOfEachKind();
    ClearlyFilled filled;
    filled.setSourceModel(cells.get());
    const QImage plain = drawnCells(*cells);
    const QImage whole = drawnCells(filled);
    ASSERT_FALSE(plain.isNull());
    EXPECT_TRUE(plain == whole);
    if (plain != whole) {
        const TempFolder folder;
        plain.save(TestFiles::screenshotPath(folder.path(), u"cells-plain.png"_qs));
        whole.save(TestFiles::screenshotPath(folder.path(), u"cells-whole.png"_qs));
    }
}
