/*
 * Shows a GraphCustomise as a page list and five pages of controls. Small builder methods each
 * make a control, connect its signal to a call on m_state and store the control in an array at the
 * position of its enum value. After such a call showState() walks the arrays and copies the state
 * back, so one control affects another only through m_state. The pages must all be built before
 * the first showState(), which uses most of the stored pointers without a null test.
 */
#include "ui/graphs/customise/GraphCustomiseDialog.h"

#include "core/controls/GraphicsUtils.h"
#include "core/texts/App_Locales.h"
#include "core/texts/GraphCustomise_Locales.h"
#include "core/texts/Locales.h"
#include "core/texts/SharedLocales.h"
#include "ui/controls/CustomButton.h"
#include "ui/controls/PopupMenu_Populate.h"
#include "ui/controls/ScreenFit.h"
#include "ui/controls/SelectColor.h"
#include "ui/controls/UpDownArrows.h"
#include "ui/controls/WidgetRow.h"
#include "ui/graphs/customise/GraphCustomisePageIcons.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Used for both the row's size hint and the list's fixed height, which must agree: five rows take
// 5 * 65 = 325 pixels, plus the frame.
constexpr int kPageRowHeight = 65;

// A page-list row: the page's picture 4 pixels left of the centre, 3 below the
// top, and its name centred below in 11-pixel text.
class PageRowDelegate final : public QStyledItemDelegate
{
public:
    // The state is kept by reference because the names are looked up at each paint; it must live
    // as long as the delegate.
    PageRowDelegate(const GraphCustomise &state, QObject *parent)
        : QStyledItemDelegate(parent), m_state(state)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        // The style draws the row's background and selection; the name is left out here because it
        // is drawn by hand below the picture.
        background.text.clear();
        const QWidget *view = option.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, view);

        // The picture is found by name, not by row, so it stays right when the list's rows differ
        // from the full list of pages. A name that isn't in the full list gives -1, for which
        // pageIcon() returns a null image, and the row then shows its name alone.
        const QString name = m_state.ListLabels().value(index.row());
        const int page = GraphCustomise::Labels_GraphCustomList().indexOf(name);
        painter->save();
        // From here on coordinates count from the row's top left corner; restore() undoes this for
        // the next row.
        painter->translate(option.rect.topLeft());
        const QImage icon = GraphCustomisePageIcons::pageIcon(page);
        // 16 is half the picture's width of 32. In a row 120 wide the left edge is 60 - 4 - 16 =
        // 40, which puts the picture's centre at 56, 4 left of the middle.
        if (!icon.isNull())
            painter->drawImage(int(option.rect.width() / 2.0 - 4 - 16), 3, icon);
        // 11 points of the old 72-dpi screens: 11 pixels.
        QFont font = option.font;
        font.setPixelSize(11);
        painter->setFont(font);
        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        GraphicsUtils::DrawString(*painter, name, 0, 47, option.rect.width() - 4, 16, 1);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return QSize(option.rect.width(), kPageRowHeight);
    }

private:
    const GraphCustomise &m_state;
};

// For captions that stand before a control; check box captions are used without it.
QString withColon(const QString &caption)
{
    return caption + QLatin1Char(':');
}

// Controls 5 pixels after their labels.
QHBoxLayout *row(std::initializer_list<QWidget *> widgets, int indent = 0)
{
    QHBoxLayout *layout = widgetRow(widgets, indent);
    layout->setSpacing(5);
    return layout;
}

// Qt takes the defaults of the alignments and the growth policy from the platform's style, so they
// are set here to lay the pages out alike everywhere.
QFormLayout *form(QWidget *page)
{
    auto *layout = new QFormLayout(page);
    layout->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    layout->setHorizontalSpacing(5);
    return layout;
}

// A row of the form without a label of its own.
void addUnlabelled(QFormLayout *layout, QLayout *contents)
{
    // QFormLayout::addRow() with a layout alone would span both columns. Setting it in the field
    // column of a new last row lines it up with the controls above.
    const int at = layout->rowCount();
    layout->setLayout(at, QFormLayout::FieldRole, contents);
}

} // namespace

GraphCustomiseDialog::GraphCustomiseDialog(GraphCustomise &state, QWidget *parent)
    : QDialog(parent), m_state(state)
{
    setObjectName(QStringLiteral("GraphCustomise"));
    setWindowTitle(App_Locales::kDialogLabel_CustomiseGraph());
    // The font popup offers the system's fonts; the first name, standing for
    // the system font, is never offered.
    m_state.setInstalledFonts(QStringList {QStringLiteral("System")} + QFontDatabase::families());

    m_pageList = new QListWidget(this);
    m_pageList->setObjectName(QStringLiteral("GraphSettingsListBox"));
    m_pageList->setFixedWidth(124);
    // Room for all five rows, so no row of the list is out of sight.
    m_pageList->setFixedHeight(5 * kPageRowHeight + 2 * m_pageList->frameWidth());
    m_pageList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pageList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view doesn't take ownership of its delegate, so the list is made its parent and deletes
    // it.
    m_pageList->setItemDelegate(new PageRowDelegate(m_state, m_pageList));
    // Mouse presses in an item view go to its viewport, so a filter on the list itself would not
    // see them.
    m_pageList->viewport()->installEventFilter(this);
    // The items are empty and only give the list its number of rows; the delegate takes the names
    // from m_state.
    for (int i = 0; i < m_state.ListLabels().size(); ++i)
        m_pageList->addItem(QString());
    // showState() sets the row with the list's signals blocked, so it doesn't call back into this
    // handler. If the state settles on another row than the one clicked, the selection moves
    // there.
    connect(m_pageList, &QListWidget::currentRowChanged, this, [this](int row) {
        m_state.choosePageRow(row);
        showState();
    });

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("PagePanel1"));
    m_pages->setMinimumSize(424, 264);
    // showState() uses the number of m_state.page() as the index into this stack, so the pages
    // must be added in the order of that enum.
    m_pages->addWidget(generalPage());
    m_pages->addWidget(settingsPage());
    m_pages->addWidget(backgroundPage());
    m_pages->addWidget(fontPage());
    m_pages->addWidget(coloursPage());

    auto *ok = new QPushButton(Locales::kButtonOKCaption(), this);
    ok->setObjectName(QStringLiteral("OK_PushButton"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(Locales::kButtonCancelCaption(), this);
    cancel->setObjectName(QStringLiteral("Cancel_PushButton"));
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    // The buttons are connected directly and the box's accepted and rejected signals are left
    // alone, so one click is handled once.
    connect(ok, &QPushButton::clicked, this, &GraphCustomiseDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &GraphCustomiseDialog::reject);

    auto *sides = new QHBoxLayout;
    sides->setSpacing(12);
    sides->addWidget(m_pageList);
    sides->addWidget(m_pages, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 14, 20, 20);
    layout->addLayout(sides, 1);
    layout->addWidget(buttons);
    setMinimumWidth(600);

    showState();
}

// Closes only when pressOK() agrees. Otherwise the dialog stays open and is shown anew, in case
// the check changed the state, for instance its page.
void GraphCustomiseDialog::accept()
{
    if (m_state.pressOK())
        QDialog::accept();
    else
        showState();
}

// Cancel, Escape and the close box all arrive here, so the state learns of each before the dialog
// closes.
void GraphCustomiseDialog::reject()
{
    m_state.pressCancel();
    QDialog::reject();
}

bool GraphCustomiseDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A click below the last row chooses the last row.
    if (watched == m_pageList->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        // indexAt() is invalid where there is no row. The -1 leaves the choice of row to
        // choosePageRow(), and returning true keeps the press from the list, whose own handling
        // could change the selection again.
        if (!m_pageList->indexAt(press->position().toPoint()).isValid()) {
            m_state.choosePageRow(-1);
            showState();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The index is both the place in m_labels and the number showState() passes to labelEnabled(). The
// pages together must use each number from 0 to 22 once: showState() uses all 23 pointers without
// a null test, and a number used twice would leave the earlier label out of its updates.
QLabel *GraphCustomiseDialog::staticText(int index, const QString &caption, QWidget *page)
{
    auto *label = new QLabel(caption, page);
    label->setObjectName(QStringLiteral("StaticText1"));
    label->setProperty("controlIndex", index);
    m_labels.at(std::size_t(index)) = label;
    return label;
}

// Makes a popup and stores it under its enum value. Popup::FontSize never comes through here, as
// fontSizeBox() makes that control, so its entry in m_popups stays null.
PopupMenu_Populate *GraphCustomiseDialog::popup(Popup which, const char *name, int width,
                                                QWidget *page)
{
    auto *combo = new PopupMenu_Populate(page);
    combo->setObjectName(QLatin1StringView(name));
    // Group and category names are the user's, any length.
    ScreenFit::sizedByWindow(combo, width);
    // activated comes only from the user's choice, not from setCurrentIndex(), and also when the
    // current row is chosen again.
    connect(combo, &QComboBox::activated, this, [this, which](int index) {
        m_state.choose(which, index);
        showState();
    });
    m_popups.at(std::size_t(which)) = combo;
    return combo;
}

// Each keystroke goes straight to the state, and showState() then writes back whatever the state
// made of it. textEdited, unlike textChanged, is silent when setText() is called.
QLineEdit *GraphCustomiseDialog::field(Field which, const char *name, int width, QWidget *page)
{
    auto *edit = new QLineEdit(page);
    edit->setObjectName(QLatin1StringView(name));
    edit->setFixedWidth(width);
    connect(edit, &QLineEdit::textEdited, this, [this, which](const QString &text) {
        m_state.setText(which, text);
        showState();
    });
    m_fields.at(std::size_t(which)) = edit;
    return edit;
}

// A text field and its arrows in one widget, so that a form row can hold both. The arrows don't
// touch the field: they change the value in m_state, and the new text reaches the field through
// showState(), since field() has stored it in m_fields.
QWidget *GraphCustomiseDialog::rotationField(Field which, const char *name, const char *arrowsName,
                                             QWidget *page)
{
    auto *box = new QWidget(page);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(field(which, name, 40, box));
    auto *arrows = new UpDownArrows(box);
    arrows->setObjectName(QLatin1StringView(arrowsName));
    connect(arrows, &UpDownArrows::Up, this, [this, which] {
        m_state.arrowUp(which);
        showState();
    });
    connect(arrows, &UpDownArrows::Down, this, [this, which] {
        m_state.arrowDown(which);
        showState();
    });
    layout->addWidget(arrows);
    layout->addStretch(1);
    return box;
}

// clicked is used rather than toggled because it comes only from the user, not from setChecked()
// in showState().
QCheckBox *GraphCustomiseDialog::checkBox(Check which, const char *name, const QString &caption,
                                          QWidget *page)
{
    auto *box = new QCheckBox(caption, page);
    box->setObjectName(QLatin1StringView(name));
    connect(box, &QCheckBox::clicked, this, [this, which](bool ticked) {
        m_state.setChecked(which, ticked);
        showState();
    });
    m_checks.at(std::size_t(which)) = box;
    return box;
}

// The button holds a colour of its own, which is handed to the state on Action; showState() then
// sets it again wherever the state disagrees.
CustomButton *GraphCustomiseDialog::well(Well which, const char *name, QWidget *page)
{
    auto *button = new CustomButton(CustomButton::kColourWell, QSize(40, 20), QString(), page);
    button->setObjectName(QLatin1StringView(name));
    connect(button, &CustomButton::Action, this, [this, which, button] {
        m_state.wellPressed(which, button->ButtonColor());
        showState();
    });
    m_wells.at(std::size_t(which)) = button;
    return button;
}

QWidget *GraphCustomiseDialog::generalPage()
{
    auto *page = new QWidget(m_pages);
    QFormLayout *layout = form(page);
    // The number is the label's index for staticText(), not its row: the first row here has label
    // 5.
    const auto add = [&](int label, const QString &caption, QWidget *control) {
        layout->addRow(staticText(label, withColon(caption), page), control);
    };
    add(5, Locales::kLabelName(), field(Field::ReportName, "GraphData_ReportNameField", 300, page));
    add(6, App_Locales::kLabelDataSeries(),
        popup(Popup::DataSeries, "GraphData_DataSeriesPopup", 180, page));
    add(7, GraphCustomise_Locales::kLabelGraphType(),
        popup(Popup::GraphType, "GraphData_GraphTypePopup", 180, page));
    add(8, App_Locales::kLabelGroup(), popup(Popup::Group, "GraphData_GroupPopup", 180, page));
    add(9, App_Locales::kLabelCatPay(), popup(Popup::CatPay, "GraphData_CatPayPopup", 180, page));
    add(10, App_Locales::kLabelYear(), popup(Popup::Year, "GraphData_YearPopup", 180, page));
    add(11, App_Locales::kLabelMonth(), popup(Popup::Month, "GraphData_MonthPopup", 180, page));
    add(12, GraphCustomise_Locales::kLabelGraphColor(),
        well(Well::SeriesColour, "GraphData_GraphColorColorWell", page));
    return page;
}

QWidget *GraphCustomiseDialog::settingsPage()
{
    auto *page = new QWidget(m_pages);
    QFormLayout *layout = form(page);
    namespace T = GraphCustomise_Locales;
    layout->addRow(staticText(17, withColon(T::kLabelGraphTitle()), page),
                   field(Field::MainTitle, "Title_MainEditField", 300, page));
    layout->addRow(staticText(18, withColon(T::kLabelXAxisTitle()), page),
                   field(Field::XaxisTitle, "Title_XaxisEditField", 300, page));
    // The label numbers don't follow the order of the rows: this one is 21, the Y rotation further
    // down is 20. The number decides which labelEnabled() answer the label gets, so renumbering by
    // position would grey the wrong labels.
    layout->addRow(staticText(21, withColon(T::kLabelRotation()), page),
                   rotationField(Field::XRotation, "XaxisLabelRotation_EditField",
                                 "XaxisLabelRotation_UpDownArrows", page));
    layout->addRow(staticText(19, withColon(T::kLabelYAxisTitle()), page),
                   field(Field::YaxisTitle, "Title_YaxisEditField", 300, page));
    layout->addRow(staticText(20, withColon(T::kLabelRotation()), page),
                   rotationField(Field::YRotation, "YaxisLabelRotation_EditField",
                                 "YaxisLabelRotation_UpDownArrows", page));
    addUnlabelled(layout,
                  row({checkBox(Check::DataCaptions, "DataCaptions_CheckBox",
                                T::kLabelShowDataCaptions(), page)}));
    QHBoxLayout *gridlines =
        row({checkBox(Check::GridlineX, "GridlineX_CheckBox", T::kLabelGridlineX(), page),
             checkBox(Check::GridlineY, "GridlineY_CheckBox", T::kLabelGridlineY(), page)});
    // Wider than the 5 set by row(), because these are two separate check boxes and not a label
    // with its control.
    gridlines->setSpacing(12);
    addUnlabelled(layout, gridlines);
    addUnlabelled(layout,
                  row({staticText(22, withColon(T::kLabelGridlineColor()), page),
                       well(Well::Gridline, "Gridline_ColorWell", page)},
                      16));
    return page;
}

// A plain column of rows instead of a form, since the rows are indented by different amounts. The
// indents show what belongs to what: the legend's settings stand at 18 under its Show box, and at
// 34 come the border colour, under the border box, and the two wells, under the background type.
QWidget *GraphCustomiseDialog::backgroundPage()
{
    auto *page = new QWidget(m_pages);
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(10);
    namespace T = GraphCustomise_Locales;
    layout->addLayout(
        row({staticText(16, withColon(T::kLabelGraphBackgroundType()), page),
             popup(Popup::BackgroundType, "Background_ColorTypePopupMenu", 140, page)}));
    QHBoxLayout *graphWells = row({well(Well::Background1, "Background_ColorWell1", page),
                                   well(Well::Background2, "Background_ColorWell2", page)},
                                  16);
    graphWells->setSpacing(12);
    layout->addLayout(graphWells);
    layout->addSpacing(8);
    layout->addLayout(
        row({checkBox(Check::LegendShow, "Legend_ShowCheckBox", T::kLabelShowLegend(), page)}));
    layout->addLayout(row({staticText(14, withColon(T::kLabelLocation()), page),
                           popup(Popup::LegendLocation, "Legend_LocationPopupMenu", 220, page)},
                          18));
    layout->addLayout(row({checkBox(Check::LegendShowBorder, "Legend_ShowBorderCheckBox",
                                    T::kLabelShowBorder(), page)},
                          18));
    layout->addLayout(row({staticText(13, withColon(T::kLabelBorderColor()), page),
                           well(Well::LegendBorder, "Legend_BorderColorWell", page)},
                          34));
    layout->addLayout(
        row({staticText(15, withColon(T::kLabelBackgroundType()), page),
             popup(Popup::LegendBackgroundType, "Legend_BackgroundColorTypePopupMenu", 140, page)},
            18));
    QHBoxLayout *legendWells =
        row({well(Well::LegendBackground1, "Legend_BackgroundColorWell1", page),
             well(Well::LegendBackground2, "Legend_BackgroundColorWell2", page)},
            34);
    legendWells->setSpacing(12);
    layout->addLayout(legendWells);
    // Takes up the spare height, so the rows keep together at the top of the page.
    layout->addStretch(1);
    return page;
}

// One control with two ways in: a row chosen goes to the state as Popup::FontSize, typed text as
// Field::FontSize. It is kept in m_fontSize and in neither array, so both arrays have a null entry
// at FontSize and showState() handles this box by itself.
QComboBox *GraphCustomiseDialog::fontSizeBox(QWidget *page)
{
    m_fontSize = new QComboBox(page);
    m_fontSize->setObjectName(QStringLiteral("FontStyle_FontSizeComboBox"));
    m_fontSize->setEditable(true);
    // Without this, Return would add the typed size as a new row, and the row numbers would no
    // longer match those of fontSizeRows().
    m_fontSize->setInsertPolicy(QComboBox::NoInsert);
    m_fontSize->setMinimumWidth(60);
    m_fontSize->addItems(GraphCustomise::fontSizeRows());
    connect(m_fontSize, &QComboBox::activated, this, [this](int index) {
        m_state.choose(Popup::FontSize, index);
        showState();
    });
    connect(m_fontSize->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        m_state.setText(Field::FontSize, text);
        showState();
    });
    return m_fontSize;
}

QWidget *GraphCustomiseDialog::fontPage()
{
    auto *page = new QWidget(m_pages);
    QFormLayout *layout = form(page);
    layout->setVerticalSpacing(10);
    layout->addRow(staticText(0, withColon(App_Locales::kLabelType()), page),
                   popup(Popup::FontStyleType, "FontStyle_TypePopupMenu", 180, page));
    layout->addRow(staticText(1, withColon(SharedLocales::kFont()), page),
                   popup(Popup::Font, "FontStyle_FontPopupMenu", 180, page));
    layout->addRow(staticText(2, withColon(SharedLocales::kFontSize()), page), fontSizeBox(page));
    // Each style box shows its own caption in its style.
    const struct
    {
        Check which;
        const char *name;
        QString caption;
        void (QFont::*set)(bool);
    } styles[] = {
        {Check::Bold, "FontStyle_BoldCheckBox", SharedLocales::kBold(), &QFont::setBold},
        {Check::Italic, "FontStyle_ItalicCheckBox", SharedLocales::kItalics(), &QFont::setItalic},
        {Check::Underline, "FontStyle_UnderlineCheckBox", SharedLocales::kUnderline(),
         &QFont::setUnderline},
    };
    // set points to the QFont setter for the style, so the same loop body serves all three boxes.
    // The font is a copy of the box's own, which keeps its family and size.
    for (const auto &style : styles) {
        QCheckBox *box = checkBox(style.which, style.name, style.caption, page);
        QFont font = box->font();
        (font.*style.set)(true);
        box->setFont(font);
        addUnlabelled(layout, row({box}));
    }
    layout->addRow(staticText(3, withColon(SharedLocales::kTextColor()), page),
                   well(Well::FontText, "FontStyle_TextColorButton", page));
    return page;
}

QWidget *GraphCustomiseDialog::coloursPage()
{
    auto *page = new QWidget(m_pages);
    auto *layout = new QVBoxLayout(page);
    // Starts without rows; showPalette() adds them from the report's colours.
    m_palette = new QTableWidget(0, 2, page);
    m_palette->setObjectName(QStringLiteral("ColorSelection_StyleGrid"));
    m_palette->setFixedSize(390, 211);
    m_palette->setHorizontalHeaderLabels(
        {App_Locales::kLabelDataSeries(), App_Locales::kLabelColorLabel()});
    m_palette->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_palette->horizontalHeader()->setSectionsClickable(false);
    m_palette->verticalHeader()->hide();
    m_palette->verticalHeader()->setDefaultSectionSize(m_palette->fontMetrics().height() + 6);
    m_palette->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the bar always there, the two stretched columns keep their width however many rows
    // there are.
    m_palette->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_palette->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A selected swatch would hide its colour.
    m_palette->setSelectionMode(QAbstractItemView::NoSelection);
    m_palette->setFocusPolicy(Qt::NoFocus);
    m_palette->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: #B4B4B4; }"));
    connect(m_palette, &QTableWidget::cellDoubleClicked, this,
            &GraphCustomiseDialog::paletteDoubleClicked);
    layout->addWidget(m_palette);
    QLabel *hint = staticText(4, GraphCustomise_Locales::kLabelColorSelection(), page);
    QFont small = hint->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    hint->setFont(small);
    layout->addWidget(hint);
    layout->addStretch(1);
    return page;
}

// Lets the user pick a new colour for one row of the palette. The row is checked against the
// report's list because it is used as an index into it.
void GraphCustomiseDialog::paletteDoubleClicked(int row, int column)
{
    // Only the swatch column changes a colour.
    if (column != 1 || row < 0 || row >= m_state.report().DefaultGraphColors.size())
        return;
    // A copy is edited, so when SelectColor() returns false the report keeps its old colour.
    QColor colour = m_state.report().DefaultGraphColors.at(row);
    if (!SelectColor(colour, QString(), this))
        return;
    m_state.setPaletteColour(row, colour);
    showState();
}

// Matches the table's rows to the report's colours, reusing the items already there. Shrinking the
// table deletes the items of the rows removed.
void GraphCustomiseDialog::showPalette()
{
    const QList<QColor> &colours = m_state.report().DefaultGraphColors;
    m_palette->setRowCount(int(colours.size()));
    for (int i = 0; i < colours.size(); ++i) {
        QTableWidgetItem *label = m_palette->item(i, 0);
        // A null item marks a row just added by setRowCount(). Both of its items are made
        // together, so the swatch read below exists whenever the label does. The table owns them.
        if (label == nullptr) {
            label = new QTableWidgetItem(GraphCustomise::paletteRowLabel(i));
            m_palette->setItem(i, 0, label);
            m_palette->setItem(i, 1, new QTableWidgetItem);
        }
        QTableWidgetItem *swatch = m_palette->item(i, 1);
        if (swatch->background().color() != colours.at(i))
            swatch->setBackground(colours.at(i));
    }
}

// Copies the whole state to the widgets and is called after each act of the user, so a handler
// needn't know what else its change affected. The list, popups, text fields and check boxes are
// written with their signals blocked, so showing the state isn't taken for a new act.
void GraphCustomiseDialog::showState()
{
    {
        const QSignalBlocker quiet(m_pageList);
        m_pageList->setCurrentRow(m_state.pageListRow());
    }
    m_pages->setCurrentIndex(int(m_state.page()));

    for (std::size_t i = 0; i < m_popups.size(); ++i) {
        PopupMenu_Populate *combo = m_popups.at(i);
        // The entry for FontSize, which is shown after this loop.
        if (combo == nullptr)
            continue;
        const GraphPopup &state = m_state.popup(Popup(i));
        const QSignalBlocker quiet(combo);
        // The rows are filled anew only when they differ from those shown; with the same rows, at
        // most the current one is moved.
        if (combo->rows().rows != state.rows.rows)
            combo->showRows(state.rows);
        else if (combo->currentIndex() != state.rows.chosen)
            combo->setCurrentIndex(state.rows.chosen);
        combo->setEnabled(state.enabled);
    }
    {
        const QSignalBlocker quiet(m_fontSize);
        // The order matters: when the index changes, an editable combo box puts that row's text in
        // its edit field. Setting the text afterwards brings back a typed size that the row would
        // have overwritten.
        m_fontSize->setCurrentIndex(m_state.popup(Popup::FontSize).rows.chosen);
        if (m_fontSize->currentText() != m_state.text(Field::FontSize))
            m_fontSize->setEditText(m_state.text(Field::FontSize));
    }
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        QLineEdit *edit = m_fields.at(i);
        // setText() moves the cursor to the end. As each keystroke leads here, writing the same
        // text again would throw the cursor out of the middle of a word, so only a different text
        // is set. The null entry is again FontSize.
        if (edit != nullptr && edit->text() != m_state.text(Field(i))) {
            const QSignalBlocker quiet(edit);
            edit->setText(m_state.text(Field(i)));
        }
    }
    // No null test here or for the wells and labels: a value added to one of these enums needs a
    // larger array in the header and a control on some page, or this use of the pointer fails.
    for (std::size_t i = 0; i < m_checks.size(); ++i) {
        const GraphCustomise::CheckState &state = m_state.check(Check(i));
        QCheckBox *box = m_checks.at(i);
        const QSignalBlocker quiet(box);
        box->setChecked(state.ticked);
        box->setEnabled(state.enabled);
    }
    for (std::size_t i = 0; i < m_wells.size(); ++i) {
        const GraphCustomise::WellState &state = m_state.well(Well(i));
        CustomButton *button = m_wells.at(i);
        if (button->ButtonColor() != state.colour)
            button->ButtonColor(state.colour);
        button->setEnabled(state.enabled);
    }
    for (std::size_t i = 0; i < m_labels.size(); ++i)
        m_labels.at(i)->setEnabled(m_state.labelEnabled(int(i)));
    showPalette();
}
