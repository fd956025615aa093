// A small program for the tests of the machine's limits, run in a child
// process whose limits the test sets (a file size limit, another user). It
// starts as the fundlark program does, with the program's application object,
// then, as its arguments say:
//   save <path> <entries>   saves a document of that many expenses to path
//   open <path>             opens the document at path
// Each alert shown goes to stdout as "alert: <message> | <explanation>" (and
// is answered Cancel), each failure reported as "refused: <text>" for the
// machine's refusals and "fault: <operation> | <text>" for the program's;
// the last line says "saved", "not saved", "opened" or "not opened".
#include "core/document/Document.h"
#include "core/document/EntryRecord.h"
#include "core/platform/FailureHandler.h"
#include "core/platform/FileFailure.h"
#include "core/platform/Prompter.h"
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
};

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
    if (args.at(1) == u"save") {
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
