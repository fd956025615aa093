/*
 * Holds the logic of the dialog that adds, renames or merges a name, without drawing anything.
 * Setup builds the state, lets the prompter run the dialog on it and returns the answer line in
 * the NameDialogAnswer form. The mode decides in setUp which controls are shown and enabled. Input
 * through setName and chooseRow leads to decideOk, which keeps the state of the OK button and the
 * reason for it. pressOk runs OKvalidation, which closes with an answer or leaves the dialog open
 * after an alert; a closed state takes no further names or choices.
 */
#include "core/groups/NameDialogState.h"

#include "core/document/Document.h"
#include "core/document/ListKind.h"
#include "core/document/TotalLabels.h"
#include "core/document/WorkingQueries.h"
#include "core/groups/NameDialogAnswer.h"
#include "core/platform/Alerts.h"
#include "core/platform/PlatformFeatures.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/App_Locales.h"
#include "core/texts/Locales.h"
#include "core/texts/MissingChoices.h"

namespace {

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString rowLabel(const QString &text)
{
    return text + u':';
}

QString menuTitle(const QString &menuText)
{
    return Locales::RemoveSpecialChars(menuText);
}

QString mergeTitle(const QString &kind)
{
    return Locales::TextReplace(App_Locales::kLabelMergeWith(), kind);
}

// A document without a working database gives a default, invalid QSqlDatabase, so the callers can
// pass the result on without testing the pointers.
QSqlDatabase databaseOf(const Document *doc)
{
    return doc && doc->db ? doc->db->database() : QSqlDatabase();
}

// The lookup type of the category list for a type row; none without a row.
QString typeOfRow(int row)
{
    return row >= 0 && row < 3 ? ListKinds::categoryType(row) : QString();
}

} // namespace

QString NameDialogState::Setup(Design design, int mode, int typeIndex, const QString &text,
                               const QStringList &list, const Document &doc, const QString &group)
{
    NameDialogState dialog(design, mode, typeIndex, text, list, doc, group);
    // The constructor closes the state when set-up fails, and showing it then would offer
    // half-filled controls.
    if (!dialog.isClosed()) {
        dialog.guarded(QStringLiteral("AddEditCGP's Setup Method"),
                       [&dialog] { Prompter::current().runNameDialog(dialog); });
    }
    return dialog.m_returnData;
}

NameDialogState::NameDialogState(Design design, int mode, int typeIndex, const QString &text,
                                 const QStringList &list, const Document &doc, const QString &group)
    : m_design(design), m_mode(mode), m_parentDoc(&doc), m_groupText(group),
      m_title(menuTitle(App_Locales::kMenuEditEditCategoryText())),
      m_nameLabel(rowLabel(App_Locales::kLabelCategory()))
{
    // A set-up that failed leaves nothing to show: the dialog counts as closed
    // without an answer.
    if (!guarded(QStringLiteral("AddEditCGP's Setup Method"),
                 [&] { setUp(typeIndex, text, list); }))
        m_closed = true;
}

void NameDialogState::setUp(int typeIndex, const QString &text, const QStringList &list)
{
    m_popupLabel = rowLabel(App_Locales::kLabelType());
    m_popupRows = {App_Locales::kLabelExpenses(), App_Locales::kLabelIncome(),
                   App_Locales::kLabelBank()};
    // An index outside 0 to 2 means that no type is chosen. For a group or payment the popup is
    // hidden and chooseRow does nothing, yet decideOk still wants a row, so the caller must pass a
    // valid index there too.
    m_chosenRow = typeIndex >= 0 && typeIndex < m_popupRows.size() ? typeIndex : -1;

    const QStringList groups = WorkingQueries::Generate_GroupCatPayArray(
        QStringLiteral("Group"), databaseOf(m_parentDoc), QString(), QString(), QString());
    // With fewer than two groups, adding to all groups is no different from adding to one.
    if (groups.size() < 2)
        m_allGroupsEnabled = false;

    // For groups and payments these are the names checked for duplicates, and in the choice modes
    // they fill the popup. In the category modes OKvalidation replaces them with a fresh read.
    m_tempArray.append(list);

    switch (m_mode) {
    case EditCategory:
    case AddCategoryWithType:
    case AddCategory:
        m_catGroupPayType = App_Locales::kLabelCategory();
        break;
    case MergeCategory:
    case MergeGroup:
    case MergePayment:
    case ModifyStatus:
        // m_catGroupPayType doubles as a marker of the mode: isChoiceMode tests for this word,
        // isCategoryMode for the category label.
        m_catGroupPayType = QStringLiteral("CatMerge");
        break;
    case EditGroup:
    case AddGroup:
        m_catGroupPayType = App_Locales::kLabelGroup();
        break;
    case EditPayment:
    case AddPayment:
        m_catGroupPayType = App_Locales::kLabelPayment();
        break;
    default:
        break;
    }
    // Edit mode lets OKvalidation accept the original name and offer a merge on a duplicate. The
    // merge modes do not belong to it.
    m_editMode = m_mode == EditCategory || m_mode == EditGroup || m_mode == EditPayment;
    m_originalText = text;

    switch (m_mode) {
    case EditCategory:
        m_title = menuTitle(App_Locales::kMenuEditEditCategoryText());
        m_name = text;
        m_allGroupsEnabled = false;
        break;
    case AddCategoryWithType:
        m_title = menuTitle(App_Locales::kMenuEditAddCategoryText());
        m_popupEnabled = true;
        break;
    case AddCategory:
        m_title = menuTitle(App_Locales::kMenuEditAddCategoryText());
        break;
    case EditGroup:
    case AddGroup:
    case EditPayment:
    case AddPayment:
    case AddStatus:
        m_popupShown = false;
        m_allGroupsShown = false;
        if (m_mode == EditGroup || m_mode == AddGroup) {
            m_title = menuTitle(m_mode == EditGroup ? App_Locales::kMenuEditEditGroupText()
                                                    : App_Locales::kMenuEditAddGroupText());
            m_nameLabel = rowLabel(App_Locales::kLabelGroup());
        } else if (m_mode == EditPayment || m_mode == AddPayment) {
            m_title = menuTitle(m_mode == EditPayment ? App_Locales::kMenuEditEditPaymentText()
                                                      : App_Locales::kMenuEditAddPaymentText());
            m_nameLabel = rowLabel(App_Locales::kLabelPayment());
        } else {
            m_title = App_Locales::kLabelAddStatus();
        }
        if (m_editMode)
            m_name = text;
        break;
    case MergeCategory:
    case MergeGroup:
    case MergePayment:
    case ModifyStatus:
        m_popupEnabled = true;
        m_allGroupsShown = false;
        m_nameShown = false;
        // The name field is hidden but still filled, since decideOk demands a name and the answer
        // hands this text back with the chosen row.
        m_name = text;
        if (m_mode == MergeCategory) {
            m_popupLabel = rowLabel(App_Locales::kLabelCategory());
            m_title = mergeTitle(App_Locales::kLabelCategory());
        } else if (m_mode == MergeGroup) {
            m_popupLabel = rowLabel(App_Locales::kLabelGroup());
            m_title = mergeTitle(App_Locales::kLabelGroup());
        } else if (m_mode == MergePayment) {
            m_popupLabel = rowLabel(App_Locales::kLabelPayment());
            m_title = mergeTitle(App_Locales::kLabelPayment());
        } else {
            m_title = App_Locales::kLabelModifyStatus();
        }
        // A row shows the first comma-separated field of its element.
        m_popupRows.clear();
        for (const QString &element : std::as_const(m_tempArray))
            m_popupRows.append(element.section(u',', 0, 0));
        // The caller's type index says nothing about these rows; clearing it keeps OK disabled
        // until the user picks one.
        m_chosenRow = -1;
        break;
    default:
        break;
    }
    decideOk();
}

bool NameDialogState::headingShown() const
{
    // The sheet design drops its heading in a choice mode only on a platform
    // without sheets.
    return m_design == Design::Sheet && !(isChoiceMode() && !PlatformFeatures::IsMacOSX());
}

bool NameDialogState::isChoiceMode() const
{
    return m_catGroupPayType == u"CatMerge";
}

bool NameDialogState::isCategoryMode() const
{
    return m_catGroupPayType == App_Locales::kLabelCategory();
}

// An edit sets m_changed for good, so typing the original name again does not bring back the
// unchanged reason; OKvalidation then accepts it as a plain rename.
void NameDialogState::setName(const QString &name)
{
    if (!m_closed) {
        m_name = name;
        m_changed = true;
        decideOk();
    }
}

void NameDialogState::chooseRow(int row)
{
    if (!m_closed && m_popupShown && m_popupEnabled) {
        // A row out of range clears the choice, which disables OK.
        m_chosenRow = row >= 0 && row < m_popupRows.size() ? row : -1;
        m_changed = true;
        decideOk();
    }
}

// The tick affects the group in the answer, not whether OK may be pressed, so decideOk is not run.
void NameDialogState::setAllGroupsTicked(bool ticked)
{
    if (!m_closed && m_allGroupsShown && m_allGroupsEnabled)
        m_allGroupsTicked = ticked;
}

// Answers whether the dialog is closed now. False also follows an alert that sent the user back to
// the name, or a validation that threw before closing.
bool NameDialogState::pressOk()
{
    if (m_closed || !okEnabled())
        return m_closed;
    guarded(QStringLiteral("AddEditCGP's OKValidation method"), [this] { OKvalidation(); });
    return m_closed;
}

void NameDialogState::pressCancel()
{
    if (!m_closed) {
        m_returnData = NameDialogAnswer::cancelled();
        m_closed = true;
    }
}

// Unlike pressCancel this writes no answer line; Setup returns m_returnData as it stands.
void NameDialogState::closeBox()
{
    m_closed = true;
}

// The answer line separates its parts with these two characters, so a name holding one could not
// be read back: Food,Drink would come out as the name Food and the group Drink.
QString NameDialogState::refusalOf(const QString &name)
{
    if (QString held = App_Locales::cannotHold(name, u";,"); !held.isEmpty())
        return held;
    if (name.startsWith(u'#'))
        return Locales::TextReplace(App_Locales::kLabelNameCannotBegin(), QStringLiteral("#"));
    return QString();
}

QString NameDialogState::refusal() const
{
    return isChoiceMode() ? QString() : refusalOf(m_name);
}

void NameDialogState::decideOk()
{
    // The first reason that applies wins: a refused name, then a missing row or name, then nothing
    // changed. OK is enabled exactly when the reason is empty, so the two cannot disagree.
    m_okReason = [&] {
        if (const QString refused = refusal(); !refused.isEmpty())
            return refused;
        const bool status = m_mode == AddStatus || m_mode == ModifyStatus;
        const auto shown = [status](const QString &label) {
            return label.isEmpty() || status ? App_Locales::kLabelStatus() : label;
        };
        MissingChoices missing;
        // The popup's row stands above the name. A name of only blanks would
        // show as an empty row: it names nothing.
        missing.need(m_chosenRow > -1, shown(m_popupLabel));
        missing.need(!m_name.trimmed().isEmpty(), shown(m_nameLabel));
        if (!missing.isEmpty())
            return missing.reason();
        return m_changed ? QString() : App_Locales::kLabelNameUnchanged();
    }();
    m_okEnabled = m_okReason.isEmpty();
}

// Maps the translated row text back to the fixed type word by comparing it with the three labels;
// the bank label, for example, leads to list 2. This works while the popup holds the types, so
// OKvalidation deals with the choice modes before it asks. An empty text means that no type was
// recognised.
QString NameDialogState::typeWord() const
{
    const QString shown = m_chosenRow >= 0 ? m_popupRows.value(m_chosenRow) : QString();
    const QString labels[] = {App_Locales::kLabelExpenses(), App_Locales::kLabelIncome(),
                              App_Locales::kLabelBank()};
    for (int list = 0; list < 3; ++list) {
        if (shown == labels[list])
            return ListKinds::categoryType(list);
    }
    return QString();
}

void NameDialogState::close(const QString &answer)
{
    m_returnData = answer;
    m_closed = true;
}

void NameDialogState::OKvalidation()
{
    if (isChoiceMode()) {
        close(NameDialogAnswer::choice(m_name, m_popupRows.value(m_chosenRow)));
        return;
    }

    QString kindLabel;
    QString answerGroup;
    bool found = false;
    bool reserved = false;
    if (isCategoryMode()) {
        // A total line's name is reserved; flagging it here skips the lookup and rules out a
        // merge.
        if (TotalLabels::indexOfShown(m_name) >= 0) {
            kindLabel = App_Locales::kLabelTotals() + u' ' + App_Locales::kLabelCategory();
            found = reserved = true;
        } else {
            // Reads just the categories of this group and the chosen type, so the same name under
            // another type is no duplicate.
            m_tempArray = WorkingQueries::Generate_GroupCatPayArray(
                QStringLiteral("Categories"), databaseOf(m_parentDoc), m_groupText,
                typeOfRow(m_chosenRow), QString());
            kindLabel = m_popupRows.value(m_chosenRow) + u' ' + App_Locales::kLabelCategory();
        }
        if (!m_allGroupsTicked)
            answerGroup = m_groupText;
    } else {
        kindLabel = m_catGroupPayType;
        // The working database always holds the group of the total lines, so
        // no other group may take its name, whatever list the caller gave;
        // nor may a group take the name the payments' summary rows are filed
        // under.
        if (m_catGroupPayType == App_Locales::kLabelGroup()
            && (sameText(m_name, TotalLabels::totalsGroup())
                || sameText(m_name, TotalLabels::shownTotalsGroup())
                || sameText(m_name, QStringLiteral("Payment"))))
            found = reserved = true;
    }

    // Renaming an item to its own name, or only changing its letter case, is
    // a plain rename.
    const bool ownName = m_editMode && sameText(m_name, m_originalText);
    // Renaming Food to food needs no search and goes on as accepted. A reserved name stays found
    // even when it is the original one.
    if (!found && !ownName) {
        for (const QString &element : std::as_const(m_tempArray)) {
            if (m_editMode && sameText(element, m_originalText))
                continue;
            if (sameText(element, m_name))
                found = true;
        }
    }

    if (!found) {
        // An accepted line needs a type word, also for a group or payment; without one the dialog
        // closes with an empty answer.
        const QString word = typeWord();
        if (!word.isEmpty())
            close(NameDialogAnswer::accepted(word, m_name, answerGroup));
        else
            close(QString());
        return;
    }

    const QString message = Locales::TextReplace(App_Locales::kAlertDuplicateCatTitle(), kindLabel);
    // A rename onto an existing name can become a merge; an add or a reserved name cannot. If the
    // user declines, the dialog stays open with the typed name.
    if (m_editMode && !reserved) {
        QString plural = App_Locales::kLabelPayments();
        if (isCategoryMode())
            plural = App_Locales::kLabelCategories();
        else if (m_catGroupPayType == App_Locales::kLabelGroup())
            plural = App_Locales::kLabelGroups();
        const QString explanation = Locales::TextReplace(App_Locales::kAlertDuplicateCatInfo1(),
                                                         kindLabel, m_name, m_originalText, plural);
        if (Alerts::StandardAlert(0, message, explanation, App_Locales::kButtonMerge(),
                                  Locales::kButtonCancelCaption(), QString())
            == Prompter::ActionButton) {
            const QString word = typeWord();
            close(word.isEmpty() ? QString() : NameDialogAnswer::merge(word, m_name));
        }
        return;
    }
    // Reached by an add or a reserved name: the alert offers no choice, and the dialog stays open
    // for another name.
    const QString explanation =
        Locales::TextReplace(App_Locales::kAlertDuplicateCatInfo2(), kindLabel, m_name);
    Alerts::StandardAlert(0, message, explanation, Locales::kButtonOKCaption(), QString(),
                          QString());
}

// Runs body and answers true if it finished. An exception is reported through ErrHandler and
// answered with false, which the constructor uses to close a state that could not be set up.
bool NameDialogState::guarded(const QString &where, const std::function<void()> &body)
{
    return Failures::guarded(
        false,
        [&body] {
            body();
            return true;
        },
        [this, &where](const QString &, const std::exception *) { ErrHandler(where, 1); });
}

void NameDialogState::ErrHandler(const QString &where, int severity) const
{
    // With an English label, adding the category Food gives a report ending in: when trying to add
    // the Category "Food". The choice modes are not edit modes, so they read as an add too, with
    // CatMerge as the kind.
    const QString report = where
        + (m_editMode ? QStringLiteral(" when trying to edit the ")
                      : QStringLiteral(" when trying to add the "))
        + m_catGroupPayType + u' ' + u'"' + m_name + u'"';
    Failures::reportCurrentException(report, severity);
}
