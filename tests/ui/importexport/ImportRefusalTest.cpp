// File > Import of a file that is no statement file the machine can read as
// one, in the running program: a FIFO (which would wait for a writer), a
// device behind a statement's name, a file over the size cap. Each showed the
// program-fault report ("ImportData Method", an error report offered); each
// is now told in the plain alert that names the file and why, and the
// document stays as it was.
#include "../app/DesktopFixture.h"
#include "ScriptedPrompter.h"

#include "core/document/Document.h"
#include "core/document/NameChange.h"
#include "core/groups/NameChanges.h"
#include "core/importexport/ImportSetup.h"
#include "ui/docwindow/DocumentWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ImportRefusal, FileImportOfAFileTheMachineCannotReadAsOneIsToldPlainly)
{
    Desktop run;
    DocumentWindow *window = run.newDocument();
    ASSERT_NE(window, nullptr);
    Document &doc = *window->MyDocRef();
    using K = NameChange::Kind;
    for (const NameChange &change :
         {NameChange::add(K::Group, u"Home"_s),
          NameChange::add(K::Category, u"Checking"_s, u"Accounts"_s, u"Home"_s)})
        ASSERT_TRUE(NameChanges::apply(doc, change, false));
    doc.setUnsaved(false);
    const QString fifo = run.files.filePath(u"pipe.csv"_s);
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = run.files.filePath(u"zero.ofx"_s);
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, device));
    const QString large = run.files.filePath(u"large.qif"_s);
    {
        QFile out(large);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_TRUE(out.resize(Document::kMaxFileSize + 1)); // sparse: nothing is written
    }
    const struct
    {
        QString path;
        QString explanation;
        bool options; // the statement kinds ask for their options before the file is read
    } cases[] = {
        {fifo,
         u"\"%1\" is not a file that can be imported: it is a folder, a device or another "
         "special file. Nothing was imported."_s.arg(QDir::cleanPath(fifo)),
         false},
        {device,
         u"\"%1\" is not a file that can be imported: it is a folder, a device or another "
         "special file. Nothing was imported."_s.arg(QDir::cleanPath(device)),
         true},
        {large,
         u"\"%1\" is larger than 1 GB, far more than any statement holds. Nothing was "
         "imported."_s.arg(QDir::cleanPath(large)),
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ScriptedPrompter prompter;
        prompter.answerOpenFile(c.path);
        if (c.options) {
            prompter.answerImportOptions([](ImportSetup &d) {
                d.chooseDestination(ImportSetup::BankAccounts);
                d.chooseGroup(ImportSetup::rowOf(d.groupPopup(), u"Home"_s));
                d.chooseBankCategory(ImportSetup::rowOf(d.bankCategoryPopup(), u"Checking"_s));
                ASSERT_TRUE(d.okEnabled()) << d.okReason().toStdString();
                d.pressOk();
            });
        }
        prompter.answerAlert(Prompter::ActionButton);
        QAction *import = run.menus().item(u"FileImportMenu"_s);
        ASSERT_NE(import, nullptr);
        run.menus().EnableMenuItems();
        import->trigger();
        ASSERT_EQ(prompter.alerts().size(), 1);
        EXPECT_EQ(prompter.alerts().at(0).message, u"The file cannot be imported"_s);
        EXPECT_EQ(prompter.alerts().at(0).explanation, c.explanation);
        // One button: nothing of the program to report, nothing to quit for.
        EXPECT_TRUE(prompter.alerts().at(0).cancelCaption.isEmpty());
        EXPECT_TRUE(prompter.alerts().at(0).alternateCaption.isEmpty());
        EXPECT_TRUE(doc.ArrBank.isEmpty());
        EXPECT_FALSE(doc.unsaved());
    }
}

} // namespace
