#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>

#include <optional>

// Builds legacy preferences files byte by byte: 41 big-endian values in their
// fixed order, with the start offset of each position recorded so tests can
// cut a file short or spoil a length exactly where they mean to.
class LegacyPrefsFile
{
public:
    // One value per position, as the file stores it; the defaults differ from
    // the program's built-in values so an imported value is always visible.
    struct Settings
    {
        QByteArray autoItemsColor = "10,20,30"; // 1
        QByteArray bankAccountsColor = "1,2,3"; // 2
        QByteArray expensesColor = "4,5,6"; // 3
        QByteArray incomeColor = "7,8,9"; // 4
        QByteArray totalsColor = "11,12,13"; // 5
        quint8 dateAllEntries = 0; // 6
        QByteArray dateColor = "200,100,50"; // 7
        quint8 dateBold = 1; // 8
        quint8 dateItalic = 2; // 9
        quint8 dateUnderline = 255; // 10
        qint16 dateType = 2; // 11
        double taxRate = 0.075; // 12
        quint8 fillInAutoItems = 0; // 13
        qint16 finYearStarts = 7; // 14
        double unusedDouble = 3.5; // 15
        quint8 unusedByte = 1; // 16
        quint8 orgWishList = 1; // 17
        QByteArray overSpendColor = "250,1,2"; // 18
        quint8 showMonthlyTotals = 0; // 19
        QByteArray wishlistColor = "9,9,9"; // 20
        quint8 fillInConfirm = 1; // 21
        quint8 colorRows = 0; // 22
        QByteArray rowColor = "213,225,255"; // 23
        QByteArray gridFont = "Legacy Sans"; // 24
        qint16 gridFontSize = 14; // 25
        QByteArray startupFile = " "; // 26
        QByteArray recentPaths; // 27
        quint8 disableAutocomplete = 1; // 28
        QByteArray entryNames = "Food,\"Rent, flat\",,\"Gas\""; // 29
        QByteArray paymentColor = "40,50,60"; // 30
        double lastUsedVersion = 1.7; // 31
        QByteArray unusedTexts = "x"; // 32 to 35
        quint8 abbreviateMonths = 1; // 36
        QByteArray recentReferences; // 37
        QByteArray toolbar = "Hidden,2,1"; // 38
        quint8 optionalItemsExp = 1; // 39
        quint8 optionalItemsInc = 1; // 40
        quint8 checkVersion = 0; // 41
        // Position -> length written instead of the true one (texts only).
        QMap<int, qint32> spoiledLengths;
    };

    static LegacyPrefsFile complete(const Settings &settings);

    QByteArray bytes() const { return m_bytes; }
    // Offset at which position (1 to 41) starts; 42 gives the file's length.
    qsizetype offsetOf(int position) const;

    LegacyPrefsFile &byte(quint8 value);
    LegacyPrefsFile &int16(qint16 value);
    LegacyPrefsFile &real(double value);
    LegacyPrefsFile &shortString(const QByteArray &text);
    LegacyPrefsFile &longText(const QByteArray &text, std::optional<qint32> length = {});

private:
    void startPosition() { m_offsets.append(m_bytes.size()); }
    QByteArray m_bytes;
    QList<qsizetype> m_offsets;
};
