/*
 * Holds the string, popup and tutorial tables against what the code declares about them. The .inc
 * lists are expanded into arrays of keys, with the place where each is given, so that a clash can
 * be shown at the row and at the code. CheckTexts runs the three groups in turn; they share no
 * state but the content view.
 */
#include "pack/checks/checks.h"
#include "pack/checks/content_view.h"
#include "qv_code/qv_layer/tutorial/qv_tutorial.h"

namespace Pack {
namespace {

// The lists of ids that the code gives, each key with its line there.
constexpr CodeKey<TextId> kTextKeys[] = {
#define PUMO_TEXT(name, key) {TextId::name, #name, {__FILE__, __LINE__}},
#include "qv_code/qv_game/data/text_keys.inc"
#undef PUMO_TEXT
};
constexpr CodeKey<TutorialStep> kTutorialSteps[] = {
#define PUMO_STEP(name, key) {TutorialStep::name, #name, {__FILE__, __LINE__}},
#include "qv_code/qv_game/data/tutorial_steps.inc"
#undef PUMO_STEP
};

/// What the code that opens a popup expects of its row.
struct PopupUse {
  CodeKey<Popup> id;
  PopupType type;
  int arguments = 0;
};

// `__FILE__` and `__LINE__` expand where the macro is used, so an entry points at its own line of
// the .inc file and not at this array.
constexpr PopupUse kPopupUses[] = {
#define PUMO_POPUP(name, key, type, arguments) {{Popup::name, #name, {__FILE__, __LINE__}}, PopupType::type, arguments},
#include "qv_code/qv_game/data/popup_keys.inc"
#undef PUMO_POPUP
};

void CheckStrings(const ContentView& content) {
  for (const auto& [key, row] : content.Table<qvDataStringTable>().Rows)
    content.At(*row, "Text").RequireAllLanguages(row->Text);
  RequireRowsOf<qvDataStringTable, TextId>(content, "TextId", kTextKeys);
}

// Moves on by one character after a hit, so overlapping hits count too: "%%" holds "%" twice.
int CountOf(std::string_view text, std::string_view piece) {
  int count = 0;
  for (size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1)) ++count;
  return count;
}

/// A rule between the row and the code that gives its key. Either may be wrong, so it is reported at both.
void RequireOfRowAndCode(const ContentView& content, const Spot& row, const CodeKey<Popup>& id, bool holds,
                         const std::string& rule) {
  const std::string code = CodeKeyText("Popup", id);
  row.Require(holds, rule + " for " + code + " at " + CodePlace(id.givenAt).ToString());
  content.At(CodePlace(id.givenAt))
      .Require(holds, code + ": in its row at " + row.PlaceText() + ", " + row.Field() + " " + rule);
}

void CheckPopups(const ContentView& content) {
  for (const auto& [id, row] : content.Table<qvDataPopupList>().Rows)
    content.At(*row, "Message").RequireAllLanguages(row->Message);
  // The keys are copied out of the uses because RequireRowsOf takes plain keys, without type or
  // arguments.
  std::vector<CodeKey<Popup>> ids;
  for (const PopupUse& use : kPopupUses) ids.push_back(use.id);
  RequireRowsOf<qvDataPopupList, Popup>(content, "Popup", ids);
  for (const PopupUse& use : kPopupUses) {
    const qvDataPopup* row = content.Table<qvDataPopupList>().Find(use.id.key);
    // Without a row there is no type or message to compare.
    if (!row) continue;
    RequireOfRowAndCode(content, content.At(*row, "Type"), use.id, row->Type == use.type,
                        "must be " + KeyText(use.type));
    // Tests the languages one by one, as a translation can lose an argument on its own. With one
    // argument "%s: 50%" fails, for it has one "%s" but two "%"; with none, "50%" passes.
    for (int language = 0; language < row->Message.Size(); ++language) {
      const Util::String& text = row->Message[language];
      // A text without arguments is no format, and may hold a plain percent sign.
      const bool fits =
          CountOf(text, "%s") == use.arguments && (use.arguments == 0 || CountOf(text, "%") == use.arguments);
      RequireOfRowAndCode(content, content.At(*row, "Message").Element(language), use.id, fits,
                          Quoted(text) + " must hold " + std::to_string(use.arguments) + " \"%s\" and no other format");
    }
  }
}

void CheckTutorial(const ContentView& content) {
  const qvDataTutorialList& hints = content.Table<qvDataTutorialList>();
  using enum TutorialStep;
  for (const auto& [step, hint] : hints.Rows) {
    content.At(*hint, "Text").RequireAllLanguages(hint->Text);
    const Spot next = content.At(*hint, "NextTutorial");
    const qvDataTutorial* later = hints.Find(hint->NextTutorial);
    // A chain without a loop visits no row twice, so after as many steps as there are rows it must
    // have run out. With three rows, 1 to 2 to 3 ends within the limit, while 2 to 3 to 2 still
    // has a row in hand and is reported.
    for (int steps = 0; later && steps < hints.Size(); ++steps) later = hints.Find(later->NextTutorial);
    next.Require(!later, "the chain never ends");

    const Math::float4& box = hint->InputRect;
    const bool sendsInput = qvTutorial::InputTaughtBy(step).has_value();
    next.Require(!sendsInput || hint->NextTutorial == None,
                 "must be -1: only the last step of a chain waits for its control");
    // The members x, y, z, w are left, top, right, bottom. With y up the top is the larger number:
    // 10, 90, 60, 40 passes. An all-zero box passes only for a step that teaches no input.
    content.At(*hint, "InputRect")
        .Require((box.x < box.z && box.y > box.w) || (!sendsInput && box == Math::float4()),
                 "must be left, top, right, bottom of the control to touch, with y up");
  }
  RequireRowsOf<qvDataTutorialList, TutorialStep>(content, "TutorialStep", kTutorialSteps);
}

}  // namespace

void CheckTexts(const ContentView& content) {
  CheckStrings(content);
  CheckPopups(content);
  CheckTutorial(content);
}

}  // namespace Pack
