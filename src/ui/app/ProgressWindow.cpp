#include "ui/app/ProgressWindow.h"

#include "core/app/App.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QWindow>

namespace {

// While the window waits for the screen: no user input, and no socket (a
// hand-over, a network reply) gets in half way through the operation.
constexpr QEventLoop::ProcessEventsFlags kWindowSystemOnly {QEventLoop::ExcludeUserInputEvents
                                                            | QEventLoop::ExcludeSocketNotifiers};

QPointer<ProgressWindow> &openWindow()
{
    static QPointer<ProgressWindow> window;
    return window;
}

QLabel *makeLabel(QWidget *parent, const QRect &geometry, const QFont &font)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("StaticText1"));
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

ProgressWindow::ProgressWindow(QWidget *parent)
    : QDialog(parent), m_progressBar1(new QProgressBar(this))
{
    setWindowTitle(QStringLiteral("Progress"));
    setFixedSize(350, 100);
    setWindowModality(Qt::ApplicationModal);
    // Closing belongs to the operation that shows the window, never the user.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar1->setGeometry(10, 60, 330, 20);
    m_progressBar1->setRange(0, 1000);
    m_progressBar1->setValue(0);
    m_progressBar1->setTextVisible(false);

    QFont message = QApplication::font();
    message.setBold(true);
    QFont detail = QApplication::font();
    detail.setPointSizeF(detail.pointSizeF() * 11.0 / 13.0); // the small system font
    m_staticText1[0] = makeLabel(this, QRect(10, 10, 330, 20), message);
    m_staticText1[1] = makeLabel(this, QRect(10, 30, 330, 20), detail);

    adjustForPlatform(App::IsMacOSX());
}

ProgressWindow *ProgressWindow::Instance()
{
    QPointer<ProgressWindow> &window = openWindow();
    if (window.isNull())
        window = new ProgressWindow(QApplication::activeWindow());
    return window;
}

ProgressWindow *ProgressWindow::current()
{
    return openWindow();
}

QLabel *ProgressWindow::StaticText1(int index) const
{
    return index == 0 || index == 1 ? m_staticText1[index] : nullptr;
}

bool ProgressWindow::isOnScreen() const
{
    return windowHandle() != nullptr && windowHandle()->isExposed();
}

void ProgressWindow::Refresh()
{
    // A window system puts a new window up in its own time (an X server
    // maps it, a window manager frames it): painted before then, the window
    // would stay blank until the operation ends, as the operation gives the
    // event loop no turn. So the window waits for it, a little.
    if (isVisible() && !isOnScreen()) {
        const QDeadlineTimer deadline(kWaitForScreenMs);
        while (!isOnScreen() && !deadline.hasExpired())
            QCoreApplication::processEvents(kWindowSystemOnly, 10);
    }
    repaint();
}

void ProgressWindow::UpdateNow()
{
    // Put up late: the window system's news of it is let in first.
    if (isVisible() && !isOnScreen())
        QCoreApplication::processEvents(kWindowSystemOnly);
    repaint();
}

void ProgressWindow::Close()
{
    if (openWindow() == this)
        openWindow().clear();
    hide();
    delete this;
}

void ProgressWindow::adjustForPlatform(bool macOSX)
{
    if (macOSX)
        return;
    setFixedSize(width(), 90);
    m_progressBar1->resize(m_progressBar1->width(), 12);
    QFont plain = m_staticText1[0]->font();
    plain.setBold(false);
    m_staticText1[0]->setFont(plain);
}
