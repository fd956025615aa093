#include "DocumentTestSupport.h"

#include "core/document/Document.h"
#include "core/document/DocumentChange.h"

#include "ReportLog.h"
#include "TestFiles.h"

#include <QFileInfo>

#include <QSignalSpy>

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

    const QString damaged = folder.filePath(u"Damaged.fdl"_qs);
    TestFiles::write(damaged, "FB_VERSION,1.8.0\nGROUP\n");
    ReportLog reports;
    EXPECT_FALSE(doc.LoadFile(damaged, {}));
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

} // namespace
