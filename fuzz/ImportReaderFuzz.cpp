// Feeds arbitrary bytes to one family of import readers, chosen at build time
// by FUNDLARK_FUZZ_IMPORT_NAME (the file name whose extension picks the reader).
// Beyond crashes and sanitizer reports it checks what every batch promises:
// nothing raw reaches it.
#include "FuzzSetup.h"

#include "core/base/StringUtils.h"
#include "core/importexport/ImportAmount.h"
#include "core/importexport/ImportExportData.h"

#include <cstdio>
#include <cstdlib>

namespace {

// One fixed set of choices serves every input, so a saved input is replayed under the settings it
// was found with. Columns 1 to 4 stand for date, item, amount and tax.
ImportSettings settings()
{
    ImportSettings s = ImportSettings::blank();
    s.setText(ImportSettings::Destination, QStringLiteral("2"));
    s.setText(ImportSettings::Group, QStringLiteral("Home"));
    s.setText(ImportSettings::CalculateTax, QStringLiteral("true"));
    s.setText(ImportSettings::TitleCase, QStringLiteral("true"));
    s.setText(ImportSettings::DateColumn, ImportSettings::columnEntry(1));
    s.setText(ImportSettings::ItemColumn, ImportSettings::columnEntry(2));
    s.setText(ImportSettings::AmountColumn, ImportSettings::columnEntry(3));
    s.setText(ImportSettings::TaxColumn, ImportSettings::columnEntry(4));
    return s;
}

// Aborting turns a broken promise into a crash that the fuzzer or a replay run notices. The
// message is written first so the offending text is not lost, and callers rely on this not
// returning.
[[noreturn]] void fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "%s: %s\n", what, qUtf8Printable(text));
    std::abort();
}

// A comma, semicolon or quote is refused anywhere, a # only in first place: a#b passes, #a does
// not. An empty name passes as well, so the callers test for that themselves.
bool keepsNameRules(const QString &name)
{
    return !name.contains(u',') && !name.contains(u';') && !name.contains(u'"')
        && !name.startsWith(u'#');
}

void check(const ImportData &data, bool statementFile)
{
    if (!data.RawData.isEmpty())
        fail("raw rows left", QString::number(data.RawData.size()));
    for (const QString &line : data.DataArray) {
        const QStringList fields = StringUtils::SplitQuoted(line, QStringLiteral(","), true);
        // Has to come before the amount test: fail does not return, so at(4) below is reached only
        // with nine fields and cannot index past a short list.
        if (statementFile && fields.size() != 9)
            fail("an import line without nine fields", line);
        if (statementFile && !ImportAmount::isPlain(fields.at(4)))
            fail("an amount that is not plain", line);
    }
    for (const QList<CategoryGroup> *list :
         {&data.ExpenseCategory, &data.IncomeCategory, &data.BankCategory}) {
        for (const CategoryGroup &group : *list) {
            for (const QString &name : group.Categories) {
                if (!keepsNameRules(name) || name.isEmpty())
                    fail("a category name that breaks the rules", name);
            }
        }
    }
    for (const QStringList *names : {&data.Group, &data.Payment}) {
        for (const QString &name : *names) {
            if (!keepsNameRules(name) || name.isEmpty())
                fail("a name that breaks the rules", name);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSetup::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Built on the first call and kept, because this function runs once per input.
    static const QString name = QStringLiteral(FUNDLARK_FUZZ_IMPORT_NAME);
    static const ImportSettings chosen = settings();
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto result = ImportExportData::ImportParser(name, input, chosen, 0.175);
    // No result is an accepted outcome for arbitrary bytes. For a name ending in .fdl the field
    // count and amount tests are skipped, while the raw row and name tests still run.
    if (result)
        check(*result, !name.endsWith(QStringLiteral(".fdl")));
    return 0;
}
