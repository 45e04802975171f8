#pragma once

#include "qv_code/qv_game/data/design_table.h"

/// A piece of the main menu's puzzle. It has no fields: a piece is only its number.
class qvDataPuzzle : public Core::RefCount {
  PUMO_CLASS(qvDataPuzzle, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);
};

/// The puzzle pieces. This table has no file, and the game never loads one.
class qvDataPuzzleList : public KeyedTable<int, qvDataPuzzle> {
  PUMO_CLASS(qvDataPuzzleList, Core::RefCount);

 public:
  static void DefineProperties(Property::PropertyData& table);
};
