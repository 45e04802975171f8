/*
 * Sends tables from XML to scrambled binary and back to an object, and checks the reports for
 * tables that are wrong. Sampler walks a type's declared fields, writes XML for them and notes the
 * text it gave each dotted path; ExpectValues then asks the loaded object for the same paths. A
 * field added to a table is therefore covered without a new test. The later tests write single
 * faulty or special tables, build them and compare the reports, the bytes or the loaded values.
 */
#include "framework/io/stream.h"
#include "framework/property/field_access.h"
#include "framework/property/property_data.h"
#include "pack/property_xml.h"
#include "pack/support/pack_fixture.h"
#include "pack/table_kinds.h"

namespace {

using namespace std::string_literals;
using Type = Util::Variant::Type;
using Tables = Testing::PackFixture;

/// Writes XML for an object in which every field, however deep, has a value of its own, and remembers which.
class Sampler {
 public:
  // Calls Field for each property, and Field calls back here for records, so the path grows with
  // the depth. The path must be one that FieldAccess understands, because ExpectValues looks the
  // value up by it.
  std::string Object(const Core::Rtti& type, const std::string& path = "") {
    std::string fields;
    for (const auto& [name, field] : type.GetPropertyData()->GetProperties())
      fields += Field(*field, path + name.Str());
    return Element(type.GetName().Str(), "", fields);
  }

  /// Expected texts by dotted name.
  std::vector<std::pair<std::string, std::string>> values;

 private:
  static std::string Element(const std::string& name, const std::string& attributes, const std::string& body = "") {
    return "<" + name + attributes + ">" + body + "</" + name + ">\n";
  }

  // Records are told apart first, then growing lists, then fixed arrays, and what is left is a
  // single value. The order in which the joined calls run does not matter, since each value is
  // stored together with its own path.
  std::string Field(const PropertyTypeBase& field, const std::string& path) {
    const std::string name = field.GetName().Str();
    if (const auto* records = dynamic_cast<const Property::RecordField*>(&field)) {
      const auto entry = [&](const char* attributes, const char* steps) {
        return Element(name, attributes, Object(records->GetRecordClass(), path + steps));
      };
      if (dynamic_cast<const Property::NestedRecord*>(records)) return entry("", ".");
      if (dynamic_cast<const Property::RecordArray*>(records)) return entry("", ".0.") + entry("", ".1.");
      if (dynamic_cast<const Property::RecordMap*>(records))
        return entry(" key='7'", ".7.") + entry(" key='-1'", ".-1.");
      // The remaining kind of record is found by key and step. Two entries share the key 5, and
      // neither keys nor steps are written in rising order, so a mix-up of entries shows as a
      // wrong value.
      return entry(" key='5' step='2'", ".5.2.") + entry(" key='5' step='1'", ".5.1.") +
             entry(" key='3' step='9'", ".3.9.");
    }
    // A growing list is one element with numbered attributes, value_0 and value_1, whereas a fixed
    // array below is one element for each place, with the index joined to its name.
    if (field.GetDynamicData()) {
      return Element(name, Value("value_0", field, path + ".0") + Value("value_1", field, path + ".1"));
    }
    std::string elements;
    for (int index = 0; index < field.GetFixedArraySize(); ++index) {
      elements += Element(name + std::to_string(index), Value("value", field, path + "." + std::to_string(index)));
    }
    // A field that is no fixed array has the size 0, so the loop wrote nothing and the plain form
    // is used.
    return elements.empty() ? Element(name, Value("value", field, path)) : elements;
  }

  std::string Value(const std::string& attribute, const PropertyTypeBase& field, const std::string& path) {
    // A bool has no room for a number of its own. It is false below the map key -1 and true
    // elsewhere, so the two entries of a map still differ.
    const bool flag = path.find("-1") == std::string::npos;
    values.emplace_back(path, field.GetType() == Type::Bool ? (flag ? "true" : "false") : Admitted(field));
    return " " + attribute + "='" + values.back().second + "'";
  }

  /// A number of its own, or the nearest that the field's range admits (for a vector, its first component's), or a file
  /// of the field's kind by that name.
  std::string Admitted(const PropertyTypeBase& field) const {
    const Property::Components& components = field.GetComponents();
    const Property::Range& range = components.IsBounded() ? components[0] : field.GetRange();
    // The number is the count of values noted so far plus 2: the first is 2, the next 3. With 40
    // noted, a field that takes 1 to 22 gets 22 instead of 42.
    const int number = std::clamp<double>(values.size() + 2, range.lowest, range.highest);
    const Property::FileKind* file = field.GetFileKind();
    if (!file) return std::to_string(number);
    // Some kinds hold names within their folder, others the folder as well. Only the form of the
    // name has to fit, as the test writes no such file.
    const std::string folder = file->namesWithinFolder ? "" : file->folder;
    const Util::Array<Util::String> extensions = Util::String(file->extensions).Tokenize(" ");
    return folder + std::to_string(number) + (extensions.IsEmpty() ? ".ogg" : extensions[0].Str());
  }
};

/// A float or a vector reads back as "12.000000" or "12.000000,0.000000", so both sides are compared up to a point,
/// which leaves a file's extension out too.
void ExpectValues(const Core::RefCount& object, const Sampler& sample) {
  for (const auto& [name, written] : sample.values) {
    // A path that the object does not know reads as "nothing", which differs from the sample and
    // fails with the field's name.
    Util::String actual = Property::FieldAccess::Get(&object, name).value_or("nothing");
    Util::String expected = written;
    actual.Strip(".,");
    expected.Strip(".,");
    EXPECT_EQ(actual, expected) << object.GetClassName() << " " << name;
  }
}

TEST_F(Tables, EveryFieldOfEveryTableSurvivesTheWayFromXmlToBinaryToObject) {
  std::map<std::string, Sampler> samples;
  // All sources are written before the one build, and each sample is kept under its table's name
  // for the comparison afterwards.
  for (const Pack::TableKind& kind : Pack::AllTableKinds())
    Source(kind.SourcePath(), samples[kind.name].Object(*kind.root));
  Build();
  ASSERT_EQ(Errors(), "");

  for (const Pack::TableKind& kind : Pack::AllTableKinds()) {
    const SmartPtr<Core::RefCount> table = kind.root->Create();
    const std::string bytes = Packaged(kind.PackagedPath());
    ASSERT_TRUE(Pack::FromScrambledBin(bytes, *table)) << kind.name;
    // An empty sample would let ExpectValues pass without comparing anything.
    ASSERT_FALSE(samples[kind.name].values.empty()) << kind.name;
    ExpectValues(*table, samples[kind.name]);
    // A file that lacks its last byte must be refused, not loaded in part.
    EXPECT_FALSE(Pack::FromScrambledBin(bytes.substr(0, bytes.size() - 1), *kind.root->Create())) << kind.name;
  }
}

TEST_F(Tables, TheTablesWithoutAFileSurviveItToo) {
  // These types are parsed and written directly, since Build works from the table kinds.
  for (const Core::Rtti* type : {&qvDataGuideList::ms_Rtti, &qvDataPuzzleList::ms_Rtti}) {
    Sampler sample;
    const SmartPtr<Core::RefCount> written = Pack::ParseObject(sample.Object(*type), *type, "sample", m_diagnostics);
    ASSERT_EQ(Errors(), "");
    const SmartPtr<Core::RefCount> table = type->Create();
    ASSERT_TRUE(Pack::FromScrambledBin(Pack::ToScrambledBin(*written), *table));
    // Looking up known paths would not notice a surplus row, so the count is compared too.
    sample.values.emplace_back("List.count", "2");
    ExpectValues(*table, sample);
  }
}

// In the expected bytes a count is four bytes, lowest first, and a text is a two-byte length and
// its letters: "\2\00010" is the length 2, then "10". The zero is written with three octal digits
// so that the digits after it stay text, and the s suffix keeps zeros from ending the string.
// SpawnCount comes before SpawnIndex although the XML has them the other way round.
TEST_F(Tables, AFileHoldsUnnamedFieldsInNameOrderAndScrambled) {
  Source("tables/spawn.xml", R"(<qvDataSpawnList><SpawnList key="10"><qvDataSpawn>
    <SpawnIndex value_0="7,9"/> <SpawnCount value_0="3"/>
  </qvDataSpawn></SpawnList></qvDataSpawnList>)");
  Build();
  // One row, its key, the default BossIndex, one count, one index.
  std::string expected = "\1\0\0\0"s + "\2\00010"s + "\xFF\xFF\xFF\xFF" + "\1\0\0\0\1\0003"s + "\1\0\0\0\3\0007,9"s;
  // Scrambling is an XOR of each byte with one key, so the plain bytes are turned into the file's
  // form here.
  for (char& byte : expected) byte ^= IO::Stream::kScrambleKey;
  EXPECT_EQ(Packaged("data_ntp/data_spawn.bin"), expected);
}

TEST_F(Tables, EachKindOfMistakeIsNamedWithFileAndLine) {
  // Uses the key 2, because the table around each case already holds a row with the key 1.
  const auto row = [](const std::string& fields) {
    return "<ProductList key='2'><qvDataProduct>" + fields + "</qvDataProduct></ProductList>";
  };
  const std::pair<std::string, std::string> cases[] = {
      {row("<Prize value='1'/>"), "<Prize>: no such element"},
      {row("<Price value='1'/><Price value='2'/>"), "<Price>: given twice"},
      {row("<Price valeu='1'/>"), "<Price>"},
      {row("<Price value='1,5'/>"), "should be a number"},
      {row("<BuyCount value='2.5'/>"), "should be a whole number"},
      {row("<Price value='-5'/>"), "<Price>: value=\"-5\" must be at least 0"},
      {row("<EnableSell value='1'/>"), "should be true or false"},
      {row("<SKU value='" + std::string(70000, 'x') + "'/>"), "at most 65535 bytes"},
      {row("<SKU value=oops/>"), "XML"},
      {row("<Title value='Mega' value_1='메가' value_10='Mega'/>"),
       "<Title>: the attribute \"value_10\" is never read"},
      {row("<Title value_0='Mega' value_1='メガ'/>"), "<Title>: value_1=\"メガ\" must be a text in Korean: Hangul"},
      // A plain value is the name in each language that has none of its own.
      {row("<Title value='메가' value_0='Mega'/>"), "<Title>: value=\"메가\" must be a text in Japanese"},
      {"<ProductList key='1'><qvDataProduct/></ProductList>", "the key 1 is repeated"},
      {"<ProductList key='one'><qvDataProduct/></ProductList>", "should be a whole number"},
      {"<ProductList><qvDataProduct/></ProductList>", "key"},
      {"<ProductList key='2'><qvDataProdukt/></ProductList>", "a <qvDataProduct> belongs here"},
      {"<ProductList key='2'><qvDataItem/></ProductList>", "a <qvDataProduct> belongs here"},
      {"<List key='2'><qvDataProduct/></List>", "<List>: no such element"},
  };
  for (const auto& [line, message] : cases) {
    Source("tables/product.xml", "<qvDataProductList>\n<ProductList key='1'><qvDataProduct/></ProductList>\n" + line +
                                     "\n</qvDataProductList>");
    Build();
    // The case is cut to 90 bytes to keep the text of 70000 letters out of the failure message.
    EXPECT_TRUE(Errors().starts_with("tables/product.xml:3: error: ")) << line.substr(0, 90) << "\n" << Errors();
    EXPECT_NE(Errors().find(message), std::string::npos) << Errors();
    EXPECT_TRUE(PackagedNames().empty());
  }
}

TEST_F(Tables, AValueThatItsFieldDoesNotTakeIsNamedAtItsOwnAttribute) {
  const std::pair<std::string, std::string> cases[] = {
      {"<ClearTimeRank value_0='60'\n value_1='-90'/>", "<ClearTimeRank>: value_1=\"-90\" must be at least 0"},
      {"<ApplyLevel\n value='23'/>", "<ApplyLevel>: value=\"23\" must be from 1 to 22 (a player's level)"},
      {"<BGMFile\n value='sound/fx/fx_bark.ogg'/>", "must name music, a file in sound/bgm/"},
      {"<BGMFile\n value='music/town.ogg'/>", "must name music"},
      {"<BGFile\n value='level/town/bg.svg'/>", "must name a picture, a file .png .jpg"},
      {"<ClearBonusExp\n value='ten'/>", "should be a whole number"},
      {"<BGFile\n value=''/>", "<BGFile>: value=\"\" must name a picture"},
      {"<StrRewardProb\n value='30, 20,x'/>", "must be whole numbers with commas, each at least 0 (weights)"},
      {"<StrRewardPuzzleIndex\n value='3,12'/>", "must be whole numbers with commas, each from 0 to 11"},
  };
  for (const auto& [field, message] : cases) {
    Source("tables/world.xml",
           "<qvDataWorld>\n<StageList key='100'><qvDataStage>" + field + "</qvDataStage></StageList></qvDataWorld>");
    Build();
    EXPECT_TRUE(Errors().starts_with("tables/world.xml:3: error: ")) << field << "\n" << Errors();
    EXPECT_NE(Errors().find(message), std::string::npos) << Errors();
  }
  // The first path leaves the folder of sound effects and is refused. The second is a bare name
  // within it and must add nothing to the one report expected.
  Source("tables/fx.xml",
         "<qvDataFXList><List key='a'><qvDataFX><Path value='../bgm/bgm_main.ogg'/></qvDataFX></List>"
         "<List key='b'><qvDataFX><Path value='b.wav'/></qvDataFX></List></qvDataFXList>");
  // Replaces the last faulty case, whose mistake would otherwise join the report.
  Source("tables/world.xml", "<qvDataWorld/>");
  Build();
  EXPECT_EQ(Errors(),
            "tables/fx.xml:1: error: <Path>: value=\"../bgm/bgm_main.ogg\" must name a sound effect, a file "
            "in sound/fx/\n");
}

TEST_F(Tables, AnOffersTitleIsOneNameForEveryLanguageOrOneForEachOrBoth) {
  // A plain value fills the whole list of 10 names, and a numbered one replaces its own place,
  // whichever is written first. Without a plain value the list is only as long as the names given:
  // two here, or none.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"<Title value='Mega'/>", std::vector<std::string>(10, "Mega")},
      {"<Title value_0='Mini' value_1='미니'/>", {"Mini", "미니"}},
      {"<Title value='Maxi' value_1='맥시' value_9='كبيرة'/>",
       {"Maxi", "맥시", "Maxi", "Maxi", "Maxi", "Maxi", "Maxi", "Maxi", "Maxi", "كبيرة"}},
      {"<Title value_8='Méga' value='Mega'/>",
       {"Mega", "Mega", "Mega", "Mega", "Mega", "Mega", "Mega", "Mega", "Méga", "Mega"}},
      {"<Title/>", {}},
  };
  for (const auto& [title, names] : cases) {
    Source("tables/product.xml", "<qvDataProductList><ProductList key='1'><qvDataProduct>" + title +
                                     "</qvDataProduct></ProductList></qvDataProductList>");
    Build();
    ASSERT_EQ(Errors(), "") << title;
    qvDataProductList products;
    ASSERT_TRUE(Pack::FromScrambledBin(Packaged("data_ntp/data_product.bin"), products));
    std::vector<std::string> read;
    for (const Util::String& name : products.Find(1)->Title) read.push_back(name.Str());
    EXPECT_EQ(read, names) << title;
  }
}

TEST_F(Tables, AGapInAListAWrongRootAndAnUnknownTableAreMistakes) {
  // Numbered values are read from 0 up to the first gap, so without value_1 the value_2 is left
  // over and reported.
  Source("tables/config.xml", "<qvDataConfig>\n<SceneList value_0='a' value_2='c'/></qvDataConfig>");
  Source("tables/fx.xml", "\n<qvDataItemList/>");
  Source("tables/items.xml", "<qvDataItemList/>");
  Build();
  // The whole text is compared, so the order counts as well. The unknown table comes first and has
  // no line, since the file's name is the mistake.
  EXPECT_EQ(Errors(),
            "tables/items.xml: error: the game has no table of this name\n"
            "tables/config.xml:2: error: <SceneList>: the attribute \"value_2\" is never read\n"
            "tables/fx.xml:2: error: <qvDataItemList>: a <qvDataFXList> belongs here\n");
}

}  // namespace
