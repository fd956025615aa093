// The graph tab's commands that run the Customise Graph dialog: a new report,
// editing the chosen one, and editing the look new reports start from.
#include "core/document/Document.h"
#include "core/document/GraphReports.h"
#include "core/document/GraphSettings.h"
#include "core/graphs/customise/GraphCustomise.h"
#include "core/graphs/reports/GraphReportsClass.h"
#include "core/graphs/reports/Undo_GraphReports.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/Locales.h"
#include "core/undo/UndoNames.h"

#include <memory>
#include <optional>
#include <utility>

// Builds the report from the default look with one series, since the dialog's series page works on
// an existing one. The document stays untouched until the dialog returns a report; without one the
// method ends with false.
bool GraphReportsClass::Graph_Add()
{
    return reportFailures(QStringLiteral("Graph_Add Method"), 1, false, [&] {
        GraphReports report;
        report.CopySettings(m_doc.DefaultGraphReport);
        report.ArrGraph.append(GraphSettings(
            QStringLiteral("-1"), std::nullopt, QStringLiteral("-1"), QStringLiteral("-1"),
            QStringLiteral("-1"), QStringLiteral("-1"), QStringLiteral("-2")));
        report.Name = Locales::kDefaultFilename();
        // A count of 1 gives the plain default name, a count of 3 the name followed by " 3".
        if (UntitledReportCount > 1)
            report.Name += u' ' + QString::number(UntitledReportCount);
        std::optional<GraphReports> added =
            GraphCustomise::Setup(std::move(report), false, true, m_doc, parentWindow);
        if (!added)
            return false;
        m_doc.openUndoGroup(UndoNames::commandName(UndoNames::Command::AddGraphReport));
        m_doc.insertGraphReport(m_doc.ArrGraphReports.size(), *added);
        refreshCustomFolder();
        Graph_ReportList_SelectItem(added->Name);
        // Recorded after the insertion, so size less one is the new report's index. There is no
        // earlier state, so the report is passed for both.
        m_doc.recordUndo(std::make_unique<Undo_GraphReports>(
            Undo_GraphReports::Kind::Add, int(m_doc.ArrGraphReports.size() - 1), *added, *added));
        // Counted only once the report is added, so a cancelled dialog leaves the number for the
        // next attempt.
        ++UntitledReportCount;
        return true;
    });
}

// Runs the dialog on a copy, so cancelling needs nothing undone. A report must be selected,
// because its index is used directly.
bool GraphReportsClass::Graph_Edit()
{
    return reportFailures(QStringLiteral("Graph_Edit Method"), 1, false, [&] {
        const int i = selectedReportIndex();
        GraphReports copy;
        copy.CopyAllSettings(m_doc.ArrGraphReports.at(i));
        std::optional<GraphReports> edited =
            GraphCustomise::Setup(std::move(copy), false, false, m_doc, parentWindow, i);
        if (!edited)
            return false;
        const QString task = UndoNames::commandName(UndoNames::Command::EditGraphReport);
        m_doc.openUndoGroup(task);
        // Must come before replaceGraphReport: the last argument reads the old report from the
        // document, which the replacement overwrites.
        m_doc.recordUndo(std::make_unique<Undo_GraphReports>(Undo_GraphReports::Kind::Edit, i,
                                                             *edited, m_doc.ArrGraphReports.at(i)));
        m_doc.replaceGraphReport(i, *edited);
        Graph_ReportList.setText(edited->Name);
        Graph_EnablePopupMenus();
        Graph_Create();
        emit tabChanged();
        return true;
    });
}

// Works as Graph_Edit does, but on the look that Graph_Add copies; existing reports in the list
// are not written.
bool GraphReportsClass::Graph_EditDefaults()
{
    return reportFailures(QStringLiteral("Graph_EditDefaults Method"), 1, false, [&] {
        GraphReports copy;
        copy.CopySettings(m_doc.DefaultGraphReport);
        std::optional<GraphReports> look =
            GraphCustomise::Setup(std::move(copy), true, false, m_doc, parentWindow);
        if (!look)
            return false;
        const QString task = UndoNames::commandName(UndoNames::Command::EditGraphDefaults);
        m_doc.openUndoGroup(task);
        // The index is -1 because the default look has no place in the list. The old look is read
        // here, before it is replaced.
        m_doc.recordUndo(std::make_unique<Undo_GraphReports>(Undo_GraphReports::Kind::EditDefaults,
                                                             -1, *look, m_doc.DefaultGraphReport));
        m_doc.setDefaultGraphReport(*look);
        Graph_Create();
        return true;
    });
}
