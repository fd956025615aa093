/*
 * Replays one recorded graph report command on the document, backwards or forwards. UndoItem and
 * RedoItem both lead to replay, which changes the document first and then, if there is a window,
 * brings the report list and its selection into line. Positions refer to the list as it stood when
 * the command ran, so items have to be replayed in the order of the undo history.
 */
#include "core/graphs/reports/Undo_GraphReports.h"

#include "core/document/Document.h"
#include "core/graphs/reports/GraphTabController.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/Locales.h"
#include "core/undo/UndoNames.h"
#include "core/undo/UndoView.h"

#include <stdexcept>

namespace {

// Starts from a default report and takes over what CopyAllSettings carries, so whatever that
// method leaves out keeps its default value.
GraphReports copyOf(const GraphReports &report)
{
    GraphReports copy;
    copy.CopyAllSettings(report);
    return copy;
}

} // namespace

namespace {

QString taskOf(Undo_GraphReports::Kind kind)
{
    using UndoNames::Command;
    using Kind = Undo_GraphReports::Kind;
    const auto command = [kind] {
        switch (kind) {
        case Kind::Add:
            return Command::AddGraphReport;
        case Kind::Edit:
            return Command::EditGraphReport;
        case Kind::Delete:
            return Command::DeleteGraphReport;
        case Kind::EditDefaults:
            break;
        }
        // EditDefaults breaks out to here, which gives the lambda a value to return on every path.
        return Command::EditGraphDefaults;
    };
    return Locales::RemoveSpecialChars(UndoNames::commandName(command()));
}

} // namespace

Undo_GraphReports::Undo_GraphReports(Kind kind, int index, const GraphReports &newReport,
                                     const GraphReports &oldReport)
    : UndoableChange(taskOf(kind)), Change(kind), NewGraphReport(copyOf(newReport)),
      OldGraphReport(copyOf(oldReport)), GraphReportIndex(index)
{
}

void Undo_GraphReports::UndoItem(Document &doc, UndoView *view)
{
    reportFailures(QStringLiteral("UndoItem method in Undo_GraphReport"), 1,
                   [&] { replay(doc, view, true); });
}

void Undo_GraphReports::RedoItem(Document &doc, UndoView *view)
{
    reportFailures(QStringLiteral("RedoItem method in Undo_GraphReport"), 1,
                   [&] { replay(doc, view, false); });
}

void Undo_GraphReports::replay(Document &doc, UndoView *view, bool undo) const
{
    // A reference to the document's own list: after a removal or insertion below, its size and
    // last report are already the new ones.
    const QList<GraphReports> &reports = doc.ArrGraphReports;
    GraphTabController *graphs = view != nullptr ? view->graphReports() : nullptr;
    const auto checkIndex = [&](qsizetype size) {
        if (GraphReportIndex < 0 || GraphReportIndex >= size)
            throw std::out_of_range("the graph report's position is outside the list");
    };
    // The report to select afterwards, by its name; empty: none.
    QString select;
    switch (Change) {
    case Kind::EditDefaults: {
        doc.setDefaultGraphReport(undo ? OldGraphReport : NewGraphReport);
        if (graphs != nullptr)
            graphs->Graph_Create();
        // The report list has not changed, so the folder refresh and the selection below are
        // skipped.
        return;
    }
    case Kind::Add:
        if (undo) {
            if (reports.isEmpty())
                throw std::out_of_range("there is no graph report to remove");
            doc.removeGraphReport(reports.size() - 1);
            select = reports.isEmpty() ? QString() : reports.last().Name;
        } else {
            doc.insertGraphReport(reports.size(), NewGraphReport);
            select = NewGraphReport.Name;
        }
        break;
    case Kind::Edit:
        checkIndex(reports.size());
        doc.replaceGraphReport(GraphReportIndex, undo ? OldGraphReport : NewGraphReport);
        select = reports.at(GraphReportIndex).Name;
        break;
    case Kind::Delete:
        if (undo) {
            // Putting a report back may also append it, hence one more than the size: with 3
            // reports left, position 3 is accepted here, while a removal accepts 0 to 2.
            checkIndex(reports.size() + 1);
            // For a delete, the report that was removed is kept in NewGraphReport.
            doc.insertGraphReport(GraphReportIndex, NewGraphReport);
            select = NewGraphReport.Name;
        } else {
            checkIndex(reports.size());
            doc.removeGraphReport(GraphReportIndex);
            select = reports.isEmpty() ? QString() : reports.last().Name;
        }
        break;
    }
    if (graphs != nullptr) {
        // The folder is rebuilt before the selection, because the name is looked up among the rows
        // it now holds.
        graphs->refreshCustomFolder();
        graphs->Graph_ReportList_SelectItem(select);
    }
}
