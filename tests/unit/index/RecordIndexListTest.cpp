/*
 * Tests RecordIndexList, a sorted list of record items whose order comes from a ProductOrder. With
 * the default order an item's text is a bar and the record payload; nameOrder and priceOrder put
 * the product's name or price before the bar. Items sort by that key and then by the payload of
 * date, minute and product. Fully equal records give equal items, which are kept, counted and
 * removed one at a time. Lists are built by repeated insert or by assign and compared, and a long
 * random run checks insert and removeOne against a sorted vector kept alongside.
 */
#include "index/ProductOrder.h"
#include "index/RecordIndexList.h"

#include "IndexFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

namespace qinghe {
namespace {

using fixtures::catalogueOf;
using fixtures::itemTexts;

RecordItem item(int product, int year, unsigned month, unsigned day, int minute = 0)
{
    // Minute and product are narrowed to 16 bits to fit the item's fields.
    return {dayFromCivil(year, month, day), static_cast<std::int16_t>(minute), static_cast<std::int16_t>(product)};
}

std::vector<LedgerRecord> recordsOf(const std::vector<RecordItem>& items)
{
    std::vector<LedgerRecord> records;
    for (const RecordItem& each : items)
        records.push_back(ledgerRecordOf(each));
    return records;
}

// Inserts one at a time, so every test also checks that insertion keeps the order.
RecordIndexList listOf(ProductOrder order, std::initializer_list<RecordItem> items)
{
    RecordIndexList list(std::move(order));
    for (const RecordItem& each : items)
        list.insert(each);
    return list;
}

TEST(DateIndexRecordListTest, PayloadIsDateMinuteAndProduct)
{
    // The payload is the date with its year, month and day marks, then the minute in four digits
    // and the product in three: 545 gives 0545 and 7 gives 007.
    EXPECT_EQ(recordPayload(item(7, 2025, 3, 8, 545)), "2025年03月08日0545007");
    EXPECT_EQ(recordPayload(item(511, 1000, 1, 1, 0)), "1000年01月01日0000511");
}

TEST(DateIndexRecordListTest, DateOrderIsTheTextOrderOfItsItems)
{
    const RecordIndexList list = listOf(ProductOrder{}, {item(2, 2024, 3, 2, 10), item(1, 2024, 3, 2, 10),
                                                         item(9, 2023, 12, 31, 1439), item(1, 2024, 3, 1, 600),
                                                         item(1, 2024, 3, 1, 59)});
    // The two records at minute 10 of March 2 differ only in product, so product 1 comes before
    // product 2.
    const std::vector<std::string> expected = {"|2023年12月31日1439009", "|2024年03月01日0059001", "|2024年03月01日0600001",
                                               "|2024年03月02日0010001", "|2024年03月02日0010002"};
    EXPECT_EQ(itemTexts(list), expected);
    // The expected texts are already in string order, so for the payload, date order and text
    // order agree.
    EXPECT_TRUE(std::is_sorted(expected.begin(), expected.end()));
}

TEST(DateIndexRecordListTest, EqualRecordsGiveEqualItems)
{
    RecordIndexList list = listOf(ProductOrder{}, {item(3, 2024, 5, 5, 90), item(3, 2024, 5, 5, 90)});
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list.itemText(0), list.itemText(1));
    // count finds both equal items; a different minute or a different product finds none.
    EXPECT_EQ(list.count(item(3, 2024, 5, 5, 90)), 2U);
    EXPECT_TRUE(list.removeOne(item(3, 2024, 5, 5, 90)));
    EXPECT_EQ(list.size(), 1U);
    EXPECT_EQ(list.count(item(3, 2024, 5, 5, 90)), 1U);
    EXPECT_EQ(list.count(item(3, 2024, 5, 5, 91)), 0U);
    EXPECT_EQ(list.count(item(600, 2024, 5, 5, 90)), 0U);
    EXPECT_EQ(*list.at(0), item(3, 2024, 5, 5, 90));
}

TEST(DateIndexRecordListTest, RemovalTakesOnlyAnEqualItem)
{
    RecordIndexList list = listOf(ProductOrder{}, {item(1, 2024, 1, 1), item(2, 2024, 1, 2), item(3, 2024, 1, 3)});
    // A record that differs only in minute, or only in product, is not removed and leaves the list
    // as it was.
    EXPECT_FALSE(list.removeOne(item(2, 2024, 1, 2, 1)));
    EXPECT_FALSE(list.removeOne(item(600, 2024, 1, 2)));
    EXPECT_TRUE(list.removeOne(item(2, 2024, 1, 2)));
    EXPECT_EQ(itemTexts(list), (std::vector<std::string>{"|2024年01月01日0000001", "|2024年01月03日0000003"}));
}

TEST(DateIndexRecordListTest, ReadingOutsideTheListGivesNothing)
{
    const RecordIndexList list = listOf(ProductOrder{}, {item(1, 2024, 1, 1)});
    // Reading at the size or past it gives a null pointer and an empty text, even on a
    // default-built list.
    EXPECT_EQ(list.at(1), nullptr);
    EXPECT_EQ(list.itemText(1), "");
    EXPECT_EQ(RecordIndexList().itemText(0), "");
}

TEST(DateIndexRecordListTest, NamesSortInPinyinWithoutRegardToCase)
{
    const Catalogue catalogue =
        catalogueOf({{"香蕉", 3.0F}, {"苹果", 5.0F}, {"apple", 1.0F}, {"Apple", 1.0F}, {"Banana", 2.0F}, {"苹果汁", 6.0F}});
    const RecordIndexList list = listOf(nameOrder(catalogue), {item(1, 2024, 1, 1), item(2, 2024, 1, 2), item(3, 2024, 1, 5),
                                                               item(4, 2024, 1, 4), item(5, 2024, 1, 1), item(6, 2024, 1, 1),
                                                               item(2, 2023, 6, 1)});
    // ping before xiang; "apple" and "Apple" are one name, so their records follow the payload.
    const std::vector<std::string> expected = {"苹果|2023年06月01日0000002", "苹果|2024年01月02日0000002",
                                               "苹果汁|2024年01月01日0000006", "香蕉|2024年01月01日0000001",
                                               "Apple|2024年01月04日0000004", "apple|2024年01月05日0000003",
                                               "Banana|2024年01月01日0000005"};
    // In the expected list, names written in Latin letters follow the Chinese ones, and 苹果汁
    // follows 苹果, whose name it starts with. Product 2's two records then follow their payload,
    // 2023 before 2024.
    EXPECT_EQ(itemTexts(list), expected);
}

TEST(DateIndexRecordListTest, PricesSortAsNumbers)
{
    const Catalogue catalogue =
        catalogueOf({{"a", 12.5F}, {"b", -5.0F}, {"c", 0.0F}, {"d", -20.0F}, {"e", 12.504F}, {"f", 100.0F}});
    // A text sort would put -0000000005.00 before -0000000020.00; the numeric order puts -20 first
    // and zero between the negatives and the positives.
    const RecordIndexList list = listOf(priceOrder(catalogue), {item(1, 2024, 1, 2), item(2, 2024, 1, 1), item(3, 2024, 1, 1),
                                                                item(4, 2024, 1, 1), item(5, 2024, 1, 1), item(6, 2024, 1, 1)});
    // 12.504 shows as 12.50, so it ranks with 12.5 and their records follow the payload.
    const std::vector<std::string> expected = {"-0000000020.00|2024年01月01日0000004", "-0000000005.00|2024年01月01日0000002",
                                               "0000000000.00|2024年01月01日0000003", "0000000012.50|2024年01月01日0000005",
                                               "0000000012.50|2024年01月02日0000001", "0000000100.00|2024年01月01日0000006"};
    EXPECT_EQ(itemTexts(list), expected);
}

TEST(DateIndexRecordListTest, AssignSortsLikeInsertion)
{
    const Catalogue catalogue = catalogueOf({{"乙", 2.0F}, {"甲", -1.0F}, {"丙", 0.0F}});
    const std::vector<RecordItem> items = {item(1, 2024, 2, 1),     item(2, 2024, 1, 1),       item(3, 2023, 1, 1, 5),
                                           item(1, 2024, 2, 1),     item(2, 2022, 7, 7),       item(3, 9999, 12, 30, 1439),
                                           item(1, 1000, 1, 1, 0),  item(3, 1000, 1, 1, 1439)};
    // The same eight items, including one duplicate and dates in years 1000 and 9999, are loaded
    // under each of the three orders.
    for (const ProductOrder& order : {ProductOrder{}, nameOrder(catalogue), priceOrder(catalogue)}) {
        RecordIndexList assigned(order);
        // assign gets a callback that always answers true, and its result must match inserting the
        // same items one at a time.
        assigned.assign(recordsOf(items), [] { return true; });
        RecordIndexList inserted(order);
        for (const RecordItem& each : items)
            inserted.insert(each);
        EXPECT_EQ(itemTexts(assigned), itemTexts(inserted));
        std::vector<RecordItem> kept;
        for (std::size_t position = 0; position < assigned.size(); ++position)
            kept.push_back(*assigned.at(position));
        // The kept items must be exactly the given ones, each as many times as it was given.
        EXPECT_TRUE(std::is_permutation(kept.begin(), kept.end(), items.begin(), items.end()));
    }
    RecordIndexList byDate;
    byDate.assign(recordsOf(items), [] { return true; });
    // With the default order, the earliest date opens the list and the latest closes it.
    EXPECT_EQ(byDate.itemText(0), "|1000年01月01日0000001");
    EXPECT_EQ(byDate.itemText(items.size() - 1), "|9999年12月30日1439003");
}

TEST(DateIndexRecordListTest, LongRunsOfEntriesAndDeletionsKeepTheOrderOfASortedArray)
{
    // Enough items, many of them equal, that the list's inner blocks split, empty and go away.
    std::mt19937 random(26);
    std::uniform_int_distribution<int> product(1, 3);
    // Three products and twenty days give only sixty distinct items, so most of them repeat many
    // times.
    std::uniform_int_distribution<int> day(1, 20);
    std::uniform_int_distribution<int> choice(0, 9);
    const auto byDate = [](const RecordItem& a, const RecordItem& b) {
        return std::tie(a.day, a.minute, a.product) < std::tie(b.day, b.minute, b.product);
    };
    std::vector<RecordItem> expected;
    RecordIndexList list;
    std::vector<RecordItem> initial;
    for (int i = 0; i < 9000; ++i)
        initial.push_back(item(product(random), 2024, 1, static_cast<unsigned>(day(random))));
    // Loading 9000 items by assign gives the list its starting size before any single insert or
    // removal.
    ASSERT_TRUE(list.assign(recordsOf(initial), [] { return true; }));
    expected = initial;
    // The reference vector is sorted by the list's own key: day, then minute, then product.
    std::stable_sort(expected.begin(), expected.end(), byDate);
    for (int step = 0; step < 60000; ++step) {
        const RecordItem each = item(product(random), 2024, 1, static_cast<unsigned>(day(random)));
        // lower_bound finds the first equal item, if there is one; it serves both the removal
        // check and the insertion range.
        const auto first = std::lower_bound(expected.begin(), expected.end(), each, byDate);
        // Mostly entries until the list is large, then mostly deletions until it is nearly empty.
        const bool enter = step < 30000 ? choice(random) < 7 : choice(random) < 3;
        if (enter) {
            list.insert(each);
            // Inserting after the last equal item keeps the vector sorted. Equal items are
            // identical, so where the list places the new one among them does not matter.
            expected.insert(std::upper_bound(first, expected.end(), each, byDate), each);
        } else {
            const bool present = first != expected.end() && *first == each;
            // removeOne must report success exactly when an equal item is present.
            ASSERT_EQ(list.removeOne(each), present) << step;
            if (present)
                expected.erase(first);
        }
        ASSERT_EQ(list.size(), expected.size()) << step;
    }
    // After all 60000 steps, every position must hold the same item as the reference vector.
    for (std::size_t position = 0; position < expected.size(); ++position)
        ASSERT_EQ(*list.at(position), expected[position]) << position;
    EXPECT_EQ(list.at(expected.size()), nullptr);
    const RecordItem probe = item(2, 2024, 1, 7);
    EXPECT_EQ(list.count(probe), static_cast<std::size_t>(std::count(expected.begin(), expected.end(), probe)));

    // Removing every item in random order must succeed each time and empty the list.
    std::shuffle(expected.begin(), expected.end(), random);
    for (const RecordItem& each : expected)
        ASSERT_TRUE(list.removeOne(each));
    EXPECT_EQ(list.size(), 0U);
    EXPECT_FALSE(list.removeOne(probe));
    // After being emptied, the list still takes and shows a new item.
    list.insert(probe);
    EXPECT_EQ(list.itemText(0), "|2024年01月07日0000002");
}

} // namespace
} // namespace qinghe
