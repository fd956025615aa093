#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstring>

// Holds one shared QString per distinct text, each known by a small number:
// a document's entries repeat the same tags, categories, groups, payments and
// marks thousands of times, and an entry list keeps only the numbers. Number 0
// is the empty text. Texts are never taken out, so a number stays good for
// the pool's life; a text handed out stays valid after the pool is gone.
class TextPool
{
public:
    TextPool();

    // The number of view's text, added when it is new; an empty view gives 0.
    quint32 index(QStringView view);
    const QString &at(quint32 index) const { return m_texts.at(index); }
    // The text of view, shared with every earlier equal one; an empty view
    // gives an empty text.
    QString text(QStringView view) { return m_texts.at(index(view)); }

private:
    // A view of a held text's characters, which never move while any copy of
    // the text lives. Its hash and comparison are plain loops: the texts are a
    // few characters long and looked up once per field of every entry, where
    // Qt's string hash cost more than the rest of the lookup.
    struct Key
    {
        QStringView text;

        friend bool operator==(Key a, Key b) noexcept
        {
            return a.text.size() == b.text.size()
                && std::memcmp(a.text.utf16(), b.text.utf16(),
                               size_t(a.text.size()) * sizeof(char16_t))
                == 0;
        }
        // FNV-1a over the UTF-16 code units.
        friend size_t qHash(Key key, size_t seed) noexcept
        {
            size_t hash = 14695981039346656037ULL ^ seed;
            for (const QChar unit : key.text) {
                hash ^= unit.unicode();
                hash *= 1099511628211ULL;
            }
            return hash;
        }
    };
    QList<QString> m_texts;
    QHash<Key, quint32> m_indexes;
};
