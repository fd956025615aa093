#include "core/document/Document.h"

#include "core/app/App.h"
#include "core/app/FileTypes.h"
#include "core/document/DocumentFileError.h"
#include "core/document/DocumentFileReader.h"
#include "core/document/DocumentFileWriter.h"
#include "core/document/DocumentLineWriter.h"
#include "core/document/FLK_Query.h"
#include "core/document/NumberText.h"
#include "core/document/TotalLabels.h"
#include "core/platform/Prompter.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <exception>
#include <stdexcept>
#include <utility>

namespace {

QStringList widths(int columns, const QString &first, const QString &rest)
{
    QStringList list(1);
    for (int i = 1; i <= columns; ++i)
        list.append(i == 1 ? first : rest);
    return list;
}

void setUp(DocumentProperties &doc, const DocumentSettings &settings)
{
    doc.file.clear();
    doc.TaxRate = settings.DefaultTaxRate;
    doc.db = std::make_unique<WorkingDatabase>();
    FLK_Query::SetupDB(doc.db->database());
    doc.ArrStatus << App_Locales::kDefaultStatus1() << App_Locales::kDefaultStatus2()
                  << App_Locales::kDefaultStatus3() << App_Locales::kDefaultStatus4();
    for (int i = 0; i < 3; ++i)
        doc.GridSortColumn[i] = 1;
    const QString standard = QStringLiteral("80");
    doc.ExpensesColWidths = widths(10, standard, standard);
    doc.IncomeColWidths = widths(9, standard, standard);
    doc.BankAccountColWidths = widths(5, standard, standard);
    doc.AutoItemsColWidths = widths(8, standard, standard);
    doc.YearlySummaryColWidths = widths(13, QStringLiteral("110"), QStringLiteral("65"));
    const QDate today = QDate::currentDate();
    doc.CurrentRec = {QStringLiteral("CURRENTREC"),
                      QString::number(today.month()),
                      QString::number(today.year()),
                      QString(),
                      QStringLiteral("0"),
                      QStringLiteral("0"),
                      QStringLiteral("0")};
    doc.unsaved = false;
}

// A file or folder the program may not write to counts as locked: the user is
// asked for another place.
bool isLocked(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isWritable())
        return true;
    const QFileInfo folder(info.absolutePath());
    return !folder.isDir() || !folder.isWritable();
}

template<typename Body>
auto reported(const QString &label, decltype(std::declval<Body>()()) fallback, Body body)
{
    try {
        return body();
    } catch (const std::exception &error) {
        App::HandleException(label, error, QString(), 1);
    } catch (...) {
        App::HandleException(label, QString(), QString(), 1);
    }
    return fallback;
}

} // namespace

Document::Document(QObject *parent) : QObject(parent) { }

Document::~Document() = default;

void Document::InitDocument(const DocumentSettings &settings)
{
    DocumentProperties fresh;
    setUp(fresh, settings);
    static_cast<DocumentProperties &>(*this) = std::move(fresh);
}

bool Document::SaveDocument(const QString &path, const QString &suggestedName)
{
    return reported(QStringLiteral("SaveDocument method"), false, [&] {
        QString target = path;
        if (target.isEmpty() || isLocked(target)) {
            FileRequest request;
            request.title = Locales::RemoveSpecialChars(Locales::kMenuFileSaveText());
            request.filters = {FileTypes::FundlarkDocument().filter()};
            request.suggestedName = suggestedName;
            target = Prompter::current().chooseSaveFile(request);
            if (target.isEmpty())
                return false;
        }
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly))
            throw std::runtime_error("the file cannot be created: "
                                     + out.errorString().toStdString());
        DocumentLineWriter lines(out);
        DocumentFileWriter::write(*this, lines);
        lines.flush();
        if (!out.commit())
            throw std::runtime_error("the file could not be written: "
                                     + out.errorString().toStdString());
        file = target;
        unsaved = false;
        return true;
    });
}

bool Document::LoadFile(const QString &path, const DocumentSettings &settings)
{
    QList<qsizetype> skipped;
    const bool loaded = reported(QStringLiteral("LoadFile method"), false, [&] {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            throw DocumentFileError(QStringLiteral("The file cannot be opened: ")
                                    + in.errorString());
        const QByteArray bytes = in.readAll();
        if (in.error() != QFileDevice::NoError)
            throw DocumentFileError(QStringLiteral("The file cannot be read: ") + in.errorString());

        DocumentProperties staged;
        setUp(staged, settings);
        // The file's own yearly-summary rows replace the set-up's zero rows.
        FLK_Query::Temp_EmptyYrSum(staged.db->database(), 0);
        DocumentFileReader reader(staged);
        reader.read(bytes);
        if (reader.version().isBelow(1, 8)) {
            FLK_Query::Temp_InsertBalances(staged.db->database());
            staged.unsaved = true;
        }
        staged.LoadedVersion = reader.version();
        staged.file = path;
        skipped = reader.skippedLines();
        static_cast<DocumentProperties &>(*this) = std::move(staged);
        return true;
    });
    if (loaded && !skipped.isEmpty()) {
        QStringList numbers;
        for (const qsizetype line : skipped)
            numbers.append(QString::number(line));
        App::HandleException(QStringLiteral("ImportData_FLK_DateConvert Method"),
                             QStringLiteral("Entries without a valid date were left out "
                                            "(lines %1 of %2).")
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
        App::HandleException(QStringLiteral("ImportData_FLK_DateConvert Method"), reason, QString(),
                             1);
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
    reported(QStringLiteral("CalcItemYrSummary_db Method"), false, [&] {
        const auto known = FLK_Query::canonicalType(type);
        if (!db || !known)
            return false;
        const qint64 value = NumberText::leadingTenThousandths(amount).value_or(0);
        return FLK_Query::addToYrSumRow(*db, group, category, *known, year, month,
                                        add ? value : -value);
    });
}
