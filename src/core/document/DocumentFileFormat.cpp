#include "core/document/DocumentFileFormat.h"

#include "core/BuildConfig.h"
#include "core/document/FileVersion.h"
#include "core/importexport/Windows1252.h"

#include <QStringDecoder>

#include <algorithm>

namespace DocumentFileFormat {

namespace {
constexpr char16_t kLineSeparator = u'\u2028';
}

QString header()
{
    return QStringLiteral("TYPE,DATE,CATEGORY,ITEM,COST,TAX,GROUP,PAYMENT");
}

QString writerVersion()
{
    const QString own = QStringLiteral(FUNDLARK_VERSION);
    return FileVersion::parse(own).isBelow(1, 8) ? QStringLiteral("1.8.0") : own;
}

QString escapeLineBreaks(const QString &text)
{
    const auto hasBreak = [](QChar c) {
        return c == u'\n' || c == u'\r';
    };
    if (std::none_of(text.cbegin(), text.cend(), hasBreak))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            result += QChar(kLineSeparator);
        } else if (c == u'\n') {
            result += QChar(kLineSeparator);
        } else {
            result += c;
        }
    }
    return result;
}

QString unescapeLineBreaks(QString text)
{
    if (text.contains(QChar(kLineSeparator)))
        text.replace(QChar(kLineSeparator), QChar(u'\n'));
    return text;
}

QString decode(const QByteArray &bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(view);
    if (!utf8.hasError())
        return text;
    // Line by line, each line end kept, so only the lines in another code
    // page are read as one.
    text.clear();
    text.reserve(view.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i <= view.size(); ++i) {
        if (i < view.size() && view[i] != '\n' && view[i] != '\r')
            continue;
        text += Windows1252::decodeUnlessUtf8(view.sliced(start, i - start));
        if (i < view.size())
            text += QLatin1Char(view[i]);
        start = i + 1;
    }
    return text;
}

QList<QStringView> splitLines(const QString &text)
{
    QList<QStringView> lines;
    const QStringView all(text);
    qsizetype start = 0;
    const qsizetype n = all.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = all[i];
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(all.sliced(start, i - start));
        if (c == u'\r' && i + 1 < n && all[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(all.sliced(start));
    return lines;
}

QStringList splitFields(QStringView line, qsizetype most)
{
    QStringList fields;
    qsizetype start = 0;
    while (fields.size() < most) {
        const qsizetype comma = line.indexOf(u',', start);
        fields.append(line.sliced(start, (comma < 0 ? line.size() : comma) - start).toString());
        if (comma < 0)
            break;
        start = comma + 1;
    }
    return fields;
}

} // namespace DocumentFileFormat
