#pragma once

#include <QDialog>

class NameDialogState;
class ReasonLine;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The group, category and payment dialog on screen, in both designs: the
// sheet design adds a bold heading with the title. It only shows the state of
// a NameDialogState and passes the user's acts to it; everything the
// dialog decides is decided there. OK is the default button, Escape cancels,
// the close box closes without an answer.
class AddEditCatGroupPay final : public QDialog
{
    Q_OBJECT

public:
    explicit AddEditCatGroupPay(NameDialogState &state, QWidget *parent = nullptr);

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void pressOk();
    void refreshOk();

    NameDialogState &m_state;
    QLabel *m_heading = nullptr;
    QComboBox *m_popup = nullptr;
    QLineEdit *m_field = nullptr;
    QCheckBox *m_allGroups = nullptr;
    ReasonLine *m_reasonLine = nullptr;
    QPushButton *m_ok = nullptr;
    bool m_closeBox = false;
};
