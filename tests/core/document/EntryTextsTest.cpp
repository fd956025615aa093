#include "DocumentTestSupport.h"

#include "core/document/EntryList.h"

#include <memory>
#include <optional>
#include <utility>

namespace {

EntryRecord entry(const QString &item, const QString &category = u"Food"_qs)
{
    EntryRecord e;
    e.tag = u"EXP"_qs;
    e.date = QDate(2024, 3, 1);
    e.category = category;
    e.item = item;
    e.amount = Money::fromText(u"1.50"_qs);
    e.group = u"Home"_qs;
    e.payment = u"Cash"_qs;
    return e;
}

QString word(int round, int i)
{
    return u"Round %1 entry %2"_qs.arg(round).arg(i);
}

// Gives every entry of list a new item, rounds times; each round leaves the
// items of the one before unused.
void renameItems(EntryList &list, int firstRound, int rounds)
{
    for (int round = firstRound; round < firstRound + rounds; ++round) {
        for (qsizetype i = 0; i < list.size(); ++i)
            list.setItem(i, word(round, int(i)));
    }
}

TEST(EntryTexts, TextsNoEntryUsesAreLetGoAndTheirNumbersGivenOutAgain)
{
    EntryList list;
    for (int i = 0; i < 100; ++i)
        list.append(entry(word(0, i)));
    // 300 rounds of 100 new items: 30,000 texts used once each.
    renameItems(list, 1, 300);
    EXPECT_LT(list.texts().numbers(), 10000);
    EXPECT_LE(list.texts().held(), list.texts().numbers());
    for (qsizetype i = 0; i < list.size(); ++i) {
        EntryRecord expected = entry(word(300, int(i)));
        EXPECT_EQ(list.at(i), expected) << i;
    }
    // A text let go comes back as any new one does.
    list.setItem(0, word(1, 0));
    EXPECT_EQ(list.at(0).item, word(1, 0));
    EXPECT_EQ(list.at(1).item, word(300, 1));
}

TEST(EntryTexts, ALetGoKeepsTheTextsOfEveryListOfThePool)
{
    EntryList expenses;
    expenses.append(entry(u"Rent"_qs));
    EntryList income;
    income.shareTextsWith(expenses);
    for (int i = 0; i < 50; ++i)
        income.append(entry(u"Salary %1"_qs.arg(i), u"Work %1"_qs.arg(i)));
    EntryList moved = [&] {
        EntryList made;
        made.shareTextsWith(expenses);
        made.append(entry(u"Moved only"_qs, u"Moved category"_qs));
        return made;
    }();
    EntryList assigned;
    assigned = moved;
    std::optional<EntryList> copy(std::in_place, income);
    const QList<EntryRecord> incomeBefore = income.entries();
    const QList<EntryRecord> movedBefore = moved.entries();
    for (int i = 0; i < 100; ++i)
        expenses.append(entry(word(0, i)));
    renameItems(expenses, 1, 300);
    ASSERT_LT(expenses.texts().numbers(), 10000) << "texts were let go";
    EXPECT_EQ(income.entries(), incomeBefore);
    EXPECT_EQ(copy->entries(), incomeBefore);
    EXPECT_EQ(moved.entries(), movedBefore);
    EXPECT_EQ(assigned.entries(), movedBefore);
    // A list gone uses nothing: its texts may go, the others' stay.
    copy.reset();
    income.clear();
    renameItems(expenses, 301, 100);
    EXPECT_EQ(moved.entries(), movedBefore);
    EXPECT_EQ(expenses.at(7).item, word(400, 7));
}

TEST(EntryTexts, AListThatTookTheTextsOfOneMovedFromIsKnownToItsPoolOnce)
{
    EntryList moved;
    const EntryList taker(std::move(moved));
    auto list = std::make_unique<EntryList>();
    list->shareTextsWith(moved);
    list->append(entry(u"Kept"_qs));
    EntryList copy(*list);
    // Gone, the list must not stay among the users a sweep reads.
    list.reset();
    renameItems(copy, 1, 6000);
    EXPECT_LT(copy.texts().numbers(), 6000) << "texts were let go";
    EXPECT_EQ(copy.at(0).item, word(6000, 0));
}

} // namespace
