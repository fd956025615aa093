#include "DocumentTestSupport.h"

#include "core/document/Document.h"
#include "core/document/DocumentChange.h"
#include "core/document/EntryRecord.h"
#include "core/yearsummary/SummaryCommands.h"

#include "ReportLog.h"
#include "TestFiles.h"

#include <QFileInfo>

#include <QSignalSpy>

#include <functional>

namespace {

// The document announces what its operations changed: a window that only
// listens refreshes exactly that.
class DocumentSignals : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc.InitDocument({});
        taken(); // the set-up's own announcement
    }

    // Every signal the document sent since the last call, in a readable form.
    QStringList taken()
    {
        QStringList out;
        for (const QList<QVariant> &args : std::as_const(unsaved))
            out.append(u"unsaved "_qs + (args.at(0).toBool() ? u"yes"_qs : u"no"_qs));
        for (const QList<QVariant> &args : std::as_const(file))
            out.append(u"file "_qs + QFileInfo(args.at(0).toString()).fileName());
        for (const QList<QVariant> &args : std::as_const(changed)) {
            const auto change = args.at(0).value<DocumentChange>();
            out.append(change == DocumentChange::everything() ? u"changed everything"_qs
                                                              : u"changed part"_qs);
        }
        unsaved.clear();
        file.clear();
        changed.clear();
        return out;
    }

    DocumentChange lastChange() const { return changed.last().at(0).value<DocumentChange>(); }

    TempFolder folder;
    Document doc;
    QSignalSpy unsaved {&doc, &Document::unsavedChanged};
    QSignalSpy file {&doc, &Document::fileChanged};
    QSignalSpy changed {&doc, &Document::changed};
};

TEST_F(DocumentSignals, AnEditMarksTheDocumentChangedAndNamesWhatChanged)
{
    doc.CalcItemYrSummary_db(u"Totals"_qs, u"Total Taxes"_qs, u"Totals"_qs, u"0.1"_qs, 0, 3, true);
    ASSERT_EQ(changed.size(), 1);
    const DocumentChange change = lastChange();
    EXPECT_EQ(change.parts, DocumentChange::Parts(DocumentChange::YearlySummary));
    EXPECT_EQ(change.months, (QList<DocumentChange::Month> {{0, 3}}));
    EXPECT_EQ(change.names, (QStringList {u"Totals"_qs, u"Total Taxes"_qs}));
    EXPECT_EQ(taken(), (QStringList {u"unsaved yes"_qs, u"changed part"_qs}));
    EXPECT_TRUE(doc.unsaved());

    // A second edit changes the summary again; the flag is already up.
    doc.CalcItemYrSummary_db(u"Totals"_qs, u"Total Taxes"_qs, u"Totals"_qs, u"0.1"_qs, 0, 3, false);
    EXPECT_EQ(taken(), QStringList {u"changed part"_qs});

    // No such cell: nothing changed, nothing is announced.
    doc.CalcItemYrSummary_db(u"Nowhere"_qs, u"None"_qs, u"Expenses"_qs, u"1"_qs, 0, 3, true);
    EXPECT_EQ(taken(), QStringList());
}

TEST_F(DocumentSignals, SavingAnnouncesTheFileAndTheSavedState)
{
    doc.setUnsaved(true);
    taken();
    const QString path = folder.filePath(u"Budget.fdl"_qs);
    ASSERT_TRUE(doc.SaveDocument(path));
    EXPECT_EQ(taken(), (QStringList {u"unsaved no"_qs, u"file Budget.fdl"_qs}))
        << "saving changes no data";

    // Saving to the same file again changes neither.
    ASSERT_TRUE(doc.SaveDocument(path));
    EXPECT_EQ(taken(), QStringList());
}

TEST_F(DocumentSignals, LoadingReplacesEverythingAndAFailedLoadAnnouncesNothing)
{
    const QString path = folder.filePath(u"Budget.fdl"_qs);
    ASSERT_TRUE(doc.SaveDocument(path));
    taken();

    Document other;
    QSignalSpy otherFile(&other, &Document::fileChanged);
    QSignalSpy otherChanged(&other, &Document::changed);
    ASSERT_TRUE(other.LoadFile(path, {}));
    EXPECT_EQ(otherFile.size(), 1);
    ASSERT_EQ(otherChanged.size(), 1);
    EXPECT_EQ(otherChanged.at(0).at(0).value<DocumentChange>(), DocumentChange::everything());
    EXPECT_FALSE(other.unsaved());

    // A damaged line is kept and told; a file that cannot be read fails.
    const QString missing = folder.filePath(u"Missing.fdl"_qs);
    ReportLog reports;
    EXPECT_FALSE(doc.LoadFile(missing, {}));
    EXPECT_EQ(reports.take().size(), 1);
    EXPECT_EQ(taken(), QStringList());
    EXPECT_EQ(doc.file(), path);
}

TEST_F(DocumentSignals, AnOlderFileComesInChanged)
{
    const QString path = folder.filePath(u"Old.fdl"_qs);
    TestFiles::write(path, "FB_VERSION,1.7.1\nGROUP,Home,\n");
    ASSERT_TRUE(doc.LoadFile(path, {}));
    EXPECT_EQ(taken(),
              (QStringList {u"unsaved yes"_qs, u"file Old.fdl"_qs, u"changed everything"_qs}));
    EXPECT_TRUE(doc.unsaved());

    // A fresh set-up is a new untitled document with nothing to save.
    doc.InitDocument({});
    EXPECT_EQ(taken(), (QStringList {u"unsaved no"_qs, u"file "_qs, u"changed everything"_qs}));
}

EntryRecord entry(const char *record)
{
    const std::optional<EntryRecord> read = EntryRecord::fromFileLine(QString::fromLatin1(record));
    EXPECT_TRUE(read.has_value()) << record;
    return read.value_or(EntryRecord());
}

// One change of a document whose entries lie in March 2008, financial years
// from January: what is done first, what is done then, and the years after.
struct YearsCase
{
    const char *name;
    std::function<void(Document &)> before;
    std::function<void(Document &)> act;
    QStringList years;
    bool announced;
};

// A window follows the financial years from the document's announcements
// alone: every operation that moves them says so, and no other does.
TEST(DocumentYearSignals, AnOperationThatMovesTheFinancialYearsAnnouncesThem)
{
    const auto nothing = [](Document &) {
    };
    const auto add = [](const char *record) {
        return [record](Document &d) {
            d.insertEntryByDate(0, entry(record));
        };
    };
    const YearsCase cases[] = {
        {"an entry within the years",
         nothing,
         add("EXP,5;5;2008,Food,Tea,1.00,,Home,Card,,,,"),
         {u"2008"_qs},
         false},
        {"an entry a year later",
         nothing,
         add("EXP,10;4;2009,Food,Tea,1.00,,Home,Card,,,,"),
         {u"2008"_qs, u"2009"_qs},
         true},
        {"an entry a year earlier",
         nothing,
         add("EXP,10;4;2007,Food,Tea,1.00,,Home,Card,,,,"),
         {u"2007"_qs, u"2008"_qs},
         true},
        {"entries of two lists at once, two years later",
         nothing,
         [](Document &d) {
             d.insertEntriesByDate({entry("EXP,10;4;2009,Food,Tea,1.00,,Home,Card,,,,"),
                                    entry("INC,2;1;2010,Salary,Pay,9.00,,Home,Card,,,,")});
         },
         {u"2008"_qs, u"2009"_qs, u"2010"_qs},
         true},
        {"the last entry of the last year removed",
         add("EXP,10;4;2009,Food,Tea,1.00,,Home,Card,,,,"),
         [](Document &d) { d.removeEntry(0, d.entryList(0).size() - 1); },
         {u"2008"_qs},
         true},
        {"the entries of the first year removed at once",
         add("EXP,10;4;2007,Food,Tea,1.00,,Home,Card,,,,"),
         [](Document &d) {
             d.removeEntriesAt(0, {{0, d.entryList(0).at(0)}});
         },
         {u"2008"_qs},
         true},
        {"an entry removed from a year that keeps others",
         nothing,
         [](Document &d) { d.removeEntry(0, 0); },
         {u"2008"_qs},
         false},
        {"the years started in July",
         nothing,
         [](Document &d) { SummaryCommands::changeFinancialYearStart(d, 7); },
         {u"2007 - 2008"_qs},
         true},
        {"the years started in January again",
         nothing,
         [](Document &d) { EXPECT_FALSE(SummaryCommands::changeFinancialYearStart(d, 1)); },
         {u"2008"_qs},
         false},
    };
    for (const YearsCase &c : cases) {
        SCOPED_TRACE(c.name);
        Document doc;
        doc.InitDocument({});
        doc.GenerateFinYear(1); // as a window shows a document
        for (const char *record : {"EXP,3;3;2008,Food,Groceries,54.20,,Home,Card,,,,",
                                   "EXP,14;3;2008,Fuel,Petrol,60.00,,Car,Cash,,,,",
                                   "INC,1;3;2008,Salary,March,2100.00,,Home,Card,,,,"}) {
            const EntryRecord e = entry(record);
            doc.insertEntryByDate(e.tag == u"INC"_qs ? 1 : 0, e);
        }
        c.before(doc);
        QSignalSpy changed(&doc, &Document::changed);
        c.act(doc);
        bool announced = false;
        for (const QList<QVariant> &args : std::as_const(changed))
            announced = announced
                || bool(args.at(0).value<DocumentChange>().parts & DocumentChange::FinancialYears);
        EXPECT_EQ(announced, c.announced);
        // The popups list exactly the document's years.
        EXPECT_EQ(doc.popups.Fundbook_YearPopupMenu.rows, c.years);
        EXPECT_EQ(doc.popups.YrSum_YearPopupMenu.rows, c.years);
        EXPECT_EQ(doc.popups.Graph_YearPopupMenu.rows, c.years);
    }
}

// A new start moves the months of every entry, even of a list's only one: the
// summary is recalculated with the years, which the one announcement names,
// and the document changed.
TEST(DocumentYearSignals, ANewYearStartRecalculatesTheSummaryInTheSameAnnouncement)
{
    const QList<QList<const char *>> documents {
        {"EXP,3;3;2008,Food,Groceries,54.20,,Home,Card,,,,"},
        {"EXP,3;3;2008,Food,Groceries,54.20,,Home,Card,,,,",
         "EXP,14;8;2008,Fuel,Petrol,60.00,,Car,Cash,,,,"}};
    for (const QList<const char *> &records : documents) {
        SCOPED_TRACE(records.size());
        Document doc;
        doc.InitDocument({});
        doc.GenerateFinYear(1);
        for (const char *record : records)
            doc.insertEntryByDate(0, entry(record));
        doc.setUnsaved(false);
        QSignalSpy changed(&doc, &Document::changed);
        ASSERT_TRUE(SummaryCommands::changeFinancialYearStart(doc, 7));
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed.at(0).at(0).value<DocumentChange>().parts,
                  DocumentChange::FinancialYears | DocumentChange::YearlySummary);
        EXPECT_TRUE(doc.unsaved());
        EXPECT_EQ(doc.MonthNumLookup.mid(1, 3), (QList<int> {7, 8, 9}));
        const QStringList years = records.size() == 1
            ? QStringList {u"2007 - 2008"_qs}
            : QStringList {u"2007 - 2008"_qs, u"2008 - 2009"_qs};
        EXPECT_EQ(doc.FinYearList, years.join(u','));
        EXPECT_EQ(doc.popups.YrSum_YearPopupMenu.rows, years);
        // March is the ninth month of the first year now, August the second of the next.
        const auto totalExpenses = [&](int year, int month) {
            return scalar(doc.db->database(),
                          u"SELECT Tot FROM YrSum WHERE Grp = 'Totals' AND Cat = "
                          "'Total Expenses' AND Year = ? AND Month = ?"_qs,
                          {year, month})
                       .toDouble()
                / 10000.0;
        };
        EXPECT_DOUBLE_EQ(totalExpenses(0, 9), 54.2);
        EXPECT_DOUBLE_EQ(totalExpenses(0, 3), 0.0);
        if (records.size() == 2) {
            EXPECT_DOUBLE_EQ(totalExpenses(1, 2), 60.0);
        }
    }
}

} // namespace
