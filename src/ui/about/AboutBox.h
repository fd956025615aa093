#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

class CreditsCanvas;
class CreditsTimer;
class PictureCanvas;
class QCloseEvent;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;

// The About window, which is also the start-up splash. Setup shows a fresh
// window modally and returns once it has closed:
//  - mode 0, the splash: the splash picture with the version; no button shows
//    and nothing the user does closes it; it closes itself after kSplashMs.
//  - mode 1, the About box: icon, name and version, copyright and contact
//    lines, the scrolling credits and an OK button.
// Setup returns True after a normal close in either mode, False when setting
// up the window failed (reported as a serious error).
class AboutBox final : public QDialog
{
    Q_OBJECT

public:
    enum Mode { SplashMode = 0, AboutMode = 1 };

    static constexpr int kSplashMs = 1500;
    static constexpr int kDesignedWidth = 460;
    static constexpr int kDesignedHeight = 287;
    static constexpr int kSplashHeight = kDesignedHeight - 35;
    static constexpr int kButtonTop = 256;
    static constexpr int kMargin = 20; // the modern desktop's window margin
    static constexpr int kAboutTextHeight = 50; // at most three lines

    // The program's pictures; a null one is drawn by AboutPlaceholders.
    struct Pictures
    {
        QImage appIcon; // 64 × 64, the About page
        QImage splashScreen; // 440 × 210, the splash page
        QImage aboutBadge; // 216 × 30, over the lower edge of both pages
    };

    // contactLine: the About page's contact line; an empty one is left out
    // and the credits move up to the text.
    static bool Setup(int mode, const Pictures &pictures = {}, QWidget *parent = nullptr,
                      const QString &contactLine = defaultContactLine());
    static QString defaultContactLine();

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    AboutBox(const Pictures &pictures, QWidget *parent);

    void Open();
    void prepare(int mode, const QString &contactLine);
    void SplashCloseTimer_Action();
    void AboutBoxPushButton_Action();

    static QFont smallSystemFont();

    bool ReturnData = false;
    bool m_splash = false;
    bool m_closing = false;

    QTimer *SplashCloseTimer;
    QPushButton *AboutBoxPushButton;
    QStackedWidget *PagePanel1;
    PictureCanvas *m_iconCanvas; // Canvas1 index 0
    QLabel *m_aboutText; // StaticText1 index 3
    CreditsCanvas *ScrollingCanvas;
    QLabel *m_versionLabel; // StaticText1 index 4
    PictureCanvas *m_splashCanvas; // Canvas1 index 1
    PictureCanvas *m_badgeCanvas; // Canvas1 index 2
    CreditsTimer *CreditsTimer1;
};
