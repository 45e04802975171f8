#pragma once

#include "framework/util/array.h"

class qvDataItemSetList;
class qvDataStage;
class qvInfoResult;
class qvInfoUser;
class qvInfoWorld;

/// What follows from a finished stage: the treasure, the record, the next world and the story.
namespace StageOutcome {

/// The item in a treasure box: a grade by the stage's weights, one of its sets, and one item of that.
/// `kNoKey` when the tables leave nothing to draw.
int DrawTreasure(const qvDataStage& stage, const qvDataItemSetList& sets);

/// Keeps the time and stars of a first or faster clear. Only the selected stage of the selected world has a record.
void RecordClear(qvInfoUser& player, int stageKey, const qvInfoResult& result);

/// Opens the world after this one once all its stages have stars. True when that world was closed until now.
bool OpenNextWorld(qvInfoWorld& worlds, int world);

/// The scene that follows a cut scene which is due after a stage; null when the cut scene is not to be played.
/// `usualScene` is where the result would lead without it.
const char* SceneAfterCutScene(int cutScene, const Util::Array<int>& seenCutScenes, const char* usualScene);

}  // namespace StageOutcome
