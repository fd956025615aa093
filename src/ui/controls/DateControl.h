#pragma once

#include <QAbstractSpinBox>
#include <QDate>

// A date field that reads a whole typed date. The user types freely; the text
// is read (DateTextReader, default locale) when the field loses the focus
// or Return or Enter is pressed, and only then does the date change. A text
// that is no date (31 February, letters) is refused with an alert and the
// field shows its last good date again; Return is then kept from the window's
// default button. Up and Down (and the spin buttons) step the day, month or
// year the cursor stands in; Page Up and Page Down step ten. The field shows
// its date in the display format, by default the locale's short date, with
// the year in four digits where two would read back as another century.
class DateControl final : public QAbstractSpinBox
{
    Q_OBJECT

public:
    explicit DateControl(QWidget *parent = nullptr);

    QDate date() const { return m_date; }
    // Shows date; an invalid date is ignored. Emits dateChanged when it differs.
    void setDate(const QDate &date);
    void setDisplayFormat(const QString &format);

    // Reads the typed text now (the calendar button opens at what was typed).
    // False when the text was refused.
    bool commitText();

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void dateChanged(const QDate &date);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void showDate();
    QString shownText(const QDate &date) const;

    QDate m_date = QDate::currentDate();
    QString m_format;
    bool m_refusing = false; // an alert is up: a second focus loss reads nothing
};
