#pragma once

#include "core/document/ScheduledRecord.h"

#include <QList>
#include <QString>

#include <utility>

// A scheduled item with the given fields (position 1 to 17, text), all
// others empty.
inline ScheduledRecord scheduledItem(const QList<std::pair<int, QString>> &fields)
{
    QStringList texts(ScheduledRecord::kFieldCount);
    for (const auto &[position, text] : fields)
        texts[position - 1] = text;
    return ScheduledRecord::fromFields(texts);
}
