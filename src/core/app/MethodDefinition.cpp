/*
 * Builds a readable signature from a decoded frame: the kind word, the name, the parameter types
 * in brackets and, for a method with a result, its type.
 */
#include "core/app/MethodDefinition.h"

#include <QStringList>

QString MethodDefinition::Operator_Convert() const
{
    // The event mark wins over the result: an event that returns something still starts with
    // "Event".
    QString text = isEvent ? QStringLiteral("Event ")
                           : (isFunction() ? QStringLiteral("Function ") : QStringLiteral("Sub "));
    text += name + u'(';
    if (hasParameters()) {
        const qsizetype last = parameterTypes.size() - 1;
        QStringList printed;
        for (qsizetype k = 0; k <= last; ++k) {
            QString parameter;
            // With a single parameter, k is both 0 and last, so several marks can stand before one
            // type, as in "extends assigns string".
            if (isExtends && k == 0)
                parameter += QStringLiteral("extends ");
            if (isAssigns && k == last)
                parameter += QStringLiteral("assigns ");
            if (isParamArray && k == last)
                parameter += QStringLiteral("paramarray ");
            printed.append(parameter + parameterTypes.at(k).typeName());
        }
        text += u' ' + printed.join(QStringLiteral(", ")) + u' ';
    }
    text += u')';
    if (isFunction())
        text += QStringLiteral("as ") + returnType->typeName();
    return text;
}
