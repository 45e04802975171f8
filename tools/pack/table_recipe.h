#pragma once

namespace Pack {

struct Plan;

/// tables/NAME.xml becomes data_ntp/data_NAME.bin.
void PlanTables(Plan& plan);

}  // namespace Pack
