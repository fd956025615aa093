/*
 * Finds, removes and hands out the "&" marks of menu texts. given() works on a copy in two passes
 * that share one set of lower-cased letters: the first records the marks already there and strips
 * repeated ones, the second marks the remaining texts. The first must be complete before the
 * second starts, or a new mark could take a letter that a later text already has.
 */
#include "core/base/Mnemonics.h"

#include <QSet>

namespace Mnemonics {

namespace {

// Where the marked character stands, or -1.
qsizetype markedAt(const QString &text)
{
    // Stops one short of the end, so a lone "&" as the last character marks nothing.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) == u'&') {
            ++i; // a literal "&"
            continue;
        }
        return i + 1;
    }
    return -1;
}

bool canMark(QChar c)
{
    return c.isLetterOrNumber();
}

// Where the first free character stands, word starts first; -1 when none.
qsizetype freeAt(const QString &text, const QSet<QChar> &used)
{
    const auto isFree = [&](qsizetype i) {
        return canMark(text.at(i)) && !used.contains(text.at(i).toLower());
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        // With "s" taken, "Save As" gets its mark at the "A", the next word start, before any
        // letter inside "Save" is tried.
        const bool wordStart = i == 0 || !text.at(i - 1).isLetterOrNumber();
        if (wordStart && isFree(i))
            return i;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isFree(i))
            return i;
    }
    return -1;
}

} // namespace

QChar of(const QString &text)
{
    const qsizetype at = markedAt(text);
    return at < 0 ? QChar() : text.at(at).toLower();
}

QString without(const QString &text)
{
    const qsizetype at = markedAt(text);
    return at < 0 ? text : QString(text).remove(at - 1, 1);
}

QStringList given(const QStringList &texts, const QList<bool> &keep)
{
    QStringList result = texts;
    const auto kept = [&keep](qsizetype i) {
        return i < keep.size() && keep.at(i);
    };
    QSet<QChar> used;
    QList<bool> marked(texts.size(), false);
    for (qsizetype i = 0; i < result.size(); ++i) {
        const qsizetype at = markedAt(result.at(i));
        if (at < 0)
            continue;
        const QChar letter = result.at(i).at(at).toLower();
        // A kept text whose letter is taken stays as it is and unmarked in the list; the second
        // pass passes over it because it is kept.
        if (!used.contains(letter) && canMark(letter)) {
            used.insert(letter);
            marked[i] = true;
        } else if (!kept(i)) {
            result[i].remove(at - 1, 1); // taken already: this one gets another
        }
    }
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (marked.at(i) || kept(i) || result.at(i).isEmpty())
            continue;
        const qsizetype at = freeAt(result.at(i), used);
        // With every letter and digit of the text taken, the item stays without a mark.
        if (at < 0)
            continue;
        used.insert(result.at(i).at(at).toLower());
        result[i].insert(at, u'&');
    }
    return result;
}

} // namespace Mnemonics
