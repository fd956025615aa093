/*
 * Reads and restarts this process's memory counts through the text files under /proc/self.
 */
#include "PeakMemory.h"

#include <QFile>

#include <malloc.h>

namespace PeakMemory {

double statusKb(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble();
    }
    return 0;
}

bool reset()
{
    // Trimming comes first, so freed heap pages are gone from the size the peak restarts from.
    malloc_trim(0);
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    return reset.open(QIODevice::WriteOnly) && reset.write("5") == 1;
}

} // namespace PeakMemory
