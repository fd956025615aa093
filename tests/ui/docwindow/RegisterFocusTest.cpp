// A day's bookkeeping from the keyboard: after Add Entry, Edit Entry, Delete
// Entry, Undo and Redo, typed as shortcuts with the real entry editor
// answered by keys, the register has the keyboard, the row acted on is
// selected and in view, and the arrows go on from it.
#include "MatchesWindowFixture.h"

#include "TestFiles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class RegisterFocusTest : public MatchesWindowFixture
{
public:
    // The register has the keyboard and shows its selected row.
    void expectFocusedOn(const QString &item)
    {
        // A closed dialog hands the activation back through the window
        // manager, which the offscreen platform has not.
        EXPECT_EQ(window->focusWidget(), view());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(QApplication::focusWidget(), view());
        EXPECT_EQ(selectedItem(), item);
        const int row = grid().FirstSelectedRow();
        ASSERT_GT(row, 0);
        EXPECT_EQ(view()->currentIndex().row(), row - 1) << "the arrows start from another row";
        const QRect shown = view()->visualRect(view()->model()->index(row - 1, 0));
        EXPECT_TRUE(view()->viewport()->rect().intersects(shown));
    }
};

// The editor's name typed over what it holds, the group and payment chosen
// with a key each when asked, and the amount typed last, ended by Return.
std::function<void(QDialog &)> typeInEditor(const QString &name, const QString &amount)
{
    return [name, amount](QDialog &dialog) {
        auto *nameBox = dialog.findChild<QComboBox *>(u"Name_ComboBox"_s);
        auto *group = dialog.findChild<QComboBox *>(u"GroupPopupMenu"_s);
        auto *payment = dialog.findChild<QComboBox *>(u"PaymentPopupMenu"_s);
        auto *field = dialog.findChild<QLineEdit *>(u"AmountField"_s);
        if (nameBox && !name.isEmpty()) {
            nameBox->lineEdit()->setFocus();
            nameBox->lineEdit()->selectAll();
            QTest::keyClicks(nameBox->lineEdit(), name);
        }
        if (group && group->currentIndex() < 0) {
            group->setFocus();
            QTest::keyClick(group, Qt::Key_H);
        }
        if (payment && payment->currentIndex() < 0) {
            payment->setFocus();
            QTest::keyClick(payment, Qt::Key_C);
        }
        if (field) {
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, amount);
            QTest::keyClick(field, Qt::Key_Return);
        }
        // A failed step leaves no editor open behind the test.
        if (dialog.isVisible())
            dialog.reject();
    };
}

TEST_F(RegisterFocusTest, EachCommandLeavesTheRowActedOnSelectedWithTheKeyboardOnIt)
{
    const struct
    {
        const char *command;
        std::function<void(RegisterFocusTest &)> act;
        const char *selected; // the row acted on
        QStringList items; // the expenses afterwards, in list order
    } steps[] = {
        {"Add Entry",
         [](RegisterFocusTest &t) {
             DialogDriver editor(typeInEditor(u"Cake"_s, u"2*4"_s));
             t.shortcut(Qt::Key_N);
             EXPECT_EQ(editor.answered(), 1);
         },
         "Cake",
         {u"Cake"_s, u"Tea"_s, u"Bread"_s, u"Green tea"_s, u"Milk"_s, u"Tea cups"_s, u"Butter"_s,
          u"Iced tea"_s}},
        {"Down, Down, Edit Entry",
         [](RegisterFocusTest &t) {
             QTest::keyClick(t.view(), Qt::Key_Down);
             QTest::keyClick(t.view(), Qt::Key_Down);
             ASSERT_EQ(t.selectedItem(), u"Bread"_s);
             DialogDriver editor(typeInEditor(u"Rye bread"_s, u"3"_s));
             t.shortcut(Qt::Key_E);
             EXPECT_EQ(editor.answered(), 1);
         },
         "Rye bread",
         {u"Cake"_s, u"Tea"_s, u"Rye bread"_s, u"Green tea"_s, u"Milk"_s, u"Tea cups"_s,
          u"Butter"_s, u"Iced tea"_s}},
        {"Down, Delete Entry",
         [](RegisterFocusTest &t) {
             QTest::keyClick(t.view(), Qt::Key_Down);
             ASSERT_EQ(t.selectedItem(), u"Green tea"_s);
             t.shortcut(Qt::Key_D);
         },
         "Milk",
         {u"Cake"_s, u"Tea"_s, u"Rye bread"_s, u"Milk"_s, u"Tea cups"_s, u"Butter"_s,
          u"Iced tea"_s}},
        {"Undo the delete",
         [](RegisterFocusTest &t) { t.shortcut(Qt::Key_Z); },
         "Green tea",
         {u"Cake"_s, u"Tea"_s, u"Rye bread"_s, u"Green tea"_s, u"Milk"_s, u"Tea cups"_s,
          u"Butter"_s, u"Iced tea"_s}},
        {"Redo the delete",
         [](RegisterFocusTest &t) {
             t.shortcut(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
         },
         "Milk",
         {u"Cake"_s, u"Tea"_s, u"Rye bread"_s, u"Milk"_s, u"Tea cups"_s, u"Butter"_s,
          u"Iced tea"_s}},
        {"Undo, Undo the edit",
         [](RegisterFocusTest &t) {
             t.shortcut(Qt::Key_Z);
             t.shortcut(Qt::Key_Z);
         },
         "Bread",
         {u"Cake"_s, u"Tea"_s, u"Bread"_s, u"Green tea"_s, u"Milk"_s, u"Tea cups"_s, u"Butter"_s,
          u"Iced tea"_s}},
        {"Undo the add",
         [](RegisterFocusTest &t) { t.shortcut(Qt::Key_Z); },
         "Tea", // the row now where the entry taken out stood
         {u"Tea"_s, u"Bread"_s, u"Green tea"_s, u"Milk"_s, u"Tea cups"_s, u"Butter"_s,
          u"Iced tea"_s}},
        {"Redo the add",
         [](RegisterFocusTest &t) {
             t.shortcut(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
         },
         "Cake",
         {u"Cake"_s, u"Tea"_s, u"Bread"_s, u"Green tea"_s, u"Milk"_s, u"Tea cups"_s, u"Butter"_s,
          u"Iced tea"_s}},
    };
    // The user starts from a field elsewhere in the window, as after typing
    // in a popup: nothing then gives the register the keyboard but the command.
    window->controls().Fundbook_MonthPopupMenu->setFocus();
    for (const auto &step : steps) {
        SCOPED_TRACE(step.command);
        step.act(*this);
        EXPECT_EQ(items(), step.items);
        expectFocusedOn(QString::fromLatin1(step.selected));
    }
    // The arrows go on from the row acted on.
    const int row = grid().FirstSelectedRow();
    QTest::keyClick(view(), Qt::Key_Down);
    EXPECT_EQ(grid().FirstSelectedRow(), row + 1);
}

// The closed editor's window is torn down only after the register has drawn
// the entry it added, so its teardown does not hold that frame back; it goes
// soon after, and the register has the keyboard meanwhile.
TEST_F(RegisterFocusTest, TheClosedEditorGoesAfterTheRegisterHasDrawnItsAnswer)
{
    selectWithKeys(2);
    QTest::qWait(20);
    QPointer<QDialog> editor;
    bool editorStoodAtFirstPaint = false;
    int paints = 0;
    DialogDriver driver([&](QDialog &dialog) {
        editor = &dialog;
        typeInEditor(u"Scones"_s, u"4"_s)(dialog);
    });
    struct PaintWatch : QObject
    {
        std::function<void()> painted;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                painted();
            return false;
        }
    } watch;
    watch.painted = [&] {
        if (paints++ == 0)
            editorStoodAtFirstPaint = !editor.isNull();
    };
    shortcut(Qt::Key_N);
    ASSERT_EQ(driver.answered(), 1);
    ASSERT_TRUE(editor) << "the editor went with the command, before any paint";
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), view());
    view()->viewport()->installEventFilter(&watch);
    QTest::qWait(50);
    EXPECT_GT(paints, 0);
    EXPECT_TRUE(editorStoodAtFirstPaint);
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.isNull(); }, 2000))
        << "the closed editor stays";
    EXPECT_EQ(selectedItem(), u"Scones"_s);
}

// The register shows which row has the keyboard, so a command typed next is
// seen to act on it.
TEST_F(RegisterFocusTest, TheFocusedRowIsMarkedOnScreen)
{
    selectWithKeys(3);
    window->controls().Fundbook_MonthPopupMenu->setFocus();
    const QImage before = view()->viewport()->grab().toImage();
    view()->setFocus();
    const QImage focused = view()->viewport()->grab().toImage();
    EXPECT_TRUE(
        before.save(TestFiles::screenshotPath(run.files.path(), u"register-no-focus.png"_s)));
    EXPECT_TRUE(focused.save(TestFiles::screenshotPath(run.files.path(), u"register-focus.png"_s)));
    // Row 3 looks different once it has the keyboard; row 1 does not.
    const QRect third =
        view()
            ->visualRect(view()->model()->index(2, 0))
            .united(view()->visualRect(view()->model()->index(2, grid().columnCount() - 1)));
    const QRect first = third.translated(0, -2 * third.height());
    EXPECT_NE(before.copy(third), focused.copy(third));
    EXPECT_EQ(before.copy(first), focused.copy(first));
}

} // namespace
