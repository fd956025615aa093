#pragma once

#include <QObject>

#include <functional>

class QComboBox;

// A popup whose rows that open a dialog ("Add Category…") act only when the
// user chooses them, by a click or Return in the open list, or Return on the
// closed popup; an arrow key, a typed letter or the wheel that passes over
// such a row on the closed popup only shows it there, and leaving the popup
// so puts back the row it showed before. Every other row acts as the popup's
// activated signal does. Connect to chosen instead of activated.
class ChosenRows final : public QObject
{
    Q_OBJECT

public:
    // actsWhenChosen tells the rows that open a dialog.
    ChosenRows(QComboBox *popup, std::function<bool(int row)> actsWhenChosen);

signals:
    void chosen(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void activated(int row);
    bool standsOnUnchosenRow() const;

    QComboBox *m_popup;
    std::function<bool(int)> m_actsWhenChosen;
    bool m_passing = false; // inside a key or wheel event of the closed popup
    bool m_unchosen = false; // showing a passed-over row that acts when chosen
    int m_before = -1; // the row shown before passing onto it
};
