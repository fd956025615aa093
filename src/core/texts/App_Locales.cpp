#include "core/texts/App_Locales.h"

#include "core/texts/Locales.h"
#include "core/texts/TextCatalogue.h"

namespace App_Locales {

#define FUNDLARK_TEXT_App_Locales(name, key, english)                                              \
    QString name()                                                                                 \
    {                                                                                              \
        return TextCatalogue::lookup(key, english);                                                \
    }
#include "core/texts/ModuleTexts.inc"

namespace {

// Written only by Init_Locales at start-up, read for the rest of the run.
QStringList &graphReportListLabelsStore()
{
    static QStringList labels {QString(), QString()};
    return labels;
}

} // namespace

const QStringList &GraphReportListLabels()
{
    return graphReportListLabelsStore();
}

namespace {

// The first character of text that is one of refused, as a text; "" when none.
QString firstRefused(const QString &text, QStringView refused)
{
    // One search per refused character, each within what precedes the first
    // found so far: a long text is scanned at the speed of indexOf, not
    // character by character.
    qsizetype first = text.size();
    for (const QChar c : refused) {
        const qsizetype at = QStringView(text).first(first).indexOf(c);
        if (at >= 0)
            first = at;
    }
    return first == text.size() ? QString() : QString(text.at(first));
}

} // namespace

QString cannotHold(const QString &text, QStringView refused)
{
    const QString held = firstRefused(text, refused);
    return held.isEmpty() ? QString() : Locales::TextReplace(kLabelCannotHold(), held);
}

QString fieldCannotHold(const QString &label, const QString &text, QStringView refused)
{
    const QString held = firstRefused(text, refused);
    return held.isEmpty() ? QString() : Locales::TextReplace(kLabelFieldCannotHold(), label, held);
}

void Init_Locales()
{
    graphReportListLabelsStore() = QStringList {kLabelGraphReportList1(), kLabelGraphReportList2()};
}

} // namespace App_Locales
