#pragma once

#include <QDialog>

#include <array>

class DateControl;
class EntryEditorState;
class MathField;
class PopupMenu_Populate;
class ReasonLine;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QWidget;

// The entry editor on screen. It only shows the state of an
// EntryEditorState and passes the user's acts to it; after each act it
// shows the state afresh. Rows out of use are hidden and the dialog keeps the
// size its layout asks for. OK is the default button, Escape and the close box
// cancel; in a fill-in's confirm window they stop the fill-in (the window
// says so), and Decline declines the one entry.
class EntryEditorDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit EntryEditorDialog(EntryEditorState &state, QWidget *parent = nullptr);
    ~EntryEditorDialog() override;

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void pressOk();
    void showCalendar();
    void evaluationError(const QString &message);

    EntryEditorState &m_state;
    bool m_refreshing = false;

    QLabel *m_heading = nullptr;
    QWidget *m_scheduleBlock = nullptr;
    QWidget *m_detailsBlock = nullptr;
    QComboBox *m_nameBox = nullptr;
    PopupMenu_Populate *m_frequency = nullptr;
    QWidget *m_dayBlock = nullptr;
    QLineEdit *m_day = nullptr;
    QStackedWidget *m_pages = nullptr;
    std::array<QCheckBox *, 7> m_weekdays {};
    PopupMenu_Populate *m_period = nullptr;
    PopupMenu_Populate *m_startMonth = nullptr;
    PopupMenu_Populate *m_totalGroup = nullptr;
    PopupMenu_Populate *m_totalCategory = nullptr;
    DateControl *m_date = nullptr;
    QToolButton *m_showCal = nullptr;
    QLabel *m_weeksLabel = nullptr;
    PopupMenu_Populate *m_weeks = nullptr;
    QLabel *m_description = nullptr;
    PopupMenu_Populate *m_type = nullptr;
    PopupMenu_Populate *m_group = nullptr;
    PopupMenu_Populate *m_category = nullptr;
    QLabel *m_paymentLabel = nullptr;
    PopupMenu_Populate *m_payment = nullptr;
    QWidget *m_amountRow = nullptr;
    QLabel *m_amountLabel = nullptr;
    MathField *m_amount = nullptr;
    QCheckBox *m_calcTax = nullptr;
    QLabel *m_taxLabel = nullptr;
    QWidget *m_taxRow = nullptr;
    MathField *m_tax = nullptr;
    QWidget *m_disclosureRow = nullptr;
    QToolButton *m_disclosure = nullptr;
    QWidget *m_optionalItems = nullptr;
    PopupMenu_Populate *m_status = nullptr;
    QLineEdit *m_custom1 = nullptr;
    QLineEdit *m_custom2 = nullptr;
    ReasonLine *m_reasonLine = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
