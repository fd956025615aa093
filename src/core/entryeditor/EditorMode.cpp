/*
 * Works out what the editor was opened for by searching its title for localised command texts. The
 * entry and confirm flags are settled once in the constructor, while the other questions search
 * the stored title again at each call.
 */
#include "core/entryeditor/EditorMode.h"

#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

namespace {

QString addEntry()
{
    return Locales::RemoveSpecialChars(App_Locales::kMenuEditAddEntryText());
}

QString editEntry()
{
    return Locales::RemoveSpecialChars(App_Locales::kMenuEditEditEntryText());
}

QString addScheduled()
{
    return Locales::RemoveSpecialChars(App_Locales::kMenuEditAddAutoItemText());
}

QString editScheduled()
{
    return Locales::RemoveSpecialChars(App_Locales::kMenuEditEditAutoItemText());
}

QString makeScheduled()
{
    return Locales::RemoveSpecialChars(App_Locales::kMenuToolsMakeEntryAutoItemText());
}

} // namespace

EditorMode::EditorMode(const QString &label) : m_label(label)
{
    // The label is already stored by the initialiser list, which has() needs. The Add Scheduled
    // Entry text overrules the three entry texts here, but does not affect m_confirm.
    m_entry = (has(addEntry()) || has(editEntry()) || has(App_Locales::kLabelConfirmAutoItem()))
        && !has(addScheduled());
    m_confirm = has(App_Locales::kLabelConfirmAutoItem());
}

bool EditorMode::has(const QString &text) const
{
    // A search for an empty string succeeds in every title, so an empty text has to be refused
    // first.
    return !text.isEmpty() && m_label.contains(text, Qt::CaseInsensitive);
}

bool EditorMode::addsEntry() const
{
    return has(addEntry()) && !has(addScheduled());
}

bool EditorMode::addsScheduled() const
{
    return has(addScheduled());
}

bool EditorMode::namesScheduledCommand() const
{
    return has(addScheduled()) || has(editScheduled()) || has(makeScheduled());
}

bool EditorMode::opensRecord() const
{
    return has(editEntry()) || has(editScheduled()) || has(makeScheduled());
}

bool EditorMode::editsRecord() const
{
    return has(editEntry()) || has(editScheduled());
}
