// Runs the whole import command (DocumentImport::ImportData) on arbitrary
// bytes into a small document: the options dialog answered, names added,
// entries stored and the yearly summary moved, as File > Import does. The
// input's first bytes choose the file's kind, the financial year's start
// month and every choice of the options dialog; the rest is the file.
// Beyond crashes and sanitizer reports it checks that the summary the import
// left is the one a full recalculation gives, and that the command reported
// no failure of its own.
#include "FuzzSetup.h"

#include "core/document/Document.h"
#include "core/document/NameChange.h"
#include "core/document/YearSummary.h"
#include "core/groups/NameChanges.h"
#include "core/importexport/DocumentImport.h"
#include "core/importexport/ImportSetup.h"
#include "core/platform/FailureHandler.h"
#include "core/platform/Prompter.h"
#include "core/yearsummary/SummaryCommands.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

// The choices the input's first bytes make.
struct Choices
{
    static constexpr qsizetype kSize = 11;
    std::array<uint8_t, kSize> bytes {};

    QString extension() const
    {
        static const char *const kinds[] = {"qif", "ofx", "qfx", "ofc", "csv", "tsv", "fdl"};
        return QString::fromLatin1(kinds[bytes[0] % std::size(kinds)]);
    }
    int yearStart() const { return bytes[1] % 12 + 1; }
    // A row of rows, or none (-1).
    static int row(unsigned value, qsizetype rows) { return int(value % (rows + 1)) - 1; }
    int at(std::size_t i, qsizetype rows) const { return row(bytes[i], rows); }
    int low(std::size_t i, qsizetype rows) const { return row(bytes[i] & 0x0F, rows); }
    int high(std::size_t i, qsizetype rows) const { return row(bytes[i] >> 4, rows); }
};

// Answers the options dialog as the choices say, the question of the order
// of day and month (the alert with an alternate button) with the button the
// choices name, every other alert with its action button; a new name asked
// for is left unanswered.
class ChoosingPrompter final : public Prompter
{
public:
    Choices choices;

    int standardAlert(const AlertRequest &request) override
    {
        if (request.alternateCaption.isEmpty())
            return ActionButton;
        const uint8_t answer = choices.bytes[10];
        return (answer & 4) != 0 ? AlternateButton
            : (answer & 8) != 0  ? CancelButton
                                 : ActionButton;
    }
    QString chooseOpenFile(const FileRequest &) override { return QString(); }
    QString chooseSaveFile(const FileRequest &) override { return QString(); }

    void runImportOptions(ImportSetup &d) override
    {
        const Choices &c = choices;
        d.chooseDestination(c.at(2, d.destinationRows().size()));
        d.chooseGroup(c.at(3, d.groupPopup().rows().size()));
        d.chooseExpenseCategory(c.at(4, d.expenseCategoryPopup().rows().size()));
        d.chooseIncomeCategory(c.at(5, d.incomeCategoryPopup().rows().size()));
        d.chooseBankCategory(c.at(6, d.bankCategoryPopup().rows().size()));
        d.chooseExpensePayment(c.low(7, d.expensePaymentPopup().rows().size()));
        d.chooseIncomePayment(c.high(7, d.incomePaymentPopup().rows().size()));
        d.chooseDateColumn(c.low(8, d.datePopup().rows().size()));
        d.chooseItemColumn(c.high(8, d.itemPopup().rows().size()));
        d.chooseAmountColumn(c.low(9, d.amountPopup().rows().size()));
        d.chooseTaxColumn(c.high(9, d.taxPopup().rows().size()));
        d.setCalculateTax((c.bytes[10] & 1) != 0);
        d.setTitleCase((c.bytes[10] & 2) != 0);
        if (d.okEnabled())
            d.pressOk();
        else
            d.pressCancel();
    }
};

[[noreturn]] void fail(const QString &what)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(what));
    std::abort();
}

// Groups Home and Work, categories of each kind, the payment Cash and one
// entry in each list.
void fill(Document &doc)
{
    using K = NameChange::Kind;
    for (const NameChange &change :
         {NameChange::add(K::Group, QStringLiteral("Home")),
          NameChange::add(K::Group, QStringLiteral("Work")),
          NameChange::add(K::Category, QStringLiteral("Food"), QStringLiteral("Expenses"),
                          QStringLiteral("Home")),
          NameChange::add(K::Category, QStringLiteral("Salary"), QStringLiteral("Income"),
                          QStringLiteral("Home")),
          NameChange::add(K::Category, QStringLiteral("Checking"), QStringLiteral("Accounts"),
                          QStringLiteral("Home")),
          NameChange::add(K::Category, QStringLiteral("Travel"), QStringLiteral("Expenses"),
                          QStringLiteral("Work")),
          NameChange::add(K::Payment, QStringLiteral("Cash"))}) {
        if (!NameChanges::apply(doc, change, false))
            fail(QStringLiteral("the small document could not be made"));
    }
    for (const char *line : {"EXP,2;12;2008,Food,Bread,3.00,,Home,Cash,,,,",
                             "INC,1;12;2008,Salary,Pay,100.00,,Home,Cash,,,,",
                             "BANK,2;12;2008,Checking,Opening,50.00,,Home,,,,,"}) {
        const auto entry = EntryRecord::fromFileLine(QString::fromLatin1(line));
        if (!entry)
            fail(QStringLiteral("the small document could not be made"));
        doc.insertEntryByDate(YearSummary::listOfTag(entry->tag), *entry);
    }
}

// Every cell of the yearly summary a recalculation stores (every month not
// zero and the group Totals' Januaries, which hold the years; an edit may
// leave a zero month behind), in one order.
QStringList summary(const Document &doc)
{
    QSqlQuery query(doc.db->database());
    query.exec(QStringLiteral("SELECT Grp, Cat, Type, Year, Month, CAST(Tot AS TEXT) FROM YrSum "
                              "WHERE Tot <> 0 OR (Month = 1 AND Grp = 'Totals') "
                              "ORDER BY Grp, Cat, Type, Year, Month"));
    QStringList rows;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < 6; ++i)
            fields.append(query.value(i).toString());
        rows.append(fields.join(u'|'));
    }
    return rows;
}

// What lives from one input to the next: libFuzzer's callbacks carry no context.
struct Harness
{
    ChoosingPrompter prompter;
    QTemporaryDir folder;
    QString failure; // reported by the command while the input ran
};

Harness &harness()
{
    static Harness h;
    return h;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSetup::start(argc, argv);
    Prompter::install(&harness().prompter);
    // A failure the command itself reports is a finding; the readers' own
    // reports of a file they cannot read are not.
    static ScopedFailureHandler findings(
        [](const QString &where, const QString &what, const QString &, int) {
            if (where == QStringLiteral("ImportData Method"))
                harness().failure = what;
        });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < std::size_t(Choices::kSize))
        return 0;
    Harness &h = harness();
    std::copy(data, data + Choices::kSize, h.prompter.choices.bytes.begin());
    const QString path =
        h.folder.filePath(QStringLiteral("statement.") + h.prompter.choices.extension());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char *>(data + Choices::kSize),
                          qint64(size) - Choices::kSize)
                != qint64(size) - Choices::kSize)
            fail(QStringLiteral("the input could not be written to ") + path);
    }

    Document doc;
    DocumentSettings settings;
    settings.FinYearStarts = h.prompter.choices.yearStart();
    doc.InitDocument(settings);
    fill(doc);
    h.failure.clear();
    DocumentImport::ImportData(doc, path, nullptr, nullptr);
    if (!h.failure.isEmpty())
        fail(QStringLiteral("the import reported a failure: ") + h.failure);

    const QStringList left = summary(doc);
    SummaryCommands::recalculate(doc, false);
    const QStringList recalculated = summary(doc);
    if (left != recalculated) {
        QString difference;
        for (const QString &row : left)
            if (!recalculated.contains(row))
                difference += QStringLiteral("\n  left only: ") + row;
        for (const QString &row : recalculated)
            if (!left.contains(row))
                difference += QStringLiteral("\n  recalculated only: ") + row;
        fail(QStringLiteral("the summary the import left is not the full recalculation's:")
             + difference);
    }
    return 0;
}
