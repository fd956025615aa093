#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <cstring>

// Hands out one shared QString per distinct text: a document's entries repeat
// the same tags, categories, groups, payments and marks thousands of times,
// and each copy taken from the pool costs no memory of its own. Lives for one
// load; the texts it gave out stay valid after it is gone.
class TextPool
{
public:
    // The text of view, shared with every earlier equal one; an empty view
    // gives an empty text.
    QString text(QStringView view);

private:
    // A view of a value's own characters, which never move. Its hash and
    // comparison are plain loops: the texts are a few characters long and
    // looked up once per field of every entry, where Qt's string hash cost
    // more than the rest of the lookup.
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
    QHash<Key, QString> m_texts;
};
