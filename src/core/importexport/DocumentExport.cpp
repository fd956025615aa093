/*
 * Selects a document's entries by kind and date range, turns them into the bytes of an export file
 * and runs the user's dialogs around that. ExportData settles path, kind and options in that
 * order, then hands writeFile to the loop that can ask for another place. writeFile and gather
 * both draw on forEachCovered, so they take the same entries in the same order. CSV and tab rows
 * are streamed through writeDelimited, while the other kinds are collected first and turned into
 * lines in one go. Failures travel as exceptions past the commit and the completion alert.
 */
#include "core/importexport/DocumentExport.h"

#include "core/autoitems/DateRangeDialogState.h"
#include "core/base/FileTypes.h"
#include "core/base/Windows1252.h"
#include "core/document/DateLookups.h"
#include "core/document/DocumentProperties.h"
#include "core/document/FileRefusals.h"
#include "core/importexport/ExportOptions.h"
#include "core/importexport/ExportWriters.h"
#include "core/platform/Alerts.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/platform/WholeFile.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

#include <QFileInfo>
#include <QLocale>

#include <stdexcept>

namespace DocumentExport {

namespace {

// Calls take for each entry the export covers, in the order its file lists
// them; gives how many were left out for want of a date.
template<class Take>
qsizetype forEachCovered(const DocumentProperties &doc, ExportKind kind,
                         const ExportOptions &options, Take take)
{
    // Counts undated entries of the lists this kind takes. An entry with a valid date outside the
    // range is passed over without being counted.
    qsizetype leftOut = 0;
    const auto from = [&](const EntryList &list) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            const EntryView entry = list.view(i);
            if (const QDate date = entry.date(); !date.isValid())
                ++leftOut;
            else if (options.covers(date))
                take(entry);
        }
    };
    const bool qif = kind == ExportKind::QIF;
    const bool delimited = kind == ExportKind::CSV || kind == ExportKind::Tab;
    // The kind picks the lists: QIF takes either the bank list or expenses and income, never both;
    // CSV and tab take all three; OFX and OFC take expenses and income only. None passes neither
    // test, so nothing is walked and the count is 0.
    if (kind != ExportKind::None && !(qif && options.bankSource)) {
        from(doc.ArrExpenses);
        from(doc.ArrIncome);
    }
    if ((qif && options.bankSource) || delimited)
        from(doc.ArrBank);
    return leftOut;
}

QByteArray fileBytes(const QStringList &lines, ExportKind kind)
{
    // join puts LF only between lines, so the last one gets its own below: "a" and "b" become
    // "a\nb\n". An empty list gives an empty file rather than a lone LF.
    QString text = lines.join(u'\n');
    if (!lines.isEmpty())
        text += u'\n';
    return kind == ExportKind::OFX || kind == ExportKind::OFC ? Windows1252::encode(text)
                                                              : text.toUtf8();
}

// The rows of a CSV or TSV export, written as they are made.
qsizetype writeDelimited(const DocumentProperties &doc, ExportKind kind,
                         const ExportOptions &options, WholeFile &out, qsizetype &written)
{
    // Measured in characters of the QString, not in bytes of the file. The size is tested after a
    // whole row is added, so a piece may run over by part of a row.
    constexpr qsizetype kPiece = 64 * 1024;
    const QString separator = kind == ExportKind::CSV ? QStringLiteral(",") : QStringLiteral("\t");
    // Rows gather in a piece of text written when it is full; dates come in
    // runs of one day, each written once.
    QString rows = ImportExportData::delimitedHeader(separator) + u'\n';
    qint32 day = EntryStorage::Stored::kNoDate;
    QString date;
    // `written` belongs to the caller and is raised here row by row, whereas the left-out count
    // comes back as the result. Only entries with a valid date reach the lambda.
    const qsizetype leftOut = forEachCovered(doc, kind, options, [&](const EntryView &entry) {
        if (entry.day() != day) {
            day = entry.day();
            date = ImportExportData::exportDate(entry.date());
        }
        ImportExportData::appendDelimitedRow(rows, entry, date, separator);
        rows += u'\n';
        ++written;
        if (rows.size() >= kPiece) {
            out.write(rows.toUtf8());
            // Emptying by truncate keeps the buffer for the next piece, where clear() would give
            // it up.
            rows.truncate(0);
        }
    });
    // Writes what the last full piece left over. With no entry covered this is the header row
    // alone.
    out.write(rows.toUtf8());
    return leftOut;
}

QString displayName(const QString &path)
{
    return QFileInfo(path).fileName();
}

void refuseKind(const QString &path, QObject *window)
{
    Alerts::StandardAlert(
        1, App_Locales::kAlertExportKindTitle(),
        Locales::TextReplace(App_Locales::kAlertExportKindInfo(), displayName(path)),
        Locales::kButtonOKCaption(), QString(), QString(), 1, 2, window);
}

void announce(const Exported &done, const QString &path, QObject *window)
{
    // Only a count of exactly 1 takes the singular text; 0 uses the plural one.
    QString explanation =
        Locales::TextReplace(done.written == 1 ? App_Locales::kAlertExportCompleteOneInfo()
                                               : App_Locales::kAlertExportCompleteInfo(),
                             QString::number(done.written), displayName(path));
    if (done.leftOut > 0)
        explanation += u'\r'
            + Locales::TextReplace(done.leftOut == 1 ? App_Locales::kAlertExportLeftOutOneInfo()
                                                     : App_Locales::kAlertExportLeftOutInfo(),
                                   QString::number(done.leftOut));
    Alerts::StandardAlert(0, App_Locales::kAlertExportCompleteTitle(), explanation,
                          Locales::kButtonOKCaption(), QString(), QString(), 1, 2, window);
}

} // namespace

Gathered gather(const DocumentProperties &doc, ExportKind kind, const ExportOptions &options)
{
    Gathered gathered;
    gathered.leftOut = forEachCovered(doc, kind, options, [&](const EntryView &entry) {
        gathered.entries.append(entry.record());
    });
    return gathered;
}

Exported writeFile(const DocumentProperties &doc, const QString &path, ExportKind kind,
                   const ExportOptions &options, const QDate &today)
{
    // Thrown before the WholeFile is made, so a wrong kind never gets as far as the target.
    if (kind == ExportKind::None)
        throw std::invalid_argument("the file's name names no kind of export");
    WholeFile out(
        path, {App_Locales::kAlertExportRefusedTitle(), App_Locales::kAlertExportRefusedInfo()});
    Exported done;
    if (kind == ExportKind::CSV || kind == ExportKind::Tab) {
        done.leftOut = writeDelimited(doc, kind, options, out, done.written);
    } else {
        // Views of the entries: the document is not changed while they are written.
        QList<ImportExportData::ExportedEntry> entries;
        done.leftOut = forEachCovered(doc, kind, options, [&](const EntryView &entry) {
            entries.append(ImportExportData::ExportedEntry::of(entry));
        });
        QStringList lines;
        if (kind == ExportKind::QIF) {
            lines = ImportExportData::ExportLines_QIF(entries, options);
        } else {
            // The entries were already chosen through options.covers; these two dates only tell
            // the OFX writer which range to state. Each end is filled in on its own, so a chosen
            // start stays when the end is open.
            const QDate start =
                options.start.isValid() ? options.start : DateLookups::GetFirstDate(doc, today);
            const QDate end =
                options.end.isValid() ? options.end : DateLookups::GetLastDate(doc, today);
            lines = ImportExportData::ExportCreateFile_OFX(
                entries, start, end, options.accountId, today,
                QLocale().currencySymbol(QLocale::CurrencyIsoCode));
        }
        out.write(fileBytes(lines, kind));
        done.written = entries.size();
    }
    // Must come after the last write: an exception on the way here skips it, and the old file is
    // kept.
    out.commit();
    return done;
}

bool ExportData(const DocumentProperties &doc, QObject *window, const QDate &today,
                const QString &documentFile)
{
    return reportFailures(QStringLiteral("ExportData Method"), 1, false, [&] {
        const QDate first = DateLookups::GetFirstDate(doc, today);
        const QDate last = DateLookups::GetLastDate(doc, today);

        FileRequest request;
        request.title = Locales::RemoveSpecialChars(App_Locales::kMenuFileExportText());
        request.filters = FileTypes::filters(FileTypes::ExportTypes());
        request.folder = FileRequest::folderNear(documentFile);
        request.parentWindow = window;
        QString filter;
        request.chosenFilter = &filter;
        const QString path =
            ExportKinds::withExtension(Prompter::current().chooseSaveFile(request), filter);
        if (path.isEmpty())
            return false;
        // Read from the final path, after withExtension, so the name decides the kind and not the
        // chosen filter.
        const ExportKind kind = ExportKinds::ofFile(path);
        if (kind == ExportKind::None) {
            refuseKind(path, window);
            return false;
        }

        const auto options = ExportOptions::fromAnswer(
            DateRangeDialogState::Ask(ExportKinds::optionsTitle(kind), first, last, window));
        if (!options)
            return false;
        // Another place for a refused export is one of the same kind: the
        // options asked for are that kind's.
        FileRequest another;
        another.title = request.title;
        if (const FileType *type = FileTypes::TypeOfFile(path))
            another.filters = {type->filter()};
        // suffix() is the part after the last dot: "budget.2024.csv" gives ".csv".
        another.defaultExtension = u'.' + QFileInfo(path).suffix();
        return !FileRefusals::writeOrAskAnotherPlace(
                    path, window, another,
                    [&](const QString &place) {
                        // Tested for every place, since the user may type a name of another kind,
                        // for which the options were not asked.
                        if (ExportKinds::ofFile(place) != kind) {
                            refuseKind(place, window);
                            return false;
                        }
                        // writeFile runs first as an argument, so the alert appears only once the
                        // file is committed.
                        announce(writeFile(doc, place, kind, *options, today), place, window);
                        return true;
                    })
                    .isEmpty();
    });
}

} // namespace DocumentExport
