/*
 * Feeds blueprint XML to the factory manager and checks which components the objects it creates
 * receive. Parse reads the text into the shared factory, the Create calls build objects from it,
 * and ComponentsOf turns the result into a string to compare. Bad input is checked in two ways:
 * through the captured log for names the factory cannot create, and through the reader's problem
 * list for markup that does not fit.
 */
#include "framework/io/memory_stream.h"
#include "framework/io/xml_reader.h"
#include "framework/support/small_game.h"

namespace Testing {
namespace {

class Tail : public Game::GameComponent {
  PUMO_CLASS(Tail, Game::GameComponent);
};
// Registration lets the factory create the class from the name in the XML.
PUMO_REGISTER(Tail);

class Blueprints : public SmallGameTest {
 protected:
  // False means either that the XML could not be opened or that the factory rejected its content.
  bool Parse(std::string_view xml) {
    IO::XmlReader reader(IO::MemoryStream::FromBytes(xml));
    return reader.Open() && factory.ParseBluePrints(reader);
  }

  // A blank follows every name, so the expected strings end in one, and an object without
  // components gives an empty string.
  static std::string ComponentsOf(const Game::GameObject* object) {
    std::string names;
    for (const auto& component : object->GetGameComponent()) names += component->GetClassName().Str() + " ";
    return names;
  }

  BaseGameFeature::FactoryManager& factory = *BaseGameFeature::FactoryManager::Instance();
};

TEST_F(Blueprints, TheFirstOfATypeGivesItsComponentsInOrder) {
  ASSERT_TRUE(Parse(R"(<BluePrints>
    <GameObject type="ghost" cppclass="GameObject"/>
    <GameObject type="dog" cppclass="GameObject">
      <GameComponent type="Tail"/>
      <GameComponent type="Game::GameComponent" m_bCreateRemote="true"/>
    </GameObject>
    <GameObject type="dog" cppclass="GameObject"><GameComponent type="Tail"/></GameObject>
  </BluePrints>)"));

  // The second "dog" holds only a Tail, so finding both components proves that the first
  // declaration was kept.
  const auto dog = factory.CreateGameObjectByType("dog");
  EXPECT_EQ(ComponentsOf(dog), "Tail Game::GameComponent ");
  EXPECT_FALSE(dog->IsActive());
  EXPECT_EQ(ComponentsOf(factory.CreateGameObjectByType("ghost")), "");
  // An unknown type still yields an object, just one without components.
  EXPECT_EQ(ComponentsOf(factory.CreateGameObjectByType("unicorn")), "");

  const auto remote = factory.CreateGameObjectByClassName("GameObject");
  // With true, only entries marked m_bCreateRemote="true" are added, so the Tail is left out.
  factory.AddGameComponents(remote, "dog", true);
  EXPECT_EQ(ComponentsOf(remote), "Game::GameComponent ");
  EXPECT_EQ(log.text(), "");
}

TEST_F(Blueprints, ANameThatIsNoComponentClassIsReportedAndSkipped) {
  ASSERT_TRUE(Parse(R"(<BluePrints><GameObject type="dog" cppclass="GameObject">
    <GameComponent type="Wing"/><GameComponent type="Game::GameServer"/><GameComponent type="Tail"/>
  </GameObject></BluePrints>)"));
  // Game::GameServer names a class that is no component. The pointer is kept to show that turning
  // the name down leaves the running server in place.
  const Game::GameServer* server = &Server();

  EXPECT_EQ(ComponentsOf(factory.CreateGameObjectByType("dog")), "Tail ");
  EXPECT_TRUE(log.contains("FactoryManager::CreateGameComponent - Wing"));
  EXPECT_TRUE(log.contains("FactoryManager::CreateGameComponent - Game::GameServer"));
  EXPECT_EQ(Game::GameServer::Instance(), server);
}

TEST_F(Blueprints, WhatNoDeclarationTakesAndANameGivenTwiceAreToldAtTheirLinesAndTheRestIsReadAsEver) {
  IO::XmlReader reader(IO::MemoryStream::FromBytes(R"(<BluePrints>
    <GameObject type="dog" cppclass="GameObject">
      <GameComponent type="Tail"/>
      <GameComponent tpye="Tail"/>
      <GameComponet type="Tail"/>
      <GameComponent type="Tail" m_bCreateRemote="yes"/>
      <GameComponent type="Game::GameComponent">tail</GameComponent>
    </GameObject>
    <GameObject type="dog" cppclass="Object"/>
  </BluePrints>)"));
  ASSERT_TRUE(reader.Open() && factory.ParseBluePrints(reader));

  std::string problems;
  for (const IO::XmlProblem& problem : reader.GetProblems())
    problems += std::to_string(problem.line) + ": " + problem.message.Str() + "\n";
  EXPECT_EQ(problems,
            "4: <GameComponent>: has no attribute \"tpye\"\n"
            "5: <GameComponet>: a blueprint holds only <GameComponent>\n"
            "6: <GameComponent>: the component \"Tail\" is given at line 3 already\n"
            "7: <GameComponent>: the text in it must be nothing but its attributes\n"
            "9: <GameObject>: cppclass=\"Object\" must be one of: GameObject\n");
  // The game forgives them: the first blueprint of a type counts, with every entry that it holds.
  EXPECT_EQ(ComponentsOf(factory.CreateGameObjectByType("dog")), "Tail Tail Game::GameComponent ");
}

TEST_F(Blueprints, AnotherKindOfFileAddsNone) {
  EXPECT_FALSE(Parse(R"(<Recipes><GameObject type="dog" cppclass="GameObject"/></Recipes>)"));
  EXPECT_TRUE(log.contains("not a valid blueprints file!"));
  // -1 is the index for a type without a blueprint, so the rejected file left nothing behind.
  EXPECT_EQ(factory.FindBluePrint("dog"), -1);
}

}  // namespace
}  // namespace Testing
