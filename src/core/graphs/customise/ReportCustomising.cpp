/*
 * Runs three graph report commands on one pattern: copy the settings concerned, hand the copy to
 * GraphCustomise::Setup, and change the document and the tab only if a result comes back. An undo
 * record takes the new and the previous state, so an edit is recorded while the document still
 * holds the previous one, whereas an added report is inserted first so that it has a position to
 * record.
 */
#include "core/graphs/customise/ReportCustomising.h"

#include "core/document/Document.h"
#include "core/document/GraphReports.h"
#include "core/document/GraphSettings.h"
#include "core/graphs/customise/GraphCustomise.h"
#include "core/graphs/reports/GraphTabController.h"
#include "core/graphs/reports/Undo_GraphReports.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/Locales.h"
#include "core/undo/UndoNames.h"

#include <memory>
#include <optional>
#include <utility>

namespace ReportCustomising {

bool addReport(GraphTabController &tab)
{
    Document &doc = tab.DocRef();
    return reportFailures(QStringLiteral("Graph_Add Method"), 1, false, [&] {
        GraphReports report;
        report.CopySettings(doc.DefaultGraphReport);
        report.ArrGraph.append(GraphSettings(
            QStringLiteral("-1"), std::nullopt, QStringLiteral("-1"), QStringLiteral("-1"),
            QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-2")));
        report.Name = Locales::kDefaultFilename();
        // A count of 1 leaves the plain name; a count of 2 appends a space and "2".
        if (tab.UntitledReportCount > 1)
            report.Name += u' ' + QString::number(tab.UntitledReportCount);
        std::optional<GraphReports> added =
            GraphCustomise::Setup(std::move(report), false, true, doc, tab.parentWindow);
        if (!added)
            return false;
        doc.openUndoGroup(UndoNames::commandName(UndoNames::Command::AddGraphReport));
        doc.insertGraphReport(doc.ArrGraphReports.size(), *added);
        tab.refreshCustomFolder();
        tab.Graph_ReportList_SelectItem(added->Name);
        // The report is already inserted, so its position is size() - 1: with three reports before
        // it, index 3. An addition has no earlier state, so the same report fills both places.
        doc.recordUndo(std::make_unique<Undo_GraphReports>(
            Undo_GraphReports::Kind::Add, int(doc.ArrGraphReports.size() - 1), *added, *added));
        // Reached only after the dialog returned a report, so cancelling does not use up a number.
        ++tab.UntitledReportCount;
        return true;
    });
}

bool editReport(GraphTabController &tab)
{
    Document &doc = tab.DocRef();
    return reportFailures(QStringLiteral("Graph_Edit Method"), 1, false, [&] {
        const int i = tab.selectedReportIndex();
        GraphReports copy;
        // The dialog gets a copy, so a cancelled edit leaves the report in the list untouched.
        copy.CopyAllSettings(doc.ArrGraphReports.at(i));
        std::optional<GraphReports> edited =
            GraphCustomise::Setup(std::move(copy), false, false, doc, tab.parentWindow, i);
        if (!edited)
            return false;
        const QString task = UndoNames::commandName(UndoNames::Command::EditGraphReport);
        doc.openUndoGroup(task);
        // Recorded before replaceGraphReport because the last argument reads the report still in
        // the list; afterwards both states would be the new one.
        doc.recordUndo(std::make_unique<Undo_GraphReports>(Undo_GraphReports::Kind::Edit, i,
                                                           *edited, doc.ArrGraphReports.at(i)));
        doc.replaceGraphReport(i, *edited);
        tab.Graph_ReportList.setText(edited->Name);
        tab.Graph_EnablePopupMenus();
        tab.Graph_Create();
        emit tab.tabChanged();
        return true;
    });
}

bool editDefaultLook(GraphTabController &tab)
{
    Document &doc = tab.DocRef();
    return reportFailures(QStringLiteral("Graph_EditDefaults Method"), 1, false, [&] {
        GraphReports copy;
        copy.CopySettings(doc.DefaultGraphReport);
        std::optional<GraphReports> look =
            GraphCustomise::Setup(std::move(copy), true, false, doc, tab.parentWindow);
        if (!look)
            return false;
        const QString task = UndoNames::commandName(UndoNames::Command::EditGraphDefaults);
        doc.openUndoGroup(task);
        // The default look has no place in the report list, hence -1. As with an edit, the old
        // look must be read before setDefaultGraphReport overwrites it.
        doc.recordUndo(std::make_unique<Undo_GraphReports>(Undo_GraphReports::Kind::EditDefaults,
                                                           -1, *look, doc.DefaultGraphReport));
        doc.setDefaultGraphReport(*look);
        tab.Graph_Create();
        return true;
    });
}

} // namespace ReportCustomising
