#include "core/document/UnreadLine.h"

#include "core/document/EntryFileLine.h"

namespace {

// Where the group number of a CAT1 line begins and where the field after it
// does, as the reader splits the line (quotes pair up as in every line);
// begin < 0 for any other line.
struct NumberField
{
    qsizetype begin = -1;
    qsizetype next = -1;
};

NumberField numberField(const UnreadLine &line)
{
    if (line.place != UnreadLine::Place::Categories)
        return {};
    const qsizetype comma = line.bytes.indexOf(',');
    if (comma < 0)
        return {};
    // One character per byte: "," and '"', all the split looks at, are
    // single bytes in UTF-8 and in Windows-1252 alike.
    const QString latin1 = QString::fromLatin1(line.bytes);
    const qsizetype next = EntryFileLine::rawField(latin1, comma + 1).next;
    if (next < 0)
        return {};
    return {comma + 1, next};
}

} // namespace

QByteArray UnreadLine::written(int number) const
{
    const NumberField field = numberField(*this);
    if (field.begin < 0)
        return bytes;
    return bytes.first(field.begin) + QByteArray::number(number) + ',' + bytes.sliced(field.next);
}

QByteArrayView UnreadLine::unchanged() const
{
    const NumberField field = numberField(*this);
    return field.begin < 0 ? QByteArrayView(bytes) : QByteArrayView(bytes).sliced(field.next - 1);
}
