// A register row's texts are written when the row is first shown and kept
// until what it shows changes: after every change that alters a row (an
// edit, its undo, the date preferences, the grid font), the window's grid
// shows what a register filled afresh for the same month shows, and paints it.
#include "HouseholdWindowFixture.h"

#include "core/controls/RegisterLook.h"
#include "core/document/CurrencyFormatter.h"
#include "core/document/Document.h"
#include "core/prefs/PrefsSettings.h"
#include "core/prefs/ProgramPrefs.h"
#include "core/register/RegisterModel.h"
#include "ui/controls/StyleGridView.h"
#include "ui/docwindow/DocumentControls.h"

#include <QImage>

namespace {

using namespace Qt::StringLiterals;

class RegisterTexts : public HouseholdWindowFixture
{
protected:
    RegisterModel &grid() { return window->registerGrid(); }
    QWidget *cells() { return window->controls().FundbookGrid->viewport(); }

    // The texts of every cell, as the view reads them.
    QStringList shown()
    {
        QStringList texts;
        const QAbstractItemModel *model = window->controls().FundbookGrid->model();
        for (int r = 0; r < model->rowCount(); ++r) {
            for (int c = 0; c < model->columnCount(); ++c)
                texts << model->index(r, c).data().toString();
        }
        return texts;
    }
    // The same month filled afresh in the look the preferences give.
    QStringList fresh()
    {
        const CurrencyFormatter currency;
        RegisterModel again(*window->MyDocRef(), RegisterLook::fromPrefs(*ProgramPrefs::current()),
                            currency);
        again.UpdateColsAndHeaders_FundbookGrid(grid().list());
        again.AddDataToTable(grid().month(), grid().year());
        QStringList texts;
        for (int r = 1; r <= again.Rows(); ++r) {
            for (int c = 1; c <= again.Cols(); ++c)
                texts << again.CellText(c, r);
        }
        return texts;
    }
    QImage painted() { return cells()->grab().toImage(); }
    void expectFresh(const char *after)
    {
        painted(); // the rows on screen written by their paint
        EXPECT_EQ(shown(), fresh()) << after;
    }
};

TEST_F(RegisterTexts, FollowEditUndoPreferencesAndFont)
{
    ASSERT_GT(grid().Rows(), 1);
    expectFresh("opening");

    ScriptedPrompter prompter;
    grid().selectRow(2);
    // The edit and its undo leave the keyboard on the register, which frames
    // its row then: the picture to come back to is the one with the keyboard.
    window->controls().FundbookGrid->setFocus();
    prompter.answerEntryEditor([](EntryEditorState &e) {
        e.setName(u"Diesel"_s);
        e.setAmount(u"61.00"_s);
        e.pressOk();
    });
    const QImage beforeEdit = painted();
    choose("EditEditEntryMenu");
    expectFresh("an edit");
    EXPECT_TRUE(shown().contains(u"Diesel"_s));
    EXPECT_NE(painted(), beforeEdit);

    choose("EditUndoMenu");
    expectFresh("its undo");
    EXPECT_FALSE(shown().contains(u"Diesel"_s));
    EXPECT_EQ(painted(), beforeEdit);

    PrefsSettings &prefs = *ProgramPrefs::current();
    prefs.DateAllEntries = !prefs.DateAllEntries;
    prefs.DateType = 1;
    window->applyPreferences();
    expectFresh("new date preferences");
    EXPECT_NE(painted(), beforeEdit);

    const QImage beforeFont = painted();
    prefs.DefaultStyleGridFontSize += 6;
    window->applyPreferences();
    expectFresh("a larger grid font");
    EXPECT_NE(painted(), beforeFont);
}

} // namespace
