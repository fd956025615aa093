// The random walk's roads through the entry editor, acted on as its user
// acts: the date set in the editor, or held by what it edits, must be the
// date stored, and an edit left unchanged must change nothing.
#include "DocumentWalk.h"

#include "core/autoitems/ScheduledFillIn.h"
#include "core/document/BudgetDates.h"
#include "core/document/EntryRecord.h"
#include "core/document/FillInStop.h"
#include "core/document/UndoHistory.h"
#include "core/entryeditor/EditorFrequency.h"
#include "core/entryeditor/EntryEditorState.h"
#include "core/groups/AddRows.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

namespace {

// An entry's or a scheduled item's start date as the step names it.
QString named(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

// The start date field of an every-few-weeks scheduled item.
QString startField(const QDate &date)
{
    // Gives day, month and year without leading zeros, so 5 March 2024 becomes "5,3,2024". The
    // checks compare this text with the item's field 15 character by character, so the format must
    // match exactly.
    return QStringLiteral("%1,%2,%3").arg(date.day()).arg(date.month()).arg(date.year());
}

// The two edit roads take this count before and after an edit left unchanged; a different count
// means the edit put something into the undo history.
std::size_t undoGroups(const Document &doc)
{
    return doc.undoHistory().UndoItems().size();
}

// How many entries of each list fall on each day of [from, to].
std::map<std::pair<int, qint64>, int> entriesByDay(const Document &doc, const QDate &from,
                                                   const QDate &to)
{
    // A day without entries gets no key rather than a zero count. editorConfirm relies on this
    // when it compares two of these maps with !=, since a key holding zero would make them differ.
    std::map<std::pair<int, qint64>, int> counts;
    for (int list = 0; list < 3; ++list) {
        const EntryList &entries = doc.entryList(list);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QDate day = entries.date(i);
            if (day >= from && day <= to)
                ++counts[{list, day.toJulianDay()}];
        }
    }
    return counts;
}

// A row of a name popup that names one, not a separator or an add row; -1
// when none does.
int nameRow(const PopupRows &popup, const std::function<int(int)> &pick)
{
    // Holds positions in the whole popup, separators and add rows counted, because the editor's
    // choose calls are given the popup's own row numbers.
    QList<int> rows;
    for (int row = 0; row < popup.count(); ++row) {
        const QString &text = popup.rows.at(row);
        if (text != PopupRows::separator() && text != AddRows::group()
            && text != AddRows::category() && text != AddRows::payment())
            rows.append(row);
    }
    // pick is asked only when there is a row to choose, so it never gets a count of zero.
    return rows.isEmpty() ? -1 : rows.at(pick(int(rows.size())));
}

// The user picks a group, one of its categories and a payment, and types an
// item and an amount; false when the document offers no such names.
bool fillEntryFields(EntryEditorState &e, const std::function<int(int)> &pick, const QString &item,
                     const QString &amount)
{
    const EntryEditorControls &c = e.controls();
    const int group = nameRow(c.GroupPopupMenu, pick);
    if (group < 0)
        return false;
    // The group has to be chosen before the category row is looked for: the row is picked from the
    // category popup as it stands after this choice.
    e.chooseGroup(group);
    const int category = nameRow(c.CategoryPopupMenu, pick);
    if (category < 0)
        return false;
    e.chooseCategory(category);
    // A payment is optional here: with no payment row the editor keeps what it had and the entry
    // can still be stored, while a missing group or category ends the attempt.
    if (const int payment = nameRow(c.PaymentPopupMenu, pick); payment >= 0)
        e.choosePayment(payment);
    e.setName(item);
    e.setAmount(amount);
    return true;
}

} // namespace

// One draw picks the road, and each road then makes its own draws from the walk's random numbers.
// Changing the order of the cases, or of the draws inside a road, makes a seed replay different
// steps. An empty text from a road means the document held nothing for it to act on.
QString DocumentWalk::throughEditor()
{
    switch (pick(5)) {
    case 0:
        return editorAddEntry();
    case 1:
        return editorEditEntry();
    case 2:
        return editorAddScheduled();
    case 3:
        return editorEditScheduled();
    default:
        return editorConfirm();
    }
}

QString DocumentWalk::editorAddEntry()
{
    const QDate date = randomDate();
    const int list = pick(3);
    const auto choose = [this](int count) {
        return pick(count);
    };
    const QString item = randomItem();
    const TypedAmount amount = typedAmount();
    bool stored = false;
    // The answer is set before the command that opens the editor, and runs while that command
    // does. stored stays false when the names are missing, OK is refused or no editor opens; the
    // step is then told as not stored, which is not a broken rule.
    m_prompter.answerEntryEditor([&](EntryEditorState &e) {
        // The type comes before the names, since fillEntryFields picks from the popups as they
        // stand once the list is chosen.
        e.chooseType(list);
        e.setDate(date);
        stored = fillEntryFields(e, choose, item, amount.text) && e.pressOk();
    });
    m_commands->EntryAdd(DocumentTab::Register);
    const QString step =
        u"editor: add entry of list %1 on %2, amount %3"_s.arg(list).arg(named(date), amount.text);
    if (!stored)
        return step + u", not stored"_s;
    // The new entry is found through the selection, so this check needs EntryAdd to leave it as
    // the first selected row. No entry there counts as broken.
    const std::optional<EntryRecord> entry =
        m_view->grid.entryOfRow(m_view->grid.FirstSelectedRow());
    // The stored amount counts hundredths of a cent: 12.34 is 1234 cents and must be stored as
    // 123400.
    if (!entry || entry->date != date || entry->item != item
        || entry->amount.value() != amount.cents * 100)
        m_stepBroken << u"the entry added in the editor on %1 with %2 was stored as %3"_s.arg(
            named(date), amount.text, entry ? entry->toFileLine(entry->tag) : u"nothing"_s);
    return step;
}

QString DocumentWalk::editorEditEntry()
{
    const Rows some = someRows();
    if (some.rows.isEmpty())
        return {};
    const int row = some.rows.first();
    const std::optional<EntryRecord> old = m_view->grid.entryOfRow(row);
    if (!old)
        return {};
    // someRows may leave up to three rows chosen; the edit is checked for one entry, so the
    // selection is narrowed to it.
    m_view->grid.setSelectedRows({row});
    const qsizetype index = m_view->grid.row(row).tag;
    // The state before the edit, for the unchanged case. The unsaved flag is compared with its
    // earlier value, not with false, because previous steps may already have left changes unsaved.
    const EntryList before = m_doc->entryList(some.list);
    const std::size_t groups = undoGroups(*m_doc);
    const bool wasUnsaved = m_doc->unsaved();
    // 0 unchanged, 1 a new amount, 2 a new date.
    const int how = pick(3);
    // Without a new date this is the old one, so the check after the edit also proves that
    // changing the amount left the date alone.
    const QDate date = how == 2 ? randomDate() : old->date;
    const TypedAmount amount = typedAmount();
    bool stored = false;
    m_prompter.answerEntryEditor([&](EntryEditorState &e) {
        // Looked at before anything is set, while the editor still shows the date it opened with.
        if (e.controls().date != old->date)
            m_stepBroken << u"the editor opened the entry of %1 on %2"_s.arg(
                named(old->date), named(e.controls().date));
        if (how == 1)
            e.setAmount(amount.text);
        else if (how == 2)
            e.setDate(date);
        stored = e.pressOk();
    });
    m_commands->EntryEdit(DocumentTab::Register);
    const QString step =
        u"editor: edit entry %1 of list %2 (%3): %4"_s.arg(index).arg(some.list).arg(
            old->toFileLine(old->tag),
            how == 0       ? u"nothing changed"_s
                : how == 1 ? u"amount "_s + amount.text
                           : u"date "_s + named(date));
    if (!stored)
        return step + u", not stored"_s;
    if (how == 0) {
        if (!(m_doc->entryList(some.list) == before) || undoGroups(*m_doc) != groups
            || m_doc->unsaved() != wasUnsaved)
            m_stepBroken << u"an edit that changed nothing changed the document"_s;
        return step;
    }
    // Read through the selection again, not through row, which was the entry's place before the
    // edit: a new date can put it in another month.
    const std::optional<EntryRecord> entry =
        m_view->grid.entryOfRow(m_view->grid.FirstSelectedRow());
    if (!entry || entry->date != date || (how == 1 && entry->amount.value() != amount.cents * 100))
        m_stepBroken << u"the entry edited to %1 was stored as %2"_s.arg(
            how == 1 ? amount.text : named(date),
            entry ? entry->toFileLine(entry->tag) : u"nothing"_s);
    return step;
}

QString DocumentWalk::editorAddScheduled()
{
    const QDate start = randomDate();
    const int list = pick(3);
    // Rows 0 to 2 of the week periods stand for every 2, 3 or 4 weeks, hence the + 2 in the step's
    // text.
    const int weeksRow = pick(3);
    const auto choose = [this](int count) {
        return pick(count);
    };
    const QString item = randomItem();
    const TypedAmount amount = typedAmount();
    const qsizetype items = m_doc->ArrAutoItems.size();
    bool stored = false;
    m_prompter.answerEntryEditor([&](EntryEditorState &e) {
        e.chooseType(list);
        e.chooseFrequency(EditorFrequency::WeeksRow);
        e.choosePeriodWeek(weeksRow);
        e.setDate(start);
        stored = fillEntryFields(e, choose, item, amount.text) && e.pressOk();
    });
    m_commands->EntryAdd(DocumentTab::ScheduledEntries);
    const QString step = u"editor: add scheduled item of list %1 every %2 weeks from %3"_s.arg(list)
                             .arg(weeksRow + 2)
                             .arg(named(start));
    if (!stored)
        return step + u", not stored"_s;
    // The item must be added at the end, and only one. The size is tested first, so last() is
    // reached only when there is an item.
    if (m_doc->ArrAutoItems.size() != items + 1
        || m_doc->ArrAutoItems.last().field(15) != startField(start))
        m_stepBroken << u"the scheduled item added in the editor from %1 was stored as %2"_s.arg(
            named(start), m_doc->ArrAutoItems.value(items).toRecordText());
    return step;
}

QString DocumentWalk::editorEditScheduled()
{
    const qsizetype index = selectScheduledRow();
    if (index < 0)
        return {};
    const ScheduledRecord old = m_doc->ArrAutoItems.value(index);
    const bool everyFewWeeks = old.field(9) == u"4";
    // Only items whose field 9 is "4" can get a new start, as their field 15 is what startField
    // can be checked against. The others are confirmed as they are and must come back equal, with
    // no undo step added.
    const std::size_t groups = undoGroups(*m_doc);
    // A new start date for an item of every few weeks; else nothing changed.
    const bool newStart = everyFewWeeks && chance(60);
    const QDate start = randomDate();
    bool stored = false;
    m_prompter.answerEntryEditor([&](EntryEditorState &e) {
        if (newStart)
            e.setDate(start);
        stored = e.pressOk();
    });
    m_commands->EntryEdit(DocumentTab::ScheduledEntries);
    const QString step = u"editor: edit scheduled item %1 (%2): %3"_s.arg(index).arg(
        old.toRecordText(), newStart ? u"start "_s + named(start) : u"nothing changed"_s);
    if (!stored)
        return step + u", not stored"_s;
    // Read at the same index, so the check also expects an edit to leave the item in its place in
    // the list.
    const ScheduledRecord now = m_doc->ArrAutoItems.value(index);
    if (!newStart && (!(now == old) || undoGroups(*m_doc) != groups))
        m_stepBroken << u"an edit that changed nothing changed the scheduled item to "_s
                + now.toRecordText();
    if (newStart && now.field(15) != startField(start))
        m_stepBroken << u"the scheduled item edited to start on %1 was stored as %2"_s.arg(
            named(start), now.toRecordText());
    return step;
}

QString DocumentWalk::editorConfirm()
{
    if (m_doc->ArrAutoItems.isEmpty())
        return {};
    const QDate from = randomDate();
    // The range is 1 to 20 days, both ends counted, cut at the last day a budget holds: 19 days
    // from 25 December 2199 would reach January 2200, so it ends on 31 December.
    const QDate to = std::min(from.addDays(pick(20)), QDate(BudgetDates::kLastYear, 12, 31));
    // A day an earlier fill-in stopped on is offered first, when it is not after the range.
    QList<QDate> stoppedDays;
    // Counting starts at the earliest stopped day when that is before the range. With a range from
    // 10 May and a stop on 7 May, an entry confirmed on the 7th would otherwise be missed.
    QDate lowest = from;
    for (const FillInStop &stop : m_doc->FillInStopped) {
        if (stop.day <= to) {
            stoppedDays << stop.day;
            lowest = std::min(lowest, stop.day);
        }
    }
    const auto before = entriesByDay(*m_doc, lowest, to);
    std::map<std::pair<int, qint64>, int> confirmed;
    QStringList shown;
    // The first few asked are confirmed or declined; the rest are declined.
    for (int k = 0; k < 4; ++k) {
        // confirm is drawn as the answer is set, not when a window opens, so this loop uses four
        // draws however many windows the fill-in shows.
        m_prompter.answerEntryEditor([&, confirm = chance(70)](EntryEditorState &e) {
            const QDate day = e.controls().date;
            shown << named(day);
            if ((day < from || day > to) && !stoppedDays.contains(day))
                m_stepBroken << u"a confirmation of %1 to %2 showed the day %3"_s.arg(
                    named(from), named(to), named(day));
            const int list = e.controls().TypeMenu.chosen;
            // Counted only when OK is accepted. A declined or refused window adds nothing to
            // confirmed, so an entry stored for it shows up as a difference below.
            if (confirm && e.pressOk())
                ++confirmed[{list, day.toJulianDay()}];
        });
    }
    ScheduledFillIn::fillIn(*m_doc, from, to, true);
    // What the days must hold now: the counts from before plus one for each confirmation. Two
    // entries on a day and one confirmed there for the same list make three; a lost, extra or
    // misdated entry breaks the match.
    auto expected = before;
    for (const auto &[key, count] : confirmed)
        expected[key] += count;
    if (entriesByDay(*m_doc, lowest, to) != expected)
        m_stepBroken << u"the entries confirmed from %1 to %2 were not stored on their days"_s.arg(
            named(from), named(to));
    return u"editor: fill in %1 to %2, confirming, shown %3"_s.arg(named(from), named(to),
                                                                   shown.join(u", "_s));
}
