#include "core/graphs/customise/GraphCustomise.h"

#include "core/app/ReportFailures.h"
#include "core/platform/Prompter.h"

GraphCustomise::GraphCustomise(GraphReports report, bool editingDefaults, bool validateName,
                               const Document &doc, QObject *parentWindow)
    : m_report(std::move(report)), m_editingDefaults(editingDefaults), m_validateName(validateName),
      m_doc(doc), m_parentWindow(parentWindow)
{
}

std::optional<GraphReports> GraphCustomise::Setup(GraphReports report, bool editingDefaults,
                                                  bool validateName, const Document &doc,
                                                  QObject *parentWindow)
{
    return reportFailures(
        QStringLiteral("Setup Method in GraphCustomise"), 1, std::optional<GraphReports>(), [&] {
            GraphCustomise dialog(std::move(report), editingDefaults, validateName, doc,
                                  parentWindow);
            Prompter::current().runGraphCustomise(dialog);
            if (!dialog.isClosed())
                dialog.pressCancel();
            return dialog.accepted() ? std::optional<GraphReports>(std::move(dialog.m_report))
                                     : std::nullopt;
        });
}

void GraphCustomise::pressOK()
{
    m_closed = true;
    m_accepted = true;
}

void GraphCustomise::pressCancel()
{
    m_closed = true;
    m_accepted = false;
}
