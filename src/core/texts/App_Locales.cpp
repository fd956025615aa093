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

QString cannotHold(const QString &text, QStringView refused)
{
    for (const QChar c : text) {
        if (refused.contains(c))
            return Locales::TextReplace(kLabelCannotHold(), QString(c));
    }
    return QString();
}

void Init_Locales()
{
    graphReportListLabelsStore() = QStringList {kLabelGraphReportList1(), kLabelGraphReportList2()};
}

} // namespace App_Locales
