/*
 * Gathers the labels of unset fields through chained need calls and joins them into one line.
 */
#include "core/texts/MissingChoices.h"

#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"

MissingChoices &MissingChoices::need(bool set, const QString &label)
{
    if (!set) {
        // Trimmed before the colon test, so "Group: " is stored as "Group", and only once.
        QString bare = label.trimmed();
        if (bare.endsWith(u':'))
            bare.chop(1);
        if (!m_labels.contains(bare))
            m_labels.append(bare);
    }
    return *this;
}

QString MissingChoices::reason() const
{
    if (m_labels.isEmpty())
        return QString();
    return Locales::TextReplace(App_Locales::kLabelStillToSet(),
                                m_labels.join(QStringLiteral(", ")));
}
