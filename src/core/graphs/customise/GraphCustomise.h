#pragma once

#include "core/document/GraphReports.h"
#include "core/graphs/reports/GraphPopup.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class Document;
class QObject;

// The Customise Graph dialog without its window: the report being edited and
// the state of every control of its five pages (page list; General: name and
// series; Graph Settings: titles, label rotations, captions, gridlines;
// Background & Legend; Font Styles; Default Colors), loaded from the report
// when the object is made. Every act of the user (choose a popup row, type a
// text, press an arrow, tick a box, close a colour well's picker, change a
// palette colour) writes into the report at once and updates the controls
// that depend on it; the ui reads the state back after each act. Tests drive
// the same acts. One object serves one showing: Setup makes a fresh one each
// time, so a failed set-up leaves nothing behind for the next. The class holds
// the controls, the page list and the check on OK; each page's behaviour is
// in a class of its own (GraphCustomiseSeries, GraphCustomiseSettings,
// GraphCustomiseBackgroundLegend, GraphCustomiseFonts, GraphCustomisePalette).
//
// Acts on a control that is disabled, on a separator row or on a row or index
// outside the control are ignored. Series edits go to the series shown
// (CurrentDSselected); with no series shown they change only the popups.
class GraphCustomise
{
public:
    // PagePanel1's pages, in the order of Labels_GraphCustomList.
    enum Page {
        GeneralPage,
        GraphSettingsPage,
        BackgroundLegendPage,
        FontStylesPage,
        DefaultColorsPage
    };
    // Rows of both background type popups: how many colours the list holds.
    enum BackgroundKind { NoColor, SingleColor, Gradient };

    enum class Popup {
        DataSeries, // GraphData_DataSeriesPopup
        GraphType, // GraphData_GraphTypePopup
        Group, // GraphData_GroupPopup
        CatPay, // GraphData_CatPayPopup
        Year, // GraphData_YearPopup
        Month, // GraphData_MonthPopup
        BackgroundType, // Background_ColorTypePopupMenu
        LegendLocation, // Legend_LocationPopupMenu
        LegendBackgroundType, // Legend_BackgroundColorTypePopupMenu
        FontStyleType, // FontStyle_TypePopupMenu
        Font, // FontStyle_FontPopupMenu
        FontSize, // FontStyle_FontSizeComboBox's rows (its text is Field::FontSize)
    };
    enum class Field {
        ReportName, // GraphData_ReportNameField
        MainTitle, // Title_MainEditField
        XaxisTitle, // Title_XaxisEditField
        YaxisTitle, // Title_YaxisEditField
        XRotation, // XaxisLabelRotation_EditField (with its arrows)
        YRotation, // YaxisLabelRotation_EditField (with its arrows)
        FontSize, // the size combo box's text, or FontStyle_FontSizeEditField (with its arrows)
    };
    enum class Check {
        DataCaptions, // DataCaptions_CheckBox
        GridlineX, // GridlineX_CheckBox
        GridlineY, // GridlineY_CheckBox
        LegendShow, // Legend_ShowCheckBox
        LegendShowBorder, // Legend_ShowBorderCheckBox
        Bold, // FontStyle_BoldCheckBox
        Italic, // FontStyle_ItalicCheckBox
        Underline, // FontStyle_UnderlineCheckBox
    };
    enum class Well {
        Background1, // Background_ColorWell1
        Background2, // Background_ColorWell2
        FontText, // FontStyle_TextColorButton
        SeriesColour, // GraphData_GraphColorColorWell
        Gridline, // Gridline_ColorWell
        LegendBackground1, // Legend_BackgroundColorWell1
        LegendBackground2, // Legend_BackgroundColorWell2
        LegendBorder, // Legend_BorderColorWell
    };

    struct CheckState
    {
        bool ticked = false;
        bool enabled = true;
    };
    struct WellState
    {
        QColor colour = QColor(0, 0, 0);
        bool enabled = true;
    };

    // The sizes the size combo box offers, 8 to 36.
    static QStringList fontSizeRows();
    // "General", "Graph Settings", "Background & Legend", "Font Styles",
    // "Default Colors" in the user's language.
    static QStringList Labels_GraphCustomList();
    // The seven fixed first rows of the category and payment popup.
    static QStringList Labels_AllCatPay();

    // Loads the report into a fresh dialog. editingDefaults: the document's
    // default look (only the last three pages listed, the General page left
    // empty). validateName: OK checks that the name differs from the other
    // reports' (letter case ignored); editedIndex is the report's place in
    // the document's list while it is edited there (-1: not in it), so its
    // own name never counts as another's.
    GraphCustomise(GraphReports report, bool editingDefaults, bool validateName,
                   const Document &doc, QObject *parentWindow = nullptr, int editedIndex = -1);

    // Runs the dialog on the report through the installed prompter: the
    // report as edited after OK, nullopt after Cancel or a failure (reported,
    // "Setup Method in GraphCustomise").
    static std::optional<GraphReports> Setup(GraphReports report, bool editingDefaults,
                                             bool validateName, const Document &doc,
                                             QObject *parentWindow = nullptr, int editedIndex = -1);

    GraphReports &report() { return m_report; }
    const GraphReports &report() const { return m_report; }
    bool editingDefaults() const { return m_editingDefaults; }
    // Setup's validateName argument.
    bool validateName() const { return m_validateName; }
    const Document &document() const { return m_doc; }
    QObject *parentWindow() const { return m_parentWindow; }

    // ---- The page list ----
    // The page name of each row: five rows, or the last three for defaults.
    const QStringList &ListLabels() const { return m_listLabels; }
    int pageListRow() const { return m_pageListRow; }
    // The page PagePanel1 shows.
    Page page() const { return m_page; }
    // Chooses a row; a row outside the list (-1 included) chooses the last.
    void choosePageRow(int row);

    // ---- Controls' state ----
    const GraphPopup &popup(Popup which) const;
    QString text(Field which) const;
    const CheckState &check(Check which) const;
    const WellState &well(Well which) const;
    // StaticText1(index): labels 13, 14, 15 and 22 follow their controls.
    bool labelEnabled(int index) const;
    // Whether the size field with its arrows stands in for the combo box.
    static bool sizeFieldShown();
    // The palette grid's first column for palette index i: "Data Series i+1".
    static QString paletteRowLabel(int index);

    int CurrentDSselected() const { return m_currentDSselected; }
    int PaymentStart() const { return m_paymentStart; }
    bool ValidateReportName() const { return m_validateReportName; }

    // ---- The user's acts ----
    void choose(Popup which, int row);
    void setText(Field which, const QString &text);
    // The arrows of XRotation, YRotation and FontSize; other fields ignore them.
    void arrowUp(Field which);
    void arrowDown(Field which);
    void setChecked(Check which, bool ticked);
    // A well's picker closed: colour is what the well then shows (the colour
    // chosen, or its own when the picker was cancelled).
    void wellPressed(Well which, const QColor &colour);
    // A colour confirmed for palette index (grid row); outside the palette:
    // nothing.
    void setPaletteColour(int index, const QColor &colour);
    // The system's font list; the font popup offers it from its second name
    // on, and the style shown is shown again.
    void setInstalledFonts(const QStringList &fonts);

    // The text the check on OK would show, empty when the report passes.
    QString validationText() const;
    // Checks the report; on a pass closes the dialog with the report, else
    // shows one alert ("Validation Failed!") and stays open. True when closed.
    bool pressOK();
    void pressCancel();
    bool isClosed() const { return m_closed; }
    bool accepted() const { return m_accepted; }

private:
    // Each page handles its own controls' events and reads and writes the
    // controls and the report through the dialog.
    friend class GraphCustomiseSeries;
    friend class GraphCustomiseSettings;
    friend class GraphCustomiseBackgroundLegend;
    friend class GraphCustomiseFonts;
    friend class GraphCustomisePalette;

    static constexpr int kPopups = 12;
    static constexpr int kFields = 7;
    static constexpr int kChecks = 8;
    static constexpr int kWells = 8;

    // The report's codes for "any" and for "each" (or "none").
    static const QString kMinus1;
    static const QString kMinus2;
    // Names and popup rows compare without letter case.
    static bool same(const QString &a, const QString &b);

    GraphPopup &popupRef(Popup which);
    WellState &wellRef(Well which) { return m_wells.at(std::size_t(which)); }
    CheckState &checkRef(Check which) { return m_checks.at(std::size_t(which)); }

    // Code setting a control: its handler runs when the value changes.
    void selectRow(Popup which, int row);
    void selectItem(Popup which, const QString &text, int from, int fallback);
    void setFieldText(Field which, const QString &text);
    void setCheckValue(Check which, bool ticked);

    // Each hands the event to the page that holds the control.
    void popupChanged(Popup which);
    void fieldChanged(Field which);
    void checkChanged(Check which);

    void load();
    void SelectPagePanel();

    GraphReports m_report;
    const bool m_editingDefaults;
    const bool m_validateName;
    const Document &m_doc;
    QObject *m_parentWindow;
    const int m_editedIndex;

    QStringList m_listLabels;
    int m_pageListRow = -1;
    Page m_page = GeneralPage;

    std::array<GraphPopup, kPopups> m_popups;
    std::array<QString, kFields> m_fields;
    std::array<CheckState, kChecks> m_checks;
    std::array<WellState, kWells> m_wells;
    std::array<bool, 23> m_labelsEnabled {};
    QStringList m_fonts;

    int m_currentDSselected = 0;
    int m_paymentStart = 0;
    bool m_dontUpdate = false;
    bool m_validateReportName = false;
    bool m_closed = false;
    bool m_accepted = false;
};
