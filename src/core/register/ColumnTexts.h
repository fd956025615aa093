#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class CurrencyFormatter;
class DocumentNameLists;
struct DocumentProperties;

// The texts a grid column exists to show at its default width: the headers it
// can carry (month names among them) and the widest texts its default form
// shows (a date in the chosen form, the largest amount or total a record
// holds, the names of the document's groups, categories, payments, statuses
// and schedules, the yearly summary's row labels). The window measures them in its own fonts, so a
// default width that cannot show them is widened (the text wins over a width
// measured for other fonts).
// Texts each made of a prefix, the separator and a suffix, held as their
// parts: 100,000 groups' total lines ("Home - Total Expenses") are 500,000
// texts but 100,000 prefixes and five suffixes.
struct JoinedTexts
{
    QString separator;
    QStringList prefixes;
    QStringList suffixes;
    QList<std::pair<qsizetype, qsizetype>> parts; // per text: its prefix, its suffix

    qsizetype size() const { return parts.size(); }
    bool isEmpty() const { return parts.isEmpty(); }
    QString text(qsizetype i) const
    {
        return prefixes.at(parts.at(i).first) + separator + suffixes.at(parts.at(i).second);
    }
};

struct ColumnTexts
{
    QStringList headers;
    QStringList cells; // candidates: the widest counts
    QStringList boldCells; // candidates shown bold (the Totals group's lines)
    bool sorts = false; // the header may carry a sort mark
    JoinedTexts joinedCells; // more candidates, held by their parts
};

namespace DefaultColumnTexts {

// One entry per column of the list's full layout; list codes as
// ColumnWidths: 0 expenses, 1 income, 2 bank accounts, 4 yearly summary,
// 5 scheduled items; any other code gives none. dateType is the register's
// date form (RegisterLook::DateType); the dates are those of year.
QList<ColumnTexts> of(int list, const DocumentProperties &doc, int dateType,
                      const CurrencyFormatter &currency, int year);
// The same with the document's names read through names, which the lists of
// one reset share.
QList<ColumnTexts> of(int list, const DocumentProperties &doc, DocumentNameLists &names,
                      int dateType, const CurrencyFormatter &currency, int year);

} // namespace DefaultColumnTexts
