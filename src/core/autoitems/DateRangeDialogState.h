#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class QObject;

// What the date-range dialog knows and decides, without a window: its mode
// (chosen by the title it is given), the rows each mode shows, the user's
// acts on it and its answer. Two commands use it: filling in scheduled items
// (a range and whether to confirm each item) and exporting (a range and the
// options of the file's kind). Callers use Setup; the ui dialog (reached
// through Prompter::runDateSelector) shows this state and passes the user's
// acts back; tests drive the same acts directly. One object serves one
// showing: it starts from the defaults and ends closed.
//
// The answer (ReturnArray) is five texts after OK, none otherwise:
//   0 start and 1 end date as short-date texts of the user's locale;
//   2 "true"/"false" for the check box (fill-in: confirm each item; QIF:
//     include categories), the account ID as typed (OFX, OFC), else "";
//   3 the QIF account kind's row "0".."4" (QIF only, else "");
//   4 the QIF source row, "0" expenses and income, "1" bank accounts (QIF only).
// For the fill-in the dates stay inside those a budget holds (BudgetDates),
// and OK is disabled while the start is after the end (okRefusal says so).
// The export modes check nothing: a start after the end or an empty account
// ID is answered as it stands.
class DateRangeDialogState
{
public:
    // Other: a title of no known mode; it shows the account row, as OFX and
    // OFC do, and answers with the dates only.
    enum class Mode { FillIn, QIF, CSV, TAB, OFX, OFC, Other };
    enum Answer { StartDate, EndDate, ChoiceOrAccount, QifAccountKind, QifSource, AnswerSize };

    // Sets a fresh dialog up for the title's mode with the two dates, shows it
    // through the installed prompter (window-modal on parent when given) and
    // returns its answer once it has closed. A failure on the way is reported
    // ("Setup Method in AutoItemDateSelectorX") and answers as Cancel does.
    static QStringList Setup(const QString &title, const QDate &start, const QDate &end,
                             QObject *parent = nullptr);

    // What OK answered: the range as the dates chosen (a short-date text
    // with a two-digit year would name another century), and the five texts.
    struct Choice
    {
        QDate start;
        QDate end;
        QStringList texts;
    };
    // Setup for the commands: nullopt after Cancel, the close box or a failure.
    static std::optional<Choice> Ask(const QString &title, const QDate &start, const QDate &end,
                                     QObject *parent = nullptr);

    // The set-up of Setup without showing anything.
    DateRangeDialogState(const QString &title, const QDate &start, const QDate &end);

    // The mode a title names; letter case is ignored ("Tab Export Options"
    // names the TAB mode).
    static Mode modeOf(const QString &title);

    Mode mode() const { return m_mode; }
    QString title() const { return m_title; }
    QObject *parentWindow() const { return m_parent; }
    void setParentWindow(QObject *parent) { m_parent = parent; }

    // What to show. The heading repeats the title inside the dialog where
    // dialogs are sheets.
    bool headingShown() const;
    bool qifRowsShown() const { return m_mode == Mode::QIF; }
    bool checkBoxShown() const { return m_mode == Mode::FillIn || m_mode == Mode::QIF; }
    QString checkBoxCaption() const;
    bool accountShown() const
    {
        return m_mode == Mode::OFX || m_mode == Mode::OFC || m_mode == Mode::Other;
    }
    static QStringList qifKindRows();
    static QStringList sourceRows();
    // The labels of the rows, with their ":".
    static QString kindLabel();
    static QString sourceLabel();
    static QString startLabel();
    static QString endLabel();
    static QString accountLabel();

    QDate start() const { return m_start; }
    QDate end() const { return m_end; }
    bool ticked() const { return m_ticked; }
    int qifKind() const { return m_qifKind; }
    int source() const { return m_source; }
    QString account() const { return m_account; }
    bool isClosed() const { return m_closed; }

    // The user's acts. Acts on a closed dialog change nothing; a row outside a
    // popup's rows is not chosen.
    void setStart(const QDate &date);
    void setEnd(const QDate &date);
    void setTicked(bool ticked);
    void chooseQifKind(int row);
    void chooseSource(int row);
    void setAccount(const QString &account);
    // Why OK is disabled; empty while it is enabled.
    QString okRefusal() const;
    bool okEnabled() const { return okRefusal().isEmpty(); }
    // Does nothing while OK is disabled.
    void pressOk();
    void pressCancel();
    // The close box: closed with no answer, as Cancel.
    void closeBox() { pressCancel(); }

    QStringList ReturnArray() const { return m_returnArray; }
    std::optional<Choice> choice() const;

    // The short-date text the answer holds for a date.
    static QString shortDateText(const QDate &date);

private:
    // The date as this mode keeps it.
    QDate kept(const QDate &date) const;

    QString m_title;
    Mode m_mode;
    QObject *m_parent = nullptr;
    QDate m_start;
    QDate m_end;
    bool m_ticked = false;
    int m_qifKind = 0;
    int m_source = 0;
    QString m_account;
    bool m_closed = false;
    QStringList m_returnArray;
};
