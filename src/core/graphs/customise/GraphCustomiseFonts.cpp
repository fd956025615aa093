/*
 * Moves values both ways between the font controls and the report's text styles. The row chosen in
 * the style popup decides which style shownStyle() returns, and the handlers write their one value
 * into it. StyleRuntoDialog goes the other way and fills the controls from a style. Filling them
 * can run those same handlers, so the style popup must already stand on the new row. A size is
 * stored by sizeChanged alone, which reads it from the size field.
 */
#include "core/graphs/customise/GraphCustomiseFonts.h"

#include "core/document/NumberText.h"
#include "core/platform/PlatformFeatures.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/GraphCustomise_Locales.h"

namespace {

using Field = GraphCustomise::Field;
using Check = GraphCustomise::Check;

} // namespace

QStringList GraphCustomiseFonts::sizeRows()
{
    return {QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
            QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("16"),
            QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"),
            QStringLiteral("30"), QStringLiteral("36")};
}

bool GraphCustomiseFonts::sizeFieldShown()
{
    return PlatformFeatures::IsMacClassic();
}

void GraphCustomiseFonts::create()
{
    // The order is fixed by StyleTemp, which maps rows 0 to 5 back to the styles by number. A
    // label moved here needs its case moved there.
    for (const QString &style :
         {GraphCustomise_Locales::kLabelGraphTitle(), GraphCustomise_Locales::kLabelLegendTitle(),
          GraphCustomise_Locales::kLabelXAxisTitle(), GraphCustomise_Locales::kLabelYAxisTitle(),
          GraphCustomise_Locales::kLabelAxisLabels(), GraphCustomise_Locales::kLabelDataCaption()})
        m_dialog.popupRef(Popup::FontStyleType).AddRow(style);
    for (const QString &size : sizeRows())
        m_dialog.popupRef(Popup::FontSize).AddRow(size);
}

void GraphCustomiseFonts::load()
{
    m_dialog.selectRow(Popup::FontStyleType, 0);
}

// Returns a reference into the report, so callers edit the report directly. With no row chosen, -1
// takes the default branch and gives the title style.
StyleRun &GraphCustomiseFonts::StyleTemp(int row)
{
    GraphReports &report = m_dialog.m_report;
    switch (row) {
    case 1:
        return report.LegendStyle;
    case 2:
        return report.XaxisTitle;
    case 3:
        return report.YaxisTitle;
    case 4:
        return report.AxisLabelStyle;
    case 5:
        return report.DataCaptions_Style;
    default:
        return report.GraphTitleStyle;
    }
}

StyleRun &GraphCustomiseFonts::shownStyle()
{
    return StyleTemp(m_dialog.popup(Popup::FontStyleType).rows.chosen);
}

void GraphCustomiseFonts::popupChanged(Popup which)
{
    const GraphPopup &p = m_dialog.popup(which);
    switch (which) {
    case Popup::FontStyleType:
        StyleRuntoDialog(StyleTemp(p.rows.chosen));
        break;
    case Popup::Font:
        shownStyle().Font = p.text();
        break;
    case Popup::FontSize:
        m_dialog.setFieldText(Field::FontSize, p.text());
        break;
    default:
        break;
    }
}

void GraphCustomiseFonts::sizeChanged()
{
    shownStyle().Size = NumberText::toWhole(m_dialog.text(Field::FontSize));
}

void GraphCustomiseFonts::checkChanged(Check which)
{
    StyleRun &style = shownStyle();
    const bool ticked = m_dialog.check(which).ticked;
    switch (which) {
    case Check::Bold:
        style.Bold = ticked;
        break;
    case Check::Italic:
        style.Italic = ticked;
        break;
    case Check::Underline:
        style.Underline = ticked;
        break;
    default:
        break;
    }
}

void GraphCustomiseFonts::colourPicked(const QColor &colour)
{
    shownStyle().TextColor = colour;
}

// The row must exist, as at() does no fallback.
void GraphCustomiseFonts::sizeRowChosen(int row)
{
    GraphPopup &sizes = m_dialog.popupRef(Popup::FontSize);
    sizes.rows.chosen = row;
    m_dialog.setFieldText(Field::FontSize, sizes.rows.rows.at(row));
}

void GraphCustomiseFonts::sizeTyped(const QString &text)
{
    GraphPopup &sizes = m_dialog.popupRef(Popup::FontSize);
    // An exact text match: "14" gives row 6, while "15" is not listed and gives -1, no row chosen,
    // though the size itself stays usable.
    sizes.rows.chosen = int(sizes.rows.rows.indexOf(text));
}

void GraphCustomiseFonts::sizeArrowDown(int lower)
{
    // From 7, lower is 6 and the field gets "6"; from 6, lower is 5 and the field stays at "6".
    m_dialog.setText(Field::FontSize, lower > 5 ? QString::number(lower) : QStringLiteral("6"));
}

void GraphCustomiseFonts::setInstalledFonts(const QStringList &fonts)
{
    m_dialog.m_fonts = fonts;
    GraphPopup &list = m_dialog.popupRef(Popup::Font);
    list.DeleteAllRows();
    for (qsizetype i = 1; i < fonts.size(); ++i)
        list.AddRow(fonts.at(i));
    // The refill dropped the font selection, so the style is shown again to choose its font among
    // the new rows.
    StyleRuntoDialog(shownStyle());
}

void GraphCustomiseFonts::StyleRuntoDialog(const StyleRun &shown)
{
    GraphCustomise &d = m_dialog;
    // The controls' handlers write into the style shown: work from a copy.
    const StyleRun run = shown;
    reportFailures(QStringLiteral("StyleRuntoDialog Method in GraphCustomise"), 1, [&] {
        d.setCheckValue(Check::Bold, run.Bold);
        d.setCheckValue(Check::Italic, run.Italic);
        d.setCheckValue(Check::Underline, run.Underline);
        const QString size = QString::number(run.Size);
        GraphPopup &sizes = d.popupRef(Popup::FontSize);
        // A size outside the rows leaves no row chosen; the field below still shows it.
        const int row = sizeFieldShown() ? -1 : int(sizes.rows.rows.indexOf(size));
        sizes.rows.chosen = row;
        d.setFieldText(Field::FontSize, size);
        // Font i sits in row i - 1, because setInstalledFonts leaves out the first entry. A font
        // that is not in the list selects nothing, and the style keeps its name.
        for (qsizetype i = 1; i < d.m_fonts.size(); ++i) {
            if (GraphCustomise::same(d.m_fonts.at(i), run.Font))
                d.selectRow(Popup::Font, int(i - 1));
        }
        d.wellRef(GraphCustomise::Well::FontText).colour = run.TextColor;
    });
}
