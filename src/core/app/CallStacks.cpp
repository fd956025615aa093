/*
 * Produces readable stack lines from two sources. CleanStack takes mangled frame names, has
 * CleanMangledFunction split each at its percent signs and ParseParams decode the type codes, and
 * keeps the resulting signatures. currentStack asks the C library for the running thread's frames,
 * then parses and demangles the text it gets back. Without execinfo.h that second path is compiled
 * out and currentStack returns an empty list.
 */
#include "core/app/CallStacks.h"

#include <QByteArray>

#include <climits>
#include <cstdlib>
#include <memory>

#if __has_include(<execinfo.h>)
#include <cxxabi.h>
#include <execinfo.h>
#define FUNDLARK_HAVE_BACKTRACE 1
#endif

namespace CallStacks {

namespace {

// Applies to both paths: to the whole frame in CleanStack, and to the symbol before demangling in
// currentStack.
constexpr qsizetype kLongestFrame = 1000;

// Digits accumulate without overflowing on a frame made of digits.
void appendDigit(int &value, QChar digit)
{
    const int d = digit.digitValue();
    // The test comes before the multiplication, since signed overflow is undefined. With a 32-bit
    // int, 214748364 followed by 7 gives exactly INT_MAX; followed by 8 it is pinned to INT_MAX,
    // and further digits leave it there.
    value = value > (INT_MAX - d) / 10 ? INT_MAX : value * 10 + d;
}

// QChar::isDigit would also accept the digits of other scripts.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

// A state machine that reads one character at a time. For "&A1i4s", "&" opens a by-reference
// record, "A" marks the same record as an array, 1 goes into its dimensions, "i" becomes its type
// and 4 goes into its size; "s" then opens a second record.
QList<VariableDefinition> ParseParams(const QString &codes)
{
    enum class State { StartOfItem, ArrayDimensions, AfterTypeCode, ClassName };
    QList<VariableDefinition> records;
    State state = State::StartOfItem;
    // A record begun by "&" or "A" that has no type code yet belongs to the
    // item still being read.
    bool begunByPrefix = false;
    qsizetype i = 0;
    while (i < codes.size()) {
        const QChar c = codes.at(i);
        switch (state) {
        case State::StartOfItem:
            // A prefix has already added the record, so adding another here would split one item
            // in two.
            if (!begunByPrefix)
                records.append(VariableDefinition());
            if (c == u'&') {
                records.last().isByref = true;
                begunByPrefix = true;
            } else if (c == u'A') {
                begunByPrefix = true;
                state = State::ArrayDimensions;
            } else {
                records.last().type = c;
                begunByPrefix = false;
                state = State::AfterTypeCode;
            }
            ++i;
            break;
        case State::ArrayDimensions:
            if (isAsciiDigit(c)) {
                appendDigit(records.last().dimensions, c);
                ++i;
            } else {
                // The position stays put so that the character is read as the type code. The loop
                // still ends, because StartOfItem consumes a character each time.
                state = State::StartOfItem; // read again there, same record
            }
            break;
        case State::AfterTypeCode:
            if (c == u'<') {
                state = State::ClassName;
                ++i;
            } else if (isAsciiDigit(c)) {
                appendDigit(records.last().size, c);
                ++i;
            } else if (c == u'A') {
                // The array item's record is added here, so begunByPrefix must be set to stop
                // StartOfItem from adding another for the type code.
                records.append(VariableDefinition());
                begunByPrefix = true;
                state = State::ArrayDimensions;
                ++i;
            } else {
                state = State::StartOfItem; // read again there, new record
            }
            break;
        case State::ClassName:
            // A name without its closing ">" runs to the end of the codes and keeps what was read.
            if (c == u'>')
                state = State::StartOfItem;
            else
                records.last().name.append(c);
            ++i;
            break;
        }
    }
    return records;
}

MethodDefinition CleanMangledFunction(const QString &frame)
{
    MethodDefinition method;
    // Empty pieces are kept, so "Name%%" still counts as three and gives a method without result
    // or parameters. Pieces after the third are ignored.
    const QStringList pieces = frame.split(u'%');
    if (pieces.size() < 3)
        return method;
    QString name = pieces.at(0);
    const QString &resultCodes = pieces.at(1);
    const QString &parameterCodes = pieces.at(2);
    if (!parameterCodes.isEmpty())
        method.parameterTypes = ParseParams(parameterCodes);
    if (!resultCodes.isEmpty()) {
        const QList<VariableDefinition> results = ParseParams(resultCodes);
        if (!results.isEmpty())
            method.returnType = results.last();
    }
    const struct
    {
        QChar mark;
        bool MethodDefinition::*flag;
    } marks[] = {{u'$', &MethodDefinition::isExtends},
                 {u'=', &MethodDefinition::isAssigns},
                 {u'*', &MethodDefinition::isParamArray},
                 {u'#', &MethodDefinition::isEvent}};
    // Each mark sets its flag and is taken out of the name. "Title=%%s" thus gives the name
    // "Title", isAssigns set and one parameter of type "s".
    for (const auto &m : marks) {
        if (name.contains(m.mark)) {
            method.*(m.flag) = true;
            name.remove(m.mark);
        }
    }
    method.name = name;
    return method;
}

QStringList CleanStack(const QStringList &frames)
{
    // The program's own start-up routines; this platform's start-up and
    // event-loop frames never come in this scheme.
    static const QStringList skipped {QStringLiteral("% main"), QStringLiteral("_Main"),
                                      QStringLiteral("_NewAppInstance")};
    QStringList lines;
    for (const QString &frame : frames) {
        if (skipped.contains(frame) || frame.size() > kLongestFrame)
            continue;
        const QString line = CleanMangledFunction(frame).Operator_Convert();
        // "Sub ()" is what a frame that could not be split prints.
        if (!line.isEmpty() && line != u"Sub ()")
            lines.append(line);
    }
    return lines;
}

namespace {

#ifdef FUNDLARK_HAVE_BACKTRACE
// backtrace_symbols gives "path(symbol+0x1f) [0x...]", or "path(+0x1f) [0x...]"
// for a function the dynamic symbol table does not name.
struct RawFrame
{
    QByteArray module;
    QByteArray symbol;
    QByteArray offset;
};

// For "/bin/app(_Z3foov+0x1f) [0x1]" the module is "/bin/app", the symbol "_Z3foov" and the offset
// "0x1f".
RawFrame parseFrame(const char *line)
{
    const QByteArray text(line);
    RawFrame frame;
    const qsizetype open = text.indexOf('(');
    const qsizetype close = open < 0 ? -1 : text.indexOf(')', open);
    // Without a pair of parentheses only the module is filled in; currentStack drops such a frame,
    // as it has neither symbol nor offset.
    if (close < 0) {
        frame.module = text.left(text.indexOf(' '));
        return frame;
    }
    frame.module = text.left(open);
    const QByteArray inside = text.mid(open + 1, close - open - 1);
    const qsizetype plus = inside.lastIndexOf('+');
    frame.symbol = plus < 0 ? inside : inside.left(plus);
    frame.offset = plus < 0 ? QByteArray() : inside.mid(plus + 1);
    return frame;
}

QString demangled(const QByteArray &symbol)
{
    int status = 0;
    // __cxa_demangle allocates the text with malloc, so it must be released with free, not delete.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(symbol.constData(), nullptr, nullptr, &status), &std::free);
    // A plain C name such as "main" is not a mangled one and comes back unchanged, which the
    // comparison with "main" in currentStack relies on.
    return status == 0 && name ? QString::fromUtf8(name.get()) : QString::fromUtf8(symbol);
}

bool isStartUpFrame(const QString &name)
{
    static const QStringList startUp {QStringLiteral("QCoreApplication::exec()"),
                                      QStringLiteral("QGuiApplication::exec()"),
                                      QStringLiteral("QApplication::exec()")};
    return startUp.contains(name);
}
#endif

} // namespace

QStringList currentStack()
{
    QStringList lines;
#ifdef FUNDLARK_HAVE_BACKTRACE
    // On a deeper stack the outermost calls are cut off and the innermost kept.
    constexpr int kDeepest = 128;
    void *addresses[kDeepest];
    const int count = backtrace(addresses, kDeepest);
    // The result is one malloc block holding both the array and its strings: free the array alone,
    // and use the strings only while it lives.
    const std::unique_ptr<char *, decltype(&std::free)> symbols(backtrace_symbols(addresses, count),
                                                                &std::free);
    if (!symbols)
        return lines;
    for (int i = 0; i < count; ++i) {
        const RawFrame frame = parseFrame(symbols.get()[i]);
        if (frame.symbol.isEmpty()) {
            // No name to show: the module and offset still let a developer
            // find the function (addr2line -e module offset).
            const QByteArray module = frame.module.mid(frame.module.lastIndexOf('/') + 1);
            if (!module.isEmpty() && !frame.offset.isEmpty())
                lines.append(QString::fromUtf8(module + '+' + frame.offset));
            continue;
        }
        if (frame.symbol.size() > kLongestFrame)
            continue;
        const QString name = demangled(frame.symbol);
        if (name.startsWith(u"CallStacks::currentStack")) {
            // Whatever came before is the capture itself (a sanitizer's
            // interceptor of backtrace, say).
            lines.clear();
            continue;
        }
        if (name == u"main")
            break; // the rest is the C library starting the program
        if (!isStartUpFrame(name))
            lines.append(name);
    }
#endif
    return lines;
}

} // namespace CallStacks
