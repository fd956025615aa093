
/*
 * Checks how encoded stack frames become readable signatures, from single type codes up to whole
 * stacks. The table tests feed fixed strings to CallStacks::ParseParams, CleanMangledFunction and
 * CleanStack, and compare the text or the fields that come back. The last test takes a real stack
 * from the running program instead, so it depends on the function names the platform can supply at
 * run time.
 */
#include "core/app/CallStacks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace {

struct FrameCase
{
    const char *frame;
    const char *printed;
};

// A frame reads name%result%parameters. Marks in the name shape the output: # gives Event, = gives
// assigns, * gives paramarray and $ gives extends. Without #, a result makes it a Function and an
// empty result a Sub. So "App.Count%i4%" has the result i4 and no parameters, and prints "Function
// App.Count()as int32"; frames lacking a name or a second percent sign print "Sub ()".
TEST(StackCleaner, FramesPrintAsSignatures)
{
    const FrameCase cases[] = {
        {"App.HandleException%%o<App>so<RuntimeException>si4",
         "Sub App.HandleException( App, string, RuntimeException, string, int32 )"},
        {"App.#UnhandledException%b%o<App>o<RuntimeException>",
         "Event App.UnhandledException( App, RuntimeException )as boolean"},
        {"WindowUtils.*$ResizeControls%%o<Window>A1o<RectControl>",
         "Sub WindowUtils.ResizeControls( extends Window, paramarray RectControl )"},
        {"WindowUtils.$GetWindowBounds%A1i4%o<Window>",
         "Function WindowUtils.GetWindowBounds( extends Window )as int32"},
        {"% main", "Sub ()"},
        {"nopercent", "Sub ()"},
        {"One%Piece", "Sub ()"},
        {"%%", "Sub ()"},
        // Result but no parameters: no space inside the brackets.
        {"App.Count%i4%", "Function App.Count()as int32"},
        {"App.#Open%b%", "Event App.Open()as boolean"},
        // A setter: "assigns" before the last parameter, then "paramarray".
        {"Doc.=Title%%o<Doc>s", "Sub Doc.Title( Doc, assigns string )"},
        {"Doc.=*Items%%o<Doc>s", "Sub Doc.Items( Doc, assigns paramarray string )"},
        {"Doc.=$Only%%s", "Sub Doc.Only( extends assigns string )"},
        // A mark written twice is removed everywhere.
        {"A.#B.#C%%", "Event A.B.C()"},
        {"Document.Document.Find%%o<Document>", "Sub Document.Document.Find( Document )"},
        {"X.Y%%c", "Sub X.Y(  )"}, // an unknown type code prints empty
        {"X.Y%%sb%ignored%", "Sub X.Y( string, boolean )"},
        {"X.Y%i4i8%", "Function X.Y()as int64"}, // the last result item counts
    };
    for (const FrameCase &c : cases) {
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(CallStacks::CleanMangledFunction(QString::fromUtf8(c.frame)).Operator_Convert(),
                  QString::fromUtf8(c.printed));
    }
}

// Sizes are in bytes and names in bits, so i4 becomes int32 and u2 becomes uint16. The codes c, e
// and v give an empty name yet still take a place in the list, as does a lone & at the end. An
// overlong size is capped at INT_MAX, and the expected name then needs 64-bit arithmetic:
// 2147483647 * 8 = 17179869176.
TEST(StackCleaner, TypeItemsDecode)
{
    const struct
    {
        const char *codes;
        QStringList typeNames;
    } cases[] = {
        {"i4", {QStringLiteral("int32")}},
        {"u1", {QStringLiteral("uint8")}},
        {"f4", {QStringLiteral("single")}},
        {"f8", {QStringLiteral("double")}},
        {"f", {QStringLiteral("double")}},
        {"i", {QStringLiteral("int0")}},
        {"i8u2", {QStringLiteral("int64"), QStringLiteral("uint16")}},
        {"bsp", {QStringLiteral("boolean"), QStringLiteral("string"), QStringLiteral("ptr")}},
        {"x", {QStringLiteral("?")}},
        {"t<Rect>", {QStringLiteral("Rect")}},
        {"cevi4", {QString(), QString(), QString(), QStringLiteral("int32")}},
        {"&i4", {QStringLiteral("int32")}},
        {"A1s", {QStringLiteral("string")}},
        {"sA1s", {QStringLiteral("string"), QStringLiteral("string")}},
        {"&A2o<Window>s", {QStringLiteral("Window"), QStringLiteral("string")}},
        {"o<Window>A1o<RectControl>", {QStringLiteral("Window"), QStringLiteral("RectControl")}},
        {"", {}},
        {"s&", {QStringLiteral("string"), QString()}},
        {"i99999999999999999999", {QStringLiteral("int") + QString::number(qint64(INT_MAX) * 8)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.codes);
        QStringList typeNames;
        for (const VariableDefinition &v : CallStacks::ParseParams(QString::fromUtf8(c.codes)))
            typeNames.append(v.typeName());
        EXPECT_EQ(typeNames, c.typeNames);
    }
}

// The & and the A12 belong to the next item alone: the window is by reference with 12 dimensions,
// the i4 after it is neither by reference nor an array, and s is by reference again through its
// own &.
TEST(StackCleaner, TypeItemsKeepReferenceArrayAndName)
{
    const QList<VariableDefinition> records =
        CallStacks::ParseParams(QStringLiteral("&A12o<Window>i4&s"));
    // Fatal on purpose, since the lines below index three records.
    ASSERT_EQ(records.size(), 3);
    EXPECT_TRUE(records[0].isByref);
    EXPECT_EQ(records[0].dimensions, 12);
    EXPECT_EQ(records[0].type, QStringLiteral("o"));
    EXPECT_EQ(records[0].name, QStringLiteral("Window"));
    EXPECT_FALSE(records[1].isByref);
    EXPECT_EQ(records[1].dimensions, 0);
    EXPECT_EQ(records[1].size, 4);
    EXPECT_TRUE(records[2].isByref);
    EXPECT_EQ(records[2].type, QStringLiteral("s"));

    // All four marks at once must each set their flag and vanish from the name. The result b makes
    // isFunction() true even though the method is also an event.
    const MethodDefinition method =
        CallStacks::CleanMangledFunction(QStringLiteral("App.#=*$X%b%s"));
    EXPECT_TRUE(method.isEvent && method.isAssigns && method.isParamArray && method.isExtends);
    EXPECT_TRUE(method.isFunction());
    EXPECT_FALSE(method.isSub());
    EXPECT_TRUE(method.hasParameters());
    EXPECT_EQ(method.name, QStringLiteral("App.X"));
}

TEST(StackCleaner, CleanStackDropsStartUpLongAndUnreadableFrames)
{
    // The prefix, 993 letters and "%%i4s" make 2 + 993 + 5 = 1000 characters, the longest frame
    // kept. The extra b would be a valid boolean parameter, so length alone is what drops the
    // second frame.
    const QString atLimit = QStringLiteral("M.") + QString(993, u'x') + QStringLiteral("%%i4s");
    const QString overLimit = atLimit + u'b';
    ASSERT_EQ(atLimit.size(), 1000);
    // Frames are dropped one by one and the rest keep their order: "M.F%b%" still prints although
    // it follows "garbage" and "_Main".
    const struct
    {
        QStringList frames;
        QStringList lines;
    } cases[] = {
        {{}, {}},
        {{QStringLiteral("% main"), QStringLiteral("_Main"), QStringLiteral("_NewAppInstance")},
         {}},
        {{QStringLiteral("App.Run%%o<App>"), QStringLiteral("garbage"), QStringLiteral("_Main"),
          QStringLiteral("M.F%b%")},
         {QStringLiteral("Sub App.Run( App )"), QStringLiteral("Function M.F()as boolean")}},
        {{atLimit, overLimit},
         {QStringLiteral("Sub M.") + QString(993, u'x') + QStringLiteral("( int32, string )")}},
    };
    for (const auto &c : cases) {
        // The frame counts 0, 3, 4 and 2 differ, so the count is enough to tell which case failed.
        SCOPED_TRACE(c.frames.size());
        EXPECT_EQ(CallStacks::CleanStack(c.frames), c.lines);
    }
}

} // namespace

// Outside the anonymous namespace, since only functions with external linkage
// have a name in the dynamic symbol table, and kept out of line so that it shows
// as a frame of its own.
[[gnu::noinline]] QStringList stackFromNamedFunction()
{
    QStringList stack = CallStacks::currentStack();
    // Leaves something to do after the call, so the compiler can't make it a tail call, which
    // would take this function's own frame off the stack.
    asm volatile("" ::: "memory");
    return stack;
}

// The helper must be the first line, with nothing from CallStacks above it. The test body is found
// by the test's name, which GoogleTest builds into the name of the class it generates.
TEST(StackCleaner, CurrentStackNamesTheCallersInnermostFirst)
{
    const QStringList stack = stackFromNamedFunction();
    // first() on an empty list is not allowed, so the test stops here if no frames came back.
    ASSERT_FALSE(stack.isEmpty());
    EXPECT_TRUE(stack.first().contains(QStringLiteral("stackFromNamedFunction")))
        << stack.join(u'\n').toStdString();
    const auto testBody = std::find_if(stack.cbegin(), stack.cend(), [](const QString &line) {
        return line.contains(QStringLiteral("CurrentStackNamesTheCallersInnermostFirst"));
    });
    EXPECT_NE(testBody, stack.cend()) << stack.join(u'\n').toStdString();
    // The capturing code's own frames, main, the C library's start-up and nameless frames must all
    // be left out.
    for (const QString &line : stack) {
        EXPECT_FALSE(line.startsWith(QStringLiteral("CallStacks::")));
        EXPECT_NE(line, QStringLiteral("main"));
        EXPECT_FALSE(line.contains(QStringLiteral("__libc_start")));
        EXPECT_FALSE(line.isEmpty());
    }
}
