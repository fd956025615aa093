#include "core/document/Document.h"

#include "core/base/FileTypes.h"
#include "core/document/BuiltInReports.h"
#include "core/document/DocumentFileError.h"
#include "core/document/DocumentFileFormat.h"
#include "core/document/DocumentFileReader.h"
#include "core/document/DocumentFileWriter.h"
#include "core/document/DocumentLineWriter.h"
#include "core/document/DocumentNames.h"
#include "core/document/FLK_Query.h"
#include "core/document/NumberText.h"
#include "core/document/TotalLabels.h"
#include "core/platform/Alerts.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <exception>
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
           FLK_Query::YearZero yearZero = FLK_Query::YearZero::Added)
{
    doc.TaxRate = settings.DefaultTaxRate;
    doc.db = std::make_unique<WorkingDatabase>();
    FLK_Query::SetupDB(doc.db->database(), yearZero);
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
    setFile(file);
    setUnsaved(unsaved);
    // A new document's history starts empty.
    m_undoHistory = makeUndoHistory();
    m_reportedScheduledItems.clear();
    emit changed(DocumentChange::everything());
}

void Document::InitDocument(const DocumentSettings &settings)
{
    DocumentProperties fresh;
    setUp(fresh, settings);
    takeOver(std::move(fresh), QString(), false);
}

bool Document::SaveDocument(const QString &path, const QString &suggestedName)
{
    return reportFailures(QStringLiteral("SaveDocument method"), 1, false, [&] {
        QString target = path;
        const QString locked = target.isEmpty() ? QString() : lockedReason(target);
        if (target.isEmpty() || !locked.isEmpty()) {
            FileRequest request;
            request.title = Locales::RemoveSpecialChars(Locales::kMenuFileSaveText());
            request.filters = {FileTypes::FundlarkDocument().filter()};
            request.suggestedName = suggestedName;
            request.defaultExtension = documentExtension();
            request.explanation = locked;
            if (!target.isEmpty()) {
                // A folder that is gone leaves the dialog in its own starting place.
                const QFileInfo folder(QFileInfo(target).absolutePath());
                if (folder.isDir())
                    request.folder = folder.absoluteFilePath();
            }
            target = Prompter::current().chooseSaveFile(request);
            if (target.isEmpty())
                return false;
            target = withDocumentExtension(target);
        }
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly))
            throw std::runtime_error(QStringLiteral("The file \"%1\" cannot be created: %2")
                                         .arg(target, out.errorString())
                                         .toStdString());
        DocumentLineWriter lines(out, target);
        DocumentFileWriter::write(*this, lines);
        lines.flush();
        if (!out.commit())
            throw std::runtime_error(DocumentLineWriter::writeFailure(out, target));
        setFile(target);
        setUnsaved(false);
        return true;
    });
}

std::unique_ptr<StagedFile> Document::stage(QList<QByteArray> blocks, const QString &path,
                                            const DocumentSettings &settings, bool quietOnly)
{
    auto staged = std::make_unique<StagedFile>();
    staged->path = path;
    staged->settings = settings;
    staged->day = QDate::currentDate();
    DocumentProperties &properties = staged->properties;
    // The file's own yearly-summary rows take the place of the zero rows a
    // new document has.
    setUp(properties, settings, FLK_Query::YearZero::LeftOut);
    DocumentFileReader reader(properties);
    try {
        reader.read(std::move(blocks));
        const bool recalculate =
            needsRecalculation(properties, reader.version(), settings, reader.summaryYears());
        if (quietOnly && recalculate)
            return nullptr;
        staged->changedByLoad = completeLoaded(properties, reader.version(), settings, recalculate);
    } catch (const DocumentFileError &error) {
        throw error.inFile(path);
    }
    properties.LoadedVersion = reader.version();
    staged->unreadLines = reader.unreadLines();
    staged->unreadReportLines = reader.unreadReportLines();
    return staged;
}

void Document::takeStaged(StagedFile &&staged)
{
    takeOver(std::move(staged.properties), staged.path, staged.changedByLoad);
    // After the take-over, so the fill-in's undo group is the loaded
    // document's first.
    if (staged.settings.FillInAutoItems) {
        // The fill-in moves the summary by financial year: the years the
        // window sets up once the load is done come first.
        GenerateFinYear(staged.settings.FinYearStarts);
        BuildFinYearMenu();
        InsertAutoItems(GetLastDate().addDays(1), QDate::currentDate(),
                        staged.settings.FillInAutoItemsConfirm);
    }
}

void Document::readDocument(QList<QByteArray> blocks, const QString &path,
                            const DocumentSettings &settings, QList<qsizetype> *unreadLines,
                            QList<qsizetype> *unreadReportLines)
{
    const std::unique_ptr<StagedFile> staged = stage(std::move(blocks), path, settings, false);
    if (unreadLines != nullptr)
        *unreadLines = staged->unreadLines;
    if (unreadReportLines != nullptr)
        *unreadReportLines = staged->unreadReportLines;
    takeStaged(std::move(*staged));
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
    if (!in.open(QIODevice::ReadOnly))
        throw DocumentFileError(QStringLiteral("The file cannot be opened: ") + in.errorString())
            .inFile(path);
    if (in.size() > Document::kMaxFileSize)
        throw DocumentFileError(DocumentFileError::Refusal::TooLarge).inFile(path);
    // Never more than the limit, even from a file that grows while it is read.
    QList<QByteArray> blocks = DocumentFileFormat::readBlocks(in, Document::kMaxFileSize);
    if (in.error() != QFileDevice::NoError)
        throw DocumentFileError(QStringLiteral("The file cannot be read: ") + in.errorString())
            .inFile(path);
    qint64 size = 0;
    for (const QByteArray &block : std::as_const(blocks))
        size += block.size();
    if (size > Document::kMaxFileSize)
        throw DocumentFileError(DocumentFileError::Refusal::TooLarge).inFile(path);
    return blocks;
}

void tellUnreadLines(const QList<qsizetype> &lines, const QString &path)
{
    const QString file = DocumentNames::absolutePath(path);
    QString info;
    if (lines.size() == 1) {
        info = Locales::TextReplace(App_Locales::kAlertUnreadLineInfo(),
                                    QString::number(lines.front()), file);
    } else {
        // The first lines tell where to look; a long list would hide the rest of the text.
        constexpr qsizetype kShown = 20;
        QStringList numbers;
        for (qsizetype i = 0; i < lines.size() && i < kShown; ++i)
            numbers.append(QString::number(lines.at(i)));
        if (lines.size() > kShown)
            numbers.append(QStringLiteral("…"));
        info = Locales::TextReplace(App_Locales::kAlertUnreadLinesInfo(),
                                    QString::number(lines.size()), file,
                                    numbers.join(QStringLiteral(", ")));
    }
    Alerts::StandardAlert({.icon = 1,
                           .message = App_Locales::kAlertUnreadLinesTitle(),
                           .explanation = info,
                           .actionCaption = Locales::kButtonOKCaption()});
}

} // namespace

std::unique_ptr<StagedFile> Document::stageFile(const QString &path,
                                                const DocumentSettings &settings)
{
    try {
        // Taken before the read: a change while it reads shows as a newer file.
        const QFileInfo info(path);
        const qint64 size = info.size();
        const QDateTime modified = info.lastModified();
        std::unique_ptr<StagedFile> staged = stage(readDocumentFile(path), path, settings, true);
        if (staged) {
            staged->size = size;
            staged->modified = modified;
        }
        return staged;
    } catch (...) {
        // LoadFile reads the file again and reports what goes wrong.
        return nullptr;
    }
}

bool Document::LoadFile(const QString &path, const DocumentSettings &settings,
                        std::unique_ptr<StagedFile> staged)
{
    if (staged) {
        const QFileInfo info(path);
        if (staged->path != path || !(staged->settings == settings)
            || staged->day != QDate::currentDate() || staged->size != info.size()
            || staged->modified != info.lastModified())
            staged.reset(); // read afresh, without holding both at once
    }
    QList<qsizetype> unread;
    QList<qsizetype> unreadReports;
    QString refusal;
    const bool loaded = reportFailures(QStringLiteral("LoadFile method"), 1, false, [&] {
        if (staged) {
            unread = staged->unreadLines;
            unreadReports = staged->unreadReportLines;
            takeStaged(std::move(*staged));
            staged.reset();
            return true;
        }
        try {
            readDocument(readDocumentFile(path), path, settings, &unread, &unreadReports);
        } catch (const DocumentFileError &error) {
            if (error.refusal() == DocumentFileError::Refusal::None)
                throw;
            refusal = QString::fromUtf8(error.what());
            return false;
        }
        return true;
    });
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
    if (loaded && !unread.isEmpty())
        tellUnreadLines(unread, path);
    // Graph reports that could not be read are left out and reported once.
    if (loaded && !unreadReports.isEmpty()) {
        QStringList numbers;
        for (const qsizetype line : std::as_const(unreadReports))
            numbers.append(QString::number(line));
        Failures::report(
            QStringLiteral("Graph_StringToGraphReport Method"),
            QStringLiteral("Graph reports that could not be read were left out (lines %1 of %2).")
                .arg(numbers.join(QStringLiteral(", ")), path),
            QString(), 1);
    }
    return loaded;
}

QString Document::ImportData_FLK_DateConvert(const QStringList &fields, const QString &line,
                                             const QString &prefix)
{
    Q_UNUSED(fields) // the line holds them, quotes and all
    QString reason;
    const auto entry = EntryRecord::fromFileLine(line, &reason);
    if (!entry) {
        Failures::report(QStringLiteral("ImportData_FLK_DateConvert Method"), reason, QString(), 1);
        return QString();
    }
    return prefix + entry->toRecordText().mid(1);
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
        const auto known = FLK_Query::canonicalType(type);
        if (!db || !known)
            return false;
        const qint64 value = NumberText::leadingTenThousandths(amount).value_or(0);
        return FLK_Query::addToYrSumRow(*db, group, category, *known, year, month,
                                        add ? value : -value);
    });
    if (!added)
        return;
    setUnsaved(true);
    emit changed({DocumentChange::YearlySummary, std::nullopt, {{year, month}}, {group, category}});
}
