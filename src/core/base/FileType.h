#pragma once

#include <QString>
#include <QStringList>

// One kind of file the program reads or writes: a display name, the file-name
// extensions (each with its leading dot, several separated by ";"), and the
// classic Mac type and creator codes, kept as data only: files are recognised
// by extension here. Immutable once made.
class FileType
{
public:
    FileType(QString name, QString extensions, QString macType, QString macCreator);

    const QString &name() const { return m_name; }
    const QString &extensions() const { return m_extensions; }
    const QString &macType() const { return m_macType; }
    const QString &macCreator() const { return m_macCreator; }

    // The text form of the record is its name.
    QString toString() const { return m_name; }
    // {".prefs", ".pref", ".inf"}
    QStringList extensionList() const;
    // Open and save dialog filter in Qt's form: "Preferences (*.prefs *.pref *.inf)".
    QString filter() const;
    // Whether the file name ends in one of the extensions, in any letter case
    // (files from other systems often arrive as "STATEMENT.QIF").
    bool matches(const QString &fileName) const;

private:
    QString m_name;
    QString m_extensions;
    QString m_macType;
    QString m_macCreator;
};
