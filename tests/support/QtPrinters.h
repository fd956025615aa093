/*
 * Teaches GoogleTest to print Qt values through PrintTo overloads, which it finds by
 * argument-dependent lookup because they stand in the same global namespace as the Qt types.
 */
#pragma once

#include <QByteArray>
#include <QChar>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTime>
#include <QUrl>
#include <QVariant>

#include <ostream>

// Readable test failure messages for Qt values. The build includes this
// header ahead of every test source, so every test program prints a failing
// QString as text rather than as bytes, and all agree on one printer.

inline void PrintTo(QStringView text, std::ostream *out)
{
    *out << '"' << text.toString().toStdString() << '"';
}

// Needed beside the view overload: for a QString, GoogleTest's own template would match better
// than a conversion to QStringView.
inline void PrintTo(const QString &text, std::ostream *out)
{
    PrintTo(QStringView(text), out);
}

// The size is passed along because a view need not end in a null character.
inline void PrintTo(QLatin1StringView text, std::ostream *out)
{
    *out << '"' << std::string(text.data(), size_t(text.size())) << '"';
}

// Quotes keep empty strings visible: a list of "a" and an empty string prints as {"a", ""}, an
// empty list as {}.
inline void PrintTo(const QStringList &list, std::ostream *out)
{
    *out << '{';
    for (qsizetype i = 0; i < list.size(); ++i)
        *out << (i ? ", " : "") << '"' << list.at(i).toStdString() << '"';
    *out << '}';
}

// Bytes outside letters, digits, ~ and the listed characters print as percent codes, so a line
// feed shows as %0A and a percent sign as %25.
inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << "QByteArray(\"" << bytes.toPercentEncoding(" ,;:/.-_").toStdString() << "\")";
}

// The letter A prints as 'A' (U+41). Hex mode stays set on a stream, so dec is put back for
// whatever is printed next.
inline void PrintTo(QChar c, std::ostream *out)
{
    *out << '\'' << QString(c).toStdString() << "' (U+" << std::hex << unsigned(c.unicode())
         << std::dec << ')';
}

// The type name tells apart variants with the same text, such as int(1) and QString(1).
inline void PrintTo(const QVariant &value, std::ostream *out)
{
    *out << value.typeName() << '(' << value.toString().toStdString() << ')';
}

inline void PrintTo(QDate date, std::ostream *out)
{
    *out << "QDate(" << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : "invalid")
         << ')';
}

// Milliseconds are included so that two times differing only there don't print alike.
inline void PrintTo(QTime time, std::ostream *out)
{
    *out << "QTime("
         << (time.isValid() ? time.toString(Qt::ISODateWithMs).toStdString() : "invalid") << ')';
}

inline void PrintTo(const QDateTime &moment, std::ostream *out)
{
    *out << "QDateTime("
         << (moment.isValid() ? moment.toString(Qt::ISODateWithMs).toStdString() : "invalid")
         << ')';
}

inline void PrintTo(const QUrl &url, std::ostream *out)
{
    *out << "QUrl(\"" << url.toString().toStdString() << "\")";
}

inline void PrintTo(QPoint point, std::ostream *out)
{
    *out << "QPoint(" << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(QSize size, std::ostream *out)
{
    *out << "QSize(" << size.width() << " x " << size.height() << ')';
}

inline void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << " x "
         << rect.height() << ')';
}

// Alpha comes first: opaque red prints as QColor(#ffff0000).
inline void PrintTo(const QColor &color, std::ostream *out)
{
    *out << "QColor(" << color.name(QColor::HexArgb).toStdString() << ')';
}
