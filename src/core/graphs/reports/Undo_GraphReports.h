#pragma once

#include "core/document/GraphReports.h"
#include "core/document/UndoableChange.h"

#include <QString>

// The undo item of the graph report commands: a report added, edited or
// deleted, or the default look edited (the kind it records; its Task is that
// command's menu text without its dots, "Add Graph Report", "Edit Graph
// Report", "Delete Graph Report", "Edit Graph Defaults"). It keeps copies of the
// report before and after the change (never built in) and puts one back into
// the document's reports, or the look of one into the default look and the
// built-in reports. With a window (UndoView::graphReports) the custom folder
// of the report list is made again from the reports, the report is selected
// by its name and the chart redrawn. A failure is reported ("UndoItem method
// in Undo_GraphReport", "RedoItem ...") and what was done stays.
class Undo_GraphReports final : public UndoableChange
{
public:
    enum class Kind { Add, Edit, Delete, EditDefaults };

    // index: the report's position in the document's reports (for an add,
    // the last; -1 for the default look).
    Undo_GraphReports(Kind kind, int index, const GraphReports &newReport,
                      const GraphReports &oldReport);

    bool actsByPosition() const override { return true; }

    const Kind Change;
    GraphReports NewGraphReport;
    GraphReports OldGraphReport;
    const int GraphReportIndex;

private:
    void UndoItem(Document &doc, UndoView *view) override;
    void RedoItem(Document &doc, UndoView *view) override;
    void replay(Document &doc, UndoView *view, bool undo) const;
};
