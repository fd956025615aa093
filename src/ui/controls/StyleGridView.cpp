#include "ui/controls/StyleGridView.h"

#include "core/app/App.h"
#include "core/controls/GridModel.h"
#include "core/controls/PrintableGrid.h"
#include "core/texts/App_Locales.h"
#include "ui/controls/GridPanelStyle.h"
#include "ui/controls/MenuMnemonics.h"
#include "ui/controls/SteadyScrollBar.h"
#include "ui/controls/StyleGridDelegate.h"
#include "ui/controls/StyleGridHeader.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>

#include <algorithm>
#include <array>
#include <utility>

StyleGridView::StyleGridView(QWidget *parent) : QTableView(parent)
{
    // The application's style, but for the plain rows' panels (see there);
    // the view's children keep the application's.
    if (QStyle *base = QStyleFactory::create(style()->name())) {
        auto *panels = new GridPanelStyle(base);
        panels->setParent(this);
        setStyle(panels);
    }
    setItemDelegate(new StyleGridDelegate(this));
    setHorizontalHeader(new StyleGridHeader(this));
    setVerticalScrollBar(new SteadyScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new SteadyScrollBar(Qt::Horizontal, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab and Shift+Tab move the keyboard on to the window's next control,
    // not the current cell (which, a row at a time, moved the selected row).
    setTabKeyNavigation(false);
    setWordWrap(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    horizontalHeader()->viewport()->installEventFilter(this);

    // The corner button re-sorts instead of selecting everything.
    if (auto *corner = findChild<QAbstractButton *>()) {
        QObject::disconnect(corner, nullptr, this, nullptr);
        connect(corner, &QAbstractButton::clicked, this, [this] {
            if (m_grid)
                m_grid->cornerClicked();
        });
    }
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            &StyleGridView::headerSectionClicked);
    connect(horizontalHeader(), &QHeaderView::customContextMenuRequested, this,
            &StyleGridView::headerMenu);
    // The grid keeps the position it is left at (its view state).
    for (QScrollBar *bar : {verticalScrollBar(), horizontalScrollBar()}) {
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (m_grid)
                m_grid->scrolledTo(verticalScrollBar()->value() + 1,
                                   horizontalScrollBar()->value() + 1);
        });
    }
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int width) {
                if (m_grid && !m_applying)
                    m_grid->edgeDragged(section + 1, width, false);
            });
    // The table redraws what a resized column or row moved at its next turn,
    // after the lock's own drawing: while the drawing is locked, the lift
    // draws it instead.
    QObject::disconnect(horizontalHeader(), SIGNAL(sectionResized(int, int, int)), this,
                        SLOT(columnResized(int, int, int)));
    QObject::disconnect(verticalHeader(), SIGNAL(sectionResized(int, int, int)), this,
                        SLOT(rowResized(int, int, int)));
    // A width the model sets (a column filling the room as the grid takes
    // its size) is drawn with the paint that follows, not a second time.
    const auto heldWhileLocked = [this](void (QTableView::*resized)(int, int, int)) {
        return [this, resized](int section, int oldSize, int size) {
            if (m_drawingLocked)
                m_resizedWhileLocked = true;
            else if (m_applying && resized == &StyleGridView::columnResized)
                drawResizedColumn(section);
            else
                (this->*resized)(section, oldSize, size);
        };
    };
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            heldWhileLocked(&StyleGridView::columnResized));
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            heldWhileLocked(&StyleGridView::rowResized));
}

void StyleGridView::setGrid(GridModel *grid)
{
    if (m_grid)
        m_grid->disconnect(this);
    m_grid = grid;
    setModel(grid);
    if (!grid)
        return;
    setSelectionModel(grid->selectionModel());
    connect(grid, &GridModel::columnWidthChanged, this, [this](int column, int width) {
        m_applying = true;
        setColumnWidth(column - 1, width);
        m_applying = false;
        fillRoom();
    });
    connect(grid, &GridModel::rowHeightChanged, this, &StyleGridView::applyRowHeight);
    connect(grid, &GridModel::drawingLockChanged, this, &StyleGridView::drawingLockChanged);
    connect(grid, &GridModel::scrollRequested, this, [this](int vertical, int horizontal) {
        // A refill lays the rows out only later; the scroll range must know them now.
        executeDelayedItemsLayout();
        setVScrollValue(vertical);
        horizontalScrollBar()->setValue(horizontal - 1);
    });
    connect(grid, &QAbstractItemModel::columnsInserted, this, &StyleGridView::applyWidths);
    // Columns that go leave their room to the column that fills it.
    connect(grid, &QAbstractItemModel::columnsRemoved, this, &StyleGridView::fillRoom);
    connect(grid, &QAbstractItemModel::layoutChanged, this, &StyleGridView::showSortIndicator);
    connect(grid, &QAbstractItemModel::headerDataChanged, this, &StyleGridView::showSortIndicator);
    connect(grid, &GridModel::ExceptionHandler, this,
            [this](const QString &where, const QString &error, const QString &errorData) {
                App::HandleException(where + m_reportSuffix, error, errorData, 1);
            });
    applyWidths();
    applyRowHeight(0, grid->DefaultRowHeight());
    showSortIndicator();
}

int StyleGridView::layOutAhead(int row, int rows, const QDeadlineTimer &deadline)
{
    if (model() == nullptr)
        return row;
    return layOutAhead(
        *model(), row, rows, deadline,
        [this](int column) { return isColumnHidden(column) ? 0 : columnWidth(column); },
        [this](int r) { return rowHeight(r); });
}

int StyleGridView::layOutAhead(const GridModel &grid, int row, int rows,
                               const QDeadlineTimer &deadline)
{
    // At the widths the view would give its columns, which cut texts to them.
    const auto [filling, filled] = roomFilled(grid, viewport()->width());
    return layOutAhead(
        grid, row, rows, deadline,
        [&grid, filling, filled](int column) {
            return column + 1 == filling ? filled : grid.column(column + 1).width;
        },
        [&grid](int r) { return grid.RowHeight(r + 1); });
}

int StyleGridView::layOutAhead(const QAbstractItemModel &laid, int row, int rows,
                               const QDeadlineTimer &deadline,
                               const std::function<int(int)> &widthOf,
                               const std::function<int(int)> &heightOf)
{
    const int last = std::min(row + rows, laid.rowCount());
    const int columns = laid.columnCount();
    const QWidget *shown = viewport();
    // A cell's rectangle leaves its grid lines out, as the table's paint does.
    const int line = showGrid() ? 1 : 0;
    QImage scratch;
    QPainter painter;
    for (; row < last && !deadline.hasExpired(); ++row) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        if (alternatingRowColors() && row % 2 == 1)
            option.features |= QStyleOptionViewItem::Alternate;
        for (int column = 0; column < columns; ++column) {
            const QSize cell(widthOf(column) - line, heightOf(row) - line);
            if (cell.isEmpty())
                continue;
            if (scratch.width() < cell.width() || scratch.height() < cell.height()) {
                if (painter.isActive())
                    painter.end();
                scratch = QImage(cell.expandedTo(scratch.size()) * shown->devicePixelRatio(),
                                 QImage::Format_ARGB32_Premultiplied);
                scratch.setDevicePixelRatio(shown->devicePixelRatio());
                // The image's resolution is the screen's, so are the fonts' sizes.
                scratch.setDotsPerMeterX(qRound(shown->logicalDpiX() / 0.0254));
                scratch.setDotsPerMeterY(qRound(shown->logicalDpiY() / 0.0254));
            }
            if (!painter.isActive())
                painter.begin(&scratch);
            option.rect = QRect(QPoint(), cell);
            const QModelIndex index = laid.index(row, column);
            itemDelegate()->paint(&painter, option, index);
        }
    }
    return row;
}

int StyleGridView::RowsOnScreen() const
{
    const int rowHeight = m_grid ? qMax(1, m_grid->DefaultRowHeight()) : 1;
    return qMax(1, viewport()->height() / rowHeight);
}

int StyleGridView::VScrollValue() const
{
    return qMax(1, rowAt(0) + 1);
}

void StyleGridView::setVScrollValue(int row)
{
    QScrollBar *bar = verticalScrollBar();
    bar->setValue(qBound(bar->minimum(), row - 1, bar->maximum()));
}

void StyleGridView::revealRow(int row)
{
    if (!m_grid)
        return;
    // Rows taken while the drawing was locked are laid out only later.
    executeDelayedItemsLayout();
    if (const auto first =
            GridModel::scrollToReveal(row, m_grid->Rows(), RowsOnScreen(), VScrollValue()))
        setVScrollValue(*first);
}

void StyleGridView::keyPressEvent(QKeyEvent *event)
{
    using Key = GridModel::ScrollKey;
    std::optional<Key> key;
    switch (event->key()) {
    case Qt::Key_Home:
        key = Key::Home;
        break;
    case Qt::Key_End:
        key = Key::End;
        break;
    case Qt::Key_PageUp:
        key = Key::PageUp;
        break;
    case Qt::Key_PageDown:
        key = Key::PageDown;
        break;
    default:
        break;
    }
    const int first = VScrollValue();
    // The table's own key handling moves the current row; the grid's scroll
    // position then wins over the scrolling that brought the current row in.
    QTableView::keyPressEvent(event);
    if (m_grid && key)
        setVScrollValue(GridModel::scrollAfterKey(*key, m_grid->Rows(), RowsOnScreen(), first));
}

void StyleGridView::paintEvent(QPaintEvent *event)
{
    if (event->region().contains(viewport()->rect()))
        m_wholeDrawPending = false;
    QTableView::paintEvent(event);
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid() || model() == nullptr)
        return;
    const int first = horizontalHeader()->logicalIndexAt(0);
    const QRect row = visualRect(current.siblingAtColumn(qMax(0, first)))
                          .united(visualRect(current.siblingAtColumn(model()->columnCount() - 1)));
    const QRect frame(0, row.top(), viewport()->width(), row.height());
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight).darker(170), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(1, 1, -1, -1));
}

void StyleGridView::focusInEvent(QFocusEvent *event)
{
    focusChanged([&] { QTableView::focusInEvent(event); });
}

void StyleGridView::focusOutEvent(QFocusEvent *event)
{
    focusChanged([&] { QTableView::focusOutEvent(event); });
}

void StyleGridView::focusChanged(const std::function<void()> &handle)
{
    // The table draws all of itself as the keyboard comes or goes; where
    // the inactive colours are the active ones, only the focus frame's row
    // looks different (a dialog closing gives the keyboard back).
    if (!palette().isEqual(QPalette::Active, QPalette::Inactive)) {
        handle();
        viewport()->update();
        return;
    }
    const bool held = testAttribute(Qt::WA_UpdatesDisabled);
    const bool viewportHeld = viewport()->testAttribute(Qt::WA_UpdatesDisabled);
    setAttribute(Qt::WA_UpdatesDisabled, true);
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, true);
    handle();
    setAttribute(Qt::WA_UpdatesDisabled, held);
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, viewportHeld);
    updateWholeRow(currentIndex());
}

void StyleGridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // The frame leaves the row it was on, not only the cells that changed;
    // the other rows stay as they are drawn.
    updateWholeRow(previous);
    updateWholeRow(current);
}

void StyleGridView::drawResizedColumn(int column)
{
    updateGeometries();
    const QRect whole = viewport()->rect();
    const int x = columnViewportPosition(column);
    viewport()->update(isRightToLeft() ? QRect(0, 0, x + columnWidth(column), whole.height())
                                       : QRect(x, 0, whole.width() - x, whole.height()));
}

void StyleGridView::updateWholeRow(const QModelIndex &index)
{
    if (index.isValid() && !isRowHidden(index.row()))
        viewport()->update(QRect(0, rowViewportPosition(index.row()), viewport()->width(),
                                 rowHeight(index.row())));
}

void StyleGridView::drawingLockChanged(bool locked)
{
    // Only the cells wait: the header and the scroll bars redraw when they
    // change, not at every refill.
    m_drawingLocked = locked;
    if (locked) {
        m_shownAtLock.reset();
        // Where rows take turns in two colours, a row's colour follows from
        // the rows shown above it, which hidden rows make hard to tell: there
        // the whole is drawn again.
        if (viewport()->updatesEnabled() && viewport()->isVisible() && !m_wholeDrawPending
            && !(alternatingRowColors() && verticalHeader()->hiddenSectionCount() > 0))
            m_shownAtLock = shownNow();
        viewport()->setUpdatesEnabled(false);
        return;
    }
    // The rows the grid took are laid out before they are drawn, not after,
    // which would draw the grid a second time.
    executeDelayedItemsLayout();
    if (std::exchange(m_resizedWhileLocked, false))
        updateGeometries();
    const std::optional<Shown> before = std::exchange(m_shownAtLock, std::nullopt);
    if (!before) {
        viewport()->setUpdatesEnabled(true);
        m_wholeDrawPending = true;
        return;
    }
    // Turning updates on would draw every cell; only what changed is drawn.
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, false);
    drawChangesSince(*before);
}

StyleGridView::Shown StyleGridView::shownNow() const
{
    Shown shown;
    shown.size = viewport()->size();
    shown.focused = hasFocus();
    const QAbstractItemModel *shownModel = model();
    if (shownModel == nullptr)
        return shown;
    const int columns = shownModel->columnCount();
    for (int c = 0; c < columns; ++c)
        shown.columns << (isColumnHidden(c) ? -1 : columnViewportPosition(c))
                      << (isColumnHidden(c) ? 0 : columnWidth(c));
    const int rows = shownModel->rowCount();
    const QModelIndex current = currentIndex();
    const QItemSelectionModel *selection = selectionModel();
    // What the cells' drawing reads: cells alike in it look alike.
    StyleGridDelegate::CellRoleData roles = StyleGridDelegate::cellRoles();
    static_assert(std::tuple_size_v<decltype(roles)> + 1 == kLookPerCell);
    for (int r = qMax(0, rowAt(0)); r >= 0 && r < rows; ++r) {
        if (isRowHidden(r))
            continue;
        ShownRow row {rowViewportPosition(r), rowHeight(r), {}};
        if (row.top >= shown.size.height())
            break;
        row.look.reserve(columns * int(roles.size() + 1) + 2);
        for (int c = 0; c < columns; ++c) {
            const QModelIndex index = shownModel->index(r, c);
            shownModel->multiData(index, roles);
            for (const QModelRoleData &role : roles)
                row.look << role.data();
            row.texts = qHashMulti(row.texts, roles[StyleGridDelegate::CellText].data().toString());
            row.look << ((selection && selection->isSelected(index)) ? 1 : 0)
                    + (index == current ? 2 : 0);
        }
        // The focus frame's row, and the row's colour where rows take turns
        // in two: a row that moves by one changes colour.
        row.look << (current.isValid() && current.row() == r)
                 << (alternatingRowColors() && (verticalHeader()->visualIndex(r) & 1));
        shown.rows << std::move(row);
    }
    return shown;
}

QRegion StyleGridView::alikeCells(const ShownRow &before, const ShownRow &now,
                                  const QList<int> &columns, const QRect &row)
{
    const qsizetype cells = columns.size() / 2;
    const auto alikeFrom = [&](qsizetype from, qsizetype count) {
        return std::equal(before.look.cbegin() + from, before.look.cbegin() + from + count,
                          now.look.cbegin() + from);
    };
    if (before.look.size() != now.look.size() || now.look.size() != cells * kLookPerCell + 2
        || !alikeFrom(cells * kLookPerCell, 2))
        return {};
    QRegion alike(row);
    for (qsizetype c = 0; c < cells; ++c) {
        const int width = columns.at(2 * c + 1);
        if (width > 0 && !alikeFrom(c * kLookPerCell, kLookPerCell))
            alike -= QRect(columns.at(2 * c), row.top(), width, row.height());
    }
    return alike;
}

void StyleGridView::drawChangesSince(const Shown &before)
{
    const Shown now = shownNow();
    const QRect whole = viewport()->rect();
    if (now.columns != before.columns || now.size != before.size || now.focused != before.focused) {
        viewport()->update();
        m_wholeDrawPending = true;
        return;
    }
    const auto rectOf = [&](const ShownRow &row) {
        return QRect(0, row.top, whole.width(), row.height);
    };
    // The rows drawn as they were where they were, and how far the others
    // that are drawn as before moved: one distance, the most common. Of a
    // row whose cells changed in part (a row below an insert, in its new
    // colour, showing what the row above it showed), the cells that look as
    // they did stay: so does the room beside the cells, unless the row
    // changed colour or gained or lost the focus frame.
    QRegion right;
    QHash<int, int> moves;
    for (const ShownRow &row : now.rows) {
        for (const ShownRow &old : before.rows) {
            if (old.height != row.height)
                continue;
            const bool alike = old.looksAs(row);
            if (old.top == row.top && !alike)
                right += alikeCells(old, row, now.columns, rectOf(row));
            if (!alike)
                continue;
            if (old.top == row.top)
                right += rectOf(row);
            else
                ++moves[row.top - old.top];
        }
    }
    int distance = 0;
    for (auto it = moves.cbegin(); it != moves.cend(); ++it) {
        if (distance == 0 || it.value() > moves.value(distance))
            distance = it.key();
    }
    QRect moved;
    QRegion movedRows;
    if (distance != 0) {
        for (const ShownRow &row : now.rows) {
            if (QRegion(rectOf(row)).subtracted(right).isEmpty()) // drawn as it was
                continue;
            for (const ShownRow &old : before.rows) {
                if (old.top + distance == row.top && old.height == row.height && old.looksAs(row)) {
                    moved |= rectOf(row);
                    movedRows += rectOf(row);
                    break;
                }
            }
        }
    }
    // Below the last rows, the room stays empty.
    const auto bottomOf = [&](const Shown &shown) {
        return shown.rows.isEmpty() ? 0 : shown.rows.last().top + shown.rows.last().height;
    };
    const int emptyFrom = qMax(bottomOf(before), bottomOf(now));
    right += QRect(0, emptyFrom, whole.width(), whole.height() - emptyFrom);
    QRegion stale = QRegion(whole).subtracted(right);
    const QRect scrolled = moved.united(moved.translated(0, -distance)) & whole;
    // The window system copies the whole rectangle the rows cross, which
    // pays where they fill most of it (rows below an insert), not where a
    // jump brings a few rows from one end to the other: those are drawn.
    if (!moved.isEmpty() && 2 * moved.height() >= scrolled.height()) {
        stale = stale.united(scrolled).subtracted(movedRows);
        viewport()->scroll(0, distance, scrolled);
    }
    if (!stale.isEmpty())
        viewport()->update(stale);
}

bool StyleGridView::eventFilter(QObject *watched, QEvent *event)
{
    // The header is an item view too (see viewportEvent).
    if (watched == horizontalHeader()->viewport() && redrawsAlike(*event))
        return true;
    if (watched == horizontalHeader()->viewport() && m_grid) {
        if (event->type() == QEvent::MouseButtonPress)
            m_clickModifiers = static_cast<QMouseEvent *>(event)->modifiers();
        else if (event->type() == QEvent::MouseButtonRelease)
            m_grid->edgeDragged(0, 0, true);
    }
    return QTableView::eventFilter(watched, event);
}

bool StyleGridView::redrawsAlike(const QEvent &event) const
{
    const bool activation =
        event.type() == QEvent::WindowActivate || event.type() == QEvent::WindowDeactivate;
    return activation && palette().isEqual(QPalette::Active, QPalette::Inactive);
}

bool StyleGridView::viewportEvent(QEvent *event)
{
    // The item view redraws every cell when its window gains or loses the
    // front (a modal dialog opening or closing over it), for selections drawn
    // in the inactive colours; where these are the active ones, the cells
    // look the same and nothing is drawn again.
    if (redrawsAlike(*event))
        return QAbstractScrollArea::viewportEvent(event);
    return QTableView::viewportEvent(event);
}

void StyleGridView::headerSectionClicked(int section)
{
    if (!m_grid)
        return;
    using Click = GridModel::HeaderClick;
    const Qt::KeyboardModifiers modifiers = m_clickModifiers;
    const Click click = modifiers & Qt::AltModifier
        ? Click::FitWidth
        : (modifiers & Qt::ControlModifier ? Click::FitRows : Click::Plain);
    m_grid->headerClicked(section + 1, click);
}

void StyleGridView::headerMenu(const QPoint &at)
{
    const int section = horizontalHeader()->logicalIndexAt(at);
    if (!m_grid || section < 0)
        return;
    QMenu menu(this);
    QAction *fitWidth = menu.addAction(App_Locales::kMenuFitColumnWidth());
    fitWidth->setObjectName(QStringLiteral("FitColumnWidth"));
    fitWidth->setEnabled(m_grid->HeaderOptionClick_ColumnResize);
    QAction *fitRows = menu.addAction(App_Locales::kMenuFitRows());
    fitRows->setObjectName(QStringLiteral("FitRows"));
    fitRows->setEnabled(m_grid->HeaderCommandClick_RowResize);
    MenuMnemonics::give(menu);
    const QAction *chosen = menu.exec(horizontalHeader()->viewport()->mapToGlobal(at));
    if (chosen == fitWidth)
        m_grid->headerClicked(section + 1, GridModel::HeaderClick::FitWidth);
    else if (chosen == fitRows)
        m_grid->headerClicked(section + 1, GridModel::HeaderClick::FitRows);
}

void StyleGridView::applyWidths()
{
    if (!m_grid)
        return;
    m_applying = true;
    for (int c = 1; c <= m_grid->Cols(); ++c) {
        setColumnWidth(c - 1, m_grid->column(c).width);
        horizontalHeader()->setMinimumSectionSize(
            qMin(horizontalHeader()->minimumSectionSize(), m_grid->column(c).minWidth));
    }
    m_applying = false;
    fillRoom();
}

std::pair<int, int> StyleGridView::roomFilled(const GridModel &grid, int room)
{
    int filling = 0;
    int others = 0;
    for (int c = 1; c <= grid.Cols(); ++c) {
        if (filling == 0 && grid.column(c).fillsRoom)
            filling = c;
        else
            others += grid.column(c).width;
    }
    if (filling == 0)
        return {0, 0};
    return {filling, qMax(grid.column(filling).width, room - others)};
}

void StyleGridView::fillRoom()
{
    if (!m_grid)
        return;
    const auto [filling, shown] = roomFilled(*m_grid, viewport()->width());
    if (filling == 0 || columnWidth(filling - 1) == shown)
        return;
    m_applying = true;
    setColumnWidth(filling - 1, shown);
    m_applying = false;
}

void StyleGridView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fillRoom();
}

void StyleGridView::applyRowHeight(int row, int height)
{
    if (!m_grid)
        return;
    if (row > 0) {
        setRowHeight(row - 1, height);
        return;
    }
    verticalHeader()->setDefaultSectionSize(height);
    // Most rows have the default height: only the others are set, as
    // setting a row's height asks the style for the least one each time.
    for (int r = 1; r <= m_grid->Rows(); ++r) {
        if (const int wanted = m_grid->RowHeight(r); rowHeight(r - 1) != wanted)
            setRowHeight(r - 1, wanted);
    }
}

void StyleGridView::showSortIndicator()
{
    if (!m_grid)
        return;
    // A grid that does not sort on a header click (the yearly summary) shows no order.
    horizontalHeader()->setSortIndicatorShown(m_grid->HeaderClick_Sort);
    if (m_grid->HeaderClick_Sort)
        horizontalHeader()->setSortIndicator(m_grid->SortIndicatorColumn() - 1,
                                             m_grid->SortedBackwardsFlag ? Qt::DescendingOrder
                                                                         : Qt::AscendingOrder);
}

PrintableGrid StyleGridView::printable() const
{
    PrintableGrid printed;
    printed.model = m_grid;
    printed.font = font();
    printed.horizontalGrid = false;
    if (m_grid == nullptr)
        return printed;
    if (!m_grid->defaultFont.family().isEmpty())
        printed.font = m_grid->defaultFont;
    for (int column = 1; column <= m_grid->Cols(); ++column)
        printed.columnWidths.append(m_grid->column(column).width);
    printed.defaultRowHeight = m_grid->DefaultRowHeight();
    for (int row = 1; row <= m_grid->Rows(); ++row)
        printed.rowHeights.append(m_grid->RowHeight(row));
    printed.headerHeight = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    return printed;
}
