// Every file named at launch opens, in the order given, whenever it comes:
// several on one command line, one a second launch hands over during the
// first one's splash, two launches at the same moment; a file that cannot
// be opened is said so. Launches of the program in real processes, each run
// with a session and configuration of its own.
#include "LaunchProcess.h"
#include "TestFiles.h"

#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString shown(const QStringList &files)
{
    return QStringLiteral("documents: ") + files.join(QLatin1Char('|'));
}

class Launches : public ::testing::Test
{
protected:
    QString document(const QString &name)
    {
        const QString path = files.filePath(name);
        TestFiles::write(path, TestFiles::currentDocument());
        return path;
    }

    std::unique_ptr<LaunchProcess> launch(const QStringList &arguments, int holdSplashFor = 0,
                                          bool answerWhenTold = false)
    {
        QProcessEnvironment environment = LaunchProcess::session(runtime, &configuration);
        // Freed memory is filled at once: a use of it inside Qt, which the
        // sanitizer does not watch, then fails there and then.
        const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           options + (options.isEmpty() ? QString() : QStringLiteral(":"))
                               + QStringLiteral("max_free_fill_size=1048576:free_fill_byte=190"));
        if (holdSplashFor > 0)
            environment.insert(QStringLiteral("FUNDLARK_PROBE_HOLD_SPLASH"),
                               QString::number(holdSplashFor));
        if (answerWhenTold)
            environment.insert(QStringLiteral("FUNDLARK_PROBE_ANSWER_WHEN_TOLD"),
                               QStringLiteral("1"));
        return std::make_unique<LaunchProcess>(QString::fromUtf8(FUNDLARK_LAUNCH_PROBE), arguments,
                                               environment);
    }

    // The program's documents as it printed them last, once told to end.
    static QString finalDocuments(LaunchProcess &program)
    {
        program.free();
        EXPECT_TRUE(program.ended()) << program.errors().toStdString();
        return program.lines().value(program.lines().size() - 1);
    }

    TempFolder runtime;
    TempFolder configuration;
    TempFolder files;
};

// "fundlark a.fdl b.fdl" opened only b.fdl, without a word.
TEST_F(Launches, EveryFileOnTheCommandLineOpensInTheOrderGiven)
{
    const QString a = document(QStringLiteral("a.fdl"));
    const QString b = document(QStringLiteral("b.fdl"));
    const QString c = document(QStringLiteral("c.fdl"));
    const QString missing = files.filePath(QStringLiteral("missing.fdl"));

    const auto program = launch({a, missing, b, c});

    ASSERT_TRUE(program->says(shown({a, b, c}))) << program->lines().join(u'\n').toStdString();
    EXPECT_TRUE(program->said(
        QStringLiteral("alert: File not found | The file \"") + missing
        + QStringLiteral("\" could not be found. It may have been moved, renamed or deleted.")))
        << program->lines().join(u'\n').toStdString();
    EXPECT_EQ(finalDocuments(*program), shown({a, b, c}));
}

// A second launch while the first one's splash is up handed its file over
// into the slot of the first one's, which was then never opened.
TEST_F(Launches, AFileHandedOverDuringTheSplashOpensAfterTheFileOfTheFirstLaunch)
{
    const QString a = document(QStringLiteral("a.fdl"));
    const QString b = document(QStringLiteral("b.fdl"));

    const auto first = launch({a}, 2);
    ASSERT_TRUE(first->says(QStringLiteral("splash up")));
    const auto second = launch({b});

    EXPECT_TRUE(second->ended()) << "it handed its file over";
    ASSERT_TRUE(first->says(shown({a, b}))) << first->lines().join(u'\n').toStdString();
    EXPECT_TRUE(first->said(QStringLiteral("held ") + b)) << "handed over while the splash was up";
    EXPECT_EQ(finalDocuments(*first), shown({a, b}));
}

// Two launches at the same moment showed one document of the two.
TEST_F(Launches, TwoLaunchesAtTheSameMomentOpenBothFiles)
{
    for (int pair = 0; pair < 3; ++pair) {
        SCOPED_TRACE(pair);
        const TempFolder session;
        const QString a = document(QStringLiteral("a%1.fdl").arg(pair));
        const QString b = document(QStringLiteral("b%1.fdl").arg(pair));
        const auto environment = LaunchProcess::session(session, &configuration);
        LaunchProcess one(QString::fromUtf8(FUNDLARK_LAUNCH_PROBE), {a}, environment);
        LaunchProcess other(QString::fromUtf8(FUNDLARK_LAUNCH_PROBE), {b}, environment);

        LaunchProcess *serving = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (LaunchProcess *launched : {&one, &other}) {
                    if (launched->said(QStringLiteral("splash up")))
                        serving = launched;
                }
                return serving != nullptr;
            },
            60000));
        LaunchProcess &handing = serving == &one ? other : one;
        EXPECT_TRUE(handing.ended()) << "it handed its file over";
        const bool both = QTest::qWaitFor(
            [&] {
                return serving->said(shown({a, b})) || serving->said(shown({b, a}));
            },
            60000);
        EXPECT_TRUE(both) << serving->lines().join(u'\n').toStdString();
        const QString last = finalDocuments(*serving);
        EXPECT_TRUE(last == shown({a, b}) || last == shown({b, a})) << last.toStdString();
    }
}

// A second launch handed over a file whose open shows an alert; when the
// alert was answered, after that launch had ended, the first program died
// with every window and unsaved change (the connection of the ended launch
// was deleted under the alert, inside its own handler). Now it goes on.
TEST_F(Launches, AHandedOverFileThatAlertsLeavesTheProgramGoingOnWithItsChanges)
{
    const QString a = document(QStringLiteral("a.fdl"));
    // An entry of a category the file does not list: opened, and told as damaged.
    const QString damaged = files.filePath(QStringLiteral("damaged.fdl"));
    TestFiles::write(
        damaged, TestFiles::currentDocument() + "EXP,1;2;2010,Unlisted,Tea,1.00,,Home,Cash,,,,\n");
    const QString noDocument = files.filePath(QStringLiteral("picture.fdl"));
    TestFiles::write(noDocument, TestFiles::noise(77, 4096));
    const QString b = document(QStringLiteral("b.fdl"));

    const auto first = launch({a}, 0, true);
    ASSERT_TRUE(first->says(shown({a}))) << first->lines().join(u'\n').toStdString();
    // Its scheduled entries were filled in up to today: a change not saved.
    ASSERT_TRUE(first->says(QStringLiteral("changed: ") + a));

    const struct
    {
        QString file;
        QString alert;
        QStringList open;
    } handOvers[] = {
        {damaged, QStringLiteral("alert: The file is damaged | "), {a, damaged}},
        {noDocument, QStringLiteral("alert: The file cannot be opened | "), {a, damaged}},
    };
    int alerts = 0;
    for (const auto &handOver : handOvers) {
        SCOPED_TRACE(handOver.file.toStdString());
        const auto second = launch({handOver.file});
        const QString alert = first->saysStarting(handOver.alert);
        ASSERT_FALSE(alert.isEmpty()) << first->lines().join(u'\n').toStdString();
        EXPECT_TRUE(second->ended()) << "the launch ended while the alert was up";
        ++alerts;
        first->tell("answer");
        ASSERT_TRUE(first->says(shown(handOver.open))) << first->lines().join(u'\n').toStdString();
    }
    // Still going: a third launch's file opens beside the others.
    const auto third = launch({b});
    EXPECT_TRUE(third->ended());
    ASSERT_TRUE(first->says(shown({a, damaged, b}))) << first->lines().join(u'\n').toStdString();
    EXPECT_TRUE(first->said(QStringLiteral("changed: ") + a + u'|' + damaged))
        << first->lines().join(u'\n').toStdString();
    EXPECT_EQ(first->lines().filter(QStringLiteral("alert: ")).size(), alerts);
    EXPECT_EQ(finalDocuments(*first), shown({a, damaged, b}));
}

} // namespace
