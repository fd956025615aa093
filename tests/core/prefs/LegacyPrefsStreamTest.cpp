/*
 * Checks LegacyPrefsStream against bytes made by LegacyPrefsFile or written out by hand. One test
 * reads a mixed sequence back in the order it was written; the other gives each reader too few
 * bytes or an impossible length and expects Malformed, with the stream left where it was.
 */
#include "LegacyPrefsFile.h"

#include "core/prefs/LegacyPrefsStream.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(LegacyPrefsStream, ReadsBigEndianValuesInOrder)
{
    LegacyPrefsFile file;
    // 0xFE must come back as 254, not as a signed -2, and 300 is stored as 01 2C, which would read
    // as 11265 in the wrong byte order.
    file.byte(0xFE).int16(-2).int16(300).real(0.075).shortString("0,0,128").longText("a,b");
    LegacyPrefsStream in(file.bytes());
    EXPECT_EQ(in.readByte(), 0xFE);
    EXPECT_EQ(in.readInt16(), -2);
    EXPECT_EQ(in.readInt16(), 300);
    EXPECT_EQ(in.readDouble(), 0.075);
    EXPECT_EQ(in.readShortString(), QByteArray("0,0,128"));
    EXPECT_EQ(in.readLongText(), QByteArray("a,b"));
    EXPECT_EQ(in.bytesLeft(), 0);
}

TEST(LegacyPrefsStream, EveryReadPastTheEndOrBeyondItsLengthFailsWithoutConsuming)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        std::function<void(LegacyPrefsStream &)> read;
    };
    // Writes a length that need not match the data, such as 4 in front of "abc".
    const auto longText = [](qint32 length, const QByteArray &data) {
        LegacyPrefsFile file;
        file.longText(data, length);
        return file.bytes();
    };
    const Case cases[] = {
        {"byte of nothing",
         {},
         [](LegacyPrefsStream &in) {
             in.readByte();
         }},
        {"half an integer", QByteArray(1, '\1'),
         [](LegacyPrefsStream &in) {
             in.readInt16();
         }},
        {"seven bytes of a double", QByteArray(7, '\1'),
         [](LegacyPrefsStream &in) {
             in.readDouble();
         }},
        {"short string longer than the rest", QByteArray("\5abcd"),
         [](LegacyPrefsStream &in) {
             in.readShortString();
         }},
        {"short string without its length",
         {},
         [](LegacyPrefsStream &in) {
             in.readShortString();
         }},
        {"long text length cut short", QByteArray(3, '\0'),
         [](LegacyPrefsStream &in) {
             in.readLongText();
         }},
        {"long text one byte short", longText(4, "abc"),
         [](LegacyPrefsStream &in) {
             in.readLongText();
         }},
        {"absurd long text length", longText(0x7FFFFFFF, "abc"),
         [](LegacyPrefsStream &in) {
             in.readLongText();
         }},
        {"negative long text length", longText(-1, "abc"),
         [](LegacyPrefsStream &in) {
             in.readLongText();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LegacyPrefsStream in(c.bytes);
        EXPECT_THROW(c.read(in), LegacyPrefsStream::Malformed);
        // The length field counts as unread too: after the failed read of length 4 with "abc", the
        // 4 length bytes and 3 letters are still left.
        EXPECT_EQ(in.bytesLeft(), c.bytes.size());
    }
}

} // namespace
