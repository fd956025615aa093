#pragma once

#include "core/app/VariableDefinition.h"

#include <QList>
#include <QString>

#include <optional>

// One decoded frame of a call stack: qualified name, marks, parameter types and
// result type, printed as a readable signature by Operator_Convert.
struct MethodDefinition
{
    std::optional<VariableDefinition> returnType; // none: a method without result
    QList<VariableDefinition> parameterTypes; // for a class method, the receiver first
    bool isAssigns = false; // "=": the last parameter is the assigned value
    bool isParamArray = false; // "*": the last parameter takes any number of values
    bool isExtends = false; // "$": extends the type of the first parameter
    bool isEvent = false; // "#"
    QString name; // qualified name without the marks

    bool isFunction() const { return returnType.has_value(); }
    bool isSub() const { return !returnType.has_value(); }
    bool hasParameters() const { return !parameterTypes.isEmpty(); }

    // "Sub App.HandleException( App, string )", "Event App.Open()as boolean";
    // an empty definition prints "Sub ()".
    QString Operator_Convert() const;
};
