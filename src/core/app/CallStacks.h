#pragma once

#include "core/app/MethodDefinition.h"
#include "core/app/VariableDefinition.h"

#include <QList>
#include <QString>
#include <QStringList>

// Readable call stacks for error reports.
//
// Frame names in the mangled scheme "name%result codes%parameter codes" (name
// with the marks "#" event, "=" setter, "*" paramarray, "$" extends; codes as
// type items "&", "A<digits>", type character, size digits, "<Class>") are
// decoded into signatures such as "Sub App.HandleException( App, string )".
// currentStack gives this program's own stack as demangled C++ function names.
// None of these functions throws; they keep no state.
namespace CallStacks {

// The readable lines of a stack of mangled frame names, first to last: frames of
// the start-up chain, frames over 1,000 characters and frames that cannot be
// read are dropped. An empty stack gives an empty list.
QStringList CleanStack(const QStringList &frames);

// The decoded frame; an empty definition (printing "Sub ()") when the frame has
// fewer than two "%".
MethodDefinition CleanMangledFunction(const QString &frame);

// One record per type item of the codes, in order.
QList<VariableDefinition> ParseParams(const QString &codes);

// The calling thread's stack at the point of the call, innermost first, one
// demangled function signature per line ("App::HandleException(QString const&,
// ...)"). A function the symbol table does not name (file-local functions)
// gives "module+offset" ("fundlark+0x1a2b"). This function's own frames and
// those of the start-up chain (main and the C library frames below it, the Qt
// application's exec) are left out, as are names over 1,000 characters. Names of functions in
// the program itself need the executable linked with -rdynamic, which linking
// fundlark_core arranges.
QStringList currentStack();

} // namespace CallStacks
