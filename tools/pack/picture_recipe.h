#pragma once

namespace Pack {

struct Plan;

/// pictures/PATH.svg becomes PATH.png, and pictures/FOLDER/NAME.sheet.svg one PNG in FOLDER for each picture on it.
void PlanPictures(Plan& plan);

}  // namespace Pack
