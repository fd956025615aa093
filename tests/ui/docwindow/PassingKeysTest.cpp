// In the entry editor opened by Edit > Add Entry (Ctrl+N), the keys that
// step through a closed popup pass over its "Add …" row without opening the
// name dialog; Return on that row opens it, and leaving the popup there puts
// back the name it showed.
#include "MatchesWindowFixture.h"

#include <QComboBox>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every modal dialog over the editor, by its title, answered with Escape.
class DialogsOver
{
public:
    explicit DialogsOver(QWidget *editor) : m_editor(editor)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal != nullptr && modal != m_editor && modal->isVisible()) {
                titles << modal->windowTitle();
                QTest::keyClick(modal, Qt::Key_Escape);
            }
        });
        m_timer.start();
    }
    QStringList titles;

private:
    QWidget *m_editor;
    QTimer m_timer;
};

struct PassingCase
{
    const char *popup;
    const char *addRow;
};

void PrintTo(const PassingCase &c, std::ostream *out)
{
    *out << c.popup;
}

class PassingKeys : public MatchesWindowFixture, public testing::WithParamInterface<PassingCase>
{
};

TEST_P(PassingKeys, PassOverTheAddRowAndReturnChoosesIt)
{
    const PassingCase &c = GetParam();
    QString shownAfterDown;
    QStringList openedByDown;
    QStringList openedByReturn;
    QString shownAfterLeaving;
    DialogDriver editor([&](QDialog &dialog) {
        auto *popup = dialog.findChild<QComboBox *>(QLatin1String(c.popup));
        ASSERT_NE(popup, nullptr);
        const int before = popup->currentIndex();
        {
            const DialogsOver over(&dialog);
            popup->setFocus();
            for (int i = 0; i < popup->count(); ++i)
                QTest::keyClick(popup, Qt::Key_Down);
            QTest::qWait(50);
            shownAfterDown = popup->currentText();
            openedByDown = over.titles;
        }
        {
            DialogsOver over(&dialog);
            QTest::keyClick(popup, Qt::Key_Return);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !over.titles.isEmpty(); }, 2000));
            openedByReturn = over.titles;
        }
        // Passed over once more, then left with Tab (the editor in front
        // again: the offscreen platform has no window manager to hand it back).
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        popup->setCurrentIndex(before);
        popup->setFocus();
        for (int i = 0; i < popup->count(); ++i)
            QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Tab);
        shownAfterLeaving = popup->currentText();
        dialog.reject();
    });
    shortcut(Qt::Key_N);
    ASSERT_EQ(editor.answered(), 1);
    EXPECT_EQ(shownAfterDown, QString::fromUtf8(c.addRow));
    EXPECT_EQ(openedByDown, QStringList()) << "a passing key opens nothing";
    EXPECT_EQ(openedByReturn.size(), 1) << "Return on the row opens its dialog";
    EXPECT_NE(shownAfterLeaving, QString::fromUtf8(c.addRow));
}

INSTANTIATE_TEST_SUITE_P(Popups, PassingKeys,
                         testing::Values(PassingCase {"GroupPopupMenu", "Add Group..."},
                                         PassingCase {"CategoryPopupMenu", "Add Category..."},
                                         PassingCase {"PaymentPopupMenu", "Add Payment..."}),
                         [](const testing::TestParamInfo<PassingCase> &tested) {
                             return std::string(tested.param.popup);
                         });

} // namespace
