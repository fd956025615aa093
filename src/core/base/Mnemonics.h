#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// The keyboard marks of one menu's items ("&" before the letter Alt and the
// letter reach): every item gets one and no two share a letter, whatever the
// language of the texts and however the items' texts change. A text's own
// mark stands unless an earlier mark took its letter; an item without one
// gets the first free letter or digit, the first letters of its words before
// the others. "&&" is a literal "&". An item that must keep its text as it is
// (a document's or a file's name) keeps it, and a mark it has counts.
namespace Mnemonics {

// The marked character, lower-cased; a null QChar when there is none.
QChar of(const QString &text);

// text without its mark ("&&" stays as it is).
QString without(const QString &text);

// The texts with their marks given; keep[i] true leaves texts[i] as it is
// (keep shorter than texts: the rest may change). An empty text stays empty.
QStringList given(const QStringList &texts, const QList<bool> &keep = {});

} // namespace Mnemonics
