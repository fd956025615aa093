/*
 * Drives a budget document through a random sequence of user commands and checks after each step
 * that it is still consistent. The constructor builds a starting budget, saves it and loads it
 * into m_doc, and run() then draws weighted operations until enough of them have been carried out.
 * Each operation reads the current names or rows, scripts the answers to the dialogs it will open,
 * calls the program's own command and returns a text for the failure message. At the end
 * everything is undone and redone, and the saved bytes are compared. The choices come from a
 * generator seeded per walk, so changing the number or order of draws changes what a seed does.
 */
#include "DocumentWalk.h"

#include "ScriptedPrompter.h"

#include "core/autoitems/ScheduledFillIn.h"
#include "core/document/BudgetDates.h"
#include "core/document/TotalLabels.h"
#include "core/document/UndoHistory.h"
#include "core/docwindow/GridLayoutEvents.h"
#include "core/entryeditor/EditorType.h"
#include "core/entryeditor/EntryEditorResult.h"
#include "core/find/FindCommands.h"
#include "core/find/FindReplaceWindow.h"
#include "core/graphs/customise/GraphCustomise.h"
#include "core/graphs/customise/ReportCustomising.h"
#include "core/graphs/drawing/GraphChart.h"
#include "core/graphs/reports/GraphTabController.h"
#include "core/groups/GroupCommands.h"
#include "core/groups/NameDialogState.h"
#include "core/importexport/DocumentImport.h"
#include "core/importexport/ImportSetup.h"
#include "core/register/EditorStore.h"
#include "core/undo/UndoNames.h"
#include "core/undo/UndoReplay.h"
#include "core/undo/UndoView.h"
#include "core/undo/Undo_GridLayout.h"
#include "core/yearsummary/SummaryCommands.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <array>

namespace {

// Indexed by list number: 0 for expenses, 1 for income, 2 for accounts. These are the words of the
// Type column in Category_List, while the entry records built below use EXP, INC and BANK.
const QString kTypes[] = {u"Expenses"_s, u"Income"_s, u"Accounts"_s};

// The first lines where two saved documents differ, for a failure message.
QString firstDifference(const QByteArray &expected, const QByteArray &actual)
{
    const QList<QByteArray> a = expected.split('\n');
    const QList<QByteArray> b = actual.split('\n');
    // value() gives an empty array past the end, so the shorter document can be read up to the
    // length of the longer one. The message counts lines from 1.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (a.value(i) != b.value(i))
            return u"line %1 expected \"%2\", got \"%3\""_s.arg(i + 1).arg(
                QString::fromUtf8(a.value(i)), QString::fromUtf8(b.value(i)));
    }
    // Reached when the lines agree one by one, as when one document only has more line breaks at
    // its end.
    return u"(same lines)"_s;
}

QString isoDate(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

// The name tables read back, letter case folded for lookups.
QString key(const QStringList &parts)
{
    // key({"Home", "Expenses"}) gives "home|expenses". Names::known and Names::categories are both
    // filled and searched through this function, so a lookup with plain text would miss.
    return parts.join(u'|').toCaseFolded();
}

// Lets undo and redo replay on the document alone, with no window to refresh.
class NoWindow final : public UndoView
{
public:
    void refreshAfterUndo() override { }
    void refreshAfterRedo() override { }
};

// A starting budget: two groups and the same category names in several
// types and groups on purpose, entries on the dates someDate gives,
// scheduled items of every frequency kind.
void buildStart(Document &doc, int startMonth, std::mt19937 &random,
                const std::function<QDate()> &someDate)
{
    setUpBudget(doc, startMonth);
    QSqlQuery query(doc.db->database());
    // Food, Fuel and Rent are placed under further types here, so a command that found a category
    // by its name alone, without its type or group, would touch rows that the checks then see.
    for (const auto &[group, type, category] : {std::tuple {u"Home"_s, u"Income"_s, u"Food"_s},
                                                std::tuple {u"Car"_s, u"Accounts"_s, u"Fuel"_s},
                                                std::tuple {u"Home"_s, u"Expenses"_s, u"Rent"_s}}) {
        query.prepare(u"INSERT INTO Category_List VALUES (?, ?, ?, 10)"_s);
        query.addBindValue(group);
        query.addBindValue(type);
        query.addBindValue(category);
        query.exec();
    }
    // One item holds a comma, the character between the fields of a saved line, so saving and
    // loading have to keep it inside its field.
    static const char16_t *const items[] = {u"Rent", u"Bread", u"Milk", u"Rent, March", u"Fuel"};
    QList<std::pair<int, EntryRecord>> entries;
    for (int i = 0; i < 40; ++i) {
        const int list = int(random() % 3);
        const QDate date = someDate();
        const QString group = random() % 2 ? u"Home"_s : u"Car"_s;
        // The category follows the list, since each type has categories of its own. Only expenses
        // get a tax, and of those only the ones where i is a multiple of three.
        const QString category = list == 0 ? (random() % 2 ? u"Food"_s : u"Fuel"_s)
            : list == 1                    ? u"Salary"_s
                                           : u"Savings"_s;
        EntryRecord e = entry(list == 0       ? u"EXP"_s
                                  : list == 1 ? u"INC"_s
                                              : u"BANK"_s,
                              date, category, QString::number(random() % 9000 + 1) + u".25"_s,
                              list == 0 && i % 3 == 0 ? u"1.10"_s : QString(), group,
                              random() % 2 ? u"Card"_s : u"Cash"_s);
        e.item = QString::fromUtf16(items[random() % 5]);
        entries.append({list, e});
    }
    store(doc, entries);
    // The entries were stored directly and not through the register's commands, so the summary is
    // calculated from them before anything reads it.
    SummaryCommands::recalculate(doc, false);
    doc.ArrAutoItems = {scheduled(u"Expenses"_s, u"Food"_s, u"Home"_s),
                        scheduled(u"Income"_s, u"Food"_s, u"Home"_s, u"Cash"_s)};
    doc.setUnsaved(false);
}

// A file written out of date order, as another program or an older version
// may leave one: a third of each list's entries change places, and the
// document keeps the order it reads. Shuffled with a stream of its own, so
// the walk's own choices stay those of its seed.
void disorder(Document &doc, unsigned seed)
{
    std::mt19937 random(seed ^ 0x5eedu);
    for (EntryList *entries : {&doc.ArrExpenses, &doc.ArrIncome, &doc.ArrBank}) {
        QList<EntryRecord> all = entries->entries();
        // With fewer than two entries there is nothing to swap, and an empty list would make the
        // remainders below divide by zero.
        if (all.size() < 2)
            continue;
        for (qsizetype k = 0; k < all.size() / 3; ++k)
            std::swap(all[qsizetype(random() % all.size())], all[qsizetype(random() % all.size())]);
        entries->clear();
        for (const EntryRecord &e : std::as_const(all))
            entries->append(e);
    }
    // The lists were emptied and refilled behind the summary's back, so it is calculated again
    // before the document is saved.
    SummaryCommands::recalculate(doc, false);
    doc.setUnsaved(false);
}

} // namespace

// A snapshot of the name tables, taken anew by the operations that need it. It does not follow
// later changes, so one taken before a command says nothing about the tables after it.
struct DocumentWalk::Names
{
    QStringList groups; // without "Totals"
    QHash<QString, QStringList> categories; // by key(group, type)
    QStringList payments;
    QSet<QString> known; // key(group), key(group, type, category), key("P", payment)
};

// The order matters: the settings and the locale come before the first document is written, and
// the dates before the entries that use them. checkEvery is raised to at least 1 because run()
// takes a remainder by it.
DocumentWalk::DocumentWalk(unsigned seed, int checkEvery, Dates dates)
    : m_seed(seed), m_random(seed), m_dates(dates), m_checkEvery(std::max(checkEvery, 1))
{
    if (m_dates == Dates::From2024) {
        static const int starts[] = {1, 4, 7};
        m_settings.FinYearStarts = starts[pick(3)];
    } else {
        m_settings.FinYearStarts = pick(12) + 1;
    }
    // Half of the walks use a decimal comma and half a decimal point. typedAmount() writes its
    // amounts with the sign of the locale set here.
    m_locale = chance(50) ? QLocale(QLocale::German, QLocale::Germany)
                          : QLocale(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(m_locale);

    // The walk does not continue on the document built here. It is saved and m_doc loads the file,
    // so the walk begins with what a file holds.
    Document start;
    if (m_dates == Dates::From2024) {
        buildStart(start, m_settings.FinYearStarts, m_random,
                   [this] { return QDate(2024, 1, 1).addDays(qint64(m_random() % 700)); });
    } else {
        // randomDate() reads the first day and the span chosen here, so this has to come before
        // buildStart() asks for dates.
        chooseDates();
        buildStart(start, m_settings.FinYearStarts, m_random, [this] { return randomDate(); });
        if (startsOutOfDateOrder(seed))
            disorder(start, seed);
    }
    const QString path = m_folder.filePath(u"start.fdl"_s);
    // An EXPECT does not stop the constructor. run() looks for such a failure before its first
    // step.
    EXPECT_TRUE(start.SaveDocument(path));
    if (m_dates == Dates::Wide && startsWithKeptNameLines(seed))
        TestFiles::write(path, withKeptNameLines(TestFiles::readAll(path)));
    m_doc = std::make_unique<Document>();
    EXPECT_TRUE(m_doc->LoadFile(path, m_settings));
    // The financial years have to be generated after each load. checkTotals() later reads the
    // first year and month from the document.
    showDocument(*m_doc);
    m_view = std::make_unique<TestRegisterView>(*m_doc);
    // The commands keep working on this document and this view, so both have to exist before them.
    m_commands = std::make_unique<RegisterCommands>(*m_doc, *m_view);
    // The bytes that undoing everything must give back at the end. They are saved from the loaded
    // document, and changeYearStart() and saveAndReload() replace them when the point that undo
    // returns to moves.
    m_firstBytes = save(*m_doc, u"first.fdl"_s);
}

DocumentWalk::~DocumentWalk()
{
    // The default locale belongs to the whole process, so without this the next test would run in
    // the locale of this walk.
    QLocale::setDefault(m_previousLocale);
}

int DocumentWalk::pick(int count)
{
    // The result runs from 0 to count - 1. A count of 1 or less gives 0 without a draw, which also
    // avoids a remainder by zero.
    return count <= 1 ? 0 : int(m_random() % unsigned(count));
}

std::pair<QString, QString> DocumentWalk::pickTwo(const QStringList &names)
{
    const QString first = pickOne(names);
    QString second = pickOne(names);
    // When the same name is drawn twice, the next one is taken, wrapping at the end: of A, B and
    // C, a second C becomes A. With a single name both results would be that name, so the callers
    // check the size of the list first.
    if (second == first)
        second = names.at((names.indexOf(first) + 1) % names.size());
    return {first, second};
}

bool DocumentWalk::chance(int percent)
{
    // pick(100) gives 0 to 99, so a percent of 0 is never true and one of 100 always is.
    return pick(100) < percent;
}

void DocumentWalk::chooseDates()
{
    const QDate firstHeld(BudgetDates::kFirstYear, 1, 1);
    const QDate lastHeld(BudgetDates::kLastYear, 12, 31);
    // A few months as often as many years.
    const int months = chance(50) ? pick(24) + 1 : pick(360) + 1;
    // The first day is the first of a month in 1990 to 2180. A range of up to 360 months can run
    // past the last day a budget holds, which is why its end is capped below.
    m_firstDay = QDate(1990 + pick(191), pick(12) + 1, 1);
    // A few seeds reach the first or the last day a budget holds, rarely both.
    const int edge = pick(100);
    // Of the 100 values, 0 to 5 reach the first day, 6 to 11 the last, and 99 both.
    m_firstEdge = edge < 6 || edge == 99;
    m_lastEdge = (edge >= 6 && edge < 12) || edge == 99;
    if (m_firstEdge)
        m_firstDay = firstHeld;
    // The day before the same day some months later, so the range covers whole months: one month
    // from 1 March ends on 31 March.
    QDate lastDay = m_firstDay.addMonths(months).addDays(-1);
    if (m_lastEdge) {
        lastDay = lastHeld;
        // With only the last edge chosen, the range is counted back from it: one month before 31
        // December is 30 November, and the day after that is 1 December. With both edges the first
        // day stays, and the range covers all the years a budget holds.
        if (!m_firstEdge)
            m_firstDay = lastHeld.addMonths(-months).addDays(1);
    } else {
        lastDay = std::min(lastDay, lastHeld);
    }
    // Both ends count, so a range of one day has a span of 1 and pick(m_spanDays) can reach the
    // last day too.
    m_spanDays = int(m_firstDay.daysTo(lastDay)) + 1;
}

QDate DocumentWalk::randomDate()
{
    // Offsets of 0 to 759 days run from 1 January 2024 to 29 January 2026. The starting entries of
    // this walk end earlier, on 30 November 2025.
    if (m_dates == Dates::From2024)
        return QDate(2024, 1, 1).addDays(pick(760));
    // A walk that reaches an edge draws the edge day itself one time in twenty, as a range of many
    // years would hardly ever hit it. When both edges are reached, a coin decides between them.
    if ((m_firstEdge || m_lastEdge) && chance(5)) {
        return m_lastEdge && (!m_firstEdge || chance(50)) ? QDate(BudgetDates::kLastYear, 12, 31)
                                                          : QDate(BudgetDates::kFirstYear, 1, 1);
    }
    return m_firstDay.addDays(pick(m_spanDays));
}

QDate DocumentWalk::yearEndDate()
{
    const QDate day = randomDate();
    // 17 plus 0 to 14 gives 17 to 31 December. Fill-ins that start there run up to 39 days and so
    // often cross into the next year. A day outside the years a budget holds is replaced by the
    // random day.
    return heldDate(QDate(day.year(), 12, 17 + pick(15)), day);
}

QDate DocumentWalk::heldDate(const QDate &date, const QDate &fallback)
{
    // Moving a date by months can leave the range of years a budget holds. The caller then gets
    // its fallback, which it has to know to be held.
    return BudgetDates::holds(date) ? date : fallback;
}

QString DocumentWalk::qifDate(const QDate &date) const
{
    // Two-digit years (the first walk's) read as 1981-2080 only.
    if (m_dates == Dates::From2024)
        return u"%1/%2'%3"_s.arg(date.month())
            .arg(date.day())
            .arg(date.year() % 100, 2, 10, QChar(u'0'));
    // 5 March 2024 is written as 3/5/2024 here and as 3/5'24 in the branch above, with the month
    // first in both.
    return u"%1/%2/%3"_s.arg(date.month()).arg(date.day()).arg(date.year());
}

QString DocumentWalk::randomAmount()
{
    // One in ten of the 14 whole digits the editor takes: ten of them in a
    // month pass what 64 bits of ten-thousandths hold.
    if (chance(10)) {
        // The first digit is 1 to 9 and thirteen more follow, so the whole part has 14 digits and
        // no leading zero.
        QString whole = QString::number(pick(9) + 1);
        for (int i = 1; i < 14; ++i)
            whole += QChar(u'0' + pick(10));
        return whole + u'.' + QString::number(pick(90) + 10);
    }
    // The fraction is 10 to 99, so two decimals are written each time. The sign is a point
    // whatever the locale, unlike in typedAmount().
    return QString::number(pick(50000) + 1) + u'.' + QString::number(pick(90) + 10);
}

// Gives a text to type into an amount field together with the cents it must come to. The value is
// worked out in whole cents beside the text, never read back from it, so it can stand as the
// expected result.
DocumentWalk::TypedAmount DocumentWalk::typedAmount()
{
    const QString point = QLocale().decimalPoint();
    // 1205 cents become 12.05 or 12,05. The remainder is padded to two digits, without which 5
    // cents would read as 50.
    const auto money = [&](qint64 cents) {
        return QString::number(cents / 100) + point + u"%1"_s.arg(cents % 100, 2, 10, QChar(u'0'));
    };
    const qint64 a = pick(50000) + 1;
    const qint64 b = pick(5000) + 1;
    const int k = pick(11) + 2;
    // Two of the six cases are plain numbers, the others are one sum each: addition, subtraction
    // of a bracket, multiplication and division.
    switch (pick(6)) {
    case 0:
    case 1:
        return {money(a), a};
    case 2:
        return {money(a) + u" + "_s + money(b), a + b};
    case 3:
        return {money(a) + u" - ("_s + money(b) + u" - "_s + money(a) + u')', 2 * a - b};
    // a - (b - a) is 2a - b. With a at 1 cent and b at 5000 the result is -4998, so the text can
    // also come to a negative amount.
    case 4:
        return {money(a) + u" * "_s + QString::number(k), a * k};
    default:
        // A quotient, rounded once, half away from zero, to the cent.
        return {u"("_s + money(a) + u"+"_s + money(b) + u")/"_s + QString::number(k),
                (2 * (a + b) + k) / (2 * k)};
    }
}

QString DocumentWalk::randomItem()
{
    // Several items share the word rent in different cases and positions, which gives replace()
    // partial and case-differing matches to work on.
    static const char16_t *const items[] = {u"Rent",  u"Bread",    u"Milk", u"Rent, March",
                                            u"Lease", u"rent due", u"Fuel"};
    return QString::fromUtf16(items[pick(7)]);
}

QString DocumentWalk::newName(const QString &stem)
{
    // One counter serves all stems and never goes back, so Group1 may be followed by Cat2. A name
    // whose creation was undone is not handed out a second time.
    return stem + QString::number(++m_nameCount);
}

DocumentWalk::Names DocumentWalk::names() const
{
    Names names;
    QSqlQuery query(m_doc->db->database());
    query.exec(u"SELECT Grp FROM Group_List"_s);
    while (query.next()) {
        const QString group = query.value(0).toString();
        // The group Totals counts as known but is kept out of the list the operations pick from,
        // so no step tries to rename or delete it.
        names.known.insert(key({group}));
        if (group != u"Totals")
            names.groups.append(group);
    }
    query.exec(u"SELECT Grp, Type, Cat FROM Category_List"_s);
    while (query.next()) {
        const QString group = query.value(0).toString();
        const QString type = query.value(1).toString();
        const QString category = query.value(2).toString();
        names.known.insert(key({group, type, category}));
        // The star stands for a category of whatever type. checkNames() needs it for scheduled
        // items that carry a total forward, where only the group and the category are looked up.
        names.known.insert(key({group, u"*"_s, category}));
        if (type != u"Totals")
            names.categories[key({group, type})].append(category);
    }
    query.exec(u"SELECT Payment FROM Payment_List"_s);
    while (query.next()) {
        names.payments.append(query.value(0).toString());
        // A payment key has two parts and a category key three, so a payment and a category of the
        // same name do not meet in the set.
        names.known.insert(key({u"P"_s, query.value(0).toString()}));
    }
    // The queries ask for no order, so the names are sorted here. Otherwise the same draw could
    // pick another name in another run, and a seed would not repeat its walk.
    names.groups.sort();
    names.payments.sort();
    for (QStringList &list : names.categories)
        list.sort();
    return names;
}

QString DocumentWalk::categoryOf(const Names &names, const QString &group, int list)
{
    const QStringList categories = names.categories.value(key({group, kTypes[list]}));
    // An empty text means that the group has no category of this type. Callers then either make a
    // new name or give the step up.
    return categories.isEmpty() ? QString() : pickOne(categories);
}

// ---- Entries ----

QString DocumentWalk::addEntry()
{
    const Names n = names();
    const int list = pick(3);
    EntryResult result;
    result.typeWord = kTypes[list];
    result.date = randomDate();
    result.item = randomItem();
    result.amount = randomAmount();
    result.tax = list == 0 && chance(30) ? u"1.50"_s : QString();
    result.group = pickOne(n.groups);
    result.category = categoryOf(n, result.group, list);
    result.payment = n.payments.isEmpty() ? QString() : pickOne(n.payments);
    // Now and then names made in the editor.
    if (chance(10)) {
        // A new group has no categories yet, so the category picked from the old group is cleared.
        // That makes the next branch create one inside the new group.
        result.group = newName(u"Group"_s);
        result.newNames.group = result.group;
        result.category.clear();
    }
    if (result.category.isEmpty() || chance(10)) {
        result.category = newName(u"Cat"_s);
        result.newNames.category = result.category;
        // Set after the group is final, so a new category goes into the new group when both are
        // made in one entry.
        result.newNames.categoryGroup = result.group;
    }
    if (result.payment.isEmpty() || chance(5)) {
        result.payment = newName(u"Pay"_s);
        result.newNames.payment = result.payment;
    }
    // Only expenses and income carry the three optional fields. For accounts they are left unset,
    // not set to empty texts.
    if (list < 2)
        result.optionalItems = std::array<QString, 3> {};
    const QString title = UndoNames::entryTask(UndoNames::EntryChange::Add, list);
    const QStringList fields = result.toArray();
    // The undo group is opened under the title before the command runs. The index of -1 below says
    // that no existing entry is being replaced.
    m_doc->openUndoGroup(title);
    m_commands->EntryAddEdit(title, fields, -1, list, true, false);
    return u"add entry "_s + fields.join(u'|');
}

QString DocumentWalk::editEntry()
{
    const int list = pick(3);
    const EntryList &entries = m_doc->entryList(list);
    // An empty text tells run() that the step was not possible. It draws another operation and
    // neither counts nor checks this one. The other operations use the same answer.
    if (entries.isEmpty())
        return {};
    const qsizetype index = pick(int(entries.size()));
    // Taken as a copy, because the command changes the list and the text returned at the end still
    // needs the entry as it was.
    const EntryRecord old = entries.at(index);
    const Names n = names();
    EntryResult result;
    int target = list;
    QDate date = old.date;
    const int how = pick(4);
    switch (how) {
    case 0: // the same day
        break;
    case 1:
        date = QDate(date.year(), date.month(), pick(date.daysInMonth()) + 1);
        break;
    case 2:
        // Moves the date by -2 to 2 months. QDate::addMonths() shortens the day where the month is
        // too short, so 31 March less one month becomes the last day of February.
        date = heldDate(date.addMonths(pick(5) - 2), date);
        break;
    default:
        // Adds 1 or 2 and wraps, which always gives one of the two other lists: from list 1 it is
        // 2 or 0.
        target = (list + 1 + pick(2)) % 3;
        break;
    }
    result.typeWord = kTypes[target];
    result.date = date;
    result.item = chance(50) ? old.item : randomItem();
    result.amount = chance(50) ? old.amount.text() : randomAmount();
    // Accounts and income take no tax, so an expense that moves to one of them loses it.
    result.tax = target == 0 ? old.tax.text() : QString();
    result.group = old.group;
    // A category belongs to a type, so an entry that changes lists needs one of the target type in
    // its group, or a new one if there is none.
    result.category = target == list ? old.category : categoryOf(n, old.group, target);
    if (result.category.isEmpty()) {
        result.category = newName(u"Cat"_s);
        result.newNames.category = result.category;
        result.newNames.categoryGroup = result.group;
    }
    result.payment = old.payment;
    if (target < 2)
        result.optionalItems = std::array<QString, 3> {old.status, old.custom1, old.custom2};
    // The title names the list the entry comes from, while typeWord in the fields says where it
    // goes.
    const QString title = UndoNames::entryTask(UndoNames::EntryChange::Edit, list);
    const QStringList fields = result.toArray();
    m_doc->openUndoGroup(title);
    m_commands->EntryAddEdit(title, fields, index, list, false, false);
    return u"edit entry %1 of list %2 (%3) to "_s.arg(index).arg(list).arg(old.toRecordText())
        + fields.join(u'|');
}

DocumentWalk::Rows DocumentWalk::someRows()
{
    // Shows the month of a random entry and draws up to three of its rows. The row numbers belong
    // to the grid as it is filled here, so the caller has to use them before another month is
    // shown. No rows means that there was nothing to choose.
    Rows some;
    some.list = pick(3);
    const EntryList &entries = m_doc->entryList(some.list);
    if (entries.isEmpty())
        return some;
    const EntryRecord &one = pickOne(entries);
    some.month = one.date.month();
    some.year = one.date.year();
    m_view->show(ListKind(some.list), some.month, some.year);
    const int rows = m_view->grid.Rows();
    if (rows < 1)
        return some;
    for (int k = 0, count = pick(3) + 1; k < count; ++k) {
        const int row = pick(rows) + 1;
        // A row drawn twice is kept once, so three draws may leave one or two rows.
        if (!some.rows.contains(row))
            some.rows.append(row);
    }
    return some;
}

QString DocumentWalk::deleteEntries()
{
    const Rows some = someRows();
    if (some.rows.isEmpty())
        return {};
    const int list = some.list;
    const QList<int> &chosen = some.rows;
    QStringList gone;
    // The entries are read from their rows before the deletion, after which the rows no longer
    // stand for them.
    for (const int row : std::as_const(chosen))
        gone << m_view->grid.entryOfRow(row)->toRecordText();
    m_view->grid.setSelectedRows(chosen);
    m_commands->EntryDelete(DocumentTab::Register);
    return u"delete from list %1: "_s.arg(list) + gone.join(u" + "_s);
}

// ---- Scheduled items ----

QStringList DocumentWalk::scheduledFields(const Names &n, int list)
{
    ScheduledResult result;
    result.type = EditorType::storedWord(list);
    result.description = QString();
    result.item = randomItem();
    result.group = pickOne(n.groups);
    result.category = categoryOf(n, result.group, list);
    if (result.category.isEmpty()) {
        result.category = newName(u"Cat"_s);
        result.newNames.category = result.category;
        result.newNames.categoryGroup = result.group;
    }
    result.payment = n.payments.isEmpty() ? QString() : pickOne(n.payments);
    // The code decides which fields the item needs: 0 takes weekdays, 1 a month, a period and a
    // day, 2 and 3 a total to carry forward, and 4 a start date with a number of weeks.
    result.frequencyCode = pick(5);
    switch (result.frequencyCode) {
    case 0:
        // Each weekday is ticked on its own, so about 8 items in 100 have no day at all (0.7 to
        // the seventh power).
        for (bool &day : result.weekdays)
            day = chance(30);
        break;
    case 1:
        result.startMonthRow = pick(13) - 1;
        result.periodRow = pick(6);
        // The wide walk goes up to day 31, which shorter months lack. The first walk stops at 28,
        // a day that each month has.
        result.day = QString::number(pick(m_dates == Dates::Wide ? 31 : 28) + 1);
        break;
    case 2:
    case 3: {
        result.totalFwdGroup = pickOne(n.groups);
        const QStringList categories =
            n.categories.value(key({result.totalFwdGroup, kTypes[pick(3)]}));
        // Either a category of the drawn group or one of the total lines under its stored name. A
        // group without categories of the drawn type always gets a total line.
        result.totalFwdCategory = categories.isEmpty() || chance(30)
            ? TotalLabels::storedName(pick(TotalLabels::kCount))
            : pickOne(categories);
        result.calcTax = list == 0 ? (chance(50) ? u"true"_s : u"false"_s) : QString();
        if (result.frequencyCode == 2)
            result.day = QString::number(pick(m_dates == Dates::Wide ? 31 : 28) + 1);
        break;
    }
    default: {
        const QDate start = randomDate();
        result.startDate = u"%1,%2,%3"_s.arg(start.day()).arg(start.month()).arg(start.year());
        result.weeks = pick(4) + 1;
        break;
    }
    }
    // Items of codes 2 and 3 get no amount or tax of their own, since they refer to a total
    // instead.
    if (result.frequencyCode == 0 || result.frequencyCode == 1 || result.frequencyCode == 4) {
        result.amount = randomAmount();
        result.tax = list == 0 && chance(30) ? u"2.00"_s : QString();
    }
    return result.toArray();
}

QString DocumentWalk::addScheduledItem()
{
    const QStringList fields = scheduledFields(names(), pick(3));
    EditorStore::storeScheduledItem(
        *m_doc, UndoNames::scheduledTask(UndoNames::ScheduledChange::Add), fields, -1);
    return u"add scheduled item "_s + fields.join(u'|');
}

QString DocumentWalk::editScheduledItem()
{
    if (m_doc->ArrAutoItems.isEmpty())
        return {};
    const qsizetype index = pick(int(m_doc->ArrAutoItems.size()));
    const QStringList fields = scheduledFields(names(), pick(3));
    EditorStore::storeScheduledItem(
        *m_doc, UndoNames::scheduledTask(UndoNames::ScheduledChange::Edit), fields, index);
    return u"edit scheduled item %1 to "_s.arg(index) + fields.join(u'|');
}

qsizetype DocumentWalk::selectScheduledRow()
{
    if (m_doc->ArrAutoItems.isEmpty())
        return -1;
    m_view->scheduled.AddDataToTable();
    const int rows = m_view->scheduled.Rows();
    if (rows < 1)
        return -1;
    const int row = pick(rows) + 1;
    m_view->scheduled.setSelectedRows({row});
    // The tag of the row is the item's index in ArrAutoItems. The table row itself cannot be used
    // for that, as rows count from 1 and the table has an order of its own.
    return m_view->scheduled.row(row).tag;
}

QString DocumentWalk::deleteScheduledItem()
{
    const qsizetype index = selectScheduledRow();
    if (index < 0)
        return {};
    // The record is read first, because the index points to another item or to none once the
    // deletion is done.
    const QString record = m_doc->ArrAutoItems.value(index).toRecordText();
    m_commands->EntryDelete(DocumentTab::ScheduledEntries);
    return u"delete scheduled item "_s + record;
}

QString DocumentWalk::fillIn()
{
    // In the wide walk, 40 in 100 fill-ins begin in the second half of December, so that many of
    // them cross a change of year. The end lies 0 to 39 days later.
    const QDate from = m_dates == Dates::Wide && chance(40) ? yearEndDate() : randomDate();
    const QDate to = from.addDays(pick(40));
    const int count = ScheduledFillIn::fillIn(*m_doc, from, to);
    return u"fill in %1 to %2: %3 entries"_s.arg(isoDate(from), isoDate(to)).arg(count);
}

// ---- Imports ----

QString DocumentWalk::importStatement()
{
    const Names n = names();
    QString group;
    // The dialog below needs both an expense and an income category, so only groups with both
    // qualify. Of several, the last one in sorted order stays.
    for (const QString &candidate : n.groups) {
        if (!n.categories.value(key({candidate, kTypes[0]})).isEmpty()
            && !n.categories.value(key({candidate, kTypes[1]})).isEmpty())
            group = candidate;
    }
    if (group.isEmpty() || n.payments.isEmpty())
        return {};
    const QString expense = categoryOf(n, group, 0);
    const QString income = categoryOf(n, group, 1);
    const QString payment = pickOne(n.payments);
    QString text = u"!Type:Bank\n"_s;
    // Days of 12 or less leave the order of day and month to the user's
    // answer, which may be either order or Cancel.
    const bool undecided = chance(40);
    // The answer is set even when the days are not held to 12 or less, because random days can all
    // turn out that small by chance too.
    m_prompter.answerDateOrder(std::array {Prompter::ActionButton, Prompter::AlternateButton,
                                           Prompter::CancelButton}[std::size_t(pick(3))]);
    for (int k = 0, count = pick(4) + 1; k < count; ++k) {
        QDate date = randomDate();
        if (undecided)
            date.setDate(date.year(), date.month(), pick(12) + 1);
        // One QIF record for each turn, closed by the caret line. About 70 in 100 amounts are
        // negative, so most statements bring both signs. Commas are taken out of the item.
        text +=
            u"D%1\nP%2\nT%3%4\n^\n"_s.arg(qifDate(date))
                .arg(randomItem().remove(u','), chance(70) ? u"-"_s : QString(), randomAmount());
    }
    const QString path = m_folder.filePath(u"statement.qif"_s);
    TestFiles::write(path, text.toUtf8());
    // The answer is stored now and runs when ImportData() opens the dialog, hence the captures by
    // value.
    m_prompter.answerImportOptions([=](ImportSetup &d) {
        d.chooseDestination(ImportSetup::ExpensesIncome);
        d.chooseGroup(ImportSetup::rowOf(d.groupPopup(), group));
        d.chooseExpenseCategory(ImportSetup::rowOf(d.expenseCategoryPopup(), expense));
        d.chooseIncomeCategory(ImportSetup::rowOf(d.incomeCategoryPopup(), income));
        d.chooseExpensePayment(ImportSetup::rowOf(d.expensePaymentPopup(), payment));
        d.chooseIncomePayment(ImportSetup::rowOf(d.incomePaymentPopup(), payment));
        // When the dialog does not accept the choices the answer cancels it, so the import still
        // comes to an end and the step counts.
        if (d.okEnabled())
            d.pressOk();
        else
            d.pressCancel();
    });
    DocumentImport::ImportData(*m_doc, path, nullptr, nullptr);
    return u"import QIF into %1 (%2, %3, %4): "_s.arg(group, expense, income, payment)
        + QString(text).replace(u'\n', u' ');
}

QString DocumentWalk::importDocument()
{
    // A small document of the program: entries under names the walk may or
    // may not hold, and the same scheduled item every time.
    const bool known = chance(50);
    const QString group = known ? u"Home"_s : u"Imported"_s;
    // The column heading and the version line come first. The step's text leaves both out with
    // mid(2).
    QStringList lines {u"TYPE,DATE,CATEGORY,ITEM,COST,TAX,GROUP,PAYMENT"_s, u"FB_VERSION,1.8.0"_s};
    for (int k = 0, count = pick(3) + 1; k < count; ++k) {
        const QDate date = randomDate();
        const bool expense = chance(60);
        // Gives lines such as EXP,5;3;2024,Food,Rent,12.50,,Home,Cash,,,, with the date as
        // day;month;year. The item loses its commas because the fields are split at commas and
        // nothing is quoted here.
        lines << u"%1,%2;%3;%4,%5,%6,%7,,%8,Cash,,,,"_s.arg(expense ? u"EXP"_s : u"INC"_s)
                     .arg(date.day())
                     .arg(date.month())
                     .arg(date.year())
                     .arg(expense ? u"Food"_s : u"Salary"_s, randomItem().remove(u','),
                          randomAmount(), group);
    }
    lines << u"AUTO;Expenses;Every Mon;Food;Milk;1.20;;"_s + group
            + u";Cash;0;true;false;false;false;false;false;false;;"_s
          << u"GROUP,"_s + group + u',' << u"CAT1,1,EXP,Food,"_s << u"CAT1,1,Income,Salary,"_s
          << u"PAYMENT,Cash,"_s;
    const QString path = m_folder.filePath(u"other.fdl"_s);
    TestFiles::write(path, (lines.join(u'\n') + u'\n').toUtf8());
    DocumentImport::ImportData(*m_doc, path, nullptr, nullptr);
    return u"import document: "_s + lines.mid(2).join(u" | "_s);
}

// ---- Find and replace ----

std::optional<DocumentWalk::Shown> DocumentWalk::showSomeMonth()
{
    const int list = pick(3);
    const EntryList &entries = m_doc->entryList(list);
    if (entries.isEmpty())
        return std::nullopt;
    // The date is copied out of the entry, so what is returned stays valid when a later command
    // changes the list.
    const QDate date = pickOne(entries).date;
    m_view->show(ListKind(list), date.month(), date.year());
    return Shown {list, date};
}

QString DocumentWalk::replace()
{
    const std::optional<Shown> shown = showSomeMonth();
    if (!shown)
        return {};
    const auto &[list, date] = *shown;
    // Half of the searches start from a row the user has selected, the others from whatever the
    // grid selects on its own.
    if (m_view->grid.Rows() > 0 && chance(50))
        m_view->grid.selectRow(pick(m_view->grid.Rows()) + 1);
    static const char16_t *const finds[] = {u"rent", u"Rent", u"Milk", u"lease", u"xyz"};
    const QString find = QString::fromUtf16(finds[pick(5)]);
    const QString replacement = randomItem();
    const bool all = chance(60);
    // Scripted before EditFind() opens the window. The tick decides whether pressing Replace
    // changes one match or all of them.
    m_prompter.answerFindReplace([=](FindReplaceWindow &dialog) {
        dialog.setFindText(find);
        dialog.setReplaceText(replacement);
        dialog.switchKeyTick(all);
        dialog.pressReplace();
    });
    FindCommands(*m_doc, *m_view, DocumentTab::Register).EditFind();
    return u"%1 \"%2\" with \"%3\" in list %4 from %5/%6"_s
        .arg(all ? u"replace all"_s : u"replace"_s, find, replacement)
        .arg(list)
        .arg(date.month())
        .arg(date.year());
}

// The menu's Find Next, Replace, Replace & Find Next and Replace All, on the
// search the last Find set up and the row the user selected since: a match,
// another row, or none.
QString DocumentWalk::replaceSelected()
{
    const std::optional<Shown> shown = showSomeMonth();
    if (!shown)
        return {};
    const auto &[list, date] = *shown;
    static const char16_t *const finds[] = {u"rent", u"Milk", u"a", u"xyz"};
    const QString find = QString::fromUtf16(finds[pick(4)]);
    const QString replacement = randomItem();
    m_prompter.answerFindReplace([=](FindReplaceWindow &dialog) {
        dialog.setFindText(find);
        dialog.setReplaceText(replacement);
        dialog.pressFind();
    });
    FindCommands(*m_doc, *m_view, DocumentTab::Register).EditFind();
    const int rows = m_view->grid.Rows();
    // In 60 of 100 cases the selection moves to a random row, which may or may not match.
    // Otherwise it stays where the search left it.
    const int row = rows > 0 && chance(60) ? pick(rows) + 1 : m_view->grid.FirstSelectedRow();
    if (rows > 0)
        m_view->grid.selectRow(row);
    // A new object, as for a separate menu command, so the search has to carry over from the one
    // that opened the window.
    FindCommands commands(*m_doc, *m_view, DocumentTab::Register);
    static const struct
    {
        const char16_t *name;
        bool (FindCommands::*command)();
    } menu[] = {{u"find next", &FindCommands::FindNext},
                {u"replace", &FindCommands::Replace},
                {u"replace & find next", &FindCommands::ReplaceFindNext},
                {u"replace all", &FindCommands::ReplaceAll}};
    // The result of the command is not looked at: finding nothing is an ordinary outcome, and the
    // checks after the step judge the document.
    const auto &chosen = menu[pick(4)];
    (commands.*chosen.command)();
    return u"%1 of \"%2\" with \"%3\" from row %4 of list %5, %6/%7"_s
        .arg(QString::fromUtf16(chosen.name), find, replacement)
        .arg(row)
        .arg(list)
        .arg(date.month())
        .arg(date.year());
}

// ---- Groups, categories and payments ----

namespace {

// Stands for a row selected in the year summary, which is what the group commands take as their
// starting point. An empty name gives a position with only a group and a type, as used when
// adding.
SummaryPosition categoryRow(const QString &group, const QString &type, const QString &name)
{
    return {false, group, type, name, u"0,0,1,"_s, nullptr};
}

// A group's own row: its first total line.
SummaryPosition groupRow(const QString &group)
{
    return categoryRow(group, u"Group"_s, group + u" - "_s + TotalLabels::shownLabel(0));
}

SummaryPosition paymentRow(const QString &name)
{
    return {true, QString(), u"Payment"_s, name, u"0,0,1,"_s, nullptr};
}

} // namespace

QString DocumentWalk::renameCategory()
{
    const Names n = names();
    const QString group = pickOne(n.groups);
    const int list = pick(3);
    const QString category = categoryOf(n, group, list);
    if (category.isEmpty())
        return {};
    // Now and then a name another type or group holds.
    const QString to = chance(40) ? u"Food"_s : newName(u"Cat"_s);
    // The answer has to be in place before the command opens its dialog. An answer that is never
    // asked for is reported by check() as a dialog that was not shown.
    m_prompter.answerNameDialog(ScriptedPrompter::typed(to));
    GroupCommands::EntryEdit_YrSum(*m_doc, categoryRow(group, kTypes[list], category));
    return u"rename category %1/%2/%3 to %4"_s.arg(group, kTypes[list], category, to);
}

QString DocumentWalk::mergeCategory()
{
    const Names n = names();
    const QString group = pickOne(n.groups);
    const int list = pick(3);
    const QStringList categories = n.categories.value(key({group, kTypes[list]}));
    if (categories.size() < 2)
        return {};
    const auto [from, to] = pickTwo(categories);
    GroupCommands::EntryEdit_CategoryMerge(*m_doc, categoryRow(group, kTypes[list], from), from, to,
                                           list, group);
    return u"merge category %1/%2/%3 into %4"_s.arg(group, kTypes[list], from, to);
}

QString DocumentWalk::addCategory()
{
    const Names n = names();
    const QString group = pickOne(n.groups);
    const int list = pick(3);
    const QString name = chance(30) ? u"Food"_s : newName(u"Cat"_s);
    m_prompter.answerNameDialog(ScriptedPrompter::typed(name));
    // The row carries no category name: the group and the type say where the new one goes, and the
    // dialog supplies its name.
    GroupCommands::EntryAdd_YrSum(*m_doc, categoryRow(group, kTypes[list], QString()));
    return u"add category %1/%2/%3"_s.arg(group, kTypes[list], name);
}

QString DocumentWalk::deleteCategory()
{
    const Names n = names();
    const QString group = pickOne(n.groups);
    const int list = pick(3);
    const QString category = categoryOf(n, group, list);
    if (category.isEmpty())
        return {};
    GroupCommands::EntryDelete_YrSum(*m_doc, categoryRow(group, kTypes[list], category));
    return u"delete category %1/%2/%3"_s.arg(group, kTypes[list], category);
}

QString DocumentWalk::renameGroup()
{
    const Names n = names();
    const QString group = pickOne(n.groups);
    const QString to = newName(u"Group"_s);
    m_prompter.answerNameDialog(ScriptedPrompter::typed(to));
    GroupCommands::EntryEdit_YrSum(*m_doc, groupRow(group));
    return u"rename group %1 to %2"_s.arg(group, to);
}

QString DocumentWalk::mergeGroup()
{
    const Names n = names();
    // At least three groups are asked for, so two remain after the merge and later steps still
    // have groups to choose from.
    if (n.groups.size() < 3)
        return {};
    const auto [from, to] = pickTwo(n.groups);
    GroupCommands::EntryEdit_GroupMerge(*m_doc, {false, from, {}, {}, {}, nullptr}, from, to);
    return u"merge group %1 into %2"_s.arg(from, to);
}

QString DocumentWalk::addGroup()
{
    const QString name = newName(u"Group"_s);
    m_prompter.answerNameDialog(ScriptedPrompter::typed(name));
    GroupCommands::EntryAdd_Group(*m_doc, categoryRow(u"Home"_s, QString(), QString()));
    return u"add group "_s + name;
}

QString DocumentWalk::renamePayment()
{
    const Names n = names();
    if (n.payments.isEmpty())
        return {};
    const QString from = pickOne(n.payments);
    const QString to = newName(u"Pay"_s);
    m_prompter.answerNameDialog(ScriptedPrompter::typed(to));
    GroupCommands::EntryEdit_YrSum(*m_doc, paymentRow(from));
    return u"rename payment %1 to %2"_s.arg(from, to);
}

QString DocumentWalk::mergePayment()
{
    const Names n = names();
    if (n.payments.size() < 2)
        return {};
    const auto [from, to] = pickTwo(n.payments);
    GroupCommands::EntryEdit_PaymentMerge(*m_doc, paymentRow(from), from, to);
    return u"merge payment %1 into %2"_s.arg(from, to);
}

QString DocumentWalk::addPayment()
{
    const QString name = newName(u"Pay"_s);
    m_prompter.answerNameDialog(ScriptedPrompter::typed(name));
    GroupCommands::EntryAdd_YrSum(*m_doc, paymentRow(QString()));
    return u"add payment "_s + name;
}

QString DocumentWalk::deleteGroup()
{
    const Names n = names();
    const QString group = pickOne(n.groups);
    GroupCommands::EntryDelete_YrSum(*m_doc, groupRow(group));
    return u"delete group "_s + group;
}

QString DocumentWalk::deletePayment()
{
    const Names n = names();
    if (n.payments.isEmpty())
        return {};
    const QString payment = pickOne(n.payments);
    GroupCommands::EntryDelete_YrSum(*m_doc, paymentRow(payment));
    return u"delete payment "_s + payment;
}

// ---- Grid layouts, as the window records a user's drag or click ----

QString DocumentWalk::resizeColumn()
{
    const auto grid = UndoNames::Grid(pick(5));
    const int columns = int(GridLayouts::of(*m_doc, grid).columns());
    if (columns < 1)
        return {};
    // Columns count from 1 in the layout events, so the draw is shifted by one.
    const int column = pick(columns) + 1;
    const int width = 20 + pick(280);
    GridLayoutEvents::ColumnResized(*m_doc, grid, column, width);
    return u"resize column %1 of %2 to %3"_s.arg(column).arg(UndoNames::gridLabel(grid)).arg(width);
}

QString DocumentWalk::sortColumn()
{
    // Only these four grids are sorted, while widths and fitted rows are changed on five.
    static const UndoNames::Grid sorted[] = {UndoNames::Grid::Expenses, UndoNames::Grid::Income,
                                             UndoNames::Grid::BankAccount,
                                             UndoNames::Grid::ScheduledEntries};
    const UndoNames::Grid grid = sorted[pick(4)];
    const int columns = int(GridLayouts::of(*m_doc, grid).columns());
    if (columns < 1)
        return {};
    const int column = pick(columns) + 1;
    const bool descending = chance(50);
    GridLayoutEvents::ColumnSorted(*m_doc, grid, column, descending);
    return u"sort %1 by column %2%3"_s.arg(UndoNames::gridLabel(grid))
        .arg(column)
        .arg(descending ? u" descending"_s : QString());
}

QString DocumentWalk::fitRows()
{
    const auto grid = UndoNames::Grid(pick(5));
    const int columns = int(GridLayouts::of(*m_doc, grid).columns());
    if (columns < 1)
        return {};
    const int column = pick(columns) + 1;
    // A click on the grid turns the column's switch over.
    const bool fitted = !GridLayouts::of(*m_doc, grid).fittedRows.at(column - 1);
    GridLayoutEvents::RowResized(*m_doc, grid, column, fitted);
    return u"rows of %1 %2 to column %3"_s
        .arg(UndoNames::gridLabel(grid), fitted ? u"fitted"_s : u"unfitted"_s)
        .arg(column);
}

// ---- Register commands on selected rows ----

QString DocumentWalk::moveEntry()
{
    const int list = pick(3);
    const EntryList &entries = m_doc->entryList(list);
    if (entries.isEmpty())
        return {};
    const EntryRecord &one = pickOne(entries);
    m_view->show(ListKind(list), one.date.month(), one.date.year());
    const int rows = m_view->grid.Rows();
    if (rows < 1)
        return {};
    m_view->grid.selectRow(pick(rows) + 1);
    const std::vector<MoveUpDownMenu> offered = m_commands->MoveUpDown();
    if (offered.empty())
        return {};
    // With two menu entries both directions are open and a coin decides. With one, the direction
    // follows from the neighbours: if the row above has the same day the entry can go up,
    // otherwise only down is left.
    const int step = offered.size() == 2 ? (chance(50) ? -1 : 1) : sameDayAbove() ? -1 : 1;
    // Read before the move, after which the selected row may hold another entry.
    const QString moved = m_view->grid.entryOfRow(m_view->grid.FirstSelectedRow())->toRecordText();
    m_commands->moveEntry(step);
    return u"move %1 in list %2 %3"_s.arg(moved).arg(list).arg(step < 0 ? u"up"_s : u"down"_s);
}

bool DocumentWalk::sameDayAbove() const
{
    const int row = m_view->grid.FirstSelectedRow();
    const auto entry = m_view->grid.entryOfRow(row);
    const auto above = m_view->grid.entryOfRow(row - 1);
    // Entries only change places within a day, so an equal date above means that there is room to
    // move up. Both rows are tested first, as the top row has no entry above it.
    return entry && above && above->date == entry->date;
}

QString DocumentWalk::modifyEntries()
{
    Rows some = someRows();
    if (some.rows.isEmpty())
        return {};
    QList<int> &chosen = some.rows;
    std::sort(chosen.begin(), chosen.end());
    m_view->grid.setSelectedRows(chosen);
    const bool status = chance(50);
    static const char16_t *const statuses[] = {u"Paid", u"Cleared", u"Due"};
    const QString text = QString::fromUtf16(statuses[pick(3)]);
    // Only the status command opens a dialog. An answer set for the icons as well would stay
    // unused and be reported by check().
    if (status)
        m_prompter.answerNameDialog(ScriptedPrompter::typed(text));
    m_commands->ModifyItems(status ? 2 : 1);
    return (status ? u"status \""_s + text + u"\" for"_s : u"remove icons of"_s)
        + u" %1 rows of list %2 in %3/%4"_s.arg(chosen.size())
              .arg(some.list)
              .arg(some.month)
              .arg(some.year);
}

// ---- Graph reports ----

// Adds, edits or deletes a custom report, or edits the defaults, through the
// graph tab's commands and the Customise Graph dialog.
QString DocumentWalk::changeGraphReport()
{
    GraphChart chart;
    GraphTabController tab(*m_doc, chart);
    tab.documentShown();
    QStringList custom;
    // Only reports that are not built in are candidates for editing and deleting. Their names are
    // copied, since the commands below change the list.
    for (const GraphReports &report : std::as_const(m_doc->ArrGraphReports)) {
        if (!report.BuiltIn)
            custom.append(report.Name);
    }
    const int rotation = pick(4) * 30;
    // Builds the answer for the dialog: it sets the rotation, and the name only if one is given.
    // Both are captured by value because the answer runs later, when the dialog opens.
    const auto okWith = [rotation](const QString &name) {
        return [name, rotation](GraphCustomise &dialog) {
            if (!name.isEmpty())
                dialog.report().Name = name;
            dialog.report().X_Rotation = rotation;
            dialog.pressOK();
        };
    };
    // Without a custom report only adding (0) and the defaults (3) are possible, and pick(2) * 3
    // gives just these two.
    const int kind = custom.isEmpty() ? pick(2) * 3 : pick(4);
    QString done;
    switch (kind) {
    case 0: {
        const QString name = newName(u"Report"_s);
        m_prompter.answerGraphCustomise(okWith(name));
        ReportCustomising::addReport(tab);
        done = u"add report %1"_s.arg(name);
        break;
    }
    case 1:
    case 2: {
        const QString name = pickOne(custom);
        // Editing and deleting act on the report selected in the tab, so the drawn one is selected
        // first.
        tab.Graph_RefreshReportList(name);
        if (kind == 1) {
            const QString renamed = chance(50) ? newName(u"Report"_s) : QString();
            m_prompter.answerGraphCustomise(okWith(renamed));
            ReportCustomising::editReport(tab);
            done = u"edit report %1 (%2, x labels at %3)"_s.arg(name, renamed).arg(rotation);
        } else {
            tab.Graph_Delete();
            done = u"delete report %1"_s.arg(name);
        }
        break;
    }
    default:
        m_prompter.answerGraphCustomise(okWith(QString()));
        ReportCustomising::editDefaultLook(tab);
        done = u"report defaults, x labels at %1"_s.arg(rotation);
        break;
    }
    return done;
}

// ---- Undo, redo, save ----

QString DocumentWalk::changeYearStart()
{
    const int start = 1 + pick(12);
    // The settings as they were before the change, needed to read the first document with its old
    // month. Filling in is turned off so that loading adds no entries to it.
    DocumentSettings before = m_settings;
    before.FillInAutoItems = false;
    // If the change is not carried out, m_settings and the first document stay as they are and the
    // step does not count.
    if (!SummaryCommands::changeFinancialYearStart(*m_doc, start))
        return {};
    m_settings.FinYearStarts = start;
    // A preference, not undone: undoing everything gives back the first
    // document with its years from that month.
    Document first;
    if (!first.LoadFile(m_folder.filePath(u"first.fdl"_s), before))
        return u"the first document could not be loaded"_s;
    // The first document goes the same way as m_doc: its years are generated from the old month
    // and then changed to the new one.
    showDocument(first, before.FinYearStarts);
    SummaryCommands::changeFinancialYearStart(first, start);
    m_firstBytes = save(first, u"first.fdl"_s);
    return u"financial years from month %1"_s.arg(start);
}

QString DocumentWalk::replay(bool undo)
{
    const auto &groups = undo ? m_doc->undoHistory().UndoItems() : m_doc->undoHistory().RedoItems();
    if (groups.empty())
        return {};
    // The last group is the one replayed next. Its name is copied before the replay takes the
    // group off this list.
    const QString name = groups.back()->Name;
    NoWindow window;
    if (undo)
        UndoReplay::undo(*m_doc, &window);
    else
        UndoReplay::redo(*m_doc, &window);
    return (undo ? u"undo "_s : u"redo "_s) + name;
}

QString DocumentWalk::undo()
{
    return replay(true);
}

QString DocumentWalk::redo()
{
    return replay(false);
}

QString DocumentWalk::saveAndReload()
{
    const QString path = m_folder.filePath(u"walk.fdl"_s);
    // The text is not empty, so the failed save counts as a step and is followed by a full check,
    // which saves again.
    if (!m_doc->SaveDocument(path))
        return u"save failed"_s;
    m_doc->LoadFile(path, m_settings);
    showDocument(*m_doc);
    // Undo now reaches back to this document.
    m_firstBytes = save(*m_doc, u"first.fdl"_s);
    return u"save and reload"_s;
}

// ---- The rules ----

void DocumentWalk::showDocument(Document &doc) const
{
    showDocument(doc, m_settings.FinYearStarts);
}

void DocumentWalk::showDocument(Document &doc, int finYearStarts)
{
    // As the window does when it shows a document.
    doc.GenerateFinYear(finYearStarts);
    doc.BuildFinYearMenu();
}

QByteArray DocumentWalk::save(Document &doc, const QString &name)
{
    // Each name is overwritten on its next use, so a file is only good until the same name is
    // saved again. A failed save gives empty bytes.
    const QString path = m_folder.filePath(name);
    if (!doc.SaveDocument(path))
        return {};
    return TestFiles::readAll(path);
}

QStringList DocumentWalk::checkNames() const
{
    const Names n = names();
    QStringList broken;
    for (int list = 0; list < 3; ++list) {
        // Each set of names once: entries share them.
        QSet<QString> seen;
        for (const EntryRecord &e : m_doc->entryList(list)) {
            const QString names = e.group + u'\t' + e.category + u'\t' + e.payment;
            if (seen.contains(names))
                continue;
            seen.insert(names);
            // An entry may be without a payment, but its category has to be in the table under its
            // own group and type. Letter case does not matter, as key() folds it.
            if (!n.known.contains(key({e.group, kTypes[list], e.category}))
                || (!e.payment.isEmpty() && !n.known.contains(key({u"P"_s, e.payment}))))
                broken << u"an entry uses names the tables lack: "_s + e.toRecordText();
        }
    }
    for (const ScheduledRecord &item : m_doc->ArrAutoItems) {
        // The fields used here are 1 for the type, 3 the category, 7 the group, 8 the payment, 9
        // the frequency code, and 10 and 11 the group and category of a total carried forward. A
        // type that belongs to no list leaves an empty text, which no category is stored under.
        const int row = ScheduledRecord::listOfType(item.field(1));
        const QString type = row >= 0 && row < 3 ? kTypes[row] : QString();
        bool known = n.known.contains(key({item.field(7), type, item.field(3)}))
            && (item.field(8).isEmpty() || n.known.contains(key({u"P"_s, item.field(8)})));
        const QString code = item.field(9);
        if (code == u"2" || code == u"3") {
            const QString group = item.field(10);
            // The total carried forward must be a category in the named group, of whatever type,
            // or one of the total lines when the group is Totals.
            known = known
                && (n.known.contains(key({group, u"*"_s, item.field(11)}))
                    || (group == TotalLabels::totalsGroup()
                        && TotalLabels::indexOfStored(item.field(11)) >= 0));
        }
        if (!known)
            broken << u"a scheduled item uses names the tables lack: "_s + item.toRecordText();
    }
    return broken;
}

namespace {

// Amounts with 14 whole digits come close to 10^18 in ten-thousandths, and ten of them in one cell
// pass the 64-bit limit of about 9.2 * 10^18. The keyword keeps pedantic compilers quiet about the
// non-standard type.
__extension__ typedef __int128 Wide;

QString wideText(Wide value)
{
    QString digits;
    const bool negative = value < 0;
    // Digits are taken from the remainder without negating the value, as the lowest number has no
    // positive counterpart: -120 gives 0, -2 and -1, written as -120. The loop body runs once even
    // for zero, which gives "0".
    do {
        const int digit = int(value % 10);
        digits.prepend(QChar(u'0' + (negative ? -digit : digit)));
        value /= 10;
    } while (value != 0);
    return negative ? u'-' + digits : digits;
}

} // namespace

QStringList DocumentWalk::checkTotals() const
{
    // Works out each summary cell from the entries alone and compares it with the YrSum table. The
    // program's own recalculation is not used here, so an error shared by the running update and
    // the recalculation would still show.
    const int start = m_doc->MonthNumLookup.value(1, 1);
    const int firstYear = m_doc->FinYearList.left(4).toInt();
    const QString totals = TotalLabels::totalsGroup();
    QHash<QString, Wide> expected;
    const auto move = [&](const QString &group, const QString &name, const QString &type,
                          const QString &place, Wide delta) {
        expected[group + u'|' + name + u'|' + type + u'|' + place] += delta;
    };
    for (int list = 0; list < 3; ++list) {
        for (const EntryRecord &e : m_doc->entryList(list)) {
            // With years from April and a first year of 2023, 15 February 2024 lies before the
            // start month: its year is 2023 - 2023 = 0 and its month (2 - 4 + 12) % 12 + 1 = 11.
            const int year =
                (e.date.month() < start ? e.date.year() - 1 : e.date.year()) - firstYear;
            const int month = (e.date.month() - start + 12) % 12 + 1;
            const QString place = QString::number(year) + u'|' + QString::number(month);
            const Wide amount = e.amount.value();
            const Wide tax = e.tax.value();
            move(e.group, e.category, kTypes[list], place, amount);
            // Payments sum up expenses and income alike with a plus sign. Entries of accounts do
            // not count towards them.
            if (list != 2)
                move(u"Payment"_s, e.payment, u"Payment"_s, place, amount);
            // Each entry moves two sets of total lines, those of the whole budget and those of its
            // own group.
            for (const QString &group : {totals, e.group}) {
                const auto line = [&](int label, Wide delta) {
                    move(group, TotalLabels::shownLabel(label), u"Totals"_s, place, delta);
                };
                if (list == 0) {
                    line(0, amount);
                    line(3, tax);
                    line(4, -amount);
                } else if (list == 1) {
                    line(1, amount);
                    line(4, amount);
                } else {
                    line(2, amount);
                }
            }
        }
    }
    QHash<QString, Wide> held;
    QSqlQuery cells(m_doc->db->database());
    cells.exec(u"SELECT Grp, Cat, Type, Year, Month, CAST(Tot AS TEXT) FROM YrSum"_s);
    while (cells.next()) {
        const QString text = cells.value(5).toString();
        Wide value = 0;
        // The total is fetched as text and built up digit by digit, so it never passes through a
        // 64-bit or floating-point number on the way. The sign is applied once the digits are
        // read.
        for (const QChar c : text) {
            if (c.isDigit())
                value = value * 10 + (c.unicode() - u'0');
        }
        if (text.startsWith(u'-'))
            value = -value;
        // Rows with the same key are added up here. That there is more than one of them is
        // reported by duplicateCells().
        held[QStringList {cells.value(0).toString(), cells.value(1).toString(),
                          cells.value(2).toString(), cells.value(3).toString(),
                          cells.value(4).toString()}
                 .join(u'|')] += value;
    }
    QStringList broken;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // A missing cell reads as 0, so entries that cancel out do not need a stored cell.
        if (it.value() != held.value(it.key()))
            broken << u"summary cell %1 holds %2, its entries sum to %3"_s.arg(
                it.key(), wideText(held.value(it.key())), wideText(it.value()));
    }
    // The opposite direction finds cells that no entry accounts for. A zero left behind by an edit
    // is accepted.
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        if (it.value() != 0 && !expected.contains(it.key()))
            broken << u"summary cell %1 holds %2 and no entry moves it"_s.arg(it.key(),
                                                                              wideText(it.value()));
    }
    return broken;
}

// Expects a copy whose summary has already been recalculated. Rows that differ only in their order
// or in how often they appear give an empty list, which check() covers with a message of its own.
QStringList DocumentWalk::checkSummary(const Document &copy) const
{
    const QStringList kept = summaryRows(*m_doc);
    const QStringList fresh = summaryRows(copy);
    if (kept == fresh)
        return {};
    QStringList broken;
    for (const QString &row : kept) {
        if (!fresh.contains(row))
            broken << u"summary row not in a recalculation: "_s + row;
    }
    for (const QString &row : fresh) {
        if (!kept.contains(row))
            broken << u"recalculated row missing from the summary: "_s + row;
    }
    return broken;
}

QStringList DocumentWalk::check(bool full)
{
    QStringList broken;
    // Taking the reports empties the log, so a failure is told once and with the step that caused
    // it.
    for (const ReportLog::Report &report : m_reports.take())
        broken << u"failure reported by %1: %2 (%3)"_s.arg(report.where, report.error, report.data);
    if (m_prompter.pending() > 0)
        broken << u"a dialog the step expected was not shown"_s;
    // Moves out what the step itself found and leaves an empty list for the next one.
    broken << std::exchange(m_stepBroken, {});
    broken << checkNames();
    // The checks so far need no file and run after each step. The ones below save and load the
    // document and run only when asked for.
    if (!full)
        return broken;
    broken << duplicateCells(*m_doc);
    broken << checkTotals();

    // loadCopy() reads the file written here, so this save has to come before it.
    const QByteArray bytes = save(*m_doc, u"step.fdl"_s);
    if (bytes.isEmpty()) {
        broken << u"the document could not be saved"_s;
        return broken;
    }
    // One load serves both rules: the copy's summary is recalculated before
    // it is saved, so equal bytes (every cell is written) and as many cells
    // a recalculation stores (an edit may leave a zero cell behind) say that
    // the summary equals a recalculation and that the saved document loads
    // back to the same bytes. A document just read from a file is checked in
    // the next full check, where its summary is the one read. Only on a
    // difference is it told which rule broke.
    std::unique_ptr<Document> copy = loadCopy(broken);
    if (!copy)
        return broken;
    SummaryCommands::recalculate(*copy, false);
    if (save(*copy, u"again.fdl"_s) == bytes && cellCount(*copy) == cellCount(*m_doc))
        return broken;
    broken << checkSummary(*copy);
    // A second copy, this time without recalculating it, shows whether loading and saving alone
    // change the bytes.
    if (std::unique_ptr<Document> loaded = loadCopy(broken)) {
        if (const QByteArray again = save(*loaded, u"again.fdl"_s); again != bytes)
            broken << u"saving the loaded document gives other bytes: "_s
                    + firstDifference(bytes, again);
    }
    // The quick comparison failed but neither rule found a difference, so the recalculation itself
    // must account for it. Without this line the step would pass.
    if (broken.isEmpty())
        broken << u"the recalculated document saves other bytes"_s;
    return broken;
}

std::unique_ptr<Document> DocumentWalk::loadCopy(QStringList &broken)
{
    auto copy = std::make_unique<Document>();
    DocumentSettings plain = m_settings;
    // Filling in scheduled items on loading would add entries that the saved document does not
    // have, and the comparison with its bytes would fail.
    plain.FillInAutoItems = false;
    if (!copy->LoadFile(m_folder.filePath(u"step.fdl"_s), plain)) {
        broken << u"the saved document could not be loaded"_s;
        return nullptr;
    }
    showDocument(*copy);
    // Taken here so that a failure while loading is told as such and does not turn up in the check
    // of the next step.
    for (const ReportLog::Report &report : m_reports.take())
        broken << u"failure reported loading the saved document by %1: %2"_s.arg(report.where,
                                                                                 report.error);
    return copy;
}

int DocumentWalk::cellCount(const Document &doc)
{
    QSqlQuery query(doc.db->database());
    // Zero cells are left out, as an edit may leave some that a recalculation would not write. The
    // first month of the group Totals counts even at zero.
    query.exec(u"SELECT count(*) FROM YrSum WHERE Tot <> 0 OR (Month = 1 AND Grp = 'Totals')"_s);
    return query.next() ? query.value(0).toInt() : -1;
}

QStringList DocumentWalk::duplicateCells(const Document &doc)
{
    // Two cells of one key are one too many however the summary is read; a
    // zero one changes neither the saved bytes nor cellCount.
    QSqlQuery query(doc.db->database());
    query.exec(u"SELECT Grp, Cat, Type, Year, Month, count(*) FROM YrSum "
               u"GROUP BY Grp, Cat, Type, Year, Month HAVING count(*) > 1"_s);
    QStringList broken;
    while (query.next()) {
        // All six texts go into one arg() call, which replaces the markers in a single pass. A
        // name that contains a percent sign and a digit is therefore left as it is.
        broken << u"%6 summary cells with one key: %1|%2|%3|%4|%5"_s.arg(
            query.value(0).toString(), query.value(1).toString(), query.value(2).toString(),
            query.value(3).toString(), query.value(4).toString(), query.value(5).toString());
    }
    return broken;
}

// Always returns false, so run() can report and leave in one statement. The message holds the
// seed, the settings and the numbered steps, which is what it takes to follow the walk again.
bool DocumentWalk::fail(const QString &what)
{
    QString steps;
    for (qsizetype i = 0; i < m_steps.size(); ++i)
        steps += u"%1. %2\n"_s.arg(i + 1).arg(m_steps.at(i));
    const QString dates = m_dates == Dates::From2024
        ? u"dates of 2024 and 2025"_s
        : u"dates from %1, %2 days%3%4"_s.arg(isoDate(m_firstDay))
              .arg(m_spanDays)
              .arg(m_firstEdge ? u", the first day a budget holds"_s : QString(),
                   m_lastEdge ? u", the last day a budget holds"_s : QString());
    ADD_FAILURE() << "random walk seed " << m_seed << " (financial year from month "
                  << m_settings.FinYearStarts << ", locale " << m_locale.name().toStdString()
                  << ", " << dates.toStdString() << "): " << what.toStdString() << "\nsteps:\n"
                  << steps.toStdString();
    return false;
}

bool DocumentWalk::run(int steps)
{
    using Operation = QString (DocumentWalk::*)();
    // Weights: entries and undo most often.
    std::vector<std::pair<Operation, int>> operations = {
        {&DocumentWalk::addEntry, 12},
        {&DocumentWalk::editEntry, 10},
        {&DocumentWalk::deleteEntries, 8},
        {&DocumentWalk::addScheduledItem, 3},
        {&DocumentWalk::editScheduledItem, 2},
        {&DocumentWalk::deleteScheduledItem, 2},
        {&DocumentWalk::fillIn, 3},
        {&DocumentWalk::replace, 4},
        {&DocumentWalk::replaceSelected, 3},
        {&DocumentWalk::importStatement, 2},
        {&DocumentWalk::importDocument, 2},
        {&DocumentWalk::renameCategory, 2},
        {&DocumentWalk::mergeCategory, 2},
        {&DocumentWalk::addCategory, 2},
        {&DocumentWalk::deleteCategory, 2},
        {&DocumentWalk::renameGroup, 1},
        {&DocumentWalk::mergeGroup, 1},
        {&DocumentWalk::addGroup, 1},
        {&DocumentWalk::renamePayment, 1},
        {&DocumentWalk::mergePayment, 1},
        {&DocumentWalk::addPayment, 1},
        {&DocumentWalk::deleteGroup, 1},
        {&DocumentWalk::deletePayment, 1},
        {&DocumentWalk::resizeColumn, 1},
        {&DocumentWalk::sortColumn, 1},
        {&DocumentWalk::fitRows, 1},
        {&DocumentWalk::moveEntry, 2},
        {&DocumentWalk::modifyEntries, 2},
        {&DocumentWalk::changeGraphReport, 2},
        {&DocumentWalk::changeYearStart, 1},
        {&DocumentWalk::undo, 10},
        {&DocumentWalk::redo, 6},
        {&DocumentWalk::saveAndReload, 1},
    };
    // The walk of 2024 and 2025 keeps the steps its seeds were found with.
    if (m_dates == Dates::Wide) {
        operations.emplace_back(&DocumentWalk::throughEditor, 6);
        operations.emplace_back(&DocumentWalk::stoppedFillIn, 3);
    }
    int total = 0;
    for (const auto &operation : operations)
        total += operation.second;
    // The constructor can only record failures, so they are picked up here before a step runs on a
    // document that was not set up.
    if (::testing::Test::HasFailure())
        return fail(u"setting up the first document failed"_s);

    // Only steps that were carried out count. Adding an entry is always possible, so the loop
    // cannot run out of operations.
    while (m_steps.size() < steps) {
        int roll = pick(total);
        auto chosen = operations.begin();
        // Walks along the weights: a roll of 25 passes addEntry (12, leaves 13) and editEntry (10,
        // leaves 3) and stops at deleteEntries, as 3 is below 8. The roll is smaller than the
        // total, so the end is never reached.
        while (roll >= chosen->second) {
            roll -= chosen->second;
            ++chosen;
        }
        QString step = (this->*(chosen->first))();
        if (step.isEmpty())
            continue;
        // What the dialogs asked is added to the step, so a failure message also shows how the
        // program answered it.
        const QStringList asked = m_prompter.takeLog();
        if (!asked.isEmpty())
            step += u" [asked: "_s + asked.join(u"; "_s) + u']';
        m_steps.append(step);
        const bool full =
            m_steps.size() % m_checkEvery == 0 || chosen->first == &DocumentWalk::saveAndReload;
        // The last step gets a full check whatever the interval, so the undoing below starts from
        // a document that has passed it.
        const QStringList broken = check(full || m_steps.size() == steps);
        // Empties the log once more, so nothing asked during the check is credited to the next
        // step.
        m_prompter.takeLog();
        if (!broken.isEmpty())
            return fail(broken.join(u'\n'));
        if (::testing::Test::HasFailure())
            return fail(u"a check of the test support failed"_s);
    }

    const QByteArray lastBytes = save(*m_doc, u"last.fdl"_s);
    NoWindow window;
    // Counted before undoing. The redo list can already hold groups undone during the walk, and
    // redoing more than this number would go past the last document.
    const std::size_t groups = m_doc->undoHistory().UndoItems().size();
    // The list is read again on each turn, as each undo takes a group off it. A failed undo ends
    // the walk, since the loop would otherwise not finish.
    while (!m_doc->undoHistory().UndoItems().empty()) {
        if (!UndoReplay::undo(*m_doc, &window))
            return fail(u"undo everything: an undo failed"_s);
    }
    if (const QByteArray undone = save(*m_doc, u"undone.fdl"_s); undone != m_firstBytes)
        return fail(u"undo everything does not give back the first document: "_s
                    + firstDifference(m_firstBytes, undone));
    // The groups undone at the end come back; those undone during the walk
    // stay undone, as in the last document.
    for (std::size_t k = 0; k < groups; ++k) {
        if (!UndoReplay::redo(*m_doc, &window))
            return fail(u"redo everything: a redo failed"_s);
    }
    if (const QByteArray redone = save(*m_doc, u"redone.fdl"_s); redone != lastBytes)
        return fail(u"redo everything does not give back the last document: "_s
                    + firstDifference(lastBytes, redone));
    // Equal bytes say nothing about the summary cells held in memory, so a full check follows the
    // replay.
    const QStringList broken = check(true);
    if (!broken.isEmpty())
        return fail(u"after undo and redo of everything: "_s + broken.join(u'\n'));
    return true;
}
