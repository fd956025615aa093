#pragma once

class GraphTabController;

// The graph tab's commands that run the Customise Graph dialog: a new report,
// editing the chosen one, and editing the look new reports start from. Each
// does nothing when the dialog is cancelled; on OK one undo group records the
// change. True when something changed; a failure is reported (severity 1).
namespace ReportCustomising {

bool addReport(GraphTabController &tab);
bool editReport(GraphTabController &tab);
bool editDefaultLook(GraphTabController &tab);

} // namespace ReportCustomising
