/*
 * Runs the export and save commands through the real file dialogs and message boxes, and checks on
 * disk that a file already there keeps its bytes when its replacement is not agreed to.
 * ModalScript holds one step for each dialog in the order expected and has to exist before the
 * command, which blocks until its last dialog closes. A DialogPrompter is installed just for the
 * command, and the previous one is put back before the expectations.
 */
#include "ModalScript.h"
#include "NamesDocument.h"
#include "PopupChoice.h"
#include "TestFiles.h"

#include "core/base/FileTypes.h"
#include "core/document/Document.h"
#include "core/importexport/DocumentExport.h"
#include "ui/platform/DialogPrompter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A file that cannot be opened reads as empty, so a lost file fails the comparison with "kept\n".
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A name typed without an extension in File > Export and File > Save As
// names the file the extension makes of it: when that file exists, the save
// dialog asks before replacing it, and "No" leaves it as it was.
TEST(SaveDialogs, ANameTypedWithoutItsExtensionIsAskedAboutBeforeReplacing)
{
    FileTypes::makeRecords();
    // existing is typed plus the extension of the kind chosen: in the second row, rows with *.csv
    // makes rows.csv, the file already in the folder.
    const struct
    {
        const char *command;
        const char *filter; // the kind chosen; empty: the one the dialog opens with
        const char *existing;
        const char *typed;
    } cases[] = {
        {"export", "", "statement.qif", "statement"},
        {"export", "*.csv", "rows.csv", "rows"},
        {"export", "*.ofx", "bank.ofx", "bank"},
        {"save as", "", "budget.fdl", "budget"},
    };
    for (const auto &c : cases) {
        TempFolder folder;
        const QString existing = QDir(folder.path()).filePath(QString::fromLatin1(c.existing));
        {
            // The block closes the file, so its bytes are written out before the command looks for
            // it.
            QFile file(existing);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("kept\n");
        }
        NamesDocument doc;
        DialogPrompter prompter;
        Prompter *previous = Prompter::install(&prompter);
        QString asked;
        QString secondDialog;
        ModalScript script({
            [&](QWidget &dialog) {
                auto *files = qobject_cast<QFileDialog *>(&dialog);
                ASSERT_NE(files, nullptr);
                if (*c.filter != 0) {
                    auto *kinds = dialog.findChild<QComboBox *>(u"fileTypeCombo"_s);
                    ASSERT_NE(kinds, nullptr);
                    const int row =
                        kinds->findText(QString::fromLatin1(c.filter), Qt::MatchContains);
                    ASSERT_GE(row, 0) << c.filter;
                    choose(kinds, kinds->itemText(row));
                }
                auto *name = dialog.findChild<QLineEdit *>(u"fileNameEdit"_s);
                ASSERT_NE(name, nullptr);
                name->clear();
                // The full path is typed, so the folder the dialog opens in has no say in the
                // outcome.
                QTest::keyClicks(name, QDir(folder.path()).filePath(QString::fromLatin1(c.typed)));
                QTest::keyClick(name, Qt::Key_Return);
            },
            [&](QWidget &dialog) {
                // The question, answered "No"; anything else is left as Cancel.
                if (auto *question = qobject_cast<QMessageBox *>(&dialog)) {
                    asked = question->text();
                    question->button(QMessageBox::No)->click();
                } else {
                    // Kept for the failure message; closing whatever came instead lets the command
                    // return rather than wait.
                    secondDialog = QString::fromLatin1(dialog.metaObject()->className());
                    dialog.close();
                }
            },
            [](QWidget &dialog) { dialog.close(); }, // back in the save dialog: Cancel
        });
        // Save As is asked for by an empty path. Both commands return false here because the last
        // dialog is closed without a choice.
        const bool done = QString::fromLatin1(c.command) == u"export"_s
            ? DocumentExport::ExportData(doc, nullptr, QDate(2026, 1, 1))
            : doc.SaveDocument(QString(), u"budget"_s);
        Prompter::install(previous);
        EXPECT_FALSE(done) << c.existing;
        EXPECT_TRUE(asked.contains(QString::fromLatin1(c.existing)))
            << c.existing << ": asked \"" << asked.toStdString() << "\", then showed "
            << secondDialog.toStdString();
        // Without the question the later steps would stay unused, so this catches a file dialog
        // that accepted the name at once.
        EXPECT_TRUE(script.allActed()) << c.existing;
        EXPECT_EQ(contents(existing), QByteArray("kept\n")) << c.existing;
        // No second extension may be added: statement.qif.qif would be a file the question never
        // named.
        EXPECT_FALSE(QFileInfo::exists(existing + u".qif"_s)) << c.existing;
    }
}

// Two programs have one file open and the other saved first. Return on the
// question this save asks goes to Save As, in the document's folder; it
// never replaces the other program's work.
TEST(SaveDialogs, ReturnOnTheChangedFileQuestionSavesElsewhereNeverOverTheOtherProgramsWork)
{
    FileTypes::makeRecords();
    TempFolder folder;
    const QString path = folder.filePath(u"shared.fdl"_s);
    TestFiles::write(path, TestFiles::currentDocument());
    Document mine;
    Document theirs;
    ASSERT_TRUE(mine.LoadFile(path, {}));
    ASSERT_TRUE(theirs.LoadFile(path, {}));
    // Both copies are loaded before this save, so the file changes underneath mine; the later
    // removal from mine gives its own save something different to write.
    theirs.removeEntry(1, 0);
    ASSERT_TRUE(theirs.SaveDocument(path));
    const QByteArray saved = contents(path);
    mine.removeEntry(0, 0);

    DialogPrompter prompter;
    Prompter *previous = Prompter::install(&prompter);
    QString question;
    QString byDefault;
    QString startedIn;
    ModalScript script({
        [&](QWidget &dialog) {
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            ASSERT_NE(box, nullptr);
            question = box->text();
            byDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
            QTest::keyClick(box, Qt::Key_Return);
        },
        [&](QWidget &dialog) {
            // If another kind of dialog came, startedIn stays empty and the check fails; the
            // dialog is closed in either case so that SaveDocument returns.
            if (auto *files = qobject_cast<QFileDialog *>(&dialog))
                startedIn = files->directory().absolutePath();
            dialog.close();
        },
    });
    const bool done = mine.SaveDocument(path);
    Prompter::install(previous);

    EXPECT_FALSE(done);
    EXPECT_TRUE(script.allActed());
    EXPECT_EQ(question, u"The file was changed by another program"_s);
    EXPECT_EQ(byDefault, u"Save As"_s);
    EXPECT_EQ(startedIn, QDir(folder.path()).absolutePath());
    EXPECT_EQ(contents(path), saved) << "the other program's work is still there";
    EXPECT_TRUE(mine.unsaved());
}

} // namespace
