#pragma once

#include <QString>

// One parameter or result type decoded from a mangled frame name (see
// CallStacks): a one-character type code with its size, array dimensions,
// by-reference mark and class or structure name.
struct VariableDefinition
{
    QString type; // the type code, empty when none was read
    bool isByref = false; // "&"
    int dimensions = 0; // "A" and digits; stored, not printed
    QString name; // between "<" and ">"
    int size = 0; // digits after the type code, in bytes

    // The printed name: "boolean", "single"/"double", "int32", "uint8",
    // "string", the class or structure name, "ptr", "?"; empty for other codes.
    QString typeName() const;
};
