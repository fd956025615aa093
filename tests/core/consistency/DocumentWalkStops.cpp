// The random walk's stopped fill-ins, and the kept name lines some of its
// documents start with.
#include "DocumentWalk.h"

#include "core/autoitems/ScheduledFillIn.h"
#include "core/document/BudgetDates.h"
#include "core/entryeditor/EntryEditorState.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

QString isoDate(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

// How many entries of each list each day holds.
std::map<std::pair<int, qint64>, int> entriesOfEveryDay(const Document &doc)
{
    std::map<std::pair<int, qint64>, int> counts;
    for (int list = 0; list < 3; ++list) {
        const EntryList &entries = doc.entryList(list);
        for (qsizetype i = 0; i < entries.size(); ++i)
            ++counts[{list, entries.date(i).toJulianDay()}];
    }
    return counts;
}

} // namespace

// A fill-in with Confirm Each Item, stopped at a random window after
// confirming the ones before it, then the fill-in of the rest of its range
// without confirming: the two must enter what one fill-in of the range
// without confirming enters in a copy of the document, day by day.
QString DocumentWalk::stoppedFillIn()
{
    if (m_doc->ArrAutoItems.isEmpty())
        return {};
    const QDate from = randomDate();
    const QDate to = std::min(from.addDays(pick(30)), QDate(BudgetDates::kLastYear, 12, 31));
    const QString before = m_folder.filePath(u"before-fill-in.fdl"_s);
    if (!m_doc->SaveDocument(before))
        return {};
    Document copy;
    DocumentSettings plain = m_settings;
    plain.FillInAutoItems = false;
    if (!copy.LoadFile(before, plain)) {
        m_stepBroken << u"the document saved before a fill-in could not be loaded"_s;
        return {};
    }
    showDocument(copy);
    ScheduledFillIn::fillIn(copy, from, to);

    const int stopAt = pick(6);
    std::optional<QDate> stopped;
    for (int window = 0; window <= stopAt; ++window) {
        m_prompter.answerEntryEditor([&, window](EntryEditorState &e) {
            // An entry the window refuses as it stands is left to the next
            // fill-in too.
            if (window == stopAt || !e.pressOk()) {
                stopped = e.controls().date;
                e.pressStop();
            }
        });
    }
    const int confirmed = ScheduledFillIn::fillIn(*m_doc, from, to, true);
    QString step = u"fill in %1 to %2 confirming, stopped at window %3 (%4 confirmed)"_s
                       .arg(isoDate(from), isoDate(to))
                       .arg(stopAt)
                       .arg(confirmed);
    if (stopped) {
        // A run that stored nothing left the document as it was.
        const QDate resume = confirmed > 0 ? std::max(stopped->addDays(1), from) : from;
        const int rest = ScheduledFillIn::fillIn(*m_doc, resume, to);
        step += u", then %1 to %2: %3 entries"_s.arg(isoDate(resume), isoDate(to)).arg(rest);
    }
    if (entriesOfEveryDay(*m_doc) != entriesOfEveryDay(copy))
        m_stepBroken << u"a stopped fill-in and the fill-in after it did not enter what one "
                        u"fill-in of %1 to %2 enters"_s.arg(isoDate(from), isoDate(to));
    if (m_doc->FillInStopped != copy.FillInStopped)
        m_stepBroken << u"a stopped fill-in and the one after it left other stops than one "
                        u"fill-in of %1 to %2"_s.arg(isoDate(from), isoDate(to));
    return step;
}

// GROUP, CAT1 and PAYMENT lines the reader keeps (a name holding ";"): a
// group with a category of its own, a category of the first group, a
// payment. Each goes after the lines of its kind, so the lines the file
// holds keep their numbers.
QByteArray DocumentWalk::withKeptNameLines(const QByteArray &file)
{
    QList<QByteArray> lines = file.split('\n');
    int groups = 0;
    const auto lastOf = [&lines](const char *key) {
        qsizetype last = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines.at(i).startsWith(key))
                last = i;
        }
        return last;
    };
    for (const QByteArray &line : std::as_const(lines)) {
        if (line.startsWith("GROUP,"))
            ++groups;
    }
    const qsizetype payment = lastOf("PAYMENT,");
    if (payment >= 0)
        lines.insert(payment + 1, "PAYMENT,Ca;rd,");
    const qsizetype category = lastOf("CAT1,");
    if (category >= 0) {
        lines.insert(category + 1, "CAT1," + QByteArray::number(groups + 1) + ",Income,Sal;ary,");
        lines.insert(category + 1, "CAT1,1,EXP,Fo;od,");
    }
    const qsizetype group = lastOf("GROUP,");
    if (group >= 0)
        lines.insert(group + 1, "GROUP,Ga;rden,");
    return lines.join('\n');
}
