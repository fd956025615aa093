/*
 * Gives each distinct text a number, reusing a freed one before appending. m_texts and m_hashes
 * run in parallel under that number, while the keys of m_indexes only view the held characters, so
 * a key must be removed before its text is dropped.
 */
#include "core/document/TextPool.h"

#include <algorithm>

namespace {

QString owned(QStringView view)
{
    return view.toString();
}

const QString &owned(const QString &text)
{
    return text;
}

// Below this many texts a sweep would cost more than it frees.
constexpr qsizetype kLeastSweep = 4096;

} // namespace

TextPool::TextPool() : m_texts {QString()}, m_hashes {qHash(Key {}, 0)}, m_dueAt(kLeastSweep) { }

template<typename Text> quint32 TextPool::add(const Text &text)
{
    const QStringView view(text);
    const auto known = m_indexes.constFind(Key {view});
    if (known != m_indexes.cend())
        return *known;
    const size_t hash = qHash(Key {view}, 0);
    quint32 made = 0;
    if (m_free.isEmpty()) {
        made = quint32(m_texts.size());
        m_texts.append(owned(text));
        m_hashes.append(hash);
    } else {
        made = m_free.takeLast();
        m_texts[made] = owned(text);
        m_hashes[made] = hash;
    }
    // The key views the pool's own text, not the argument, whose characters may not outlive the
    // call.
    m_indexes.insert(Key {QStringView(m_texts.at(made))}, made);
    return made;
}

quint32 TextPool::index(QStringView view)
{
    return view.isEmpty() ? 0 : add(view);
}

quint32 TextPool::index(const QString &text)
{
    return text.isEmpty() ? 0 : add(text);
}

bool TextPool::due() const
{
    return held() >= m_dueAt;
}

void TextPool::settle()
{
    m_dueAt = std::max(m_dueAt, 2 * held());
}

void TextPool::letGo(const std::vector<bool> &used)
{
    // Starts at 1 so the empty text is never freed. A null text marks a number already free, which
    // must not enter m_free twice.
    for (quint32 i = 1; i < quint32(m_texts.size()); ++i) {
        if (used[i] || m_texts.at(i).isNull())
            continue;
        m_indexes.remove(Key {QStringView(m_texts.at(i))});
        m_texts[i] = QString();
        m_free.append(i);
    }
    m_dueAt = std::max(kLeastSweep, 2 * held());
}
