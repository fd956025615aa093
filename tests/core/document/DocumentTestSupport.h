#pragma once

#include "LocaleScope.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVariant>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

// Translates the program's texts by key ("App_Locales.kLabelTotalExpenses")
// for the life of the object, as an installed translation file would.
class ScopedTranslation : public QTranslator
{
public:
    explicit ScopedTranslation(std::initializer_list<std::pair<const char *, QString>> texts)
    {
        for (const auto &[key, text] : texts)
            m_texts.insert(QString::fromLatin1(key), text);
        QCoreApplication::installTranslator(this);
    }
    ~ScopedTranslation() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return m_texts.value(QString::fromLatin1(sourceText));
    }

private:
    QHash<QString, QString> m_texts;
};

// The lines of a file's bytes, without their ends.
inline QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The first column of the first row of a query, or an invalid QVariant.
inline QVariant scalar(const QSqlDatabase &db, const QString &sql,
                       std::initializer_list<QVariant> values = {})
{
    QSqlQuery query(db);
    EXPECT_TRUE(query.prepare(sql)) << sql.toStdString();
    int i = 0;
    for (const QVariant &value : values)
        query.bindValue(i++, value);
    EXPECT_TRUE(query.exec()) << sql.toStdString();
    return query.next() ? query.value(0) : QVariant();
}

// Every row of a query as texts joined by "|", in result order.
inline QStringList rows(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
    QStringList result;
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields.append(query.value(i).toString());
        result.append(fields.join(u'|'));
    }
    return result;
}

// Collects a line written piece by piece (an entry's writeFileLine).
struct LineOut
{
    QString text;
    void append(QStringView piece) { text += piece; }
    void append(char ascii) { text += QLatin1Char(ascii); }
    void appendNumber(int number) { text += QString::number(number); }
};
