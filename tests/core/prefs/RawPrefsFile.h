#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

// A second, independent connection to a preferences file, to look at its rows
// as stored and to change them behind the preferences object's back.
class RawPrefsFile
{
public:
    struct Row
    {
        QString name;
        QString type;
        double version = 0;
        QString value;
        QString lastModified;
    };

    explicit RawPrefsFile(const QString &path);
    ~RawPrefsFile();
    RawPrefsFile(const RawPrefsFile &) = delete;
    RawPrefsFile &operator=(const RawPrefsFile &) = delete;

    QList<Row> rows() const; // in table order
    QStringList names() const;
    std::optional<Row> row(const QString &name) const; // the first of that name
    QString tableStatement() const;
    // Runs a statement with bound values; fails the test on error.
    void exec(const QString &sql, const QVariantList &values = {});

private:
    QString m_connection;
};
