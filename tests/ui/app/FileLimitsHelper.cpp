// A small program for the tests of the machine's limits, run in a child
// process whose limits the test sets (a file size limit, another user). It
// starts as the fundlark program does, with the program's application object,
// then, as its arguments say:
//   save <path> <entries>   saves a document of that many expenses to path
//   open <path>             opens the document at path
//   prefs <folder> <path>   starts the desktop program with its preferences in
//                           folder and the document at path, sets the
//                           financial year's start to July in the Preferences
//                           dialog (OK) and quits: every write of the
//                           preferences a run makes
// Each alert shown goes to stdout as "alert: <message> | <explanation>" (and
// is answered Cancel), each failure reported as "refused: <text>" for the
// machine's refusals and "fault: <operation> | <text>" for the program's;
// the last line says "saved", "not saved", "opened" or "not opened"; for
// prefs, "preferences confirmed" (or "kept open") after the dialog and
// "went on: year starts in month <n>, <n> document(s) open" at the end.
#include "core/app/App.h"
#include "core/document/Document.h"
#include "core/document/EntryRecord.h"
#include "core/platform/FailureHandler.h"
#include "core/platform/FileFailure.h"
#include "core/platform/Prompter.h"
#include "core/prefs/PrefsClass.h"
#include "core/prefs/PrefsDialogX.h"
#include "ui/app/DesktopApp.h"
#include "ui/app/FundlarkApplication.h"

#include <QTextStream>

#include <cstdio>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

class PrintingPrompter final : public Prompter
{
public:
    int standardAlert(const AlertRequest &request) override
    {
        out() << "alert: " << request.message << " | " << request.explanation << Qt::endl;
        return request.cancelCaption.isEmpty() ? ActionButton : CancelButton;
    }
    QString chooseOpenFile(const FileRequest &) override { return {}; }
    QString chooseSaveFile(const FileRequest &) override { return {}; }
    void runPrefsDialog(PrefsDialogX &dialog) override
    {
        PrefsDialogX::Values values = dialog.values();
        values.FinYearStarts = 7;
        dialog.edit(values);
        out() << "preferences " << (dialog.pressOK() ? "confirmed" : "kept open") << Qt::endl;
        if (!dialog.isClosed())
            dialog.pressCancel();
    }
};

// The desktop program's run, from start-up to quit, with the preferences in folder.
void runDesktop(const QString &folder, const QString &document)
{
    DesktopApp desktop(folder);
    desktop.setSplash([] { return true; });
    desktop.setQuitAction([](int) {});
    desktop.setReportOffer([](const QString &subject, const QString &) {
        out() << "error report offered: " << subject << Qt::endl;
    });
    desktop.runStartup({document});
    App &app = desktop.app();
    app._EditPrefsMenu_Action();
    app.Close();
    out() << "went on: year starts in month " << (app.Prefs ? app.Prefs->FinYearStarts : 0) << ", "
          << desktop.documentWindows().size() << " document(s) open" << Qt::endl;
}

class PrintingHandler final : public FailureHandler
{
public:
    void handleFailure(const QString &operation, const QString &errorText,
                       const std::exception *error, const QString &, int) override
    {
        if (dynamic_cast<const FileFailure *>(error) != nullptr)
            out() << "refused: " << errorText << Qt::endl;
        else
            out() << "fault: " << operation << " | " << errorText << Qt::endl;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    FundlarkApplication application(argc, argv);
    const QStringList args = FundlarkApplication::arguments();
    if (args.size() < 3)
        return 2;
    PrintingPrompter prompter;
    Prompter::install(&prompter);
    PrintingHandler handler;
    FailureHandler::install(&handler);
    Document doc;
    bool done = false;
    if (args.at(1) == u"prefs") {
        runDesktop(args.at(2), args.value(3));
    } else if (args.at(1) == u"save") {
        doc.InitDocument({});
        const int entries = args.value(3).toInt();
        for (int i = 0; i < entries; ++i)
            doc.insertEntryByDate(
                0,
                *EntryRecord::fromFileLine(
                    QStringLiteral("EXP,1;1;2020,Food,Item %1,1.25,,Home,Cash").arg(i)));
        done = doc.SaveDocument(args.at(2));
        out() << (done ? "saved" : "not saved") << Qt::endl;
    } else {
        done = doc.LoadFile(args.at(2), {});
        out() << (done ? "opened" : "not opened") << Qt::endl;
    }
    FailureHandler::install(nullptr);
    Prompter::install(nullptr);
    return 0;
}
