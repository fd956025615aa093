// Exports onto a full disk: all or nothing, as saves are. The file already
// there stays byte for byte, no temporary file is left, and the user is told
// which file and why instead of "Export Complete".
#include "ExportFixture.h"
#include "FullDisk.h"
#include "ReportLog.h"
#include "ScriptedPrompter.h"
#include "TestFiles.h"

#include "core/autoitems/DateRangeDialogState.h"
#include "core/importexport/DocumentExport.h"

#include <QDir>

#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The fixture budget with a few thousand more expenses, so each kind of file
// outgrows the file size limit that stands in for a full disk.
DocumentProperties largeBudget()
{
    DocumentProperties doc = ExportFixture::budget();
    for (int i = 0; i < 3000; ++i)
        doc.ArrExpenses.append(*EntryRecord::fromFileLine(
            u"EXP,%1;1;2024,Food,Groceries from the market %2,12.34,,Home,Cash"_s.arg(1 + i % 28)
                .arg(i)));
    return doc;
}

class ExportOntoAFullDisk : public ::testing::TestWithParam<const char *>
{
};

TEST_P(ExportOntoAFullDisk, LeavesTheOldFileAndTellsWhichFileAndWhy)
{
    FullDisk disk;
    if (disk.ranInChild())
        return;
    const QString extension = QString::fromLatin1(GetParam());
    const QByteArray old = TestFiles::noise(7, 5000);
    disk.place(u"keep."_s + extension, old);

    // A small file is written in one piece at the very end, which the
    // system may refuse as well.
    std::vector<DocumentProperties> budgets;
    budgets.push_back(largeBudget());
    if (disk.refusesEveryWrite())
        budgets.push_back(ExportFixture::budget());
    for (const DocumentProperties &doc : budgets)
        for (const QString &name : {u"keep."_s + extension, u"out."_s + extension}) {
            SCOPED_TRACE(name.toStdString() + " of " + std::to_string(doc.ArrExpenses.size())
                         + " expenses");
            ReportLog log;
            ScriptedPrompter prompter;
            const QString path = disk.filePath(name);
            prompter.answerSaveFile(path)
                .answerDateSelector([](DateRangeDialogState &dialog) { dialog.pressOk(); })
                .answerAlert(Prompter::CancelButton);

            EXPECT_FALSE(DocumentExport::ExportData(doc, nullptr, ExportFixture::kToday));

            EXPECT_TRUE(log.take().isEmpty()) << "no error report";
            ASSERT_EQ(prompter.alerts().size(), 1) << "no \"Export Complete\"";
            const AlertRequest &alert = prompter.alerts().first();
            EXPECT_EQ(alert.message, u"The entries cannot be exported"_s);
            EXPECT_EQ(alert.explanation,
                      u"\""_s + QDir::cleanPath(path) + u"\" cannot be written: "_s + disk.reason()
                          + u". A file already there is left as it was. Choose another place for "
                            "the export, or cancel."_s);
            EXPECT_EQ(alert.actionCaption, u"Choose Another &Place..."_s);
            EXPECT_EQ(alert.cancelCaption, u"&Cancel"_s);
            EXPECT_EQ(TestFiles::readAll(disk.filePath(u"keep."_s + extension)), old);
            EXPECT_EQ(disk.files(), QStringList {u"keep."_s + extension}) << "no stray file";
        }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExportOntoAFullDisk,
                         ::testing::Values("qif", "csv", "tsv", "ofx", "ofc"),
                         [](const ::testing::TestParamInfo<const char *> &param) {
                             return std::string(param.param);
                         });

} // namespace
