#include "core/document/Document.h"

#include "core/base/FileIdentity.h"
#include "core/base/FileTypes.h"
#include "core/document/BuiltInReports.h"
#include "core/document/DateLookups.h"
#include "core/document/DocumentFileError.h"
#include "core/document/DocumentFileFormat.h"
#include "core/document/DocumentFileReader.h"
#include "core/document/DocumentFileWriter.h"
#include "core/document/DocumentLineWriter.h"
#include "core/document/DocumentNames.h"
#include "core/document/FileRefusals.h"
#include "core/document/NumberText.h"
#include "core/document/TotalLabels.h"
#include "core/document/WorkingQueries.h"
#include "core/platform/Alerts.h"
#include "core/platform/FileFailure.h"
#include "core/platform/ProgressReport.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/platform/WholeFile.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

GridLayout standardLayout(qsizetype columns, int first, int rest, int sortColumn)
{
    GridLayout layout(columns);
    for (qsizetype i = 0; i < columns; ++i)
        layout.widths[i] = i == 0 ? first : rest;
    layout.sortColumn = sortColumn;
    return layout;
}

void setUp(DocumentProperties &doc, const DocumentSettings &settings,
           WorkingQueries::YearZero yearZero = WorkingQueries::YearZero::Added)
{
    doc.TaxRate = settings.DefaultTaxRate;
    doc.db = std::make_unique<WorkingDatabase>();
    WorkingQueries::SetupDB(doc.db->database(), yearZero);
    doc.ArrStatus << App_Locales::kDefaultStatus1() << App_Locales::kDefaultStatus2()
                  << App_Locales::kDefaultStatus3() << App_Locales::kDefaultStatus4();
    // The registers sort by their first column; the scheduled items by none.
    doc.ExpensesLayout = standardLayout(10, 80, 80, 1);
    doc.IncomeLayout = standardLayout(9, 80, 80, 1);
    doc.BankAccountLayout = standardLayout(5, 80, 80, 1);
    doc.AutoItemsLayout = standardLayout(8, 80, 80, 0);
    doc.YearlySummaryLayout = standardLayout(13, 110, 65, 0);
    const QDate today = QDate::currentDate();
    doc.CurrentRec = CurrentPosition {};
    doc.CurrentRec.month = today.month();
    doc.CurrentRec.year = today.year();
    doc.DefaultGraphReport = BuiltInReports::defaultLook();
    BuiltInReports::Graph_BuiltInReports_Init(doc.ArrGraphReports, doc.DefaultGraphReport);
}

// Where a file whose saved position is gone opens: the month of its last
// entry, in the list that holds it (today's month, as set up, when it has none).
void openOnLastEntry(DocumentProperties &doc)
{
    QDate last;
    const std::pair<const EntryList *, ListKind> lists[] = {{&doc.ArrExpenses, ListKind::Expenses},
                                                            {&doc.ArrIncome, ListKind::Income},
                                                            {&doc.ArrBank, ListKind::BankAccounts}};
    for (const auto &[entries, kind] : lists) {
        const QDate date = entries->isEmpty() ? QDate() : entries->date(entries->size() - 1);
        if (date.isValid() && (!last.isValid() || date > last)) {
            last = date;
            doc.CurrentRec.list = kind;
        }
    }
    if (last.isValid()) {
        doc.CurrentRec.month = last.month();
        doc.CurrentRec.year = last.year();
    }
}

// Why the program may not write the file: it is read-only, or its folder is
// gone or read-only (the user is then asked for another place); empty when it may.
QString lockedReason(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isWritable())
        return QStringLiteral("The file \"%1\" cannot be written: it is read-only. "
                              "Choose where to save the document.")
            .arg(info.fileName());
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("The folder \"%1\" of the file \"%2\" no longer exists. "
                              "Choose where to save the document.")
            .arg(QDir::toNativeSeparators(folder.absoluteFilePath()), info.fileName());
    if (!folder.isWritable())
        return QStringLiteral("The file \"%1\" cannot be written: its folder \"%2\" is "
                              "read-only. Choose where to save the document.")
            .arg(info.fileName(), QDir::toNativeSeparators(folder.absoluteFilePath()));
    return {};
}

QString documentExtension()
{
    return FileTypes::FundlarkDocument().extensionList().constFirst();
}

// A name given without an extension gets the document's, so that the Open
// dialog, which shows documents only, finds the file again.
QString withDocumentExtension(const QString &path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + documentExtension() : path;
}

} // namespace

Document::Document(QObject *parent) : QObject(parent) { }

Document::~Document() = default;

void Document::setUnsaved(bool unsaved)
{
    if (m_unsaved == unsaved)
        return;
    m_unsaved = unsaved;
    emit unsavedChanged(unsaved);
}

void Document::announceChange(const DocumentChange &change)
{
    emit changed(change);
}

void Document::markChanged(const DocumentChange &change)
{
    setUnsaved(true);
    announceChange(change);
}

void Document::setFile(const QString &file)
{
    if (m_file == file)
        return;
    m_file = file;
    emit fileChanged(file);
}

void Document::setWindowSize(const WindowBounds &bounds)
{
    WindowSize = bounds;
}

void Document::setOptionalItems(ListKind list, bool shown)
{
    if (list == ListKind::Expenses)
        OptionalItems_Expenses = shown;
    else if (list == ListKind::Income)
        OptionalItems_Income = shown;
    else
        return;
    emit changed({DocumentChange::Layout, list, {}, {}});
}

void Document::takeOver(DocumentProperties &&properties, const QString &file, bool unsaved)
{
    static_cast<DocumentProperties &>(*this) = std::move(properties);
    m_fileIdentity = {};
    setFile(file);
    setUnsaved(unsaved);
    // A new document's history starts empty.
    m_undoHistory = UndoHistory();
    m_reported.clear();
    emit changed(DocumentChange::everything());
}

bool Document::markReported(const QString &what)
{
    if (m_reported.contains(what))
        return false;
    m_reported.insert(what);
    return true;
}

void Document::InitDocument(const DocumentSettings &settings)
{
    DocumentProperties fresh;
    setUp(fresh, settings);
    takeOver(std::move(fresh), QString(), false);
}

namespace {

// What the machine refused of a file: title and info (placeholders for the
// file and the reason) for the alert, the reason the device's.
FileFailure refusal(const QString &title, const QString &info, const QString &path,
                    const QFileDevice &device)
{
    return FileFailure(title,
                       Locales::TextReplace(info, DocumentNames::absolutePath(path),
                                            FileFailure::reasonOf(device)));
}

// The file as the save writes it, all or nothing: what the machine refuses
// (no permission, a full disk, a file size limit, a folder in the way) throws
// FileFailure naming the file and the reason.
void writeDocumentFile(const DocumentProperties &doc, const QString &target)
{
    WholeFile out(target,
                  {App_Locales::kAlertSaveRefusedTitle(), App_Locales::kAlertSaveRefusedInfo()});
    try {
        DocumentLineWriter lines(out.device(), target);
        DocumentFileWriter::write(doc, lines);
        lines.flush();
    } catch (...) {
        out.rethrowRefusal();
    }
    out.commit();
}

} // namespace

QString Document::chooseSaveTarget(const QString &near, const QString &suggestedName,
                                   const QString &explanation, QObject *window) const
{
    FileRequest request;
    request.parentWindow = window;
    request.title = Locales::RemoveSpecialChars(Locales::kMenuFileSaveText());
    request.filters = {FileTypes::FundlarkDocument().filter()};
    request.suggestedName = suggestedName;
    request.defaultExtension = documentExtension();
    request.explanation = explanation;
    request.folder = FileRequest::folderNear(near);
    const QString chosen = Prompter::current().chooseSaveFile(request);
    return chosen.isEmpty() ? chosen : withDocumentExtension(chosen);
}

bool Document::SaveDocument(const QString &path, const QString &suggestedName, QObject *window)
{
    return reportFailures(QStringLiteral("SaveDocument method"), 1, false, [&] {
        QString target = path;
        QString why = target.isEmpty() ? QString() : lockedReason(target);
        QString name = suggestedName;
        for (;;) {
            if (target.isEmpty() || !why.isEmpty()) {
                // Save As starts where the document is.
                target = chooseSaveTarget(target.isEmpty() ? m_file : target, name, why, window);
                if (target.isEmpty())
                    return false;
            }
            why.clear();
            // Another program may have saved the file since this one read or
            // wrote it: replacing it would lose that work without a word.
            if (!m_file.isEmpty() && m_fileIdentity.exists
                && DocumentNames::absolutePath(target) == DocumentNames::absolutePath(m_file)) {
                const FileIdentity now = FileIdentity::of(target);
                if (now.exists && !(now == m_fileIdentity)) {
                    const int answer = Alerts::StandardAlert(
                        {.icon = 1,
                         .message = App_Locales::kAlertSaveConflictTitle(),
                         .explanation = Locales::TextReplace(App_Locales::kAlertSaveConflictInfo(),
                                                             DocumentNames::absolutePath(target)),
                         .actionCaption = App_Locales::kButtonReplace(),
                         .cancelCaption = Locales::kButtonCancelCaption(),
                         .alternateCaption =
                             Locales::RemoveSpecialChars(Locales::kMenuFileSaveAsText()),
                         .parentWindow = window,
                         // Return must not throw the other program's work away.
                         .defaultButton = Prompter::AlternateButton});
                    if (answer == Prompter::AlternateButton) {
                        name = QFileInfo(target).fileName();
                        target = chooseSaveTarget(target, name, QString(), window);
                        if (target.isEmpty())
                            return false;
                        continue;
                    }
                    if (answer != Prompter::ActionButton)
                        return false;
                }
            }
            try {
                writeDocumentFile(*this, target);
            } catch (const FileFailure &refused) {
                // The user may well have another place where the machine
                // lets the document be written.
                if (!FileRefusals::offerAnotherPlace(refused, window))
                    return false;
                name = QFileInfo(target).fileName();
                why = refused.explanation();
                continue;
            }
            m_fileIdentity = FileIdentity::of(target);
            setFile(target);
            setUnsaved(false);
            return true;
        }
    });
}

std::unique_ptr<StagedFile> Document::stage(QList<QByteArray> blocks, const QString &path,
                                            const DocumentSettings &settings, bool quietOnly,
                                            ProgressReport *progress)
{
    auto staged = std::make_unique<StagedFile>();
    staged->path = path;
    staged->settings = settings;
    staged->day = QDate::currentDate();
    DocumentProperties &properties = staged->properties;
    // The file's own yearly-summary rows take the place of the zero rows a
    // new document has.
    setUp(properties, settings, WorkingQueries::YearZero::LeftOut);
    DocumentFileReader reader(properties);
    try {
        reader.read(std::move(blocks), progress);
        if (reader.findings().positionMissing)
            openOnLastEntry(properties);
        // The file's summary holds no totals of names it never listed, nor of
        // the categories a repeated group gave the first of its name.
        const bool recalculate =
            needsRecalculation(properties, reader.version(), settings, reader.summaryYears())
            || reader.findings().namesMissing() || !reader.findings().repeatedGroupLines.isEmpty();
        // Only a file before 1.2 shows its recalculation (a progress window),
        // which waits for the window; any other completion is done here, so the
        // load takes this read over instead of reading the file again.
        if (quietOnly && recalculate && reader.version().isBelow(1, 2))
            return nullptr;
        staged->changedByLoad = completeLoaded(properties, reader.version(), settings, recalculate);
    } catch (const DocumentFileError &error) {
        throw error.inFile(path);
    }
    properties.LoadedVersion = reader.version();
    staged->findings = reader.findings();
    return staged;
}

void Document::takeStaged(StagedFile &&staged, AfterTakeOver afterTakeOver)
{
    takeOver(std::move(staged.properties), staged.path, staged.changedByLoad);
    // After the take-over, so what it records is the loaded document's first.
    if (afterTakeOver != nullptr)
        afterTakeOver(*this, staged.settings);
}

void Document::readDocument(QList<QByteArray> blocks, const QString &path,
                            const DocumentSettings &settings, LoadFindings *findings,
                            ProgressReport *progress, AfterTakeOver afterTakeOver)
{
    const std::unique_ptr<StagedFile> staged =
        stage(std::move(blocks), path, settings, false, progress);
    if (findings != nullptr)
        *findings = staged->findings;
    takeStaged(std::move(*staged), afterTakeOver);
}

namespace {

// The file's bytes in blocks; a refusal for what is no document file, checked before it
// is opened, as a pipe would wait for a writer and a device never end.
QList<QByteArray> readDocumentFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        throw DocumentFileError(DocumentFileError::Refusal::NotAFile).inFile(path);
    QFile in(path);
    const auto unreadable = [&] {
        return refusal(App_Locales::kAlertFileNotOpenedTitle(),
                       App_Locales::kAlertFileUnreadableInfo(), path, in);
    };
    if (!in.open(QIODevice::ReadOnly))
        throw unreadable();
    if (in.size() > Document::kMaxFileSize)
        throw DocumentFileError(DocumentFileError::Refusal::TooLarge).inFile(path);
    // Never more than the limit, even from a file that grows while it is read.
    QList<QByteArray> blocks = DocumentFileFormat::readBlocks(in, Document::kMaxFileSize);
    if (in.error() != QFileDevice::NoError)
        throw unreadable();
    qint64 size = 0;
    for (const QByteArray &block : std::as_const(blocks))
        size += block.size();
    if (size > Document::kMaxFileSize)
        throw DocumentFileError(DocumentFileError::Refusal::TooLarge).inFile(path);
    return blocks;
}

// The first few of a long list (first, out of total) and how many more there
// are: the first tell where to look, and a long list would hide the rest of
// the text.
QString firstFew(const QStringList &first, qsizetype total)
{
    const QString listed = first.join(QStringLiteral(", "));
    if (total <= first.size())
        return listed;
    return Locales::TextReplace(App_Locales::kAlertAndMore(), listed,
                                QString::number(total - first.size()));
}

// One paragraph for the lines of one reason: the first text for one line,
// the second for several.
QString linesParagraph(const QList<qsizetype> &lines, const QString &file, const QString &one,
                       const QString &several)
{
    if (lines.isEmpty())
        return {};
    if (lines.size() == 1)
        return Locales::TextReplace(one, QString::number(lines.front()), file);
    // Only the numbers shown are written: a damaged file may have millions.
    constexpr qsizetype kShownLines = 20;
    QStringList numbers;
    for (qsizetype i = 0; i < std::min(lines.size(), kShownLines); ++i)
        numbers.append(QString::number(lines.at(i)));
    return Locales::TextReplace(several, QString::number(lines.size()), file,
                                firstFew(numbers, lines.size()));
}

void tellFindings(const LoadFindings &findings, const QString &path)
{
    const QString file = DocumentNames::absolutePath(path);
    const auto alert = [](const QString &message, QStringList paragraphs) {
        paragraphs.removeAll(QString());
        if (!paragraphs.isEmpty())
            Alerts::StandardAlert({.icon = 1,
                                   .message = message,
                                   .explanation = paragraphs.join(QStringLiteral("\n\n")),
                                   .actionCaption = Locales::kButtonOKCaption()});
    };
    alert(App_Locales::kAlertUnreadLinesTitle(),
          {linesParagraph(findings.undatedLines, file, App_Locales::kAlertUnreadLineInfo(),
                          App_Locales::kAlertUnreadLinesInfo()),
           linesParagraph(findings.refusedNameLines, file, App_Locales::kAlertRefusedNameLineInfo(),
                          App_Locales::kAlertRefusedNameLinesInfo()),
           linesParagraph(findings.brokenLines, file, App_Locales::kAlertBrokenLineInfo(),
                          App_Locales::kAlertBrokenLinesInfo()),
           linesParagraph(findings.unknownLines, file, App_Locales::kAlertUnknownLineInfo(),
                          App_Locales::kAlertUnknownLinesInfo()),
           linesParagraph(
               findings.damagedLines, file,
               Locales::TextReplace(App_Locales::kAlertDamagedLineInfo(), QStringLiteral("%1"),
                                    QStringLiteral("%2"), findings.damageReasons.value(0)),
               Locales::TextReplace(App_Locales::kAlertDamagedLinesInfo(), QStringLiteral("%1"),
                                    QStringLiteral("%2"), QStringLiteral("%3"),
                                    findings.damageReasons.value(0))),
           linesParagraph(findings.repeatedGroupLines, file,
                          App_Locales::kAlertRepeatedGroupLineInfo(),
                          App_Locales::kAlertRepeatedGroupLinesInfo())});
    QStringList damage;
    if (findings.cutLine > 0)
        damage.append(Locales::TextReplace(App_Locales::kAlertCutShortInfo(), file,
                                           QString::number(findings.cutLine)));
    if (findings.namesMissing()) {
        // A file that lost its lists may name hundreds.
        constexpr qsizetype kShownNames = 10;
        QStringList kinds;
        const auto kind = [&](const QString &text, const QStringList &names) {
            if (!names.isEmpty())
                kinds.append(Locales::TextReplace(
                    text,
                    firstFew(names.first(std::min(kShownNames, names.size())), names.size())));
        };
        kind(App_Locales::kAlertMissingGroups(), findings.missingGroups);
        kind(App_Locales::kAlertMissingCategories(), findings.missingCategories);
        kind(App_Locales::kAlertMissingPayments(), findings.missingPayments);
        damage.append(Locales::TextReplace(App_Locales::kAlertMissingNamesInfo(), file,
                                           kinds.join(QStringLiteral("; "))));
    }
    damage.append(linesParagraph(findings.unreadReportLines, file,
                                 App_Locales::kAlertUnreadReportLineInfo(),
                                 App_Locales::kAlertUnreadReportLinesInfo()));
    alert(App_Locales::kAlertDamagedFileTitle(), damage);
}

} // namespace

std::unique_ptr<StagedFile> Document::stageFile(const QString &path,
                                                const DocumentSettings &settings)
{
    try {
        // Taken before the read: a change while it reads shows as a newer file.
        const FileIdentity identity = FileIdentity::of(path);
        std::unique_ptr<StagedFile> staged = stage(readDocumentFile(path), path, settings, true);
        if (staged)
            staged->identity = identity;
        return staged;
    } catch (...) {
        // LoadFile reads the file again and reports what goes wrong.
        return nullptr;
    }
}

FileFailure Document::notEnoughMemoryToOpen(const QString &path)
{
    return FileFailure(App_Locales::kAlertFileNotOpenedTitle(),
                       Locales::TextReplace(App_Locales::kAlertFileNoMemoryInfo(),
                                            DocumentNames::absolutePath(path)));
}

bool Document::LoadFile(const QString &path, const DocumentSettings &settings,
                        std::unique_ptr<StagedFile> staged, ProgressReport *progress,
                        AfterTakeOver afterTakeOver)
{
    // Taken before the read: a change while it reads shows at the next save.
    const FileIdentity identity = FileIdentity::of(path);
    if (staged) {
        if (staged->path != path || !(staged->settings == settings)
            || staged->day != QDate::currentDate() || !(staged->identity == identity))
            staged.reset(); // read afresh, without holding both at once
    }
    LoadFindings findings;
    QString refusal;
    const bool loaded = reportFailures(QStringLiteral("LoadFile method"), 1, false, [&] {
        if (staged) {
            findings = staged->findings;
            takeStaged(std::move(*staged), afterTakeOver);
            staged.reset();
            return true;
        }
        try {
            readDocument(readDocumentFile(path), path, settings, &findings, progress,
                         afterTakeOver);
        } catch (const DocumentFileError &error) {
            if (error.refusal() == DocumentFileError::Refusal::None)
                throw;
            refusal = QString::fromUtf8(error.what());
            return false;
        } catch (const std::bad_alloc &) {
            // What was read is let go by now, so there is memory to say so.
            throw notEnoughMemoryToOpen(path);
        }
        return true;
    });
    if (loaded) {
        m_fileIdentity = identity;
        m_widthsToFit = findings.widthsMissing;
    }
    // What the load tells comes in its own alerts, without the progress window.
    if (progress != nullptr)
        progress->finish();
    if (!refusal.isEmpty())
        Alerts::StandardAlert({.icon = 1,
                               .message = App_Locales::kAlertFileNotOpenedTitle(),
                               .explanation = refusal,
                               .actionCaption = Locales::kButtonOKCaption()});
    if (loaded && LoadedVersion.isBelow(1, 2))
        Alerts::StandardAlert(
            {.icon = 0,
             .message = App_Locales::kAlertYrSumRefreshedTitle(),
             .explanation = Locales::TextReplace(App_Locales::kAlertYrSumRefreshedInfo(),
                                                 QFileInfo(path).fileName(), QStringLiteral("1.2")),
             .actionCaption = Locales::kButtonOKCaption()});
    if (loaded)
        tellFindings(findings, path);
    return loaded;
}

QString Document::Translate_Cat(const QString &text) const
{
    const int i = TotalLabels::indexOfShown(text);
    return i < 0 ? text : TotalLabels::storedName(i);
}

QString Document::TranslateReverse_Cat(const QString &text) const
{
    const int i = TotalLabels::indexOfStored(text);
    return i < 0 ? text : TotalLabels::shownLabel(i);
}

QString Document::Translate_Total(const QString &text) const
{
    return text.compare(TotalLabels::shownTotalsGroup(), Qt::CaseInsensitive) == 0
        ? TotalLabels::totalsGroup()
        : text;
}

QString Document::TranslateReverse_Total(const QString &text) const
{
    return text.compare(TotalLabels::totalsGroup(), Qt::CaseInsensitive) == 0
        ? TotalLabels::shownTotalsGroup()
        : text;
}

void Document::CalcItemYrSummary_db(const QString &group, const QString &category,
                                    const QString &type, const QString &amount, int year, int month,
                                    bool add)
{
    const bool added = reportFailures(QStringLiteral("CalcItemYrSummary_db Method"), 1, false, [&] {
        const auto known = WorkingQueries::canonicalType(type);
        if (!db || !known)
            return false;
        const qint64 value = NumberText::leadingTenThousandths(amount).value_or(0);
        return WorkingQueries::addToYrSumRow(*db, group, category, *known, year, month,
                                             add ? value : -value);
    });
    if (!added)
        return;
    setUnsaved(true);
    emit changed({DocumentChange::YearlySummary, std::nullopt, {{year, month}}, {group, category}});
}
