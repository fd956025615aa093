#include "ui/about/AboutBox.h"

#include "core/about/AboutCredits.h"
#include "core/about/VersionNumber.h"
#include "core/app/App.h"
#include "core/platform/ReportFailures.h"
#include "core/texts/Locales.h"
#include "ui/about/AboutPlaceholders.h"
#include "ui/about/CreditsCanvas.h"
#include "ui/about/CreditsTimer.h"
#include "ui/about/PictureCanvas.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <exception>

namespace {

QImage orPlaceholder(const QImage &picture, QImage (*placeholder)())
{
    return picture.isNull() ? placeholder() : picture;
}

} // namespace

QString AboutBox::defaultContactLine()
{
    return AboutCredits::contactLine();
}

bool AboutBox::Setup(int mode, const Pictures &pictures, QWidget *parent,
                     const QString &contactLine)
{
    const QString where = QStringLiteral("Setup Method in AboutBox Window");
    return reportFailures(where, 0, false, [&] {
        // Each use works on a fresh window, so the splash's shortened height and
        // disabled button never carry over to the About box.
        AboutBox window(pictures, parent);
        window.prepare(mode, contactLine);
        window.exec();
        return window.ReturnData;
    });
}

AboutBox::AboutBox(const Pictures &pictures, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // A fixed modal frame: no title bar, not movable, not resizable.
    setWindowTitle(QStringLiteral("Untitled"));
    setModal(true);
    setFixedSize(kDesignedWidth, kDesignedHeight);

    SplashCloseTimer = new QTimer(this);
    SplashCloseTimer->setObjectName(QStringLiteral("SplashCloseTimer"));
    SplashCloseTimer->setSingleShot(true);
    SplashCloseTimer->setTimerType(Qt::PreciseTimer);
    connect(SplashCloseTimer, &QTimer::timeout, this, &AboutBox::SplashCloseTimer_Action);

    AboutBoxPushButton = new QPushButton(this);
    AboutBoxPushButton->setObjectName(QStringLiteral("AboutBoxPushButton"));
    AboutBoxPushButton->setGeometry(365, kButtonTop, 80, 20);
    AboutBoxPushButton->setDefault(true);
    connect(AboutBoxPushButton, &QPushButton::clicked, this, &AboutBox::AboutBoxPushButton_Action);

    PagePanel1 = new QStackedWidget(this);
    PagePanel1->setObjectName(QStringLiteral("PagePanel1"));
    PagePanel1->setGeometry(0, 0, kDesignedWidth, 215);
    auto *aboutPage = new QWidget(PagePanel1);
    auto *splashPage = new QWidget(PagePanel1);
    PagePanel1->addWidget(aboutPage);
    PagePanel1->addWidget(splashPage);

    m_iconCanvas = new PictureCanvas(aboutPage);
    m_iconCanvas->setObjectName(QStringLiteral("Canvas1_0"));
    m_iconCanvas->setGeometry(198, 6, 64, 64);
    m_iconCanvas->setPicture(orPlaceholder(pictures.appIcon, &AboutPlaceholders::appIcon));

    m_aboutText = new QLabel(aboutPage);
    m_aboutText->setObjectName(QStringLiteral("StaticText1_3"));
    m_aboutText->setGeometry(80, 70, 300, kAboutTextHeight);
    m_aboutText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_aboutText->setTextFormat(Qt::PlainText);
    m_aboutText->setWordWrap(true);

    ScrollingCanvas = new CreditsCanvas(aboutPage);
    ScrollingCanvas->setObjectName(QStringLiteral("ScrollingCanvas"));
    ScrollingCanvas->setGeometry(15, 121, 430, 68);
    ScrollingCanvas->setTextFont(smallSystemFont());
    ScrollingCanvas->setBackColor(Qt::white);
    ScrollingCanvas->setFontColor(Qt::black);
    ScrollingCanvas->setFadeHeight(16);
    ScrollingCanvas->setCredits(AboutCredits::credits());
    ScrollingCanvas->Open();

    m_versionLabel = new QLabel(QStringLiteral("Version: ???"), splashPage);
    m_versionLabel->setObjectName(QStringLiteral("StaticText1_4"));
    m_versionLabel->setGeometry(360, 180, 100, 20);
    m_versionLabel->setFont(smallSystemFont());
    m_versionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_versionLabel->setTextFormat(Qt::PlainText);

    m_splashCanvas = new PictureCanvas(splashPage);
    m_splashCanvas->setObjectName(QStringLiteral("Canvas1_1"));
    m_splashCanvas->setGeometry(10, 0, 440, 210);
    m_splashCanvas->setPicture(
        orPlaceholder(pictures.splashScreen, &AboutPlaceholders::splashScreen));
    // The version label lies over the picture's lower right corner.
    m_versionLabel->raise();

    // Created after the page panel, so it lies over the panel's lower edge.
    m_badgeCanvas = new PictureCanvas(this);
    m_badgeCanvas->setObjectName(QStringLiteral("Canvas1_2"));
    m_badgeCanvas->setGeometry(122, 190, 216, 30);
    m_badgeCanvas->setPicture(orPlaceholder(pictures.aboutBadge, &AboutPlaceholders::aboutBadge));

    CreditsTimer1 = new CreditsTimer(this);
    CreditsTimer1->setObjectName(QStringLiteral("CreditsTimer1"));

    Open();
}

void AboutBox::Open()
{
    CreditsTimer1->setCanvas(ScrollingCanvas);
    ReturnData = true;
}

void AboutBox::prepare(int mode, const QString &contactLine)
{
    const QString version = VersionNumber::ShortVersion();
    if (mode == SplashMode) {
        m_splash = true;
        PagePanel1->setCurrentIndex(1);
        m_versionLabel->setText(Locales::kLabelVersion() + u' ' + version);
        SplashCloseTimer->start(kSplashMs);
        AboutBoxPushButton->setEnabled(false);
        // The button row now lies below the window's lower edge.
        setFixedSize(kDesignedWidth, kSplashHeight);
        return;
    }

    SplashCloseTimer->stop();
    PagePanel1->setCurrentIndex(0);
    QStringList lines {QStringLiteral("Fundlark ") + version, AboutCredits::copyrightLine()};
    if (!contactLine.isEmpty())
        lines.append(contactLine);
    m_aboutText->setText(lines.join(u'\n'));
    // The text keeps only the height of its lines; the credits start right
    // below it and end where they always do, so no blank line shows.
    const QRect text = m_aboutText->geometry();
    const int textHeight =
        qMin(kAboutTextHeight, int(lines.size()) * m_aboutText->fontMetrics().lineSpacing());
    m_aboutText->setGeometry(text.left(), text.top(), text.width(), textHeight);
    const QRect credits = ScrollingCanvas->geometry();
    const int creditsTop = text.top() + textHeight + 1;
    ScrollingCanvas->setGeometry(credits.left(), creditsTop, credits.width(),
                                 credits.bottom() + 1 - creditsTop);
    ScrollingCanvas->Open();
    AboutBoxPushButton->setText(Locales::kButtonOKCaption());
    // Placed as a default button of a button row: its best size, the right
    // margin, and the window ending one margin below it.
    const QSize best = AboutBoxPushButton->sizeHint();
    const int buttonWidth = qMax(best.width(), 69);
    AboutBoxPushButton->setGeometry(kDesignedWidth - buttonWidth - kMargin, kButtonTop, buttonWidth,
                                    best.height());
    setFixedSize(kDesignedWidth, kButtonTop + best.height() + kMargin);
}

void AboutBox::SplashCloseTimer_Action()
{
    m_closing = true;
    accept();
}

void AboutBox::AboutBoxPushButton_Action()
{
    m_closing = true;
    accept();
}

void AboutBox::reject()
{
    // Escape must not cut the splash short; on the About box it closes the
    // window like OK.
    if (m_splash)
        return;
    QDialog::reject();
}

void AboutBox::closeEvent(QCloseEvent *event)
{
    if (m_splash && !m_closing) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void AboutBox::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // Without a title bar the window needs an edge of its own.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

QFont AboutBox::smallSystemFont()
{
    // The desktop's small system font is about 11/13 of its system font.
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(qMax(7.0, font.pointSizeF() * 11.0 / 13.0));
    return font;
}
