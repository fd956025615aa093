#include "ui/controls/ComboRows.h"

#include "core/base/PopupRows.h"

#include <QAbstractListModel>
#include <QComboBox>

namespace ComboRows {

namespace {

// A popup's rows as the list they came in, shared with it: a popup of
// 100,000 groups is filled without an item, or a copy of a name, for each.
// A separator row reads as QComboBox's own separators do: no text, marked
// "separator", neither enabled nor selectable.
class RowsModel final : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    const QStringList &rows() const { return m_rows; }
    void setRows(const QStringList &rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return {};
        const QString &row = m_rows.at(index.row());
        const bool separator = row == PopupRows::separator();
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return separator ? QString() : row;
        case Qt::AccessibleDescriptionRole:
            return separator ? QVariant(QStringLiteral("separator")) : QVariant();
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid)
            || m_rows.at(index.row()) == PopupRows::separator())
            return Qt::ItemNeverHasChildren;
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    }

private:
    QStringList m_rows;
};

} // namespace

void fill(QComboBox &box, const QStringList &rows)
{
    auto *model = dynamic_cast<RowsModel *>(box.model());
    if (model == nullptr) {
        // The box owns it, and drops its own empty model for it.
        model = new RowsModel(&box);
        box.setModel(model);
    }
    // The same rows shown again (a tab shown anew) change nothing.
    if (model->rows() != rows)
        model->setRows(rows);
}

} // namespace ComboRows
