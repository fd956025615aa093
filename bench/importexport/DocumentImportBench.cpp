// File > Import of a generated QIF statement (10,000 transactions, expenses
// and income) into generated documents of 1,000 to 100,000 entries over
// twenty years: the whole command with its options answered, its name
// passes, the entries stored and the yearly summary moved. Each import is
// undone outside the timing, so every iteration starts from the same document.
#include "DocumentGenerator.h"

#include "core/document/Document.h"
#include "core/importexport/DocumentImport.h"
#include "core/importexport/ImportSetup.h"
#include "core/platform/Prompter.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// In ImportBench.cpp.
QByteArray qifStatement(int transactions);

namespace {

constexpr int kYears = 20;

// Answers as a user importing into Home would.
class OptionsAnswered final : public Prompter
{
public:
    int standardAlert(const AlertRequest &) override { return ActionButton; }
    QString chooseOpenFile(const FileRequest &) override { return {}; }
    QString chooseSaveFile(const FileRequest &) override { return {}; }
    void runImportOptions(ImportSetup &d) override
    {
        const auto row = [](const ImportSetup::Popup &popup, const char *name) {
            return ImportSetup::rowOf(popup, QLatin1String(name));
        };
        d.chooseDestination(ImportSetup::ExpensesIncome);
        d.chooseGroup(row(d.groupPopup(), "Home"));
        d.chooseExpenseCategory(row(d.expenseCategoryPopup(), "Food"));
        d.chooseExpensePayment(row(d.expensePaymentPopup(), "Card"));
        d.chooseIncomeCategory(row(d.incomeCategoryPopup(), "Salary"));
        d.chooseIncomePayment(row(d.incomePaymentPopup(), "Transfer"));
        d.pressOk();
    }
};

void BM_ImportQifIntoDocument(benchmark::State &state)
{
    // The statement's dates are month first, as a US user's short dates.
    const QLocale before = QLocale();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Document doc;
    doc.InitDocument({.DefaultTaxRate = 0.1});
    DocumentGenerator::fill(doc, int(state.range(0)), kYears);
    doc.GenerateFinYear(1);
    doc.BuildFinYearMenu();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("statement.qif"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(qifStatement(10000)) < 0) {
        state.SkipWithError("the statement cannot be written");
        return;
    }
    file.close();

    OptionsAnswered answers;
    Prompter *previous = Prompter::install(&answers);
    qsizetype inserted = 0;
    for (auto _ : state) {
        inserted = DocumentImport::ImportData(doc, path, nullptr, nullptr).inserted;
        state.PauseTiming();
        doc.Undo2();
        state.ResumeTiming();
    }
    Prompter::install(previous);
    QLocale::setDefault(before);
    if (inserted == 0)
        state.SkipWithError("the import stored nothing");
    state.counters["entries"] = double(inserted);
}
BENCHMARK(BM_ImportQifIntoDocument)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

} // namespace
