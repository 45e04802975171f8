/*
 * Pins down how the containers and Variant behave at their edges: growth, arguments that lie
 * inside the container, repeated or absent keys, and who owns a value after a copy. Each test
 * stands alone and builds its own containers.
 */
#include <gmock/gmock.h>

#include "framework/util/hash_table.h"
#include "framework/util/queue.h"
#include "framework/util/stack.h"
#include "framework/util/variant.h"

namespace {

using testing::ElementsAre;
using Util::Array;
using Util::String;

TEST(Array, GrowsByHalfItsCapacity) {
  Array<int> array;
  std::vector<int> capacities;
  for (int i = 0; i < 40; ++i) {
    array.Append(i);
    // The array is full just before it has to grow, so each capacity is noted once. Half is
    // rounded down: 18 + 9 = 27, then 27 + 13 = 40.
    if (array.Size() == array.Capacity()) capacities.push_back(array.Capacity());
  }
  EXPECT_THAT(capacities, ElementsAre(8, 12, 18, 27, 40));
  array = Array<int>();
  EXPECT_TRUE(array.IsEmpty());
}

TEST(Array, TakesOneOfItsOwnElementsWhileGrowing) {
  const String longText(std::string(100, 'a'));
  Array<String> array{longText, "b"};
  // The argument refers to the array's own storage, which growing or shifting can move before the
  // copy is made.
  array.Append(array[0]);
  array.Insert(0, array[1]);
  EXPECT_THAT(array, ElementsAre("b", longText, "b", longText));
}

TEST(Array, KeepsItsOrderWhenElementsShift) {
  Array<String> array{"a", "b", "c", "d"};
  array.EraseIndex(0);
  // Moves the tail from index 1 to 3 and leaves empty strings in the gap. Moving to a lower index,
  // as below, drops the elements in between.
  array.Move(1, 3);
  EXPECT_THAT(array, ElementsAre("b", "", "", "c", "d"));
  array.Move(3, 0);
  EXPECT_THAT(array, ElementsAre("c", "d"));
  // An equal element goes behind those already there, so the index is 1, and 2 for the next one.
  EXPECT_EQ(array.InsertSorted("c"), 1);
  EXPECT_EQ(array.InsertAtEndOfIdenticalRange(0, "c"), 2);
  EXPECT_EQ(array.BinarySearchIndex("d"), 3);
  EXPECT_EQ(array.BinarySearchIndex("e"), Util::kInvalidIndex);
}

TEST(Map, KeepsRepeatedKeysInTheOrderTheyCame) {
  Util::Map<int, char> map{{5, 'a'}, {3, 'b'}, {5, 'c'}, {1, 'd'}};
  map.Erase(4);
  std::string values;
  for (const auto& [key, value] : map) values += value;
  // Sorted by key, with 'a' before 'c' under key 5. Lookup finds the first of them, and Erase
  // takes only that one.
  EXPECT_EQ(values, "dbac");
  EXPECT_EQ(map[5], 'a');
  map.Erase(5);
  EXPECT_EQ(map[5], 'c');
  EXPECT_EQ(map.Find(2), nullptr);
}

TEST(HashTable, FindsEveryKeyInCrowdedBuckets) {
  Util::HashTable<String, int> table(4);
  for (int i = 0; i < 50; ++i) table.Add(String::FromInt(i), i);
  table.Erase("7");
  // Erasing an absent key changes nothing, so the size stays 49.
  table.Erase("7");
  EXPECT_EQ(table.Size(), 49);
  EXPECT_EQ(table.Content().Size(), 49);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(table.Contains(String::FromInt(i)), i != 7);
  EXPECT_EQ(table["42"], 42);
}

TEST(QueueAndStack, GiveTheirElementsBackFromOppositeEnds) {
  Util::Queue<int> queue;
  Util::Stack<int> stack;
  for (const int i : {1, 2, 3}) queue.Enqueue(i);
  while (!queue.IsEmpty()) stack.Push(queue.Dequeue());
  EXPECT_EQ(stack.Pop(), 3);
  EXPECT_EQ(stack.Top(), 2);
}

TEST(Variant, CopiesValuesAndSharesObjects) {
  using Type = Util::Variant::Type;
  const auto object = Core::RefCount::Create();
  Util::Variant variant("Target", object.Get());
  Util::Variant copy = variant;
  // Held by object, variant and copy.
  EXPECT_EQ(object->GetRefCount(), 3);
  variant.Delete();
  EXPECT_EQ(variant.GetType(), Type::Void);
  copy.Set("text");
  EXPECT_EQ(object->GetRefCount(), 1);
  EXPECT_EQ(copy.GetType(), Type::String);
  EXPECT_EQ(copy.GetInt(), 0);

  variant.Set(Array<Util::Blob>{Util::Blob("zzz", 3)});
  copy = variant;
  variant.Delete();
  EXPECT_EQ(copy.GetType(), Type::BlobArray);
  // The shorter blob counts as less, although its bytes are greater.
  EXPECT_EQ(copy.Get<Array<Util::Blob>>()[0].BinaryCompare(Util::Blob("aaaaa", 5)), -1);
}

}  // namespace
