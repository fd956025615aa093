#include "core/importexport/DocumentImport.h"
#include "core/document/NameChange.h"

#include "core/base/DateTextReader.h"
#include "core/base/FileTypes.h"
#include "core/base/StringUtils.h"
#include "core/document/BudgetDates.h"
#include "core/document/Document.h"
#include "core/document/DocumentFileFormat.h"
#include "core/document/DocumentNames.h"
#include "core/document/WorkingQueries.h"
#include "core/document/YearSummary.h"
#include "core/groups/NameChanges.h"
#include "core/importexport/DelimitedFields.h"
#include "core/importexport/ImportDates.h"
#include "core/importexport/ImportExportData.h"
#include "core/importexport/ImportKind.h"
#include "core/importexport/ImportRefusals.h"
#include "core/importexport/ImportSetup.h"
#include "core/importexport/ImportText.h"
#include "core/platform/Alerts.h"
#include "core/platform/FileFailure.h"
#include "core/platform/ProgressReport.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "core/undo/UndoNames.h"
#include "core/undo/Undo_ImportedEntries.h"
#include "core/undo/Undo_ScheduledEntry.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <array>
#include <utility>

namespace DocumentImport {

namespace {

void alert(const QString &message, const QString &explanation, QObject *window)
{
    Alerts::StandardAlert(0, message, explanation, Locales::kButtonOKCaption(), QString(),
                          QString(), 1, 2, window);
}

// The file's bytes. Only a regular file is opened, as a pipe would wait for a
// writer and a device never end; and never more than the cap is read, even
// from a file that grows while it is read. What the machine refuses is told
// as the open of a document tells it (FileFailure), never as a fault of the
// program.
QByteArray readWhole(const QString &file)
{
    constexpr qint64 cap = Document::kMaxFileSize;
    const auto refuse = [&file](const QString &info, const QString &why = QString()) {
        return FileFailure(App_Locales::kAlertFileNotImportedTitle(),
                           Locales::TextReplace(info, DocumentNames::absolutePath(file), why));
    };
    if (const QFileInfo info(file); info.exists() && !info.isFile())
        throw refuse(App_Locales::kAlertImportNotAFileInfo());
    QFile in(file);
    const auto unreadable = [&] {
        return refuse(App_Locales::kAlertImportUnreadableInfo(), FileFailure::reasonOf(in));
    };
    if (!in.open(QIODevice::ReadOnly))
        throw unreadable();
    if (in.size() > cap)
        throw refuse(App_Locales::kAlertImportTooLargeInfo());
    const QList<QByteArray> blocks = DocumentFileFormat::readBlocks(in, cap);
    if (in.error() != QFileDevice::NoError)
        throw unreadable();
    QByteArray bytes;
    qint64 size = 0;
    for (const QByteArray &block : blocks)
        size += block.size();
    if (size > cap)
        throw refuse(App_Locales::kAlertImportTooLargeInfo());
    // A file of one block (a small one, or one long line) is shared, not copied.
    if (blocks.size() == 1)
        return blocks.first();
    bytes.reserve(size);
    for (const QByteArray &block : blocks)
        bytes += block;
    return bytes;
}

QStringList groupsOf(const Document &doc)
{
    return WorkingQueries::Generate_GroupCatPayArray(QStringLiteral("Group"), doc.db->database(),
                                                     QString(), QString(), QString());
}

// A name added only where the working database lacks it; a category
// without a group goes to every group that lacks it. True when it was added
// anywhere.
bool addMissing(Document &doc, NameChange::Kind kind, const QString &name,
                const QString &catType = QString(), const QString &catGroup = QString())
{
    const QSqlDatabase &db = doc.db->database();
    if (kind == NameChange::Kind::Group) {
        if (!WorkingQueries::DoesCategoryExistInGroup(QStringLiteral("Group"), db, QString(), name,
                                                      QString()))
            return false;
        return NameChanges::apply(doc, NameChange::add(kind, name), true);
    }
    if (kind == NameChange::Kind::Payment) {
        if (!WorkingQueries::DoesCategoryExistInGroup(QStringLiteral("Payment"), db, name,
                                                      QString(), QString()))
            return false;
        return NameChanges::apply(doc, NameChange::add(kind, name), true);
    }
    const QStringList groups = catGroup.isEmpty() ? groupsOf(doc) : QStringList {catGroup};
    bool added = false;
    for (const QString &group : groups) {
        if (WorkingQueries::DoesCategoryExistInGroup(QStringLiteral("Category"), db, name, group,
                                                     catType))
            added |= NameChanges::apply(doc, NameChange::add(kind, name, catType, group), true);
    }
    return added;
}

void addAskedNames(Document &doc, const ImportSettings &settings)
{
    using S = ImportSettings;
    using K = NameChange::Kind;
    const auto text = [&settings](S::Index index) {
        return settings.text(index);
    };
    if (!text(S::NewGroup).isEmpty())
        addMissing(doc, K::Group, text(S::NewGroup));
    const struct
    {
        S::Index name;
        const char *type;
        S::Index group;
    } categories[] = {{S::NewExpenseCategory, "Expenses", S::NewExpenseCategoryGroup},
                      {S::NewIncomeCategory, "Income", S::NewIncomeCategoryGroup},
                      {S::NewBankCategory, "Accounts", S::NewBankCategoryGroup}};
    for (const auto &category : categories) {
        if (!text(category.name).isEmpty())
            addMissing(doc, K::Category, text(category.name), QLatin1String(category.type),
                       text(category.group));
    }
    for (S::Index payment : {S::NewExpensePayment, S::NewIncomePayment}) {
        if (!text(payment).isEmpty())
            addMissing(doc, K::Payment, text(payment));
    }
}

// The file's scheduled items the document lacks; returns how many it held
// already, which are left out.
qsizetype addScheduledItems(Document &doc, const QStringList &lines)
{
    qsizetype held = 0;
    for (const QString &line : lines) {
        const ScheduledRecord record = ScheduledRecord::fromFileLine(line);
        if (doc.ArrAutoItems.contains(record)) {
            ++held;
            continue;
        }
        doc.appendScheduledItem(record);
        doc.recordUndo(std::make_unique<Undo_ScheduledEntry>(Undo_ScheduledEntry::Change::Add,
                                                             record, ScheduledRecord(),
                                                             qint32(doc.ArrAutoItems.size() - 1)));
    }
    return held;
}

// The entry lines made entries, held as each list holds them and sharing its
// texts; lines whose date or list tag cannot be read are counted in skipped.
// Each line is let go once read, so the lines and the entries made of them
// are not all held at once.
struct Converted
{
    std::array<EntryList, 3> entries;
    int lastList = -1; // the list of the entry made last
};

Converted entriesOf(const Document &doc, QStringList lines, ProgressReport &progress,
                    qsizetype &skipped, QString &lastTag)
{
    Converted converted;
    std::array<EntryList, 3> &entries = converted.entries;
    for (int list = 0; list < 3; ++list)
        entries[std::size_t(list)].shareTextsWith(doc.entryList(list));
    // A file repeats few dates many times; each is read once.
    QHash<QString, QDate> dates;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringList fields =
            StringUtils::SplitQuoted(std::exchange(lines[i], QString()), QStringLiteral(","), true);
        lastTag = fields.value(0);
        const QString dateText = fields.value(1);
        auto known = dates.constFind(dateText);
        if (known == dates.cend()) {
            QDate date;
            if (!DateTextReader::ParseDate_Fix(dateText, date))
                date = QDate();
            known = dates.insert(dateText, date);
        }
        const int list = YearSummary::listOfTag(lastTag);
        // A date no budget holds (a typo year) is left out as well.
        if (!BudgetDates::holds(*known) || list < 0)
            ++skipped;
        else {
            EntryRecord entry = EntryRecord::fromFields(fields, *known);
            // A statement's line ends after the source code; the entry is a
            // whole register entry all the same.
            entry.fieldCount = std::max(entry.fieldCount, 12);
            entries[std::size_t(list)].append(entry);
            converted.lastList = list;
        }
        progress.Tick(int(i), 20);
    }
    return converted;
}

// The question of the order of day and month, showing the file's first date
// the two orders read differently as written and both ways; the desktop's
// order is the default answer.
std::optional<DateOrder> askDateOrder(const QString &file, const QString &written,
                                      const QDate &dayFirst, const QDate &monthFirst,
                                      QObject *window)
{
    const QLocale locale;
    AlertRequest request;
    request.message = App_Locales::kAlertImportDateOrderTitle();
    request.explanation = Locales::TextReplace(App_Locales::kAlertImportDateOrderInfo(),
                                               DocumentNames::displayName(file), written);
    // Both in the desktop's own long form: the order is told by the dates,
    // not by how each button writes them.
    request.actionCaption = locale.toString(dayFirst, QLocale::LongFormat);
    request.alternateCaption = locale.toString(monthFirst, QLocale::LongFormat);
    request.cancelCaption = Locales::kButtonCancelCaption();
    request.parentWindow = window;
    request.defaultButton = ImportDates::localeOrder() == DateOrder::MonthFirst
        ? Prompter::AlternateButton
        : Prompter::ActionButton;
    switch (Alerts::StandardAlert(request)) {
    case Prompter::ActionButton:
        return DateOrder::DayFirst;
    case Prompter::AlternateButton:
        return DateOrder::MonthFirst;
    default:
        return std::nullopt;
    }
}

// What the file shows of itself that the user should know: fields that seem
// cut at a separator the kind does not use, where lines were left out, and
// lines of a UTF-8 file that are not UTF-8.
QStringList fileNotes(const ::ImportData &data, bool leftOut)
{
    QStringList notes;
    if (leftOut && !data.otherSeparator.isEmpty())
        notes +=
            Locales::TextReplace(App_Locales::kAlertImportSeparatorInfo(),
                                 data.otherSeparator == u"\t" ? App_Locales::kImportSeparatorTabs()
                                                              : u'"' + data.otherSeparator + u'"');
    if (const QString broken = ImportRefusals::explainBrokenLines(data.brokenLines);
        !broken.isEmpty())
        notes += broken;
    return notes;
}

QString completion(const Outcome &outcome, const ::ImportData &data, qsizetype scheduledAdded,
                   const QString &file, ImportKind kind)
{
    QString details;
    if (outcome.format == ImportKinds::formatName(ImportKind::OwnDocument))
        details = Locales::TextReplace(
            App_Locales::kAlertImportCompleteInfo2(), QString::number(data.Group.size()),
            QString::number(outcome.categoriesAdded), QString::number(data.Payment.size()),
            QString::number(scheduledAdded));
    // One entry: "1 entry", and "was" where it stands alone.
    QString counted = App_Locales::kAlertImportCompleteInfo1();
    if (outcome.inserted == 1)
        counted = details.isEmpty() ? App_Locales::kAlertImportCompleteOneInfo()
                                    : App_Locales::kAlertImportCompleteOneAndNamesInfo();
    QString text = Locales::TextReplace(counted, QString::number(outcome.inserted), details,
                                        DocumentNames::displayName(file));
    if (data.assumedDateOrder) {
        const bool dayFirst = *data.assumedDateOrder == DateOrder::DayFirst;
        if (data.dateOrderAnswered)
            text += u'\r'
                + (dayFirst ? App_Locales::kAlertImportDayFirstAnsweredInfo()
                            : App_Locales::kAlertImportMonthFirstAnsweredInfo());
        else
            text += u'\r'
                + (dayFirst ? App_Locales::kAlertImportDayFirstInfo()
                            : App_Locales::kAlertImportMonthFirstInfo());
    }
    for (const QString &note : fileNotes(data, outcome.skipped > 0))
        text += u'\r' + note;
    if (outcome.skipped > 0)
        text += u'\r' + ImportRefusals::explain(data.refusals, outcome.skipped, kind);
    return text;
}

void showResult(const Document &doc, ImportView *view, const QString &lastTag,
                const std::array<QList<qsizetype>, 3> &places)
{
    if (!view)
        return;
    const int tagged = YearSummary::listOfTag(lastTag);
    const int list = tagged < 0 ? 2 : tagged;
    // The entry stored last in that list, where it stands now.
    const QList<qsizetype> &placed = places[std::size_t(list)];
    const qsizetype index =
        !placed.isEmpty() ? placed.last() : (doc.entryList(list).isEmpty() ? -1 : 0);
    view->showImportResult(list, index);
}

void run(Document &doc, QString file, QObject *window, ImportView *view, Outcome &outcome)
{
    if (file.isEmpty()) {
        FileRequest request;
        request.title = Locales::TextReplace(App_Locales::kImportPromptText(),
                                             QStringLiteral("QIF, CSV, Tab, OFX, QFX, OFC"),
                                             QStringLiteral("Fundlark"));
        request.filters = FileTypes::importFilters();
        request.folder = FileRequest::folderNear(doc.file());
        request.parentWindow = window;
        file = Prompter::current().chooseOpenFile(request);
        if (file.isEmpty()) {
            outcome.end = Outcome::End::NoFile;
            return;
        }
    }
    const ImportKind kind = ImportKinds::ofFile(file);
    if (kind == ImportKind::None) {
        alert(App_Locales::kAlertFileImportErrorTitle(),
              Locales::TextReplace(App_Locales::kAlertFileImportErrorInfo(),
                                   DocumentNames::displayName(file)),
              window);
        outcome.end = Outcome::End::Refused;
        return;
    }
    outcome.format = ImportKinds::formatName(kind);

    ImportSettings settings = ImportSettings::blank();
    if (kind != ImportKind::OwnDocument) {
        const bool delimited = kind == ImportKind::CSV || kind == ImportKind::Tab;
        // The preview's lines are views into the text, which outlives the dialog.
        const QString text = delimited ? ImportText::decode(readWhole(file)) : QString();
        settings = ImportSetup::Setup(
            Locales::TextReplace(App_Locales::kLabelImportOptions(), outcome.format),
            delimited ? previewLines(
                text, kind == ImportKind::CSV ? QStringLiteral(",") : QStringLiteral("\t"))
                      : QStringList(),
            window, doc);
        if (settings.isCancelled()) {
            outcome.end = Outcome::End::Cancelled;
            return;
        }
    }

    ProgressReport progress;
    progress.Start(Locales::TextReplace(App_Locales::kImportProgressTitle(), outcome.format),
                   App_Locales::kImportProgressInfo1(), 0);
    progress.setDetail(App_Locales::kImportProgressInfo2());
    // Read again: the file may have changed while the options were chosen.
    // It is read before anything is stored, as the question of its dates'
    // order may still cancel the import.
    const QByteArray bytes = readWhole(file);
    std::optional<::ImportData> data = ImportExportData::ImportParser(
        file, bytes, settings, doc.TaxRate, &progress,
        [&file, window](const QString &written, const QDate &dayFirst, const QDate &monthFirst) {
            return askDateOrder(file, written, dayFirst, monthFirst, window);
        });
    // The reader has reported why.
    if (!data)
        return;
    if (data->dateOrderCancelled) {
        progress.finish();
        outcome.end = Outcome::End::Cancelled;
        return;
    }
    doc.openUndoGroup(UndoNames::importName(outcome.format));
    progress.setDetail(App_Locales::kImportProgressInfo3());
    addAskedNames(doc, settings);

    outcome.lines = data->DataArray.size();
    outcome.skipped = data->refusals.size();
    outcome.categoriesAdded = addMissingNames(doc, *data);
    const qsizetype scheduledHeld = addScheduledItems(doc, data->ScheduledItem);
    outcome.skipped += scheduledHeld;
    if (data->DataArray.isEmpty()) {
        progress.finish();
        const QString name = DocumentNames::displayName(file);
        // A file of trades alone holds nothing wrong, only nothing a budget takes.
        const qsizetype trades = ImportRefusals::investments(data->refusals);
        QString explanation;
        if (trades > 0 && trades == outcome.skipped)
            explanation = Locales::TextReplace(App_Locales::kImportOnlyInvestmentsInfo(), name);
        else {
            explanation = Locales::TextReplace(App_Locales::kImportErrorInfo(), name);
            for (const QString &note : fileNotes(*data, true))
                explanation += u'\r' + note;
            if (outcome.skipped > 0)
                explanation +=
                    u'\r' + ImportRefusals::explain(data->refusals, outcome.skipped, kind);
        }
        alert(Locales::TextReplace(App_Locales::kImportErrorTitle(), outcome.format), explanation,
              window);
        outcome.end = Outcome::End::NoEntries;
        return;
    }

    progress.setDetail(App_Locales::kImportProgressInfo4());
    QString lastTag;
    Converted converted =
        entriesOf(doc, std::move(data->DataArray), progress, outcome.skipped, lastTag);
    std::array<EntryList, 3> &entries = converted.entries;
    const std::array<QList<qsizetype>, 3> places = doc.insertEntriesByDate(entries);
    outcome.inserted = entries[0].size() + entries[1].size() + entries[2].size();
    if (outcome.inserted > 0)
        doc.recordUndo(std::make_unique<Undo_ImportedEntries>(
            std::move(entries), places, converted.lastList, UndoNames::importName(outcome.format)));
    progress.finish();

    doc.setUnsaved(true);
    alert(Locales::TextReplace(App_Locales::kAlertImportCompleteTitle(), outcome.format),
          completion(outcome, *data, data->ScheduledItem.size() - scheduledHeld, file, kind),
          window);
    outcome.end = Outcome::End::Imported;
    showResult(doc, view, lastTag, places);
}

} // namespace

int addMissingNames(Document &doc, const ::ImportData &data)
{
    using K = NameChange::Kind;
    for (const QString &group : data.Group)
        addMissing(doc, K::Group, group);
    int categories = 0;
    const struct
    {
        const QList<CategoryGroup> &groups;
        const char *type;
    } kinds[] = {{data.ExpenseCategory, "Expenses"},
                 {data.IncomeCategory, "Income"},
                 {data.BankCategory, "Accounts"}};
    for (const auto &kind : kinds) {
        for (const CategoryGroup &group : kind.groups) {
            for (const QString &category : group.Categories)
                categories +=
                    addMissing(doc, K::Category, category, QLatin1String(kind.type), group.Group);
        }
    }
    for (const QString &payment : data.Payment)
        addMissing(doc, K::Payment, payment);
    return categories;
}

QStringList previewLines(const QString &text, const QString &separator)
{
    constexpr qsizetype kShown = 4;
    // The first lines, to find the widest: a table's header, where lines of
    // an account's details stand above it.
    QList<QStringView> records;
    qsizetype widest = -1;
    qsizetype widestFields = 0;
    ImportText::DelimitedRecords walker(text, separator);
    for (ImportText::DelimitedRecords::Record record;
         records.size() < ImportText::kShapeLines && walker.next(record);) {
        records.append(record.text);
        qsizetype fields = 0;
        DelimitedFields cut(record.text, separator);
        for (DelimitedFields::Field field;
             fields <= ImportSettings::kMaxColumns && cut.next(field);)
            ++fields;
        if (fields > widestFields) {
            widestFields = fields;
            widest = records.size() - 1;
        }
    }
    const qsizetype first = widest >= kShown ? widest : 0;
    QStringList lines;
    for (qsizetype i = first; i < records.size() && lines.size() < kShown; ++i)
        lines.append(QString::fromRawData(records.at(i).data(), records.at(i).size()));
    while (lines.size() < kShown)
        lines.append(QString());
    return lines;
}

Outcome ImportData(Document &doc, const QString &file, QObject *window, ImportView *view)
{
    Outcome outcome;
    reportFailures(QStringLiteral("ImportData Method"), 1, false, [&] {
        run(doc, file, window, view, outcome);
        return true;
    });
    return outcome;
}

} // namespace DocumentImport
