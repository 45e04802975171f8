#pragma once

#include "qv_code/qv_game/data/design_table.h"
#include "qv_code/qv_game/data/popup_id.h"

/// The buttons of a popup, and whether it has a line to type in.
enum class PopupType : int {
  None = -1,
  Ok = 0,
  YesNo = 1,
  EditYesNo = 2,
  EditOk = 3,
};

/// A message or a question of the common popup.
class qvDataPopup : public Core::RefCount {
  PUMO_CLASS(qvDataPopup, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);

  PopupType Type = PopupType::None;
  LocalizedText Message;  ///< "%s" takes an argument, and a backslash before an n breaks the line.
};

/// Every message and question.
class qvDataPopupList : public KeyedTable<Popup, qvDataPopup> {
  PUMO_CLASS(qvDataPopupList, Core::RefCount);

 public:
  static constexpr const char* kFileName = "data/data_popup.xml";
  static void DefineProperties(Property::PropertyData& table);
};
