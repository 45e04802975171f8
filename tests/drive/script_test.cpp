/*
 * Plays short scripts against the game and checks at which line they stop and with what message.
 * Outcome reads a script, plays it only if the reading found nothing wrong, and folds an error
 * from either stage into one string, so an empty string means success. One test is a table of
 * scripts that must fail; the others play longer scripts that must reach their end.
 */
#include "drive/script.h"

#include <gmock/gmock.h>

#include "support/temp_dir.h"

namespace {

/// "LINE: TEXT" of the script's error, or nothing.
std::string Outcome(std::string_view text, const Drive::RunOptions& options = {}) {
  Drive::Script script;
  std::optional<Drive::ScriptError> error = script.Read(text);
  // Reading goes through the whole text before a game exists, so a mistake on a late line is
  // reported even when an earlier line would have failed in play.
  if (!error) {
    // Declared before the run, so it is destroyed after it: the directory must outlast the game.
    const Testing::TempWritableDir directory;
    Drive::GameRun run(options);
    error = script.Play(run);
  }
  return error ? std::to_string(error->line) + ": " + error->text : "";
}

// A play script is worth only as much as its failing.
TEST(PlayScript, FailsAtTheLineThatIsWrong) {
  // Each pair is a script and the start of its expected outcome. Lines count from 1, comments and
  // blank lines included: in the first script the bad command follows a comment and an empty line,
  // so it is reported at 3. Without a login line the game is still in qvSceneLogin, as the case
  // that waits for qvSceneMain shows.
  const std::pair<const char*, const char*> cases[] = {
      {"# A comment\n\njump", "3: there is no command jump"},
      {"drag 1 2 3", "1: drag 1 2 3: @NODE 1 must start with @"},
      {"drag @a 1 2 3", "1: drag @a 1 2 3: X1 @a must be a number from 0 to 1136 (points from the left of the screen)"},
      {"drag 1", "1: drag 1: write drag X1 Y1 X2 Y2, or @NODE @NODE, or @NODE DX DY"},
      {"login\ndrag @nodeNowhere 0 10", "2: drag @nodeNowhere 0 10: no node nodeNowhere is visible"},
      {"popup NotEnoughBone", "1: popup NotEnoughBone: there is no popup NotEnoughBone"},
      {"login\npopup NotEnoughBones\nexpect popup == NoToken", "3: expect popup == NoToken: popup is 104"},
      {"set Nickname \"open", "1: a quote is not closed"},
      {"repeat 2\nwait 1", "1: this repeat has no end"},
      {"wait soon", "1: wait soon: SECONDS soon must be a number at least 0 (seconds)"},
      {"login\n\nwait -1", "3: wait -1: SECONDS -1 must be a number at least 0 (seconds)"},
      {"tap 1200 20", "1: tap 1200 20: X 1200 must be a number from 0 to 1136 (points from the left of the screen)"},
      {"tap 5", "1: tap 5: write tap X Y, or @NODE, or SELECTOR [TAG]"},
      {"key jump", "1: key jump: NAME jump must be one of: left right up down space enter escape a b c"},
      {"give 1010 0", "1: give 1010 0: COUNT 0 must be a whole number from 1 to 65536"},
      {"until popup == none 5 6",
       "1: until popup == none 5 6: write until SCENE [SECONDS], or FIELD OP VALUE [SECONDS]"},
      {"until qvSceneMain 0.5", "1: until qvSceneMain 0.5: qvSceneMain did not come; the scene is qvSceneLogin"},
      {"expect Bones == 0", "1: expect Bones == 0: FIELD Bones must be a field of the record"},
      {"expect Bone = 0", "1: expect Bone = 0: OP = must be one of: == != < > <= >= has"},
      {"login\nset Bone 9\nexpect Bone > 10", "3: expect Bone > 10: Bone is 9"},
      {"login\nset Bone 9\nexpect Bone <= 9\nexpect Bone >= 10", "4: expect Bone >= 10: Bone is 9"},
      {"login\nset Bone 9\nexpect Bone >= 9\nexpect Bone <= 8", "4: expect Bone <= 8: Bone is 9"},
      {"expect hit.mole == 0", "1: expect hit.mole == 0: FIELD hit.mole must be a field of the record"},
      {"expect skill.1011 == 0", "1: expect skill.1011 == 0: FIELD skill.1011 must be a field of the record"},
      {"expect spawned.1011.100 == 0", "1: expect spawned.1011.100 == 0: FIELD spawned.1011.100 must be a field"},
      {"print config.ClearTutorail", "1: print config.ClearTutorail: FIELD config.ClearTutorail must be a field"},
      // A loop is read with the rest, before the game plays the first line.
      {"tap onNowhere\nrepeat 3 while nosuchfield == 3\nend",
       "2: repeat 3 while nosuchfield == 3: FIELD nosuchfield must be a field of the record"},
      {"repeat 3 whilst Bone < 3\nend", "1: repeat 3 whilst Bone < 3: while whilst must be one of: while"},
      {"repeat 3 while Bone <\nend", "1: repeat 3 while Bone <: write repeat COUNT, or COUNT while FIELD OP VALUE..."},
      {"repeat 0.5\nend", "1: repeat 0.5: COUNT 0.5 must be a whole number from 1 to 65536 (rounds of the loop)"},
      {"repeat 2\nend 2", "2: end 2: write end"},
      {"wait 1\nend", "2: this end closes no repeat"},
      {"login\nprint SkillSlots.SkillSlotList.4",
       "2: print SkillSlots.SkillSlotList.4: SkillSlots.SkillSlotList.4 is a record of IsBuy, SkillDataIndex, "
       "SkillLevel"},
      {"background\nleave", "2: leave: there is no way out of qvSceneLogin"},
      {"login\nset Ruby -5\nmonkey 1", "3: monkey 1: Ruby is below zero"},
      {"popup 4\ntap onOk", "2: tap onOk: no button onOk is on the screen and enabled"},
      {"login\npopup 17\ntap onSceneWorld", "3: tap onSceneWorld: something in front of onSceneWorld took the touch"},
      {"repeat 3 while popup == none\nend",
       "1: repeat 3 while popup == none: the condition still holds after the last round"},
      {"popup 99999", "1: popup 99999: the game logged an error"},
      {"login\nkey escape\ntap onYes\nexpect scene == none\ntap 1 1", "5: tap 1 1: the game has ended"},
  };
  // Only the start is compared, so an entry may leave out the tail of a long message. A script
  // that wrongly succeeds gives an empty string, which cannot start with any of these texts.
  for (const auto& [script, error] : cases) EXPECT_THAT(Outcome(script), testing::StartsWith(error));
  // The same script fails in the table above, because there an error logged by the game ends the
  // play. With lenient set it must run through.
  EXPECT_EQ(Outcome("popup 99999", {.lenient = true}), "");
}

// Names and numbers must be interchangeable both for opening a popup and for comparing it:
// NotEnoughBones is also 104, and the popup opened as 107 is recognised as NoToken.
TEST(PlayScript, CallsAPopupByItsNameOrItsKey) {
  EXPECT_EQ(Outcome(R"(
    login
    popup NotEnoughBones
    expect popup == NotEnoughBones
    expect popup == 104
    expect popup != NoToken
    tap onOk
    popup 107
    until popup == NoToken)"),
            "");
}

// Bone starts at 10 and each inner round adds 8 - 3 = 5, so an outer round adds 10: 20, 30, 40.
// The condition then fails after three of the five permitted rounds. This works only if remember
// overwrites the old value each time. The last two lines check that the record outlives a restart,
// and that a # inside quotes does not begin a comment.
TEST(PlayScript, RemembersValuesAcrossLoopsAndRestarts) {
  EXPECT_EQ(Outcome(R"(
    login
    set Nickname "Top # Dog"  # The comment begins here.
    set Bone 10
    repeat 5 while Bone < 40
      repeat 2
        remember bones Bone
        set Bone $bones + 8 - 3
      end
    end
    restart
    login
    expect Bone == 40
    expect Nickname == "Top # Dog")"),
            "");
}

}  // namespace
