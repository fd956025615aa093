// The question of the order of day and month on screen: the import of a
// statement whose dates nothing settles shows the program's alert with the
// file's first such date both ways and Cancel; the button the user clicks
// decides how the entries are dated. Both dates are written in the desktop's
// own long form: on a German desktop, German dates both ways.
#include "LocaleScope.h"
#include "NamesDocument.h"
#include "TestFiles.h"

#include "core/importexport/DocumentImport.h"
#include "core/importexport/ImportSetup.h"
#include "ui/platform/DialogPrompter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The real alerts; the options answered into the bank account Checking.
class RealAlerts final : public Prompter
{
public:
    RealAlerts() : m_previous(Prompter::install(this)) { }
    ~RealAlerts() override { Prompter::install(m_previous); }
    RealAlerts(const RealAlerts &) = delete;
    RealAlerts &operator=(const RealAlerts &) = delete;

    int standardAlert(const AlertRequest &request) override
    {
        return m_real.standardAlert(request);
    }
    QString chooseOpenFile(const FileRequest &) override { return {}; }
    QString chooseSaveFile(const FileRequest &) override { return {}; }
    void runImportOptions(ImportSetup &d) override
    {
        d.chooseDestination(ImportSetup::BankAccounts);
        d.chooseGroup(ImportSetup::rowOf(d.groupPopup(), u"Home"_s));
        d.chooseBankCategory(ImportSetup::rowOf(d.bankCategoryPopup(), u"Checking"_s));
        d.pressOk();
    }

private:
    DialogPrompter m_real;
    Prompter *m_previous;
};

struct Shown
{
    QString text;
    QStringList buttons;
};

// Clicks, in each alert as it comes up, the button whose caption the alert's
// turn names, and records what each showed; the first is photographed.
class Clicker
{
public:
    Clicker(QStringList captions, QString picture)
        : m_captions(std::move(captions)), m_picture(std::move(picture))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start(10);
    }

    QList<Shown> shown;

private:
    void look()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == m_last || m_captions.isEmpty())
            return;
        m_last = box;
        Shown seen {box->text(), {}};
        QAbstractButton *target = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            seen.buttons.append(button->text());
            if (button->text() == m_captions.first())
                target = button;
        }
        if (shown.isEmpty())
            box->grab().save(m_picture);
        shown.append(seen);
        m_captions.removeFirst();
        if (!target) {
            ADD_FAILURE() << "no button " << seen.buttons.join(u" | "_s).toStdString();
            box->reject();
            return;
        }
        QTest::mouseClick(target, Qt::LeftButton);
    }

    QStringList m_captions;
    QString m_picture;
    QTimer m_timer;
    QMessageBox *m_last = nullptr;
};

TEST(ImportDateQuestion, TheButtonClickedDecidesTheOrder)
{
    const LocaleScope locale {QLocale(u"de_DE"_s)};
    const struct
    {
        QString click;
        DocumentImport::Outcome::End end;
        QList<QDate> dates;
    } cases[] = {
        {u"Donnerstag, 1. Februar 2024"_s,
         DocumentImport::Outcome::End::Imported,
         {QDate(2024, 1, 1), QDate(2024, 2, 1), QDate(2024, 3, 1)}},
        {u"Dienstag, 2. Januar 2024"_s,
         DocumentImport::Outcome::End::Imported,
         {QDate(2024, 1, 1), QDate(2024, 1, 2), QDate(2024, 1, 3)}},
        {u"&Cancel"_s, DocumentImport::Outcome::End::Cancelled, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.click.toStdString());
        NamesDocument doc;
        doc.addCategory(u"Home"_s, u"Accounts"_s, u"Checking"_s);
        TempFolder folder;
        const QString path = folder.path() + u"/interest.qif"_s;
        TestFiles::write(path,
                         "!Type:Bank\nD01/01/2024\nPInterest\nT3.10\n^\n"
                         "D01/02/2024\nPInterest\nT3.12\n^\n"
                         "D01/03/2024\nPInterest\nT3.14\n^\n");
        RealAlerts prompter;
        QStringList clicks {c.click};
        if (c.end == DocumentImport::Outcome::End::Imported)
            clicks.append(u"&OK"_s);
        Clicker clicker(clicks, TestFiles::screenshotPath(folder.path(), u"date-question.png"_s));
        EXPECT_EQ(DocumentImport::ImportData(doc, path, nullptr, nullptr).end, c.end);
        ASSERT_EQ(clicker.shown.size(), clicks.size());
        EXPECT_EQ(clicker.shown.at(0).text,
                  u"Which comes first in the file's dates, the day or the month?"_s);
        QStringList buttons = clicker.shown.at(0).buttons;
        std::sort(buttons.begin(), buttons.end());
        EXPECT_EQ(buttons,
                  (QStringList {u"&Cancel"_s, u"Dienstag, 2. Januar 2024"_s,
                                u"Donnerstag, 1. Februar 2024"_s}));
        QList<QDate> dates;
        for (const EntryRecord &entry : doc.ArrBank)
            dates.append(entry.date);
        EXPECT_EQ(dates, c.dates);
    }
}

} // namespace
