#pragma once

#include "core/platform/ProgressDisplay.h"

#include <QList>
#include <QString>
#include <QStringList>

// Records every call a long operation makes to the progress display, and is
// the installed display for its own lifetime.
class RecordingDisplay final : public ProgressDisplay
{
public:
    struct Call
    {
        QString kind;
        ProgressState state;
    };

    RecordingDisplay() { m_previous = ProgressDisplay::install(this); }
    ~RecordingDisplay() override { ProgressDisplay::install(m_previous); }

    void refresh(const ProgressState &state) override
    {
        calls.append({QStringLiteral("refresh"), state});
    }
    void updateNow(const ProgressState &state) override
    {
        calls.append({QStringLiteral("update"), state});
    }
    void close() override { calls.append({QStringLiteral("close"), {}}); }

    QStringList kinds() const
    {
        QStringList result;
        for (const Call &call : calls)
            result.append(call.kind);
        return result;
    }

    QList<Call> calls;

private:
    ProgressDisplay *m_previous = nullptr;
};
