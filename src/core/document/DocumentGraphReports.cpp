// Document's changes of its graph reports, each announced as one.
#include "core/document/Document.h"
#include "core/document/GraphReports.h"

#include <stdexcept>

namespace {

void checkIndex(qsizetype index, qsizetype size)
{
    if (index < 0 || index >= size)
        throw std::out_of_range("no graph report at that index");
}

} // namespace

void Document::insertGraphReport(qsizetype index, const GraphReports &report)
{
    // The size plus one admits an index equal to the current count, which adds the report after
    // the last: with 12 reports, 12 passes and 13 throws.
    checkIndex(index, ArrGraphReports.size() + 1);
    ArrGraphReports.insert(index, report);
    graphReportsChanged();
}

void Document::replaceGraphReport(qsizetype index, const GraphReports &report)
{
    checkIndex(index, ArrGraphReports.size());
    ArrGraphReports[index] = report;
    graphReportsChanged();
}

void Document::removeGraphReport(qsizetype index)
{
    checkIndex(index, ArrGraphReports.size());
    ArrGraphReports.removeAt(index);
    graphReportsChanged();
}

void Document::setDefaultGraphReport(const GraphReports &look)
{
    DefaultGraphReport = look;
    for (GraphReports &report : ArrGraphReports) {
        // Custom reports keep their own settings; a new default look reaches only the built-in
        // ones.
        if (report.BuiltIn)
            report.CopySettings(DefaultGraphReport);
    }
    graphReportsChanged();
}

// Called after the data has been altered and the document marked unsaved, so a receiver of
// changed() finds both the new reports and the new state.
void Document::graphReportsChanged()
{
    setUnsaved(true);
    emit changed({DocumentChange::Reports, std::nullopt, {}, {}});
}
