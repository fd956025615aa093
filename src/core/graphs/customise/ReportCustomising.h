#pragma once

class GraphReportsClass;

// The graph tab's commands that run the Customise Graph dialog: a new report,
// editing the chosen one, and editing the look new reports start from. Each
// does nothing when the dialog is cancelled; on OK one undo group records the
// change. True when something changed; a failure is reported (severity 1).
namespace ReportCustomising {

bool addReport(GraphReportsClass &tab);
bool editReport(GraphReportsClass &tab);
bool editDefaultLook(GraphReportsClass &tab);

} // namespace ReportCustomising
