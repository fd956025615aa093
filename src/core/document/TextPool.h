#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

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
    // Keys are views of the values' own characters, which never move.
    QHash<QStringView, QString> m_texts;
};
