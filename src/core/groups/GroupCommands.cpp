/*
 * Runs the commands that add, edit, delete and merge groups, categories and payments. A command
 * asks a name dialog or searches for uses of the name, then either applies a NameChange under a
 * freshly opened undo group or hands a Fold to GroupMerges. A rename is also a fold, into a name
 * added for it, and deleting a name in use becomes a merge. The returned text is the group to show
 * next, or empty when that need not change, and an empty text is also the fallback given to
 * reportFailures.
 */
#include "core/groups/GroupCommands.h"
#include "core/document/NameChange.h"

#include "core/document/Document.h"
#include "core/document/ListKind.h"
#include "core/document/WorkingQueries.h"
#include "core/groups/GroupMerges.h"
#include "core/groups/GroupStore.h"
#include "core/groups/NameChanges.h"
#include "core/groups/NameDialogAnswer.h"
#include "core/groups/NameDialogState.h"
#include "core/groups/Undo_GroupCatPay.h"
#include "core/platform/Alerts.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/search/NameSearch.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "core/undo/UndoNames.h"

#include <memory>

namespace GroupCommands {

namespace {

using Kind = NameChange::Kind;
using Command = UndoNames::Command;
using Mode = NameDialogState::Mode;

// Returns the dialog's raw answer line, which the callers parse with NameDialogAnswer::fromText.
// The list and the group are what the dialog is given to work with; they are empty where a mode
// has no use for them.
QString ask(const Document &doc, int mode, int typeIndex, const QString &text,
            const QStringList &list, const QString &group)
{
    return NameDialogState::Setup(NameDialogState::Design::Sheet, mode, typeIndex, text, list, doc,
                                  group);
}

// kind is the name of a query, such as "Payments" or "Group - Remove Item". The filters that a
// query does not need stay empty; exclude is passed with the "Remove Item" queries to leave out
// the name being merged away.
QStringList names(const Document &doc, const char *kind, const QString &group = QString(),
                  const QString &type = QString(), const QString &exclude = QString())
{
    return WorkingQueries::Generate_GroupCatPayArray(QString::fromLatin1(kind), doc.db->database(),
                                                     group, type, exclude);
}

// The type of a category row's kind; -1 for any other row.
int typeIndexOf(const QString &rowKind)
{
    return ListKinds::listOfCategoryType(rowKind);
}

QString typeWord(int typeIndex)
{
    return ListKinds::categoryType(typeIndex);
}

QString labelOf(Kind kind)
{
    switch (kind) {
    case Kind::Group:
        return App_Locales::kLabelGroup();
    case Kind::Category:
        return App_Locales::kLabelCategory();
    case Kind::Payment:
        break;
    }
    return App_Locales::kLabelPayment();
}

// Shared by merges and renames, which differ in the title. The information text is filled in a
// fixed order: usage, label, old name, new name.
void resultAlert(const SummaryPosition &at, const QString &title, Kind kind, const QString &usage,
                 const QString &from, const QString &to)
{
    const QString label = labelOf(kind);
    Alerts::StandardAlert(
        0, Locales::TextReplace(title, label),
        Locales::TextReplace(App_Locales::kAlertMergeRenameInfo(), usage, label, from, to),
        Locales::kButtonOKCaption(), QString(), QString(), 1, 2, at.window);
}

// The merge itself, once the target is known; "" when there is none.
QString merge(Document &doc, const SummaryPosition &at, GroupMerges::Fold fold, Command command)
{
    // Never folded into itself: the entries would lose their name.
    if (fold.to.isEmpty() || fold.to == fold.from)
        return QString();
    // The callers leave addTo false for a merge, since the target is a name that already exists.
    const QString result = GroupMerges::fold(doc, at, fold, UndoNames::commandName(command));
    resultAlert(at, App_Locales::kAlertMergeTitle(), fold.kind,
                NameSearch::FindReturnMessage(result), fold.from, fold.to);
    // A group that was merged away can no longer be shown, so its target is returned for the
    // popup. Categories and payments leave the shown group as it is.
    return fold.kind == Kind::Group ? fold.to : QString();
}

// The chosen row of a merge dialog, or "" when the user cancelled.
QString chooseTarget(const Document &doc, int mode, const QStringList &choices)
{
    // The mode tells the dialog which kind of name is being merged, and the row the user picks
    // comes back as the answer's name.
    const NameDialogAnswer answer =
        NameDialogAnswer::fromText(ask(doc, mode, -1, QStringLiteral("temp"), choices, QString()));
    return answer.code() == NameDialogAnswer::Code::Accepted ? answer.name() : QString();
}

// A rename: the new name is added and the old one folded into it, so the
// summary and its undo stay exact whatever letter case the entries use.
QString rename(Document &doc, const SummaryPosition &at, GroupMerges::Fold fold, Command command)
{
    // Compared with letter case, so "food" to "Food" is still carried out as a rename, while an
    // unchanged name ends here with no undo item and no alert.
    if (fold.to == fold.from)
        return QString();
    // The new name does not exist yet, so the fold has to add it before it can take over the
    // entries of the old one.
    fold.addTo = true;
    const QString result = GroupMerges::fold(doc, at, fold, UndoNames::commandName(command));
    // A name that no entry used is renamed without an alert, as there is no usage to report.
    if (NameSearch::isUsed(result))
        resultAlert(at, App_Locales::kAlertRenamedTitle(), fold.kind,
                    NameSearch::FindReturnMessage(result), fold.from, fold.to);
    return fold.kind == Kind::Group ? fold.to : QString();
}

// The stored spelling of an existing name the dialog offered to merge with.
QString existing(const Document &doc, Kind kind, const QString &typed, const QString &type = {},
                 const QString &group = {})
{
    return GroupStore::storedName(doc.db->database(), kind, typed, type, group);
}

// For a name that the search found unused: it is removed at once, without a question. The undo
// group is opened first so that the removal is recorded under the command's name.
QString deletedAlone(Document &doc, Command command, const NameChange &change,
                     const SummaryPosition &at)
{
    doc.openUndoGroup(UndoNames::commandName(command));
    NameChanges::apply(doc, change, true, at.viewState);
    return QString();
}

// With canMerge the buttons are Merge and Cancel. Without it the single OK button merely closes
// the alert, yet it still counts as the action button, so a caller must check for itself that a
// merge is possible before acting on the result.
int deleteAlert(const SummaryPosition &at, Kind kind, const QString &explanation, bool canMerge)
{
    return Alerts::StandardAlert(
        1, Locales::TextReplace(App_Locales::kAlertDeleteTitle(), labelOf(kind)), explanation,
        canMerge ? App_Locales::kButtonMerge() : Locales::kButtonOKCaption(),
        canMerge ? Locales::kButtonCancelCaption() : QString(), QString(), 1, 2, at.window);
}

} // namespace

// The view decides what is added: a category, with its type and group, or a payment, which has a
// name alone. The result is empty in both cases because the shown group stays.
QString EntryAdd_YrSum(Document &doc, const SummaryPosition &at)
{
    return reportFailures(QStringLiteral("EntryAdd_YrSum Method"), 1, QString(), [&] {
        if (!at.paymentView) {
            const NameDialogAnswer answer = NameDialogAnswer::fromText(
                ask(doc, Mode::AddCategoryWithType, 0, QString(), {}, at.shownGroup));
            // Any answer but Accepted ends the command here, before an undo group is opened, so a
            // cancelled dialog leaves no trace in the undo history.
            if (answer.code() != NameDialogAnswer::Code::Accepted)
                return QString();
            doc.openUndoGroup(UndoNames::commandName(Command::AddCategory));
            // Type and group come from the answer, not from the position, as the user may have
            // chosen others in the dialog than those it opened with.
            NameChanges::apply(
                doc,
                NameChange::add(Kind::Category, answer.name(), answer.typeWord(), answer.group()),
                true);
            return QString();
        }
        const NameDialogAnswer answer = NameDialogAnswer::fromText(
            ask(doc, Mode::AddPayment, 0, QString(), names(doc, "Payments"), QString()));
        if (answer.code() != NameDialogAnswer::Code::Accepted)
            return QString();
        doc.openUndoGroup(UndoNames::commandName(Command::AddPayment));
        NameChanges::apply(doc, NameChange::add(Kind::Payment, answer.name()), true);
        return QString();
    });
}

// Adds a group and returns its name only if the popup had none to show; otherwise the popup keeps
// its present group.
QString EntryAdd_Group(Document &doc, const SummaryPosition &at)
{
    return reportFailures(QStringLiteral("EntryAdd_Group Method"), 1, QString(), [&] {
        const NameDialogAnswer answer = NameDialogAnswer::fromText(
            ask(doc, Mode::AddGroup, 0, QString(), names(doc, "Group + Total"), QString()));
        if (answer.code() != NameDialogAnswer::Code::Accepted)
            return QString();
        doc.openUndoGroup(UndoNames::commandName(Command::AddGroup));
        // If the change is not applied, the new name must not be returned, or the popup would be
        // told to show a group that was not added.
        if (!NameChanges::apply(doc, NameChange::add(Kind::Group, answer.name()), true,
                                at.viewState))
            return QString();
        // A popup that showed no group shows the first one it now has.
        return at.shownGroup.isEmpty() ? answer.name() : QString();
    });
}

// Edits the group shown in the popup, whatever row is selected. Accepted means a new name and
// leads to a rename; Merge means that the typed name exists and the user agreed to join the two.
QString EntryEdit_Group(Document &doc, const SummaryPosition &at)
{
    return reportFailures(QStringLiteral("EntryEdit_Group Method"), 1, QString(), [&] {
        const QString old = at.shownGroup;
        if (old.isEmpty())
            return QString();
        const NameDialogAnswer answer =
            NameDialogAnswer::fromText(ask(doc, Mode::EditGroup, 0, old, names(doc, "Group"), old));
        // Built with the name as typed, which is right for a rename. For a merge the target is
        // replaced below by the stored spelling, which may differ in letter case.
        GroupMerges::Fold fold {Kind::Group, old, answer.name(), false, {}, {}};
        if (answer.code() == NameDialogAnswer::Code::Accepted)
            return rename(doc, at, fold, Command::EditGroup);
        if (answer.code() == NameDialogAnswer::Code::Merge) {
            fold.to = existing(doc, Kind::Group, answer.name());
            return merge(doc, at, fold, Command::MergeGroup);
        }
        return QString();
    });
}

// Sends the selected row to the edit that fits it: a group row to EntryEdit_Group, a category row
// or a payment row to its own dialog. A row of another kind, or one without a name, changes
// nothing.
QString EntryEdit_YrSum(Document &doc, const SummaryPosition &at)
{
    return reportFailures(QStringLiteral("EntryEdit_YrSum Method"), 1, QString(), [&] {
        if (!at.paymentView) {
            // EntryEdit_Group works on the shown group and does not read the row's name.
            if (at.rowKind.compare(u"Group", Qt::CaseInsensitive) == 0)
                return EntryEdit_Group(doc, at);
            const int typeIndex = typeIndexOf(at.rowKind);
            // typeIndex is -1 for a row that is not a category, so this must come before typeWord,
            // which needs a real index.
            if (typeIndex < 0 || at.rowName.isEmpty())
                return QString();
            const QString type = typeWord(typeIndex);
            const NameDialogAnswer answer = NameDialogAnswer::fromText(
                ask(doc, Mode::EditCategory, typeIndex, at.rowName, {}, at.shownGroup));
            // A category is identified by type and group as well as by name, so both travel with
            // the fold and with the lookup of the stored name below.
            GroupMerges::Fold fold {Kind::Category, at.rowName, answer.name(),
                                    false,          type,       at.shownGroup};
            if (answer.code() == NameDialogAnswer::Code::Accepted)
                return rename(doc, at, fold, Command::EditCategory);
            if (answer.code() == NameDialogAnswer::Code::Merge) {
                fold.to = existing(doc, Kind::Category, answer.name(), type, at.shownGroup);
                return merge(doc, at, fold, Command::MergeCategory);
            }
            return QString();
        }
        if (at.rowKind.compare(u"Payment", Qt::CaseInsensitive) != 0 || at.rowName.isEmpty())
            return QString();
        const NameDialogAnswer answer = NameDialogAnswer::fromText(
            ask(doc, Mode::EditPayment, 1, at.rowName, names(doc, "Payments"), at.shownGroup));
        GroupMerges::Fold fold {Kind::Payment, at.rowName, answer.name(), false, {}, {}};
        if (answer.code() == NameDialogAnswer::Code::Accepted)
            return rename(doc, at, fold, Command::EditPayment);
        if (answer.code() == NameDialogAnswer::Code::Merge) {
            fold.to = existing(doc, Kind::Payment, answer.name());
            return merge(doc, at, fold, Command::MergePayment);
        }
        return QString();
    });
}

// Searches for uses first. An unused group is deleted together with its categories; one in use is
// not deleted here, and the user is offered a merge into another group instead.
QString EntryDelete_Group(Document &doc, const SummaryPosition &at)
{
    return reportFailures(QStringLiteral("EntryDelete_Group Method"), 1, QString(), [&] {
        const QString group = at.shownGroup;
        if (group.isEmpty())
            return QString();
        const QString usage =
            NameSearch::FindInAllArrays(doc, 10, group, 7, QString(), false, false, QString());
        if (usage.isEmpty())
            return QString(); // the search failed and was reported: nothing is deleted
        if (NameSearch::isUsed(usage)) {
            const QString explanation =
                Locales::TextReplace(App_Locales::kAlertDeleteGroupPay(), labelOf(Kind::Group),
                                     group, NameSearch::FindReturnMessage(usage));
            // The empty target makes EntryEdit_GroupMerge ask which group takes over.
            if (deleteAlert(at, Kind::Group, explanation, true) == Prompter::ActionButton)
                return EntryEdit_GroupMerge(doc, at, group, QString());
            return QString();
        }
        // Its categories are recorded too, so that Undo brings them back.
        doc.openUndoGroup(UndoNames::commandName(Command::DeleteGroup));
        const QStringList types = {ListKinds::categoryType(0), ListKinds::categoryType(1),
                                   ListKinds::categoryType(2)};
        // Read before the group is removed, because the query finds the categories by their group.
        QList<std::pair<QString, QString>> categories;
        for (const QString &type : types) {
            for (const QString &name : names(doc, "Categories", group, type))
                categories.append({name, type});
        }
        // The categories are recorded only if the group really went; otherwise Undo would bring
        // back names that were still there.
        if (NameChanges::apply(doc, NameChange::remove(Kind::Group, group), true, at.viewState)) {
            for (const auto &[name, type] : categories)
                doc.recordUndo(std::make_unique<Undo_Category>(
                    QString(), name, NameChange::Action::Delete, type, group, QString()));
        }
        return QString();
    });
}

// Follows the same course for a category or a payment: search, then delete at once if unused, or
// explain the usage and offer a merge. A group row goes to EntryDelete_Group.
QString EntryDelete_YrSum(Document &doc, const SummaryPosition &at)
{
    return reportFailures(QStringLiteral("EntryDelete_YrSum Method"), 1, QString(), [&] {
        if (!at.paymentView) {
            if (at.rowKind.compare(u"Group", Qt::CaseInsensitive) == 0)
                return EntryDelete_Group(doc, at);
            const int typeIndex = typeIndexOf(at.rowKind);
            if (typeIndex < 0 || at.rowName.isEmpty())
                return QString();
            const QString type = typeWord(typeIndex);
            // Each category type has its own search number: typeIndex 0, 1 and 2 give 11, 12 and
            // 13. The shown group is passed too, as the same category name may stand in another
            // group.
            const QString usage = NameSearch::FindInAllArrays(
                doc, typeIndex + 11, at.rowName, 3, QString(), false, false, at.shownGroup);
            // Empty means that the search failed, which differs from a result saying unused.
            // Tested before isUsed, since a failed search must not lead to a deletion.
            if (usage.isEmpty())
                return QString();
            if (!NameSearch::isUsed(usage))
                return deletedAlone(
                    doc, Command::DeleteCategory,
                    NameChange::remove(Kind::Category, at.rowName, type, at.shownGroup), at);
            // A merge needs another category of the same type in the same group. If this is the
            // last one, the alert explains that with a different text and offers no merge.
            const bool others =
                !names(doc, "Categories - Remove Item", at.shownGroup, type, at.rowName).isEmpty();
            const QString explanation = Locales::TextReplace(
                others ? App_Locales::kAlertDeleteCatInfo2() : App_Locales::kAlertDeleteCatInfo1(),
                at.rowName, at.shownGroup, NameSearch::FindReturnMessage(usage));
            // The alert is shown first in either case; the test of others then keeps its plain OK
            // button from starting a merge with no possible target.
            if (deleteAlert(at, Kind::Category, explanation, others) == Prompter::ActionButton
                && others)
                return EntryEdit_CategoryMerge(doc, at, at.rowName, QString(), typeIndex,
                                               at.shownGroup);
            return QString();
        }
        if (at.rowKind.compare(u"Payment", Qt::CaseInsensitive) != 0 || at.rowName.isEmpty())
            return QString();
        const QString usage =
            NameSearch::FindInAllArrays(doc, 10, at.rowName, 8, QString(), false, false, QString());
        if (usage.isEmpty())
            return QString();
        // Payments belong to no group or type, so the name alone identifies the one to remove.
        if (!NameSearch::isUsed(usage))
            return deletedAlone(doc, Command::DeletePayment,
                                NameChange::remove(Kind::Payment, at.rowName), at);
        const QString explanation =
            Locales::TextReplace(App_Locales::kAlertDeleteGroupPay(), labelOf(Kind::Payment),
                                 at.rowName, NameSearch::FindReturnMessage(usage));
        if (deleteAlert(at, Kind::Payment, explanation, true) == Prompter::ActionButton)
            return EntryEdit_PaymentMerge(doc, at, at.rowName, QString());
        return QString();
    });
}

// Folds from into to. With an empty to the user picks from the other groups, and cancelling leaves
// the target empty, on which merge stops without changing anything.
QString EntryEdit_GroupMerge(Document &doc, const SummaryPosition &at, const QString &from,
                             const QString &to)
{
    return reportFailures(QStringLiteral("EntryEdit_GroupMerge Method"), 1, QString(), [&] {
        const QString target = to.isEmpty()
            ? chooseTarget(doc, Mode::MergeGroup, names(doc, "Group - Remove Item", {}, {}, from))
            : to;
        return merge(doc, at, {Kind::Group, from, target, false, {}, {}}, Command::MergeGroup);
    });
}

QString EntryEdit_CategoryMerge(Document &doc, const SummaryPosition &at, const QString &from,
                                const QString &to, int typeIndex, const QString &group)
{
    return reportFailures(QStringLiteral("EntryEdit_CategoryMerge Method"), 1, QString(), [&] {
        // Three category types exist, 0 to 2; any other index ends the command before it is turned
        // into a type word.
        if (typeIndex < 0 || typeIndex > 2)
            return QString();
        const QString type = typeWord(typeIndex);
        // The choices are limited to the same type and group, with from itself left out, so
        // entries cannot move to another type or group through this merge.
        const QString target = to.isEmpty()
            ? chooseTarget(doc, Mode::MergeCategory,
                           names(doc, "Categories - Remove Item", group, type, from))
            : to;
        return merge(doc, at, {Kind::Category, from, target, false, type, group},
                     Command::MergeCategory);
    });
}

// Works like the group merge, with the payments other than from as choices. The result is empty
// even after a successful merge, because the shown group is not affected.
QString EntryEdit_PaymentMerge(Document &doc, const SummaryPosition &at, const QString &from,
                               const QString &to)
{
    return reportFailures(QStringLiteral("EntryEdit_PaymentMerge Method"), 1, QString(), [&] {
        const QString target = to.isEmpty()
            ? chooseTarget(doc, Mode::MergePayment,
                           names(doc, "Payments - Remove Item", {}, {}, from))
            : to;
        return merge(doc, at, {Kind::Payment, from, target, false, {}, {}}, Command::MergePayment);
    });
}

} // namespace GroupCommands
