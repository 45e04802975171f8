/*
 * Registers the puzzle's rows and their list, where a row declares no properties because its key
 * says everything.
 */
#include "qv_code/qv_game/data/puzzle_table.h"

#include "framework/property/property_data.h"

PUMO_REGISTER_PERSISTENT(qvDataPuzzle);

void qvDataPuzzle::DefineProperties(Property::PropertyData&) {}

PUMO_REGISTER_PERSISTENT(qvDataPuzzleList);

void qvDataPuzzleList::DefineProperties(Property::PropertyData& table) { table.Add("List", &qvDataPuzzleList::Rows); }
