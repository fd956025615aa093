#pragma once

#include "core/graphs/reports/GraphReports.h"

#include <optional>

class Document;
class QObject;

// The Customise Graph dialog's state without its window: the report being
// edited, the mode it was opened in and how it was closed. The ui (through
// Prompter::runGraphCustomise) shows it and passes the user's acts to it;
// tests act on it directly.
class GraphCustomise
{
public:
    GraphCustomise(GraphReports report, bool editingDefaults, bool validateName,
                   const Document &doc, QObject *parentWindow = nullptr);

    // Runs the dialog on the report: the report as edited after OK, nullopt
    // after Cancel or a failure (reported, "Setup Method in GraphCustomise").
    // editingDefaults: the defaults mode, without the report's general and
    // series pages. validateName: the name must differ from every other
    // report's.
    static std::optional<GraphReports> Setup(GraphReports report, bool editingDefaults,
                                             bool validateName, const Document &doc,
                                             QObject *parentWindow = nullptr);

    GraphReports &report() { return m_report; }
    const GraphReports &report() const { return m_report; }
    bool editingDefaults() const { return m_editingDefaults; }
    bool validateName() const { return m_validateName; }
    const Document &document() const { return m_doc; }
    QObject *parentWindow() const { return m_parentWindow; }

    void pressOK();
    void pressCancel();
    bool isClosed() const { return m_closed; }
    bool accepted() const { return m_accepted; }

private:
    GraphReports m_report;
    const bool m_editingDefaults;
    const bool m_validateName;
    const Document &m_doc;
    QObject *m_parentWindow;
    bool m_closed = false;
    bool m_accepted = false;
};
