// The headless rules of documents in the application: file identity, the Open Recent list's
// arithmetic and menu texts, and the quit review's decision.
#include "TestFiles.h"

#include "core/app/OpenRecentList.h"
#include "core/app/QuitReview.h"
#include "core/document/DocumentNames.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Builds a list from plain literals to keep the tables below short. The text is read as Latin-1,
// which is enough for these ASCII paths.
QStringList paths(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *name : names)
        list.append(QLatin1String(name));
    return list;
}

} // namespace

TEST(DocumentNames, SameFileIsDecidedByIdentityNotByName)
{
    TempFolder folder;
    const QString home = folder.filePath(QStringLiteral("Home/Budget.fdl"));
    const QString work = folder.filePath(QStringLiteral("Work/Budget.fdl"));
    // Two files share a name in different folders, and the link below has another name but leads
    // to the first one. Comparing names would therefore give the wrong answer both times.
    TestFiles::write(home, "a");
    TestFiles::write(work, "b");
    const QString link = folder.filePath(QStringLiteral("Link.fdl"));
    ASSERT_TRUE(QFile::link(home, link));

    // Goes through Work and back into Home, so the text differs from home although the file is the
    // same.
    const QString roundabout = folder.filePath(QStringLiteral("Work/../Home/./Budget.fdl"));
    EXPECT_EQ(DocumentNames::savedReference(roundabout), DocumentNames::savedReference(home));
    EXPECT_EQ(DocumentNames::savedReference(link), DocumentNames::savedReference(home));
    EXPECT_NE(DocumentNames::savedReference(work), DocumentNames::savedReference(home));
    // The display names are equal while the references differ, so a display name must not be used
    // to decide whether a document is already open.
    EXPECT_EQ(DocumentNames::displayName(work), DocumentNames::displayName(home));
    // A file that is gone still has an identity: its cleaned absolute path.
    EXPECT_EQ(DocumentNames::savedReference(folder.filePath(QStringLiteral("x/../Gone.fdl"))),
              folder.filePath(QStringLiteral("Gone.fdl")));
    // An empty path stays empty; it must not turn into the current folder.
    EXPECT_TRUE(DocumentNames::savedReference(QString()).isEmpty());
}

struct PushCase
{
    const char *name;
    QStringList before;
    QString file;
    QStringList after;
};

// GoogleTest finds this function by argument type and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const PushCase &c, std::ostream *out)
{
    *out << c.name;
}

class OpenRecentPush : public ::testing::TestWithParam<PushCase>
{
};

// Compares complete lists, so the order of the older entries is checked along with the new first
// one.
TEST_P(OpenRecentPush, PutsTheFileFirstOnceAndKeepsTen)
{
    const PushCase &c = GetParam();
    EXPECT_EQ(OpenRecentList::pushed(c.before, c.file), c.after);
}

// A file already in the list is taken out before it goes to the front, so the length grows only
// for a new file. With /1 to /10 listed, pushing /11 drops /10, but pushing /10 moves it up and
// loses nothing. The paths need not exist: /b/x/../B.fdl matches /b/B.fdl once it is cleaned, and
// the cleaned form is what gets listed. An empty file name leaves the list as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenRecentPush,
    ::testing::Values(
        PushCase {"IntoEmpty", {}, QStringLiteral("/b/A.fdl"), paths({"/b/A.fdl"})},
        PushCase {"NewFileOnTop", paths({"/b/A.fdl", "/b/B.fdl"}), QStringLiteral("/b/C.fdl"),
                  paths({"/b/C.fdl", "/b/A.fdl", "/b/B.fdl"})},
        PushCase {"ListedFileMovesUp", paths({"/b/A.fdl", "/b/B.fdl", "/b/C.fdl"}),
                  QStringLiteral("/b/C.fdl"), paths({"/b/C.fdl", "/b/A.fdl", "/b/B.fdl"})},
        PushCase {"FirstStaysFirst", paths({"/b/A.fdl", "/b/B.fdl"}), QStringLiteral("/b/A.fdl"),
                  paths({"/b/A.fdl", "/b/B.fdl"})},
        PushCase {"SameFileSpelledDifferently", paths({"/b/A.fdl", "/b/B.fdl"}),
                  QStringLiteral("/b/x/../B.fdl"), paths({"/b/B.fdl", "/b/A.fdl"})},
        PushCase {"EleventhDropsTheOldest",
                  paths({"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9", "/10"}),
                  QStringLiteral("/11"),
                  paths({"/11", "/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9"})},
        PushCase {"ListedFileInAFullListDropsNothingElse",
                  paths({"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9", "/10"}),
                  QStringLiteral("/10"),
                  paths({"/10", "/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9"})},
        PushCase {"NoFile", paths({"/b/A.fdl"}), QString(), paths({"/b/A.fdl"})}),
    [](const ::testing::TestParamInfo<PushCase> &param) { return param.param.name; });

TEST(OpenRecentList, ARelativeFileIsListedByItsAbsolutePath)
{
    // Resolved against the current folder when it is pushed, so the entry keeps its meaning if
    // that folder changes later.
    EXPECT_EQ(OpenRecentList::pushed({}, QStringLiteral("sub/A.fdl")),
              QStringList {QDir::current().absoluteFilePath(QStringLiteral("sub/A.fdl"))});
}

TEST(OpenRecentList, MenuTextsTellFilesOfOneNameApartByTheirFolder)
{
    // The folder is added just to the names that occur more than once: both Budget.fdl entries get
    // theirs, while Other.fdl between them stays short. Order and number match the list, so a menu
    // position can be used as a list position.
    EXPECT_EQ(OpenRecentList::menuTexts(
                  paths({"/u/Home/Budget.fdl", "/u/Other.fdl", "/u/Work/Budget.fdl"})),
              paths({".../Home/Budget.fdl", "Other.fdl", ".../Work/Budget.fdl"}));
    EXPECT_EQ(OpenRecentList::menuTexts(paths({"/u/Home/Budget.fdl", "/u/Work/Savings.fdl"})),
              paths({"Budget.fdl", "Savings.fdl"}));
    EXPECT_TRUE(OpenRecentList::menuTexts({}).isEmpty());
}

// With a single unsaved document its own question is enough, so the review starts at two.
TEST(QuitReview, OnlyTwoOrMoreUnsavedDocumentsAreReviewed)
{
    EXPECT_FALSE(QuitReview::needed(0));
    EXPECT_FALSE(QuitReview::needed(1));
    EXPECT_TRUE(QuitReview::needed(2));
    EXPECT_TRUE(QuitReview::needed(3));
    EXPECT_EQ(QuitReview::Message(3),
              QStringLiteral("You have 3 documents with unsaved changes. Do you want to review "
                             "these changes before quitting?"));
    // The ampersand marks the shortcut letter in Qt captions.
    EXPECT_EQ(QuitReview::discardCaption(), QStringLiteral("&Discard Changes"));
}

TEST(QuitReview, EachAnswerDecidesTheQuit)
{
    using Next = QuitReview::Next;
    // Reviewing also goes on to quit, because each unsaved document then asks for itself as it
    // closes. Only answer 3 passes over those questions, so an unexpected answer such as 0 must
    // not end up there and lose changes.
    EXPECT_EQ(QuitReview::afterAnswer(1), Next::Quit); // Review Changes
    EXPECT_EQ(QuitReview::afterAnswer(2), Next::StopQuit); // Cancel
    EXPECT_EQ(QuitReview::afterAnswer(3), Next::QuitDiscardingChanges); // Discard Changes
    EXPECT_EQ(QuitReview::afterAnswer(0), Next::Quit); // no answer: every document still asks
}
