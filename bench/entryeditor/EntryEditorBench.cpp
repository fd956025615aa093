// Edit Entry on an entry whose item name runs to millions of characters: the
// editor's state made from the record, the dialog built, shown and drawn once,
// then closed. The name fields measure and draw only what they show, so the
// time and the memory added stay far below what the name itself takes.
#include "PeakMemory.h"

#include "core/document/Document.h"
#include "core/document/EntryRecord.h"
#include "core/entryeditor/EntryEditorResult.h"
#include "core/entryeditor/EntryEditorState.h"
#include "core/prefs/PrefsSettings.h"
#include "core/register/EntryLines.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "ui/entryeditor/EntryEditorDialog.h"

#include <QCoreApplication>
#include <QDate>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A document holding the group, category and payment the entry is filed under.
std::unique_ptr<Document> namedDocument()
{
    auto doc = std::make_unique<Document>();
    doc->InitDocument({});
    QSqlQuery query(doc->db->database());
    query.exec(QStringLiteral("INSERT INTO Group_List VALUES ('Home', 1)"));
    query.exec(QStringLiteral("INSERT INTO Category_List VALUES ('Home', 'Expenses', 'Food', 10)"));
    query.exec(QStringLiteral("INSERT INTO Payment_List (Payment) VALUES ('Cash')"));
    return doc;
}

void BM_EditEntryWithLongName(benchmark::State &state)
{
    const qsizetype length = qsizetype(state.range(0)) * 1000 * 1000;
    const std::unique_ptr<Document> doc = namedDocument();
    QTemporaryDir folder;
    PrefsSettings prefs(folder.path());
    const QStringList record {QStringLiteral("#EXP"),
                              EntryRecordText::fileDate(QDate(2009, 3, 5)),
                              QStringLiteral("Food"),
                              QString(length, u'x'),
                              QStringLiteral("12.00"),
                              QStringLiteral("1.09"),
                              QStringLiteral("Home"),
                              QStringLiteral("Cash"),
                              QString(),
                              QString(),
                              QString(),
                              QString()};
    const QString title = Locales::RemoveSpecialChars(App_Locales::kMenuEditEditEntryText())
        + QStringLiteral(" (") + App_Locales::kLabelExpenses() + u')';
    double peakKb = 0;
    for (auto _ : state) {
        const bool measured = PeakMemory::measure(state, peakKb, [&] {
            EntryEditorState editor(title, record, *doc, &prefs);
            EntryEditorDialog dialog(editor);
            dialog.show();
            QCoreApplication::processEvents();
            benchmark::DoNotOptimize(dialog.grab());
            if (editor.controls().name.size() != length || !editor.controls().okEnabled)
                state.SkipWithError("the editor does not hold the entry as it is");
        });
        if (!measured)
            break;
    }
    state.counters["name MB"] = double(length) / 1e6;
    state.counters["added MB"] = peakKb / 1024;
}
BENCHMARK(BM_EditEntryWithLongName)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// The fields the register hands the editor, made from the entry as the list
// holds it.
void BM_EditEntryFieldsOfLongName(benchmark::State &state)
{
    const qsizetype length = qsizetype(state.range(0)) * 1000 * 1000;
    const std::unique_ptr<Document> doc = namedDocument();
    EntryRecord entry;
    entry.tag = QStringLiteral("EXP");
    entry.date = QDate(2009, 3, 5);
    entry.category = QStringLiteral("Food");
    entry.item = QString(length, u'x');
    entry.group = QStringLiteral("Home");
    entry.payment = QStringLiteral("Cash");
    if (EntryLines::insert(*doc, entry, -1, QString(), false) < 0)
        state.SkipWithError("the entry was not stored");
    double peakKb = 0;
    for (auto _ : state) {
        const bool measured = PeakMemory::measure(state, peakKb, [&] {
            const QStringList fields = EditorFields::ofEntry(doc->entryList(0).at(0));
            benchmark::DoNotOptimize(fields);
        });
        if (!measured)
            break;
    }
    state.counters["name MB"] = double(length) / 1e6;
    state.counters["added MB"] = peakKb / 1024;
}
BENCHMARK(BM_EditEntryFieldsOfLongName)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
