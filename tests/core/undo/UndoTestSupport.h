#pragma once

#include "../yearsummary/YearSummaryTestSupport.h"

#include "core/document/UndoableChange.h"
#include "core/undo/UndoView.h"
#include "core/yearsummary/SummaryCommands.h"

#include <QStringList>

#include <stdexcept>

// An item that writes what happens to it into a shared log, answers the
// selection pass as told and may throw from its undo without catching.
class LoggingItem final : public UndoableChange
{
public:
    LoggingItem(QStringList &log, QString name, bool positional = false, bool selects = false,
                bool throws = false)
        : UndoableChange(name), m_log(log), m_positional(positional), m_selects(selects),
          m_throws(throws)
    {
    }

    bool actsByPosition() const override { return m_positional; }

private:
    void UndoItem(Document &, UndoView *) override
    {
        if (m_throws)
            throw std::runtime_error("undo failed");
        m_log.append(u"undo "_s + Task);
    }
    void RedoItem(Document &, UndoView *) override { m_log.append(u"redo "_s + Task); }
    bool UpdateSelectionItem(Document &, UndoView *) override
    {
        m_log.append(u"select "_s + Task);
        return m_selects;
    }

    QStringList &m_log;
    bool m_positional;
    bool m_selects;
    bool m_throws;
};

// A window that counts its refreshes.
class CountingView final : public UndoView
{
public:
    void refreshAfterUndo() override { ++undoRefreshes; }
    void refreshAfterRedo() override { ++redoRefreshes; }
    int undoRefreshes = 0;
    int redoRefreshes = 0;
};

// The entries of a list as record texts, in list order.
inline QStringList texts(const EntryList &list)
{
    QStringList result;
    for (const EntryRecord &e : list)
        result.append(e.toRecordText());
    return result;
}

// The whole summary of doc against a full recalculation, over the same
// financial years, of a document holding the same entries.
inline void expectSummaryRecalculated(const Document &doc, int startMonth = 1)
{
    Document fresh;
    setUpBudget(fresh, startMonth);
    fresh.ArrExpenses = doc.ArrExpenses;
    fresh.ArrIncome = doc.ArrIncome;
    fresh.ArrBank = doc.ArrBank;
    fresh.FinYearList = doc.FinYearList;
    fresh.TotalMonths = doc.TotalMonths;
    SummaryCommands::recalculate(fresh, false);
    // No cells of years the list does not cover.
    const qsizetype years = doc.FinYearList.split(u',').size();
    QStringList kept;
    for (const QString &row : summaryRows(doc)) {
        const QStringList fields = row.split(u'|');
        if (fields.at(3).toInt() < years)
            kept.append(row);
        else
            ADD_FAILURE() << "a cell of a year the entries do not reach: " << row.toStdString();
    }
    // Only the rows that differ, so a failure reads.
    const QStringList recalculated = summaryRows(fresh);
    QStringList onlyKept;
    QStringList onlyRecalculated;
    for (const QString &row : kept) {
        if (!recalculated.contains(row))
            onlyKept.append(row);
    }
    for (const QString &row : recalculated) {
        if (!kept.contains(row))
            onlyRecalculated.append(row);
    }
    EXPECT_EQ(onlyKept, onlyRecalculated);
    EXPECT_EQ(kept.size(), recalculated.size());
}
