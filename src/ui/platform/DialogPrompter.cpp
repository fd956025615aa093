#include "ui/platform/DialogPrompter.h"

#include "core/autoitems/DateRangeDialogState.h"
#include "core/entryeditor/EntryEditorState.h"
#include "core/find/FindReplaceWindow.h"
#include "core/graphs/customise/GraphCustomise.h"
#include "core/groups/NameDialogState.h"
#include "core/importexport/ImportSetup.h"
#include "core/prefs/PrefsDialogState.h"
#include "ui/autoitems/AutoItemDateSelector.h"
#include "ui/entryeditor/EntryEditorDialog.h"
#include "ui/find/FindReplaceDialog.h"
#include "ui/graphs/customise/GraphCustomiseDialog.h"
#include "ui/groups/AddEditCatGroupPay.h"
#include "ui/importexport/ImportOptionsDialog.h"
#include "ui/platform/DialogTitles.h"
#include "ui/prefs/PrefsDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

namespace {

QWidget *asWidget(QObject *object)
{
    return qobject_cast<QWidget *>(object);
}

// Texts may break lines with a carriage return; a label breaks only on LF.
QString withLineFeeds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Shows the window over the core dialog: window-modal on parent when there is
// one, else modal over the active window. Whatever ended its loop without an
// answer counts as dismiss (the close box or Cancel, as the dialog has it).
// A large dialog's teardown would hold back the frame that shows what its
// answer changed, so the closed window is torn down only after the window
// below has drawn. It says nothing more once closed, so it may outlive the
// core dialog, and the keyboard leaves it at once: the window below, coming
// to the front, gives the keyboard to its own widget, not to the closed one.
constexpr int kTeardownDelayMs = 250;

template<typename Window, typename Dialog>
void runModal(Dialog &dialog, QWidget *parent, void (Dialog::*dismiss)())
{
    QWidget *owner = parent ? parent : QApplication::activeWindow();
    auto window = std::make_unique<Window>(dialog, owner);
    if (parent)
        window->setWindowModality(Qt::WindowModal);
    DialogTitles::fitWidth(*window);
    window->exec();
    if (!dialog.isClosed())
        (dialog.*dismiss)();
    if (owner == nullptr)
        return; // no window to draw: gone at once
    window->hide();
    window->blockSignals(true);
    for (QObject *child : window->template findChildren<QObject *>())
        child->blockSignals(true);
    // The window below is the active one at once, as it is once the window
    // manager has given it the front: its widgets are drawn with the
    // keyboard in the frame that shows the answer, and that handing over
    // draws nothing again.
    const QWidget *active = QApplication::activeWindow();
    if ((active == nullptr || active == window.get()) && owner->window()->isVisible())
        QApplication::setActiveWindow(owner->window());
    // Later than the window manager's handing the front to the window below:
    // deleting the window while it still had the front would take the front
    // from the window below and give it back, and the register would draw
    // its current row again. The owner takes the window along if it goes
    // first.
    Window *closed = window.release();
    QTimer::singleShot(kTeardownDelayMs, closed, [closed] { delete closed; });
}

// The extension of a filter's first pattern, "qif" for "QIF files (*.qif)";
// empty when its first pattern names none ("*").
QString firstExtension(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([^\\s)*]+)"));
    return pattern.match(filter).captured(1);
}

// A save dialog that, when told to, gives a name typed without an extension
// the extension of the kind chosen before it asks whether to replace a file
// of that name: the file asked about is then the one written.
class SaveDialog final : public QFileDialog
{
public:
    SaveDialog(const FileRequest &request, bool extensionOfKind)
        : QFileDialog(asWidget(request.parentWindow), request.title,
                      request.folder.isEmpty()
                          ? request.suggestedName
                          : QDir(request.folder).filePath(request.suggestedName),
                      request.filters.join(QStringLiteral(";;"))),
          m_extensionOfKind(extensionOfKind)
    {
        setAcceptMode(QFileDialog::AcceptSave);
    }

    void accept() override
    {
        if (m_extensionOfKind)
            setDefaultSuffix(firstExtension(selectedNameFilter()));
        QFileDialog::accept();
    }

private:
    bool m_extensionOfKind;
};

} // namespace

int DialogPrompter::standardAlert(const AlertRequest &request)
{
    QWidget *parent = asWidget(request.parentWindow);
    QMessageBox box(request.icon == 1 ? QMessageBox::Warning : QMessageBox::Information, QString(),
                    withLineFeeds(request.message), QMessageBox::NoButton, parent);
    box.setInformativeText(withLineFeeds(request.explanation));
    if (parent)
        box.setWindowModality(Qt::WindowModal);
    QPushButton *action = box.addButton(request.actionCaption, QMessageBox::AcceptRole);
    QPushButton *cancel = request.cancelCaption.isEmpty()
        ? nullptr
        : box.addButton(request.cancelCaption, QMessageBox::RejectRole);
    QPushButton *alternate = request.alternateCaption.isEmpty()
        ? nullptr
        : box.addButton(request.alternateCaption, QMessageBox::DestructiveRole);
    QPushButton *preferred = request.defaultButton == CancelButton ? cancel
        : request.defaultButton == AlternateButton                 ? alternate
                                                                   : action;
    box.setDefaultButton(preferred ? preferred : action);
    box.exec();
    const QAbstractButton *pressed = box.clickedButton();
    if (pressed == nullptr)
        return NoButton;
    if (pressed == action)
        return ActionButton;
    if (alternate && pressed == alternate)
        return AlternateButton;
    if (cancel && pressed == cancel)
        return CancelButton;
    return NoButton;
}

QString DialogPrompter::chooseOpenFile(const FileRequest &request)
{
    return QFileDialog::getOpenFileName(asWidget(request.parentWindow), request.title,
                                        request.folder, request.filters.join(QStringLiteral(";;")));
}

QString DialogPrompter::chooseSaveFile(const FileRequest &request)
{
    SaveDialog dialog(request, request.defaultExtension.isEmpty());
    if (!request.defaultExtension.isEmpty())
        dialog.setDefaultSuffix(request.defaultExtension.mid(
            request.defaultExtension.startsWith(QLatin1Char('.')) ? 1 : 0));
    if (!request.explanation.isEmpty()) {
        // Only the dialog's own widgets can carry a line of text.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout())) {
            auto *why = new QLabel(request.explanation, &dialog);
            why->setObjectName(QStringLiteral("SaveExplanation"));
            why->setWordWrap(true);
            grid->addWidget(why, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (request.chosenFilter)
        *request.chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

void DialogPrompter::runNameDialog(NameDialogState &dialog)
{
    runModal<AddEditCatGroupPay>(dialog, nullptr, &NameDialogState::closeBox);
}

void DialogPrompter::runDateSelector(DateRangeDialogState &dialog)
{
    runModal<AutoItemDateSelector>(dialog, asWidget(dialog.parentWindow()),
                                   &DateRangeDialogState::closeBox);
}

void DialogPrompter::runImportOptions(ImportSetup &dialog)
{
    runModal<ImportOptionsDialog>(dialog, asWidget(dialog.parentWindow()), &ImportSetup::closeBox);
}

void DialogPrompter::runEntryEditor(EntryEditorState &editor)
{
    runModal<EntryEditorDialog>(editor, asWidget(editor.parentWindow()),
                                &EntryEditorState::pressCancel);
}

void DialogPrompter::runPrefsDialog(PrefsDialogState &dialog)
{
    runModal<PrefsDialog>(dialog, nullptr, &PrefsDialogState::pressCancel);
}

void DialogPrompter::runFindReplace(FindReplaceWindow &dialog)
{
    runModal<FindReplaceDialog>(dialog, asWidget(dialog.parentWindow()),
                                &FindReplaceWindow::pressCancel);
}

void DialogPrompter::runGraphCustomise(GraphCustomise &dialog)
{
    runModal<GraphCustomiseDialog>(dialog, asWidget(dialog.parentWindow()),
                                   &GraphCustomise::pressCancel);
}
