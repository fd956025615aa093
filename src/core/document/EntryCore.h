#pragma once

#include "core/document/Money.h"

#include <QString>
#include <QStringList>

#include <optional>

class EditorEntry;
class ScheduledEntry;

// Base of the typed entry classes: the fields a register entry and a scheduled
// item share. Objects are snapshots made from an array of texts; changing one
// changes no record. Never made by itself.
class EntryCore
{
public:
    virtual ~EntryCore() = default;

    QString Group; // record position 6
    QString Category; // 2
    QString Payment; // 7
    QString Name; // the item text, 3, without its quotes
    Money Amount; // 4, "." as the decimal point in every locale; no number gives 0
    Money Tax; // 5
    QString Type; // 0: the list tag, or a scheduled item's type label

    // Fills the seven fields above from an array in entry layout (0 type, 2
    // category, 3 item, 4 amount, 5 tax, 6 group, 7 payment). Throws
    // std::out_of_range for fewer than eight texts.
    void Setup(const QStringList &fields);

    // The object as a register entry / as a scheduled item, or nullptr when it
    // is the other kind.
    EditorEntry *asEditorEntry() { return editorEntry(); }
    ScheduledEntry *Get_FLKScheduledEntry() { return GetSchedEntry(); }
    // The object's fields as texts; nullopt when the subclass gives none.
    std::optional<QStringList> Get_Array() const { return GetArray(); }

protected:
    EntryCore() = default;
    EntryCore(const EntryCore &) = default;
    EntryCore &operator=(const EntryCore &) = default;

    // Fills the seven fields from a record whose type stands at index first
    // and the other six from first + 2 on (a scheduled record has its tag before them).
    void setupFrom(const QStringList &fields, int first);

    virtual EditorEntry *editorEntry() { return nullptr; }
    virtual ScheduledEntry *GetSchedEntry() { return nullptr; }
    virtual std::optional<QStringList> GetArray() const { return std::nullopt; }

    // A money value as the user's locale writes a number (its decimal
    // separator, no digit grouping).
    static QString localeNumber(const Money &money);
};
