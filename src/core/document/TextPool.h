#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstring>
#include <vector>

class EntryList;

// Holds one shared QString per distinct text, each known by a small number:
// a document's entries repeat the same tags, categories, groups, payments and
// marks thousands of times, and an entry list keeps only the numbers. Number 0
// is the empty text. A text handed out stays valid after the pool is gone.
//
// The entry lists that use the pool make themselves known to it, so texts no
// entry uses any more can be let go: letGo() frees the numbers a sweep over
// every user left unmarked, and later texts take them again. A number stays
// good as long as an entry of a known list holds it.
class TextPool
{
public:
    TextPool();

    // The number of view's text, added when it is new; an empty view gives 0.
    quint32 index(QStringView view);
    // The same, keeping text itself (shared, not copied) when it is new.
    quint32 index(const QString &text);
    const QString &at(quint32 index) const { return m_texts.at(index); }
    // A hash of the text of that number, by its characters alone.
    size_t hashAt(quint32 index) const { return m_hashes.at(index); }
    // The text of view, shared with every earlier equal one; an empty view
    // gives an empty text.
    QString text(QStringView view) { return m_texts.at(index(view)); }

    // Numbers given out so far, freed ones included: a bound for marks.
    qsizetype numbers() const { return m_texts.size(); }
    // Texts held: the numbers given out less those let go.
    qsizetype held() const { return m_texts.size() - m_free.size(); }
    // Whether the texts held have doubled since the pool last let go of any.
    bool due() const;
    // Every text held is in use (a file's texts just read): the next sweep
    // is due once as many again have come.
    void settle();
    // Lets go of every text whose number used does not mark (used holds
    // numbers() marks).
    void letGo(const std::vector<bool> &used);

    void addUser(const EntryList *list) { m_users.append(list); }
    void removeUser(const EntryList *list) { m_users.removeOne(list); }
    void replaceUser(const EntryList *from, const EntryList *to)
    {
        m_users.replace(m_users.indexOf(from), to);
    }
    const QList<const EntryList *> &users() const { return m_users; }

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
    template<typename Text> quint32 add(const Text &text);

    QList<QString> m_texts;
    QList<size_t> m_hashes; // by number
    QHash<Key, quint32> m_indexes;
    QList<quint32> m_free; // numbers let go, to be given out again
    qsizetype m_dueAt = 0; // texts held that make a sweep due
    QList<const EntryList *> m_users;
};
