/*
 * Checks making objects by class name, casting by class record, and the counting of owners. Pup is
 * a singleton, so its Instance shows from outside whether an object is still alive. Impostor is
 * registered under Pup's name without being an Animal, which tells apart code that compares names
 * from code that compares classes.
 */
#include "framework/core/factory.h"

#include <gmock/gmock.h>

#include "framework/core/singleton.h"

namespace {

class Animal : public Core::RefCount {
  PUMO_CLASS(Animal, Core::RefCount);

 public:
  virtual int Legs() const = 0;
  SmartPtr<Animal> young;
};

class Pup : public Animal {
  PUMO_CLASS(Pup, Animal);
  PUMO_SINGLETON(Pup);

 public:
  int Legs() const override { return 4; }
};

class Impostor : public Core::RefCount {
  PUMO_CLASS(Impostor, Core::RefCount);
};

PUMO_REGISTER(Animal);
PUMO_REGISTER(Pup);
// Must stay below the real Pup: the first registration of a name is the one that counts.
PUMO_REGISTER_RECORD(Impostor, "Pup", Core::RefCount, nullptr);

const Core::Factory& Factory() { return *Core::Factory::Instance(); }

TEST(Factory, MakesTheFirstClassRegisteredUnderAName) {
  const SmartPtr<Animal> animal = Factory().CreateAs<Animal>("Pup");
  ASSERT_TRUE(animal);
  EXPECT_EQ(animal->Legs(), 4);
  EXPECT_TRUE(animal->GetRtti()->IsDerivedFrom("RefCount"));
  EXPECT_THAT(Factory().GetDerivedClassList("Animal"), testing::UnorderedElementsAre(&Animal::ms_Rtti, &Pup::ms_Rtti));
}

TEST(Factory, GivesNullForWhatItCannotMake) {
  // Names are case-sensitive, and Animal is known but abstract, so it cannot be made.
  for (const char* name : {"", "pup", "Animal", "Core::PropertyBase"}) EXPECT_FALSE(Factory().Create(name)) << name;
  EXPECT_FALSE(Factory().CreateAs<Animal>("RefCount"));
}

TEST(ClassRecords, ADowncastFollowsTheClassAndNotTheName) {
  const SmartPtr<Core::RefCount> pup = Pup::Create();
  const SmartPtr<Core::RefCount> impostor = Impostor::Create();
  EXPECT_EQ(Core::Downcast<Animal>(pup.Get()), pup.Get());
  EXPECT_EQ(Core::Downcast<Pup>(pup.Get()), pup.Get());
  EXPECT_EQ(Core::Downcast<Pup>(impostor.Get()), nullptr);
  EXPECT_EQ(Core::Downcast<Animal>(impostor.Get()), nullptr);
  EXPECT_EQ(Core::Downcast<Pup>(static_cast<Core::RefCount*>(nullptr)), nullptr);
}

TEST(SmartPtr, TheLastOwnerFreesTheObject) {
  SmartPtr<Pup> first = Pup::Create();
  SmartPtr<Animal> second = first;
  // Assigning the object it already holds must leave the count at two, for first and second.
  first = first.Get();
  EXPECT_EQ(first->GetRefCount(), 2);
  first = nullptr;
  EXPECT_EQ(Pup::Instance(), second.Get());
  second = nullptr;
  EXPECT_EQ(Pup::Instance(), nullptr);
}

TEST(SmartPtr, CanBeGivenAnObjectThatOnlyItsOldObjectOwns) {
  SmartPtr<Animal> animal = Pup::Create();
  animal->young = Pup::Create();
  // The source pointer lives inside the object being let go. The new object must gain its owner
  // before the old one is released, or it would be freed along with it.
  animal = animal->young;
  EXPECT_EQ(animal.Get(), Pup::Instance());
  EXPECT_EQ(animal->GetRefCount(), 1);
}

}  // namespace
