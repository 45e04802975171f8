#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "qv_code/qv_layer/tutorial/qv_tutorial.h"

namespace Pack {
namespace {

void CheckStrings(const ContentView& content) {
  for (const auto& [key, row] : content.Table<qvDataStringTable>().Rows)
    content.At(*row, "Text").RequireAllLanguages(row->Text);
  using enum TextId;
  for (const TextId id :
       {RewardMessage, MenuSkills,      MenuAchievements, MenuInventory, MenuSlots, MenuExtra,  StartStage, MaxHealth,
        AttackPower,   DefencePower,    CriticalStrike,   MoveSpeed,     CoolTime,  SkillPower, SkillRange, SkillSpeed,
        SkillCoolTime, SpellLineEnding, StarList,         Equip,         Unequip,   Sell}) {
    content.RequireRow<qvDataStringTable>(id);
  }
}

/// What the code that opens a popup expects of its row.
struct PopupUse {
  Popup id;
  PopupType type;
  int arguments = 0;
};

constexpr PopupUse kPopupUses[] = {
    {Popup::EnterName, PopupType::EditOk},
    {Popup::LoginNotice, PopupType::Ok},
    {Popup::UpdateRequired, PopupType::Ok},
    {Popup::RetryLoginCheck, PopupType::Ok},
    {Popup::LoadFailed, PopupType::Ok},
    {Popup::ConfirmLogin, PopupType::YesNo},
    {Popup::ConfirmCloudLoad, PopupType::YesNo},
    {Popup::CloudSaved, PopupType::Ok},
    {Popup::NoPotion, PopupType::Ok},
    {Popup::ConfirmQuit, PopupType::YesNo},
    {Popup::NotEnoughBones, PopupType::Ok},
    {Popup::LevelGate, PopupType::Ok, 1},
    {Popup::NoToken, PopupType::YesNo},
    {Popup::ClearFirstWorld, PopupType::Ok},
    {Popup::NoChallengeEntries, PopupType::Ok},
    {Popup::ConfirmBuySkill, PopupType::YesNo},
    {Popup::ConfirmRaiseSkill, PopupType::YesNo},
    {Popup::ConfirmRaiseStat, PopupType::YesNo, 1},
    {Popup::LevelTooLowToEquip, PopupType::Ok},
    {Popup::ConfirmSell, PopupType::YesNo, 1},
    {Popup::CannotSellEquipped, PopupType::Ok},
    {Popup::BagFull, PopupType::Ok},
    {Popup::ConfirmPurchase, PopupType::YesNo},
    {Popup::CannotPay, PopupType::Ok},
    {Popup::ConfirmWatchAd, PopupType::YesNo},
    {Popup::AdFailed, PopupType::Ok},
};

int CountOf(std::string_view text, std::string_view piece) {
  int count = 0;
  for (size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

void CheckPopups(const ContentView& content) {
  for (const auto& [id, row] : content.Table<qvDataPopupList>().Rows)
    content.At(*row, "Message").RequireAllLanguages(row->Message);
  for (const PopupUse& use : kPopupUses) {
    const qvDataPopup* row = content.RequireRow<qvDataPopupList>(use.id);
    if (!row) continue;
    content.At(*row, "Type").Require(row->Type == use.type, "must be " + KeyText(use.type) + " for this key");
    for (int language = 0; language < row->Message.Size(); ++language) {
      const Util::String& text = row->Message[language];
      // A text without arguments is no format, and may hold a plain percent sign.
      const bool fits =
          CountOf(text, "%s") == use.arguments && (use.arguments == 0 || CountOf(text, "%") == use.arguments);
      content.At(*row, "Message")
          .Element(language)
          .Require(fits, Quoted(text) + " must hold " + std::to_string(use.arguments) + " \"%s\" and no other format");
    }
  }
}

void CheckTutorial(const ContentView& content) {
  const qvDataTutorialList& hints = content.Table<qvDataTutorialList>();
  using enum TutorialStep;
  for (const auto& [step, hint] : hints.Rows) {
    content.At(*hint, "Text").RequireAllLanguages(hint->Text);
    const Spot next = content.At(*hint, "NextTutorial");
    const qvDataTutorial* later = next.OptionalRow<qvDataTutorialList>(static_cast<int>(hint->NextTutorial));
    for (int steps = 0; later && steps < hints.Size(); ++steps) later = hints.Find(later->NextTutorial);
    next.Require(!later, "the chain never ends");

    const Math::float4& box = hint->InputRect;
    const bool sendsInput = qvTutorial::InputTaughtBy(step).has_value();
    next.Require(!sendsInput || hint->NextTutorial == None,
                 "must be -1: only the last step of a chain waits for its control");
    content.At(*hint, "InputRect")
        .Require((box.x < box.z && box.y > box.w) || (!sendsInput && box == Math::float4()),
                 "must be left, top, right, bottom of the control to touch, with y up");
  }
  for (const TutorialStep step :
       {Move, MoveDone, Attack, AttackDone, Grab, Throw, ThrowDone, Evade, AwaitAttack, Counter, CounterDone, Skill}) {
    content.RequireRow<qvDataTutorialList>(step);
  }
}

}  // namespace

void CheckTexts(const ContentView& content) {
  CheckStrings(content);
  CheckPopups(content);
  CheckTutorial(content);
}

}  // namespace Pack
