/*
 * Maps a one-character type code to the type name shown in a signature, using the size or the
 * stored name where the code alone is not enough.
 */
#include "core/app/VariableDefinition.h"

QString VariableDefinition::typeName() const
{
    if (type == u"b")
        return QStringLiteral("boolean");
    if (type == u"f")
        return size == 4 ? QStringLiteral("single") : QStringLiteral("double");
    // The size is in bytes and the name in bits: 4 gives "int32". Widening first keeps the product
    // from overflowing int.
    if (type == u"i")
        return QStringLiteral("int") + QString::number(qint64(size) * 8);
    if (type == u"o")
        return name;
    if (type == u"s")
        return QStringLiteral("string");
    if (type == u"t")
        return name;
    if (type == u"u")
        return QStringLiteral("uint") + QString::number(qint64(size) * 8);
    if (type == u"p")
        return QStringLiteral("ptr");
    if (type == u"x")
        return QStringLiteral("?");
    return QString();
}
