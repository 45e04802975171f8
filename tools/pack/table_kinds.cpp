#include "pack/table_kinds.h"

#include <filesystem>
#include <vector>

namespace Pack {
namespace {

/// "data/data_char.xml" is the table "char".
std::string NameOf(const std::filesystem::path& fileName) {
  return fileName.stem().string().substr(std::string_view("data_").size());
}

template <class... Tables>
std::vector<TableKind> KindsOf(TableList<Tables...>) {
  return {{NameOf(Tables::kFileName), &Tables::ms_Rtti}...};
}

}  // namespace

std::span<const TableKind> AllTableKinds() {
  static const std::vector<TableKind> kinds = KindsOf(AllTables());
  return kinds;
}

}  // namespace Pack
