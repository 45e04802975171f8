/*
 * Plans one job for each source that is packaged byte for byte, and maps packaged paths back to
 * their sources. PlanCopies and SourceOfCopy read the same table in opposite directions, so a
 * folder or extension changed there changes for both.
 */
#include "pack/copy_recipe.h"

#include "pack/files.h"
#include "pack/recipe.h"
#include "pack/xml_node.h"

namespace Pack {
namespace {

namespace fs = std::filesystem;

struct CopiedFolder {
  const char* from;
  const char* to;
  const char* xmlBecomes;  ///< The extension under which the game asks for the folder's .xml files.
};

constexpr CopiedFolder kCopiedFolders[] = {
    {"layouts", "ccb_data_opt", ".ccbi"},
    {"maps", "level", ".xml"},
    {"effects", "effect", ".ssbp"},
    {"shaders", "shader", ".xml"},
};

struct CopiedFile {
  const char* from;
  const char* to;
};
constexpr CopiedFile kBlueprints = {"blueprints.xml", "base/blueprints.xml"};

bool IsXml(const fs::path& file) {
  const fs::path extension = file.extension();
  return extension == ".xml" || extension == ".tmx" || extension == ".tsx";
}

void AddCopy(Plan& plan, const fs::path& source, const fs::path& target) {
  // Captures copies, since the job runs after the references passed to AddCopy may have ended.
  const auto copy = [=](Workbench& bench) {
    std::optional<std::string> bytes = ReadFile(source, bench.diagnostics);
    // XML is parsed only to refuse what is malformed; the parsed tree is dropped and the original
    // bytes go out.
    if (!bytes || (IsXml(source) && !XmlNode::Parse(*bytes, source, bench.diagnostics))) return;
    bench.Output(target.generic_string(), std::move(*bytes));
  };
  // The target is part of the fingerprint, so a copy that moves is a changed job even if its
  // source stays the same.
  plan.jobs.push_back({source, Fingerprint().Add(target.native()).AddFile(source), copy});
}

}  // namespace

void PlanCopies(Plan& plan) {
  for (const CopiedFolder& folder : kCopiedFolders) {
    for (const fs::path& source : ListFiles(plan.content / folder.from)) {
      fs::path target = folder.to / source.lexically_relative(plan.content / folder.from);
      if (target.extension() == ".xml") target.replace_extension(folder.xmlBecomes);
      AddCopy(plan, source, target);
    }
  }
  const fs::path blueprints = plan.content / kBlueprints.from;
  // The blueprints are optional: without the file no job is planned.
  if (std::error_code ignored; fs::exists(blueprints, ignored)) AddCopy(plan, blueprints, kBlueprints.to);
}

std::optional<fs::path> SourceOfCopy(std::string_view packaged) {
  const fs::path file(packaged);
  if (file == kBlueprints.to) return kBlueprints.from;
  for (const CopiedFolder& folder : kCopiedFolders) {
    fs::path below = file.lexically_relative(folder.to);
    // A path outside the folder comes out with a leading "..": "base/a.png" seen from "level" is
    // "../base/a.png".
    if (below.empty() || *below.begin() == "..") continue;
    if (below.extension() == folder.xmlBecomes) below.replace_extension(".xml");
    return folder.from / below;
  }
  return std::nullopt;
}

}  // namespace Pack
