/*
 * Checks that a player's record survives what can happen to its file: relaunches, lost settings,
 * damage, a full disk, a kill in mid-save and faulty cloud copies. The fixture saves a record with
 * known values; a test then changes the file, the record or the disk, usually relaunches and logs
 * in, and compares. It can look at the scrambled bytes on disk, at the record in memory as JSON
 * text, and at the log. Saving is refused until a login has taken place.
 */
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>

#include "action/messages/system_messages.h"
#include "framework/io/binary_writer.h"
#include "framework/io/memory_stream.h"
#include "framework/property/property_util.h"
#include "qv_code/support/game_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Also spelled out in the JSON text that one faulty cloud copy replaces, so the two change
// together.
constexpr int kSavedBones = 1234;

/// While it lives, a file takes only its first few bytes.
class FullDisk {
 public:
  // The signal is ignored before the limit drops to 16 bytes, or a longer write would end the
  // process instead of failing. The hard limit stays as it was, which allows the destructor to
  // raise the soft one again.
  FullDisk() : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &m_limit);
    const rlimit tiny{16, m_limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_limit);
    std::signal(SIGXFSZ, m_handler);
  }

 private:
  rlimit m_limit{};
  void (*m_handler)(int);
};

/// The binary form, without scrambling.
std::string PlainBytesOf(const Core::RefCount& record) {
  const auto stream = IO::MemoryStream::Create();
  IO::BinaryWriter writer(stream);
  EXPECT_TRUE(writer.Open() && Propoerty::PropertyUtil::WriteObjectToBin(&record, writer));
  writer.Close();
  return std::string(stream->GetBytes());
}

/// A player who has played before.
class SaveFile : public Testing::GameTest {
 protected:
  SaveFile() {
    LaunchAsNewPlayer();
    qvInfoUser& record = PlayerRecord();
    // A new player has no bones and no puzzles, so a record that was started afresh shows up in
    // the comparisons.
    record.Bone = kSavedBones;
    record.InfStamina = 1;
    record.Puzzles = {4, 2};
    record.Worlds->Find(0)->StarCount[3] = 2;
    Account().SaveAllData();
  }

  /// As the login screen does.
  void LaunchAndLogIn() {
    Launch();
    if (Account().IsFirstLogin()) {
      Account().SignIn();
      Account().ProcessLocalPlay();
    }
    Account().Login();
  }
  std::string Bytes() const { return writable.read(qvNetManager::kSaveFileName); }
  /// Scrambling and unscrambling are the same step.
  static std::string Scrambled(std::string_view bytes) {
    return std::string(IO::MemoryStream::FromBytes(bytes, true)->GetBytes());
  }
  static Util::String CloudCopy() {
    // Taken from memory, not from the file, so comparing two copies covers all that is written as
    // JSON.
    Util::String json;
    EXPECT_TRUE(UtilManager::WriteJsonToString(json, &PlayerRecord()));
    return json;
  }
};

TEST_F(SaveFile, BringsBackTheWholeRecordHoweverOftenThePlayerLogsIn) {
  const Util::String before = CloudCopy();
  const Util::String id = Account().GetUID();
  LaunchAndLogIn();
  const auto& notices = HearAtScene<ActionGame::NotifyLogin>();
  Account().Login();
  EXPECT_EQ(CloudCopy(), before);
  EXPECT_EQ(Account().GetUID(), id);
  EXPECT_EQ(id.Length(), 36);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].step, ActionGame::LoginStep::Login);
}

TEST_F(SaveFile, IsNotTouchedBeforeTheLogin) {
  const std::string before = Bytes();
  Launch();
  PlayerRecord().CalcPotionTime();
  // Before a login the record in memory is not the saved one; storing it would replace the good
  // file.
  EXPECT_FALSE(Account().SaveAllData());
  EXPECT_EQ(Bytes(), before);
}

TEST_F(SaveFile, SurvivesSettingsThatAreLostOrDamaged) {
  for (const bool isLost : {true, false}) {
    const Util::String oldId = Account().GetUID();
    // The first round removes the settings, the second leaves them ending in the middle of a tag.
    // The record lies in a file of its own and is kept, but the id is lost with the settings and
    // is drawn anew.
    writable.write(qvUserConfig::kFileName, "<qvUserConfig><sessionTok");
    if (isLost) Host::removeFile(writable.path(qvUserConfig::kFileName));
    // The id is drawn from the seed, which a real start never repeats.
    ++options.seed;
    LaunchAndLogIn();
    EXPECT_EQ(PlayerRecord().Bone, kSavedBones);
    EXPECT_EQ(PlayerRecord().InfStamina, 1);
    EXPECT_NE(Account().GetUID(), oldId);
  }
}

TEST_F(SaveFile, ADamagedOneIsKeptAsideAndANewPlayerStarts) {
  const std::string whole = Bytes();
  qvInfoUser blank;
  ASSERT_TRUE(UtilManager::WriteBinToFile(writable.path("blank"), &blank));
  // One byte short, one too many, overwritten throughout, and readable but blank. Each copy put
  // aside gets the next number, so no earlier one is overwritten.
  const std::pair<std::string, const char*> cases[] = {
      {whole.substr(0, whole.size() - 1), "info_user.svr.damaged"},
      {whole + "x", "info_user.svr.damaged2"},
      {std::string(whole.size(), '\xFF'), "info_user.svr.damaged3"},
      {writable.read("blank"), "info_user.svr.damaged4"},
  };
  const std::string save = writable.path(qvNetManager::kSaveFileName);
  for (const auto& [bytes, aside] : cases) {
    writable.write(qvNetManager::kSaveFileName, bytes);
    log.clear();
    LaunchAndLogIn();
    // By the name that it was really given, which an older damaged one has taken from it.
    EXPECT_THAT(log.text(), HasSubstr(save + " is damaged. It is kept as " + writable.path(aside)));
    EXPECT_THAT(log.text(), testing::Not(HasSubstr("file open failed")));
    // The blank record is read whole, but a player needs more than it holds.
    if (bytes != writable.read("blank")) {
      EXPECT_THAT(log.text(), HasSubstr(save + " could not be read"));
    }
    // Holds for the file that is one byte short: the log must name the place where it ended.
    if (bytes.size() < whole.size() && whole.starts_with(bytes)) {
      EXPECT_THAT(log.text(), HasSubstr(" is cut off at byte " + std::to_string(bytes.size())));
    }
    EXPECT_EQ(PlayerRecord().Bone, 0);
    EXPECT_TRUE(PlayerRecord().Puzzles.IsEmpty());
    EXPECT_TRUE(PlayerRecord().Worlds->Find(0)->IsOpen);
  }
  for (const auto& [bytes, aside] : cases) EXPECT_EQ(writable.read(aside), bytes);
}

TEST_F(SaveFile, OneThatEndsBeforeItsLastCountIsUpKeepsAllItHoldsAndIsPutAside) {
  // The worlds come last in the file, and their map of stages last in them: its count is the one to raise.
  const std::string plain = Scrambled(Bytes());
  const std::string worlds = PlainBytesOf(*PlayerRecord().Worlds);
  qvInfoWorld noStages;
  noStages.ChallengeList = PlayerRecord().Worlds->ChallengeList;
  int stages = 0;
  // The worlds start at plain.size() - worlds.size(). The same worlds without stages are as long
  // as everything up to and including the count, so stepping back one int finds it: with 1000, 300
  // and 40 bytes, say, 1000 - 300 + 40 - 4 = 736.
  const size_t count = plain.size() - worlds.size() + PlainBytesOf(noStages).size() - sizeof stages;
  std::memcpy(&stages, &plain[count], sizeof stages);
  ASSERT_EQ(stages, kWorldCount);
  std::string damaged = plain;
  // The reader now expects far more stages than follow, so it takes all the real ones and runs out
  // exactly at the end of the file.
  stages = INT32_MAX;
  std::memcpy(&damaged[count], &stages, sizeof stages);
  damaged = Scrambled(damaged);
  writable.write(qvNetManager::kSaveFileName, damaged);

  LaunchAndLogIn();
  EXPECT_THAT(log.text(), HasSubstr(writable.path(qvNetManager::kSaveFileName) + " is cut off at byte " +
                                    std::to_string(plain.size())));
  EXPECT_EQ(PlayerRecord().Bone, kSavedBones);
  EXPECT_THAT(PlayerRecord().Puzzles, ElementsAre(4, 2));
  EXPECT_EQ(PlayerRecord().Worlds->Find(0)->StarCount[3], 2);
  EXPECT_EQ(writable.read("info_user.svr.damaged"), damaged);

  // What was kept was saved at once, and whole.
  LaunchAndLogIn();
  EXPECT_THAT(log.text(), testing::Not(HasSubstr("cut off")));
  EXPECT_EQ(PlayerRecord().Bone, kSavedBones);
  EXPECT_FALSE(Host::fileExists(writable.path("info_user.svr.damaged2")));
}

TEST_F(SaveFile, SurvivesAFullDisk) {
  const std::string save = Bytes();
  const std::string settings = writable.read(qvUserConfig::kFileName);
  {
    const FullDisk fullDisk;
    PlayerRecord().Bone = 5;
    EXPECT_FALSE(Account().SyncAssets());
    UserConfig().IsMuteFX = true;
    EXPECT_FALSE(UserConfig().SaveUserConfig());
  }
  EXPECT_THAT(log.text(), HasSubstr(qvNetManager::kSaveFileName));
  EXPECT_EQ(Bytes(), save);
  EXPECT_EQ(writable.read(qvUserConfig::kFileName), settings);

  // The record is now newer than the file, and a login must not go back to that.
  Account().Login();
  LaunchAndLogIn();
  EXPECT_EQ(PlayerRecord().Bone, 5);
}

// docs/testing.md has the command for a thousand kills.
TEST_F(SaveFile, IsTheOldOrTheNewOneWheneverTheProcessIsKilled) {
  constexpr int kKills = 20;
  constexpr int kLongestLifeMicroseconds = 10'000;
  // Each edition has another length, and its number near both ends of the file.
  const auto nicknameOf = [](int edition) { return std::string(edition % 7 * 3000, 'a' + edition % 26); };
  const auto save = [&](int edition) {
    PlayerRecord().Bone = PlayerRecord().SilverToken = edition;
    PlayerRecord().Nickname = nicknameOf(edition);
    return Account().SaveAllData() && UserConfig().SaveUserConfig();
  };
  // After a fork ordinary memory is private to each process, so the counter has to lie in a shared
  // mapping for the parent to see the child's progress.
  void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  std::atomic<int>& lastSaved = *new (shared) std::atomic<int>;
  std::mt19937 dice(testing::UnitTest::GetInstance()->random_seed());
  LaunchAndLogIn();
  const Util::String id = Account().GetUID();

  for (int round = 0; round < kKills; ++round) {
    const int first = PlayerRecord().Bone + 1;
    // Reset before the fork, as the parent waits for it to leave 0, which shows that one save is
    // complete.
    lastSaved = 0;
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      for (int edition = first; save(edition); ++edition) lastSaved = edition;
      // Reached only when a save fails. _exit skips the clean-up that belongs to the parent, and
      // the WIFSIGNALED check then catches the early end.
      _exit(EXIT_FAILURE);
    }
    while (lastSaved == 0) ASSERT_EQ(waitpid(saver, nullptr, WNOHANG), 0);
    // A random pause of up to 10 ms lets the kill fall at any point of a save.
    usleep(dice() % kLongestLifeMicroseconds);
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    LaunchAndLogIn();
    const int edition = PlayerRecord().Bone;
    // The kill can come after an edition is in place but before the counter is raised, so one more
    // than the counter is right as well.
    ASSERT_THAT(edition, testing::AnyOf(lastSaved.load(), lastSaved + 1));
    // Both numbers and the nickname must come from the same edition; a mixture would mean a
    // half-written file.
    ASSERT_EQ(PlayerRecord().SilverToken, edition);
    ASSERT_EQ(PlayerRecord().Nickname.Str(), nicknameOf(edition));
    ASSERT_EQ(Account().GetUID(), id);
  }
  munmap(shared, sizeof(std::atomic<int>));

  // A draft that was left behind goes with the next save.
  ASSERT_TRUE(save(0));
  const std::filesystem::directory_iterator files(writable.path());
  EXPECT_EQ(std::distance(begin(files), end(files)), 2);
}

TEST_F(SaveFile, ValuesOutOfRangeAreBroughtBackIn) {
  PlayerRecord().Bone = -7;
  // 99 and -1 are out of range and the second 3 is a duplicate, so a single 3 is left.
  PlayerRecord().Puzzles = {3, 99, 3, -1};
  PlayerRecord().SkillSlots->Find(0)->SkillLevel = 1000;
  Account().SyncAssets();
  LaunchAndLogIn();
  EXPECT_EQ(PlayerRecord().Bone, 0);
  EXPECT_THAT(PlayerRecord().Puzzles, ElementsAre(3));
  EXPECT_EQ(PlayerRecord().SkillSlots->Find(0)->SkillLevel, kMaxSkillLevel);
}

TEST_F(SaveFile, ACloudCopyReplacesTheRecord) {
  const Util::String copy = CloudCopy();
  // Plain numbers are bare, but numbers in a list are quoted; the faulty copies in the next test
  // depend on this form.
  EXPECT_THAT(copy.Str(), HasSubstr(R"("PotionChargeStartTime":1717243200,"Puzzles":["4","2"],"Ruby":0,)"));
  PlayerRecord().Bone = 1;
  PlayerRecord().Puzzles = {9};
  ASSERT_TRUE(Account().RestoreFromJson(copy));
  LaunchAndLogIn();
  EXPECT_EQ(CloudCopy(), copy);
}

TEST_F(SaveFile, AFaultyCloudCopyChangesNothing) {
  const Util::String good = CloudCopy();
  const std::string save = Bytes();
  const auto with = [&good](const char* what, const char* instead) {
    Util::String text = good;
    // Copies made here also carry another value for Ruby, so a restore that took some fields
    // before it met the fault would show in CloudCopy.
    text.SubstituteString("\"Ruby\":0", "\"Ruby\":77");
    text.SubstituteString(what, instead);
    return text;
  };
  // The list runs from no JSON at all through cut text to wrong types, a malformed key and a
  // missing Worlds entry. None may leave a trace in the record or the file.
  const Util::String faulty[] = {"",
                                 "[1]",
                                 "{}",
                                 good.ExtractRange(0, good.Length() / 2),
                                 good.ExtractRange(0, good.Length() - 1),
                                 with("\"Bone\":1234", "\"Bone\":\"many\""),
                                 with("[\"4\",\"2\"]", "[4,2]"),
                                 with("[\"4\",\"2\"]", "[\"4\",\"two\"]"),
                                 with("\"key_0\"", "\"key_zero\""),
                                 with("\"IsOpen\":true", "\"IsOpen\":1"),
                                 with("\"Worlds\"", "\"Words\"")};
  for (const Util::String& text : faulty) {
    EXPECT_FALSE(Account().RestoreFromJson(text)) << text;
    EXPECT_EQ(CloudCopy(), good);
    EXPECT_EQ(Bytes(), save);
  }
}

TEST_F(SaveFile, ACloudCopyWithATextThatNoSaveCanHoldIsRefusedAndSavingGoesOn) {
  const Util::String good = CloudCopy();
  const std::string save = Bytes();
  const auto withNickname = [&good](int length) {
    return Util::String("{\"Nickname\":\"" + std::string(length, 'n') + "\"," + good.Str().substr(1));
  };
  for (const int length : {70'000, IO::BinaryWriter::kLongestString + 1}) {
    log.clear();
    EXPECT_FALSE(Account().RestoreFromJson(withNickname(length)));
    EXPECT_THAT(log.text(), HasSubstr("Nickname"));
    EXPECT_EQ(CloudCopy(), good);
    EXPECT_EQ(Bytes(), save);
  }
  // A refused text must not linger in the record, where it would make later saves fail.
  PlayerRecord().Bone = 99;
  EXPECT_TRUE(Account().SyncAssets());
  LaunchAndLogIn();
  EXPECT_EQ(PlayerRecord().Bone, 99);

  // The longest text that a save holds is taken.
  ASSERT_TRUE(Account().RestoreFromJson(withNickname(IO::BinaryWriter::kLongestString)));
  PlayerRecord().Ruby = 5;
  EXPECT_TRUE(Account().SyncAssets());
  LaunchAndLogIn();
  EXPECT_EQ(PlayerRecord().Nickname.Length(), IO::BinaryWriter::kLongestString);
  EXPECT_EQ(PlayerRecord().Bone, kSavedBones);
  EXPECT_EQ(PlayerRecord().Ruby, 5);
}

TEST_F(SaveFile, ARestoreThatCannotBeSavedFailsAndLeavesTheRecordAsItWas) {
  PlayerRecord().Bone = 77;
  const Util::String copy = CloudCopy();
  // The copy now differs from the record in its bones, 77 against 1234, so a restore that was only
  // half undone would be seen.
  PlayerRecord().Bone = kSavedBones;
  const Util::String before = CloudCopy();
  const std::string save = Bytes();
  {
    const FullDisk fullDisk;
    EXPECT_FALSE(Account().RestoreFromJson(copy));
  }
  EXPECT_THAT(log.text(), HasSubstr("could not be saved"));
  // The record in memory must agree with the file again, or a later save would store the copy
  // after all.
  EXPECT_EQ(CloudCopy(), before);
  EXPECT_EQ(Bytes(), save);

  // Nothing is left behind that a later save or login would trip over.
  PlayerRecord().Ruby = 3;
  EXPECT_TRUE(Account().SyncAssets());
  LaunchAndLogIn();
  EXPECT_EQ(PlayerRecord().Bone, kSavedBones);
  EXPECT_EQ(PlayerRecord().Ruby, 3);
}

}  // namespace
