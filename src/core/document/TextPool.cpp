#include "core/document/TextPool.h"

TextPool::TextPool() : m_texts {QString()} { }

quint32 TextPool::index(QStringView view)
{
    if (view.isEmpty())
        return 0;
    const auto known = m_indexes.constFind(Key {view});
    if (known != m_indexes.cend())
        return *known;
    const auto made = quint32(m_texts.size());
    m_texts.append(view.toString());
    m_indexes.insert(Key {QStringView(m_texts.constLast())}, made);
    return made;
}
