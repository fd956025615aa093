/*
 * Connects a combo box to the row logic of RecordPopup, which works on a PopupRows value and not
 * on the widget. A fill builds such a value and showRows puts it in the box; a selection reads the
 * box back through rows() and applies only the chosen index. Failures on either path leave as the
 * ExceptionHandler signal.
 */
#include "ui/controls/PopupMenu_Populate.h"

#include "core/controls/RecordPopup.h"
#include "core/platform/ReportFailures.h"
#include "ui/controls/ComboRows.h"

#include <QSignalBlocker>

namespace {

// QComboBox marks its separator rows so.
bool isSeparator(const QComboBox &box, int row)
{
    return box.itemData(row, Qt::AccessibleDescriptionRole).toString()
        == QLatin1String("separator");
}

} // namespace

PopupMenu_Populate::PopupMenu_Populate(QWidget *parent) : QComboBox(parent) { }

void PopupMenu_Populate::Populate(const QStringList &items, int start, const QString &filter,
                                  int filterField, int displayField, const QStringList &topItems,
                                  const QStringList &bottomItems, const QString &selected)
{
    PopupRows filled;
    try {
        RecordPopup::populate(
            filled,
            {items, start, filter, filterField, displayField, topItems, bottomItems, selected});
    } catch (...) {
        // Rows placed before the failure stay, as they would in a widget
        // filled row by row.
        filled.chosen = -1;
        // The rows are in place, without a selection, before ExceptionHandler is raised, so its
        // listener sees the box in its final state.
        showRows(filled);
        Failures::passCurrentException([this](const QString &text, const std::exception *) {
            emit ExceptionHandler(QStringLiteral("PopupMenu_Populate's Populate Method"), text,
                                  QString());
        });
        return;
    }
    showRows(filled);
}

void PopupMenu_Populate::Populate(const QStringList &items, const QString &selected)
{
    // The short forms forward to the full one, so they share its failure handling; both field
    // numbers are 1 here.
    Populate(items, 0, QString(), 1, 1, {}, {}, selected);
}

void PopupMenu_Populate::Populate(const QStringList &items, const QStringList &topItems,
                                  const QStringList &bottomItems, const QString &selected)
{
    Populate(items, 0, QString(), 1, 1, topItems, bottomItems, selected);
}

void PopupMenu_Populate::Populate(const QStringList &items, int start, const QString &selected)
{
    Populate(items, start, QString(), 1, 1, {}, {}, selected);
}

void PopupMenu_Populate::Populate(const QStringList &items, int start, const QStringList &topItems,
                                  const QStringList &bottomItems, const QString &selected)
{
    Populate(items, start, QString(), 1, 1, topItems, bottomItems, selected);
}

void PopupMenu_Populate::SelectItem(const QString &text, int from, int to, int defaultRow)
{
    // The search works on a copy, so a failure leaves the box and its selection as they were.
    PopupRows current = rows();
    try {
        RecordPopup::selectItem(current, text, from, to, defaultRow);
    } catch (...) {
        Failures::passCurrentException([this](const QString &error, const std::exception *) {
            emit ExceptionHandler(QStringLiteral("PopupMenu_Populate's SelectItem Method"), error,
                                  QString());
        });
        return;
    }
    // The base class raises currentIndexChanged only if this differs from the present row.
    setCurrentIndex(current.chosen);
}

void PopupMenu_Populate::SelectItem(const QString &text, int from, int defaultRow)
{
    // The range runs to the last row: a box of 12 rows gives 11, an empty one -1.
    SelectItem(text, from, count() - 1, defaultRow);
}

PopupRows PopupMenu_Populate::rows() const
{
    PopupRows shown;
    // Separators take up a row here as in the box, so indexes agree between the two and chosen can
    // be passed back unchanged.
    for (int row = 0; row < count(); ++row)
        shown.rows.append(isSeparator(*this, row) ? PopupRows::separator() : itemText(row));
    shown.chosen = currentIndex();
    return shown;
}

void PopupMenu_Populate::showRows(const PopupRows &shown)
{
    // The rebuild itself stays quiet (clearing and adding the first row would
    // each move the selection); what it ends with is raised once.
    const int before = currentIndex();
    {
        const QSignalBlocker blocker(this);
        ComboRows::fill(*this, shown.rows);
        // Adding rows to an empty box may select the first. Going back to -1 makes the selection
        // below a real change: with chosen 0 the index moves from -1 to 0 and the signal is
        // raised, where a box already at 0 would stay quiet.
        setCurrentIndex(-1);
    }
    // This must stay outside the blocker's scope, or the one signal meant to be heard would be
    // lost too.
    if (shown.chosen != -1)
        setCurrentIndex(shown.chosen);
    else if (before != -1)
        emit currentIndexChanged(-1);
}
