/*
 * Keeps one operation's progress state and passes it to a display. Start stores the current
 * display in m_display, which doubles as the open flag: while it is null, Tick and setValue change
 * nothing and the other setters only store.
 */
#include "core/platform/ProgressReport.h"

#include <utility>

ProgressReport::ProgressReport(bool active) : m_active(active) { }

ProgressReport::~ProgressReport()
{
    if (m_display)
        m_display->close();
}

void ProgressReport::Start(const QString &message, const QString &detail, int maximum)
{
    if (!m_active)
        return;
    m_state = ProgressState {message, detail, maximum, 0};
    // Kept until the report closes, so the display must outlive that, and one installed meanwhile
    // sees none of this report.
    m_display = &ProgressDisplay::current();
    m_display->refresh(m_state);
}

void ProgressReport::setMessage(const QString &message)
{
    m_state.message = message;
    refresh();
}

void ProgressReport::setDetail(const QString &detail)
{
    m_state.detail = detail;
    refresh();
}

void ProgressReport::setMaximum(int maximum, int value)
{
    m_state.maximum = maximum;
    m_state.value = value;
    refresh();
}

void ProgressReport::Tick(int index, int step)
{
    // Testing step before the remainder avoids a division by zero.
    if (!m_display || step <= 0 || index % step != 0)
        return;
    m_state.value += step;
    m_display->updateNow(m_state);
}

void ProgressReport::setValue(int value)
{
    if (!m_display)
        return;
    m_state.value = value;
    m_display->updateNow(m_state);
}

void ProgressReport::finish()
{
    if (!m_display)
        return;
    m_state.value = m_state.maximum;
    m_display->updateNow(m_state);
    // m_display is null before close() runs, so neither a second finish() nor the destructor
    // closes the display again.
    std::exchange(m_display, nullptr)->close();
}

void ProgressReport::refresh()
{
    if (m_display)
        m_display->refresh(m_state);
}
