#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Document;

// What the group, category and payment dialog knows and decides, without a
// window: its set-up for one of its modes, the user's acts on it, the check
// at OK and the answer line (NameDialogAnswer). Callers use Setup; the ui dialog
// (reached through Prompter::runNameDialog) shows this state and passes the
// user's acts back; tests drive the same acts directly. One object serves one
// showing: it starts from the set-up and ends closed.
class NameDialogState
{
public:
    enum Mode : int {
        EditCategory = 0,
        AddCategoryWithType = 1,
        AddCategory = 2,
        MergeCategory = 3,
        MergeGroup = 4,
        MergePayment = 5,
        EditGroup = 10,
        AddGroup = 11,
        EditPayment = 20,
        AddPayment = 21,
        AddStatus = 30,
        ModifyStatus = 32,
    };

    // The plain dialog (AddEditCatGroupPay) shows its title in the title bar;
    // the sheet design (AddEditCatGroupPayX) also shows it as a bold heading.
    // The document's own commands use the sheet, the entry editor and the
    // import options the plain one.
    enum class Design { Plain, Sheet };

    // Sets a fresh dialog up for mode, shows it through the installed prompter
    // and returns its answer line once it has closed: "" when it was closed
    // without an answer, or after a failure, which is reported.
    // typeIndex: the type row chosen (0 Expenses, 1 Income, 2 Bank Account,
    // -1 none, as the choice modes pass); text: the current name in the edit
    // modes, the caller's placeholder in the choice modes; list: the names
    // that exist already, or the rows offered in the choice modes; group: the
    // group whose categories are looked up and that an accepted category gets.
    static QString Setup(Design design, int mode, int typeIndex, const QString &text,
                         const QStringList &list, const Document &doc, const QString &group);

    // The set-up of Setup without showing anything.
    NameDialogState(Design design, int mode, int typeIndex, const QString &text,
                    const QStringList &list, const Document &doc, const QString &group);

    // What to show.
    QString title() const { return m_title; }
    bool headingShown() const;
    bool popupShown() const { return m_popupShown; }
    bool popupEnabled() const { return m_popupEnabled; }
    QString popupLabel() const { return m_popupLabel; }
    QStringList popupRows() const { return m_popupRows; }
    int chosenRow() const { return m_chosenRow; }
    bool nameShown() const { return m_nameShown; }
    QString nameLabel() const { return m_nameLabel; }
    QString name() const { return m_name; }
    bool allGroupsShown() const { return m_allGroupsShown; }
    bool allGroupsEnabled() const { return m_allGroupsEnabled; }
    bool allGroupsTicked() const { return m_allGroupsTicked; }
    // OK starts disabled; every change of the name or of the chosen row
    // enables it when nothing keeps it disabled (okReason).
    bool okEnabled() const { return m_okEnabled; }
    bool isClosed() const { return m_closed; }

    // The user's acts. Acts on a closed dialog change nothing.
    void setName(const QString &name);
    void chooseRow(int row);
    void setAllGroupsTicked(bool ticked);
    // OKvalidation while OK is enabled. True when the dialog closed; false
    // when it stays open (the ui then selects the whole name, as it may have
    // been changed).
    bool pressOk();
    void pressCancel();
    // The close box: closed with no answer.
    void closeBox();

    // Why a name cannot be taken as it stands: it holds ";" or ",", or begins
    // with "#", which the record formats rely on. Empty when it can. The
    // name field refuses such a text as it is typed or pasted; a name the
    // caller gave with one keeps OK disabled.
    static QString refusalOf(const QString &name);
    static bool isAllowedName(const QString &name) { return refusalOf(name).isEmpty(); }
    // The refusal of the name shown, "" in the choice modes, whose name is
    // the caller's and hidden.
    QString refusal() const;
    // Why OK is disabled: the refusal, else what is still to be set, else
    // that the name is as it was (nothing changed yet); "" while OK is
    // enabled, and OK is enabled exactly when there is no reason.
    QString okReason() const { return m_closed ? QString() : m_okReason; }

    QString CatGroupPayType() const { return m_catGroupPayType; }
    bool EditMode() const { return m_editMode; }
    QString GroupText() const { return m_groupText; }
    QString OriginalText() const { return m_originalText; }
    QString ReturnData() const { return m_returnData; }
    QStringList TempArray() const { return m_tempArray; }

private:
    // Sets okEnabled from the one list of what keeps OK disabled.
    void decideOk();
    bool isChoiceMode() const;
    bool isCategoryMode() const;
    void OKvalidation();
    // The answer's type word for the type row shown, "" when it is none of the three.
    QString typeWord() const;
    // Writes the answer and closes; with no type word nothing is written.
    void close(const QString &answer);
    // Runs body; an exception it raises is reported through ErrHandler with
    // severity 1. False when one was raised.
    bool guarded(const QString &where, const std::function<void()> &body);
    // Reports the exception being handled, naming what was done to which
    // name. Call only while an exception is being handled.
    void ErrHandler(const QString &where, int severity) const;
    void setUp(int typeIndex, const QString &text, const QStringList &list);

    Design m_design;
    int m_mode;
    const Document *m_parentDoc;
    QString m_catGroupPayType;
    bool m_editMode = false;
    QString m_groupText;
    QString m_originalText;
    QString m_returnData;
    QStringList m_tempArray;

    QString m_title;
    bool m_popupShown = true;
    bool m_popupEnabled = false;
    QString m_popupLabel;
    QStringList m_popupRows;
    int m_chosenRow = -1;
    bool m_nameShown = true;
    QString m_nameLabel;
    QString m_name;
    bool m_allGroupsShown = true;
    bool m_allGroupsEnabled = true;
    bool m_allGroupsTicked = false;
    bool m_okEnabled = false;
    QString m_okReason;
    bool m_changed = false; // the name or the row was changed since the set-up
    bool m_closed = false;
};
