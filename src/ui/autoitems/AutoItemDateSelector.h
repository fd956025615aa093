#pragma once

#include <QDialog>

class DateRangeDialogState;
class QCheckBox;
class QComboBox;
class DateControl;
class QLineEdit;
class QPushButton;
class QToolButton;
class ReasonLine;

// The date-range dialog on screen: the heading, the QIF kind and source
// popups, the start and end dates each with a "..." button that shows the
// pop-up calendar, the check box and the account field, each row shown as the
// mode of its DateRangeDialogState says. It only shows that state and passes
// the user's acts to it. OK is the default button, disabled with its reason
// on the reason line while the state refuses it; Escape and the close box
// close without an answer.
class AutoItemDateSelector final : public QDialog
{
    Q_OBJECT

public:
    explicit AutoItemDateSelector(DateRangeDialogState &state, QWidget *parent = nullptr);

    void accept() override;
    void reject() override;

private:
    QToolButton *calendarButton(DateControl *field, const char *name);
    void showCalendar(QToolButton *button, DateControl *field);
    // Shows the dates the state keeps and whether OK may be pressed.
    void refresh();

    DateRangeDialogState &m_state;
    DateControl *m_start = nullptr;
    DateControl *m_end = nullptr;
    QPushButton *m_ok = nullptr;
    ReasonLine *m_reason = nullptr;
};
