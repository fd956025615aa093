#include "core/document/TextPool.h"

QString TextPool::text(QStringView view)
{
    if (view.isEmpty())
        return QString();
    const auto known = m_texts.constFind(Key {view});
    if (known != m_texts.cend())
        return *known;
    QString made = view.toString();
    m_texts.insert(Key {QStringView(made)}, made);
    return made;
}
