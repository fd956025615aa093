#pragma once

#include "core/graphs/customise/GraphCustomise.h"

#include <QDialog>

#include <array>

class CustomButton;
class PopupMenu_Populate;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;
class QTableWidget;

// The Customise Graph dialog on screen: the page list on the left (an icon and
// a name per row, the pages chosen by name), the five pages (General, Graph
// Settings, Background & Legend, Font Styles, Default Colors) and OK and
// Cancel. It only shows the state of its GraphCustomise and passes each act of
// the user to it, showing the whole state anew after every act. OK closes only
// when the report passes its check; Cancel, Escape and the close box close
// without an answer.
class GraphCustomiseDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit GraphCustomiseDialog(GraphCustomise &state, QWidget *parent = nullptr);

    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Popup = GraphCustomise::Popup;
    using Field = GraphCustomise::Field;
    using Check = GraphCustomise::Check;
    using Well = GraphCustomise::Well;

    QWidget *generalPage();
    QWidget *settingsPage();
    QWidget *backgroundPage();
    QWidget *fontPage();
    QWidget *coloursPage();

    QLabel *staticText(int index, const QString &caption, QWidget *page);
    PopupMenu_Populate *popup(Popup which, const char *name, int width, QWidget *page);
    QLineEdit *field(Field which, const char *name, int width, QWidget *page);
    QWidget *rotationField(Field which, const char *name, const char *arrowsName, QWidget *page);
    QCheckBox *checkBox(Check which, const char *name, const QString &caption, QWidget *page);
    CustomButton *well(Well which, const char *name, QWidget *page);
    QComboBox *fontSizeBox(QWidget *page);

    void paletteDoubleClicked(int row, int column);
    void showState();
    void showPalette();

    GraphCustomise &m_state;
    QListWidget *m_pageList = nullptr;
    QStackedWidget *m_pages = nullptr;
    QTableWidget *m_palette = nullptr;
    QComboBox *m_fontSize = nullptr;
    std::array<PopupMenu_Populate *, 12> m_popups {};
    std::array<QLineEdit *, 7> m_fields {};
    std::array<QCheckBox *, 8> m_checks {};
    std::array<CustomButton *, 8> m_wells {};
    std::array<QLabel *, 23> m_labels {};
};
