/*
 * Checks that a view of an entry inside a list answers as a full record read from the same file
 * line does. The lines go through the list on one side and through EntryRecord on the other, and
 * fields, values and written text are compared. Two further tests cover the comparison of a view
 * with a record and a hash that leaves out item and date, which must agree between lists with
 * separate text pools.
 */
#include "DocumentTestSupport.h"

#include "core/document/EntryList.h"

#include <functional>

namespace {

// Entry lines of every shape a list keeps apart: amounts as their shortest
// text, with their own text or empty, quoted and bare-quoted fields, records
// that end early and ones with fields beyond the twelfth.
const char16_t *const kLines[] = {
    u"EXP,1;3;2024,Food,Tea,2.50,,Home,Cash",
    u"INC,2;3;2024,Work,Pay,100,0.5,Job,Bank,3,R,first,second",
    u"BANK,3;3;2024,,,,,,,,,,,x,\"y, z\"",
    u"EXP,4;3;2024,\"A, b\",\"say \"\"hi\"\"\",-3,,G,P,,",
    u"EXP,5;3;2024,12\" pizza,Item,1,,G,P",
    u"EXP,6;3;2024,Food",
    u"EXP,7;3;2024,Food,Tea,abc,-0.10,Home,Cash,2",
};

TEST(EntryView, ReadsEveryFieldAsTheEntrysRecordGivesIt)
{
    EntryList list;
    // A refused line ends the test here, because the loop below relies on entry i coming from
    // kLines[i].
    for (const char16_t *line : kLines)
        ASSERT_TRUE(list.appendFileLine(QStringView(line)))
            << QStringView(line).toString().toStdString();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QStringView line(kLines[i]);
        // Read without the list, so a mistake in how the list stores a line cannot hide in the
        // expected values.
        const std::optional<EntryRecord> record = EntryRecord::fromFileLine(line);
        ASSERT_TRUE(record);
        const EntryView view = list.view(i);
        EXPECT_EQ(view.record(), *record) << line.toString().toStdString();
        EXPECT_TRUE(view.holds(*record)) << line.toString().toStdString();
        EXPECT_EQ(view.tag(), record->tag);
        EXPECT_EQ(view.date(), record->date);
        EXPECT_EQ(view.amountValue(), record->amount.value()) << line.toString().toStdString();
        EXPECT_EQ(view.taxValue(), record->tax.value()) << line.toString().toStdString();
        EXPECT_EQ(view.fieldCount(), record->fieldCount) << line.toString().toStdString();
        // Positions from 12 on lie beyond the named fields. They reach the extra fields of the
        // BANK line, and on shorter lines they ask for fields that do not exist, where both sides
        // must still agree.
        for (int position = 0; position < 16; ++position)
            EXPECT_EQ(view.field(position), record->field(position))
                << line.toString().toStdString() << " " << position;
        // Starts at 2 because tag and date, at 0 and 1, are compared above through their own
        // methods.
        for (int position = 2; position < EntryRecord::namedFields; ++position)
            EXPECT_EQ(view.namedField(position), record->namedField(position))
                << line.toString().toStdString() << " " << position;
        LineOut fromView;
        list.writeFileLine(i, fromView, u"EXP");
        LineOut fromRecord;
        record->writeFileLine(fromRecord, u"EXP");
        EXPECT_EQ(fromView.text, fromRecord.text);
        // Both were written with the key EXP, whatever tag the line has, so the first four
        // characters "EXP," are dropped and the source line is cut after its own first comma. For
        // the BANK line that leaves the text from "3;3;2024" on.
        EXPECT_EQ(fromView.text.sliced(4), line.sliced(line.indexOf(u',') + 1));
    }
}

TEST(EntryView, HoldsOnlyARecordEqualInEveryField)
{
    EntryList list;
    // Thirteen fields, none of them empty, so each change below alters something that is really
    // there.
    ASSERT_TRUE(list.appendFileLine(u"EXP,1;3;2024,Food,Tea,2.50,0.1,Home,Cash,1,R,c1,c2,x"));
    const EntryRecord record = list.at(0);
    const EntryView view = list.view(0);
    EXPECT_TRUE(view.holds(record));
    // Each change touches one member. The amount 2.5 has the same value as 2.50 and differs only
    // in its text, which must be enough. The last change lowers only the field count and leaves
    // the extra text in place.
    const std::function<void(EntryRecord &)> changes[] = {
        [](EntryRecord &e) { e.tag = u"INC"_qs; },
        [](EntryRecord &e) { e.date = e.date.addDays(1); },
        [](EntryRecord &e) { e.category = u"Fod"_qs; },
        [](EntryRecord &e) { e.item = u"Coffee"_qs; },
        [](EntryRecord &e) { e.amount = Money::fromText(u"2.5"_qs); },
        [](EntryRecord &e) { e.tax = Money::fromText(u"0.2"_qs); },
        [](EntryRecord &e) { e.group = u"Hom"_qs; },
        [](EntryRecord &e) { e.payment = u"Card"_qs; },
        [](EntryRecord &e) { e.sourceCode = u"2"_qs; },
        [](EntryRecord &e) { e.status = QString(); },
        [](EntryRecord &e) { e.custom1 = u"c3"_qs; },
        [](EntryRecord &e) { e.custom2 = QString(); },
        [](EntryRecord &e) { e.extraText = u"y"_qs; },
        [](EntryRecord &e) { e.fieldCount = 12; },
    };
    for (const auto &change : changes) {
        // A fresh copy each time, since a difference left from an earlier change would hide a
        // later one that goes unnoticed.
        EntryRecord other = record;
        change(other);
        EXPECT_FALSE(view.holds(other)) << other.toFileLine(u"EXP"_qs).toStdString();
    }
}

TEST(EntryView, TheRestHashTellsEntriesApartByAllButItemAndDate)
{
    // Another list, whose pool numbers its texts in another order.
    EntryList list;
    EntryList other;
    // Puts Cash, Home, Food and Tea into this pool first and in other fields, so a hash made from
    // the pool's numbers would not match that of the first list.
    ASSERT_TRUE(other.appendFileLine(u"INC,9;9;2020,Cash,Home,7,,Food,Tea"));
    const QStringView base = u"EXP,1;3;2024,Food,Tea,2.50,,Home,Cash,,,c1";
    ASSERT_TRUE(list.appendFileLine(base));
    ASSERT_TRUE(other.appendFileLine(base));
    ASSERT_TRUE(other.appendFileLine(u"EXP,2;4;2025,Food,Coffee,2.50,,Home,Cash,,,c1"));
    const size_t hash = list.view(0).restHash();
    // Index 0 is the INC line, so the base line is at 1 and the one with another item and date at
    // 2.
    EXPECT_EQ(other.view(1).restHash(), hash);
    EXPECT_EQ(other.view(2).restHash(), hash) << "item and date do not count";
    // Each line departs from the base in one respect. Some differ without a change of value: 2.5
    // for 2.50, a tax of 0 for an empty one, and a trailing comma that makes twelve fields out of
    // eleven.
    const QStringView differing[] = {
        u"EXP,1;3;2024,Fod,Tea,2.50,,Home,Cash,,,c1",
        u"EXP,1;3;2024,Food,Tea,2.5,,Home,Cash,,,c1",
        u"EXP,1;3;2024,Food,Tea,2.51,,Home,Cash,,,c1",
        u"EXP,1;3;2024,Food,Tea,2.50,0,Home,Cash,,,c1",
        u"EXP,1;3;2024,Food,Tea,2.50,,Hom,Cash,,,c1",
        u"EXP,1;3;2024,Food,Tea,2.50,,Home,Cas,,,c1",
        u"EXP,1;3;2024,Food,Tea,2.50,,Home,Cash,1,,c1",
        u"EXP,1;3;2024,Food,Tea,2.50,,Home,Cash,,R,c1",
        u"EXP,1;3;2024,Food,Tea,2.50,,Home,Cash,,,c2",
        u"EXP,1;3;2024,Food,Tea,2.50,,Home,Cash,,,c1,",
        u"INC,1;3;2024,Food,Tea,2.50,,Home,Cash,,,c1",
    };
    for (const QStringView line : differing) {
        ASSERT_TRUE(list.appendFileLine(line)) << line.toString().toStdString();
        // The line just added is the last entry. It is compared with the base only, not with the
        // other differing lines.
        EXPECT_NE(list.view(list.size() - 1).restHash(), hash) << line.toString().toStdString();
    }
}

} // namespace
