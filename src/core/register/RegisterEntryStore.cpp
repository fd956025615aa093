// The register's Add and Edit commands and the store of the entry editor's
// result.
#include "core/app/ParseDate_FixFixer.h"
#include "core/app/ReportFailures.h"
#include "core/document/Document.h"
#include "core/entryeditor/EditCreateAutoItem.h"
#include "core/entryeditor/EntryEditorResult.h"
#include "core/groups/NameChange.h"
#include "core/register/RegisterCommands.h"
#include "core/register/RegisterModel.h"
#include "core/register/RegisterView.h"
#include "core/texts/Locales.h"
#include "core/undo/UndoNames.h"
#include "core/undo/Undo_Entry.h"

#include <QLocale>

#include <memory>
#include <stdexcept>

namespace {

int listOfTypeWord(const QString &typeWord)
{
    if (typeWord == QLatin1String("Expenses"))
        return 0;
    if (typeWord == QLatin1String("Income"))
        return 1;
    return 2;
}

ListKind kindOf(int list)
{
    return list == 0 ? ListKind::Expenses : list == 1 ? ListKind::Income : ListKind::BankAccounts;
}

// The names made in the editor, group first so a new category can join it.
void addNewNames(Document &doc, const EntryResult &result)
{
    const EditorNewNames &names = result.newNames;
    const auto add = [&doc](const NameChange &change) {
        if (!doc.AddEditDeleteGroupCatPayment(change, true))
            throw std::runtime_error("a new name could not be added");
    };
    if (!names.group.isEmpty())
        add(NameChange::add(NameChange::Kind::Group, names.group));
    if (!names.category.isEmpty())
        add(NameChange::add(NameChange::Kind::Category, names.category, result.typeWord,
                            names.categoryGroup));
    if (!names.payment.isEmpty())
        add(NameChange::add(NameChange::Kind::Payment, names.payment));
}

EntryRecord entryOf(const EntryResult &result, const QDate &date, bool isFill)
{
    EntryRecord entry;
    const int list = listOfTypeWord(result.typeWord);
    entry.tag = list == 0 ? QStringLiteral("EXP")
        : list == 1       ? QStringLiteral("INC")
                          : QStringLiteral("BANK");
    entry.date = date;
    entry.category = result.category;
    entry.item = result.item;
    entry.amount = Money::fromText(result.amount);
    entry.tax = Money::fromText(result.tax);
    entry.group = result.group;
    entry.payment = result.payment;
    // An edited entry keeps no earlier source mark.
    entry.sourceCode = isFill ? QStringLiteral("1") : QString();
    if (result.optionalItems) {
        entry.status = result.optionalItems->at(0);
        entry.custom1 = result.optionalItems->at(1);
        entry.custom2 = result.optionalItems->at(2);
        entry.fieldCount = 12;
    } else {
        entry.fieldCount = 9;
    }
    return entry;
}

} // namespace

QDate RegisterCommands::proposedDate(const QDate &today) const
{
    const RegisterModel &grid = m_view.registerGrid();
    if (today.month() == grid.month() && today.year() == grid.year())
        return today;
    return QDate(grid.year(), grid.month(), 1);
}

bool RegisterCommands::EntryAdd(DocumentTab tab)
{
    if (tab != DocumentTab::Register)
        return false;
    reportFailures(QStringLiteral("EntryAdd Method"), 1, [&] {
        const int list = shownList();
        const QString title = UndoNames::entryTask(UndoNames::EntryChange::Add, list);
        QStringList fields(8);
        fields[1] = QLocale().toString(proposedDate(QDate::currentDate()), QLocale::ShortFormat);
        const QStringList result = EditCreateAutoItem::Setup(Locales::RemoveSpecialChars(title),
                                                             fields, m_view.parentWindow(), m_doc);
        if (result.size() >= 12)
            m_doc.openUndoGroup(title);
        EntryAddEdit(title, result, -1, list, true, false);
    });
    return true;
}

bool RegisterCommands::EntryEdit(DocumentTab tab)
{
    if (tab != DocumentTab::Register)
        return false;
    reportFailures(QStringLiteral("EntryEdit Method"), 1, [&] {
        if (m_view.registerGrid().FirstSelectedRow() < 1)
            return;
        const int list = shownList();
        const QString title = UndoNames::entryTask(UndoNames::EntryChange::Edit, list);
        // With several rows selected only the first is edited.
        const qsizetype index = selectedEntries().constFirst();
        const QStringList fields =
            Document::SplitIntoArray(m_doc.entryList(list).at(index).toRecordText(), 8);
        const QStringList result = EditCreateAutoItem::Setup(Locales::RemoveSpecialChars(title),
                                                             fields, m_view.parentWindow(), m_doc);
        if (result.size() >= 12)
            m_doc.openUndoGroup(title);
        EntryAddEdit(title, result, index, list, false, false);
    });
    return true;
}

void RegisterCommands::EntryAddEdit(const QString &title, const QStringList &fields,
                                    qsizetype index, int list, bool isAdd, bool isFill)
{
    reportFailures(QStringLiteral("EntryAddEdit Method"), 1, [&] {
        const std::optional<EntryResult> result = EntryResult::fromArray(fields);
        if (!result)
            return;
        QDate date;
        // Checked before anything changes, so a bad date leaves no new name behind.
        if (!ParseDate_FixFixer::ParseDate_Fix(result->date, date) || !date.isValid())
            throw std::invalid_argument("the entry's date cannot be read");
        addNewNames(m_doc, *result);
        const EntryRecord entry = entryOf(*result, date, isFill);
        const int entryList = listOfTypeWord(result->typeWord);

        qsizetype position = -1;
        if (isAdd || isFill) {
            position = m_doc.InsertEntry(
                entry, m_doc.LocateDate(result->date, m_doc.entryList(entryList)), title, true);
            if (position < 0)
                return;
        } else {
            const EntryRecord old = m_doc.entryList(list).at(index);
            m_doc.recordUndo(std::make_unique<Undo_Entry>(entry, old, title));
            if (entryList != list) {
                // The editor moved it to another list.
                m_doc.removeEntry(list, index);
                position = m_doc.insertEntryByDate(entryList, entry);
            } else if (old.date == date) {
                m_doc.replaceEntry(list, index, entry);
                position = index;
            } else {
                position = m_doc.replaceEntryByDate(list, index, entry);
            }
        }
        if (isFill)
            return;

        RegisterModel &grid = m_view.registerGrid();
        const bool otherList = grid.list() != kindOf(entryList);
        if (otherList)
            grid.UpdateColsAndHeaders_FundbookGrid(kindOf(entryList));
        if (otherList || grid.month() != date.month() || grid.year() != date.year())
            grid.AddDataToTable(date.month(), date.year());
        grid.SelectEntry(-1, -1, grid.ArrayIndexToRowOnScreen(position));
        m_view.updateStatusLine();
    });
}
