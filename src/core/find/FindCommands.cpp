/*
 * Runs the find and replace commands by turning the grid's selection into a start position,
 * calling FindEngine::Find and reading its semicolon-separated answer. The position lives in the
 * document (StartFindLoc, EndFindLoc, FindEntryMonth), so one command carries on where another
 * stopped. Each command calls searchedList first, then sets or adjusts the anchor, then searches
 * or replaces, and finally stores the new start from the result. The order matters, since findCall
 * and replaceCall take texts and positions from the document and not from arguments.
 */
#include "core/find/FindCommands.h"

#include "core/document/DateLookups.h"
#include "core/document/Document.h"
#include "core/find/FindReplaceWindow.h"
#include "core/find/RegisterFindSelection.h"
#include "core/platform/Alerts.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/register/RegisterModel.h"
#include "core/register/RegisterView.h"
#include "core/search/FindEngine.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "core/undo/UndoNames.h"

namespace {

// Fields count from 1 while QString::section counts from 0; a field past the end comes back empty.
QString field(const QString &result, int n)
{
    return result.section(u';', n - 1, n - 1);
}

// The number field 2 of a result begins with; 0 when it begins with no digit.
int leadingNumber(const QString &result)
{
    const QString text = field(result, 2);
    qsizetype digits = 0;
    // Field 2 can also hold a word: "EOL" has no leading digit, and toInt on the empty text then
    // gives 0.
    while (digits < text.size() && text.at(digits).isDigit())
        ++digits;
    return text.left(digits).toInt();
}

bool found(const QString &result)
{
    return field(result, 1) == u"1";
}

// The list name in the form FindMonthStart is given. The scheduled items do not get here, since
// searchedList returns for them earlier.
QString listWord(ListKind list)
{
    switch (list) {
    case ListKind::Income:
        return QStringLiteral("Income");
    case ListKind::BankAccounts:
        return QStringLiteral("Accounts");
    default:
        return QStringLiteral("EXP");
    }
}

} // namespace

FindCommands::FindCommands(Document &doc, RegisterView &view, DocumentTab tab)
    : m_doc(doc), m_view(view), m_tab(tab)
{
}

std::optional<FindCommands::Searched> FindCommands::searchedList()
{
    if (m_tab == DocumentTab::ScheduledEntries) {
        m_doc.CurrentArrayNum = ListKind::ScheduledItems;
        // Grid rows count from 1 and list indexes from 0. With row 3 selected, the selected index
        // is 2 and the search starts at index 3, the item after it.
        const int row = m_view.scheduledGrid().FirstSelectedRow();
        return Searched {ListKind::ScheduledItems, row, row, row - 1};
    }
    if (m_tab != DocumentTab::Register)
        return std::nullopt;
    const RegisterModel &grid = m_view.registerGrid();
    const ListKind list = grid.list();
    m_doc.CurrentArrayNum = list;
    const EntryList &entries = m_doc.entryList(ListKinds::toNumber(list));
    const int selected = grid.FirstSelectedRow();
    // The row's tag, not its number, gives the index in the list, because sorting the grid changes
    // the row numbers. No selected row gives -1.
    const qint64 index = selected > 0 ? grid.row(selected).tag : -1;
    // The upper bound guards against a tag that no longer lies in the list. With index 5 the
    // anchor is 6, the entry after the selection.
    if (index >= 0 && index < entries.size())
        return Searched {list, FindEngine::rowInMonth(entries, index), index + 1, index};
    // Without a usable selection the search starts at the shown month. Row is 0 and selected keeps
    // its default of -1, meaning no line.
    return Searched {list, 0,
                     DateLookups::FindMonthStart(m_doc, listWord(list), grid.month(), grid.year(),
                                                 QDate::currentDate())};
}

// Writes the start position into the document. For a register line at index 5 and row 3 of its
// month, Searched holds anchor 6, so both locations become 6 and FindEntryMonth 4. The scheduled
// items have no month, so there FindEntryMonth is 0 and the end is -1.
void FindCommands::anchor(const Searched &searched)
{
    if (searched.list == ListKind::ScheduledItems) {
        m_doc.FindEntryMonth = 0;
        m_doc.StartFindLoc = searched.row;
        m_doc.EndFindLoc = -1;
    } else {
        m_doc.FindEntryMonth = searched.row + 1;
        m_doc.StartFindLoc = int(searched.anchor);
        m_doc.EndFindLoc = int(searched.anchor);
    }
    m_doc.FindLoopOnce = false;
}

// Tests the selected line alone, without scanning or moving the position. It uses the stored
// FindText and Find_ExactMatch, so EditFind must store the dialog's answer before calling it.
bool FindCommands::selectionIsHit(const Searched &searched)
{
    FindCall call;
    call.find = m_doc.FindText;
    call.list = searched.list;
    call.exact = m_doc.Find_ExactMatch;
    return FindEngine::isHit(m_doc, call, searched.selected);
}

// Steps the anchor back by one so the selected line is included. Index 5 and row 3 give locations
// 6 and then 5, and FindEntryMonth 4 and then 3. For scheduled items just the start moves back;
// the end stays at -1.
void FindCommands::anchorOnSelection(const Searched &searched)
{
    anchor(searched);
    --m_doc.StartFindLoc;
    if (searched.list != ListKind::ScheduledItems) {
        --m_doc.EndFindLoc;
        --m_doc.FindEntryMonth;
    }
}

// anchor leaves FindEntryMonth at row + 1 for a register list, so right after it this answers
// false. For the scheduled items anchor leaves 0, so any row from 0 up then counts as moved.
bool FindCommands::selectionMoved(const Searched &searched) const
{
    return searched.row + 1 != m_doc.FindEntryMonth;
}

// Searches from the position stored in the document, which the caller must have set. The caller
// must also store the next start from the result, or the following search begins at the old one.
QString FindCommands::findCall(ListKind list)
{
    FindCall call;
    call.find = m_doc.FindText;
    call.list = list;
    call.start = m_doc.StartFindLoc;
    call.end = m_doc.EndFindLoc;
    call.select = true;
    call.exact = m_doc.Find_ExactMatch;
    call.wrap = true;
    RegisterFindSelection selection(m_view);
    return FindEngine::Find(m_doc, call, &selection);
}

// Like findCall, it starts from the stored position. replaceOne is set in both cases and
// replaceAll comes on top of it; hits are selected for a single replacement only, so that a
// Replace All does not move the grid through each one.
QString FindCommands::replaceCall(ListKind list, bool all)
{
    FindCall call;
    call.undoGroup =
        UndoNames::commandName(all ? UndoNames::Command::ReplaceAll : UndoNames::Command::Replace);
    call.find = m_doc.FindText;
    call.list = list;
    call.start = m_doc.StartFindLoc;
    call.end = m_doc.EndFindLoc;
    call.replacement = m_doc.ReplaceWithText;
    call.replaceOne = true;
    call.replaceAll = all;
    call.select = !all;
    call.exact = m_doc.Find_ExactMatch;
    call.recordUndo = true;
    call.wrap = true;
    RegisterFindSelection selection(m_view);
    return FindEngine::Find(m_doc, call, &selection);
}

// Answers true after showing the alert itself, so callers just stop. It needs the list because
// what a replacement may contain depends on it, and it must run before replaceCall changes data.
bool FindCommands::refused(ListKind list)
{
    if (FindEngine::replacementFits(list, 4, m_doc.ReplaceWithText))
        return false;
    alert(App_Locales::kAlertReplaceRefusedTitle(),
          Locales::TextReplace(App_Locales::kAlertReplaceRefusedInfo(), QStringLiteral(";")));
    return true;
}

void FindCommands::alert(const QString &message, const QString &explanation)
{
    AlertRequest request;
    request.message = message;
    request.explanation = explanation;
    request.actionCaption = Locales::kButtonOKCaption();
    request.parentWindow = m_view.parentWindow();
    Alerts::StandardAlert(request);
}

void FindCommands::noMatchAlert()
{
    alert(App_Locales::kAlertNoMatchesTitle(),
          Locales::TextReplace(App_Locales::kAlertNoMatchesInfo(), m_doc.FindText));
}

void FindCommands::endAlert()
{
    alert(App_Locales::kAlertFindEndTitle(), App_Locales::kAlertFindEndInfo());
}

// The count arrives as text straight from the result, so comparing with "1" is enough to pick the
// singular wording.
void FindCommands::resultsAlert(const QString &count)
{
    // The title is written as a menu text ("&&" for "&"); an alert shows it plainly.
    const QString info = count == u"1" ? App_Locales::kAlertFindReplaceResultsInfoOne()
                                       : App_Locales::kAlertFindReplaceResultsInfo();
    alert(Locales::displayText(App_Locales::kAlertFindReplaceResultsTitle()),
          Locales::TextReplace(info, count, m_doc.FindText, m_doc.ReplaceWithText));
}

bool FindCommands::EditFind()
{
    return reportFailures(QStringLiteral("EditFindMenu MenuHandler"), 1, false, [&] {
        const FindAnswer answer = FindReplaceWindow::Setup(
            m_doc.FindText, m_doc.ReplaceWithText, m_doc.Find_ExactMatch, m_view.parentWindow());
        // A dialog that failed (reported) answers nothing to keep either.
        if (answer.action == FindAnswer::Action::Cancel
            || answer.action == FindAnswer::Action::Nothing)
            return false;
        // These starting values hold if the tab has no list; otherwise anchor overwrites both
        // below.
        m_doc.FindEntryMonth = 1;
        m_doc.FindLoopOnce = false;
        // Stored before the list is looked up, so the next dialog opens with these texts even when
        // this tab has nothing to search.
        m_doc.FindText = answer.find;
        m_doc.Find_ExactMatch = answer.exact;
        // Every answer carries the replacement as it stands in the field, so
        // a Find does not lose what the user typed there.
        m_doc.ReplaceWithText = answer.replace;
        const std::optional<Searched> searched = searchedList();
        if (!searched)
            return false;
        anchor(*searched);
        const ListKind list = searched->list;
        switch (answer.action) {
        case FindAnswer::Action::Find: {
            const QString result = findCall(list);
            // "0" stands for no match and "EOL" for reaching the end of the list. The start is
            // updated separately, whenever field 1 reports a hit.
            if (field(result, 2) == u"0")
                noMatchAlert();
            if (field(result, 2) == u"EOL")
                endAlert();
            if (found(result))
                m_doc.StartFindLoc = leadingNumber(result);
            break;
        }
        case FindAnswer::Action::ReplaceFind: {
            if (refused(list))
                break;
            // searchedList places the start after the selected line. When that line itself
            // matches, the anchor moves back onto it so it is replaced first, not skipped.
            if (selectionIsHit(*searched))
                anchorOnSelection(*searched);
            const QString result = replaceCall(list, false);
            if (field(result, 2) == u"0") {
                noMatchAlert();
                break;
            }
            if (found(result)) {
                m_doc.StartFindLoc = leadingNumber(result);
                // Moves past the line just replaced; otherwise the find below would start on it
                // again, for instance when the replacement contains the find text.
                ++m_doc.FindEntryMonth;
            }
            const QString next = findCall(list);
            if (found(next))
                m_doc.StartFindLoc = leadingNumber(next);
            break;
        }
        case FindAnswer::Action::ReplaceAll: {
            if (refused(list))
                break;
            if (selectionIsHit(*searched))
                anchorOnSelection(*searched);
            const QString result = replaceCall(list, true);
            // For Replace All field 2 carries the number of replacements, which goes to the
            // results alert as text.
            if (field(result, 2) == u"0")
                noMatchAlert();
            else if (leadingNumber(result) > 0)
                resultsAlert(field(result, 2));
            break;
        }
        case FindAnswer::Action::Nothing:
        case FindAnswer::Action::Cancel:
            break;
        }
        return false;
    });
}

void FindCommands::findAndTellTheEnd(ListKind list)
{
    const QString result = findCall(list);
    // A search anchored at the end of the list ends there without wrapping
    // ("0"): that press too tells the end, so none passes silently. The next
    // press begins a new search from the selection, so it moves on from the
    // row the user sees rather than finding that row again.
    if (field(result, 2) == u"EOL" || field(result, 2) == u"0") {
        endAlert();
        // 0 differs from row + 1 for any row from 0 up, so selectionMoved answers true at the next
        // press and FindNext anchors anew.
        m_doc.FindEntryMonth = 0;
    }
    if (found(result))
        m_doc.StartFindLoc = leadingNumber(result);
}

bool FindCommands::FindNext()
{
    return reportFailures(QStringLiteral("EditFindNextMenu MenuHandler"), 1, false, [&] {
        const std::optional<Searched> searched = searchedList();
        if (!searched)
            return false;
        // An unchanged selection keeps the stored position, so repeated presses carry on from the
        // last hit. After a move by the user the search restarts from the new row.
        if (selectionMoved(*searched))
            anchor(*searched);
        findAndTellTheEnd(searched->list);
        return false;
    });
}

void FindCommands::replaceLastHit(bool thenFind)
{
    // The list is needed first, because whether the replacement is refused depends on it. Both
    // exits come before any position or data changes.
    const std::optional<Searched> searched = searchedList();
    if (!searched || refused(searched->list))
        return;
    if (selectionMoved(*searched)) {
        // The user chose another row: the replacement starts there.
        if (selectionIsHit(*searched))
            anchorOnSelection(*searched);
        else
            anchor(*searched);
    } else {
        // Back onto the hit the last search selected.
        --m_doc.FindEntryMonth;
        // The stored start lies one past the hit, so a start of 6 goes back to 5, the same shift
        // as in anchorOnSelection.
        --m_doc.StartFindLoc;
    }
    const QString result = replaceCall(searched->list, false);
    if (found(result)) {
        m_doc.StartFindLoc = leadingNumber(result);
        // The engine does not advance past a replaced hit.
        if (thenFind)
            ++m_doc.FindEntryMonth;
    }
    // Runs even when nothing was replaced, so the press still selects the next match or tells the
    // end.
    if (thenFind)
        findAndTellTheEnd(searched->list);
}

bool FindCommands::Replace()
{
    return reportFailures(QStringLiteral("EditReplaceMenu MenuHandler"), 1, false, [&] {
        replaceLastHit(false);
        return false;
    });
}

bool FindCommands::ReplaceFindNext()
{
    return reportFailures(QStringLiteral("EditReplaceFindNextMenu MenuHandler"), 1, false, [&] {
        replaceLastHit(true);
        return false;
    });
}

bool FindCommands::ReplaceAll()
{
    return reportFailures(QStringLiteral("EditReplaceAllMenu MenuHandler"), 1, false, [&] {
        const std::optional<Searched> searched = searchedList();
        if (!searched || refused(searched->list))
            return false;
        // A matching selected line is included by anchoring on it. Otherwise the scheduled items
        // are always anchored anew, and a register list only when the selection moved; if it did
        // not, the stored position stands.
        if (selectionIsHit(*searched))
            anchorOnSelection(*searched);
        else if (searched->list == ListKind::ScheduledItems || selectionMoved(*searched))
            anchor(*searched);
        const QString result = replaceCall(searched->list, true);
        if (field(result, 2) == u"0")
            noMatchAlert();
        else if (leadingNumber(result) > 0)
            resultsAlert(field(result, 2));
        return false;
    });
}
