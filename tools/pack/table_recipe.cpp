/*
 * Plans one job for each table source and compiles it when the job runs. Planning matches the
 * source's path to a known kind, and an unmatched file is reported and gets no job. The job then
 * reads the XML, parses it as the kind's root class and outputs the binary.
 */
#include "pack/table_recipe.h"

#include <algorithm>

#include "pack/files.h"
#include "pack/property_xml.h"
#include "pack/recipe.h"
#include "pack/table_kinds.h"

namespace Pack {
namespace {

void CompileTable(const TableKind& kind, const std::filesystem::path& source, Workbench& bench) {
  const std::optional<std::string> xml = ReadFile(source, bench.diagnostics);
  if (!xml) return;
  if (const SmartPtr<Core::RefCount> table = ParseObject(*xml, *kind.root, source, bench.diagnostics)) {
    bench.Output(kind.PackagedPath(), ToScrambledBin(*table));
  }
}

}  // namespace

void PlanTables(Plan& plan) {
  const std::span<const TableKind> kinds = AllTableKinds();
  for (const std::filesystem::path& source : ListFiles(plan.content / "tables", ".xml")) {
    // Whole paths are compared: the kind "char" matches only tables/char.xml under the content
    // folder. The iterator that the job copies stays valid because the kinds live in a static
    // vector.
    const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                   [&](const TableKind& each) { return plan.content / each.SourcePath() == source; });
    if (kind == kinds.end()) {
      plan.diagnostics.Error({source}, "the game has no table of this name");
      continue;
    }
    // The binary form has no field names, so a table goes stale with any change to its classes.
    plan.jobs.push_back({source, Fingerprint().AddProgram().AddFile(source),
                         [=](Workbench& bench) { CompileTable(*kind, source, bench); }});
  }
}

}  // namespace Pack
