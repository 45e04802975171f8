/*
 * Gives out heap blocks with guard words on both sides and keeps a record of each in a map keyed
 * by the address the caller sees. m_allocator and m_reallocator meet in Resize, which gets the
 * block from realloc, replaces the record and writes the fill pattern and the guards;
 * m_deallocator wipes the bytes, drops the record and frees the block. They share one State with
 * the records, the totals, the switches and the owner that m_setOwner leaves for the next request.
 * No lock protects it, so calls must not overlap.
 */
#include "framework/core/memory_tracker.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "framework/io/log.h"
#include "framework/util/string.h"
#include "platform/host/clock.h"
#include "platform/host/entropy.h"
#include "platform/host/files.h"

namespace MemoryTracker {
namespace {

using Util::String;
using Word = uint64_t;

// Four 8-byte words stand before and four after the caller's bytes, so a request of 100 bytes
// takes 164.
constexpr size_t kGuardSize = 4 * sizeof(Word);
constexpr Word kPrefixPattern = 0xBAADF00D;
constexpr Word kSuffixPattern = 0xDEADC0DE;
constexpr Word kNewPattern = 0xFEEDFACE;
constexpr Word kFreedPattern = 0xDEADBEEF;

struct State {
  std::map<const void*, AllocationUnit> units;  // by reported address
  Statistics statistics;
  Owner nextOwner;
  unsigned operationCount = 0;
  unsigned breakOnAllocation = 0;
  bool validateAll = false;
  bool logAll = false;
  bool wipeAll = true;
  bool randomWipe = false;
  bool staleLogDeleted = false;
};

// The state is made on first use, so that a request made while other files' static objects are
// being built finds it ready.
State& Tracker() {
  static State state;
  return state;
}

AllocationUnit* Find(const void* address) {
  const auto found = Tracker().units.find(address);
  return found == Tracker().units.end() ? nullptr : &found->second;
}

// Texts.

[[gnu::format(printf, 1, 2)]] void Log(const char* format, ...) {
  DeleteStaleLog();
  String line;
  va_list arguments;
  va_start(arguments, format);
  line.FormatArgList(format, arguments);
  va_end(arguments);
  g_dbgout("%s\n", line.AsCharPtr());
}

const char* NameOf(AllocationType type) {
  constexpr const char* kNames[] = {"Unknown", "new",    "new[]",    "malloc", "calloc",
                                    "realloc", "delete", "delete[]", "free"};
  return kNames[static_cast<int>(type)];
}

String Describe(const Owner& owner) {
  return String::StaticFormat("%s(%05u)::%s", owner.file, owner.line, owner.function);
}

// Inserts from the right, so that end stays a valid position: 1234567 becomes 1234,567 and then
// 1,234,567.
std::string WithCommas(size_t number) {
  std::string digits = std::to_string(number);
  for (size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, 1, ',');
  return digits;
}

uintptr_t AsNumber(const void* address) { return reinterpret_cast<uintptr_t>(address); }

// Owners.

Owner MakeOwner(const char* file, unsigned line, const char* function) {
  Owner owner{.line = line};
  if (file) {
    const std::string_view path = file;
    String(path.substr(path.find_last_of("/\\") + 1)).CopyToBuffer(owner.file, sizeof owner.file);
  }
  if (function) String(function).CopyToBuffer(owner.function, sizeof owner.function);
  return owner;
}

Owner TakeOwner(const char* file, unsigned line, const char* function) {
  // The pending owner is taken even when the caller names a file; otherwise it would pass to some
  // later request.
  const Owner pending = std::exchange(Tracker().nextOwner, {});
  return file ? MakeOwner(file, line, function) : pending;
}

// Patterns. A block's size need not be a multiple of a word, so nothing here assumes alignment.

void Fill(std::byte* area, size_t from, size_t to, Word pattern) {
  // Byte i takes byte i % 8 of the pattern, lowest first, so 0xBAADF00D is laid down as 0D F0 AD
  // BA 00 00 00 00. A fill that starts in mid-word keeps this rhythm, and whole words match the
  // memcmp in CountWords on a little-endian machine.
  for (size_t i = from; i < to; ++i) area[i] = static_cast<std::byte>(pattern >> (i % sizeof(Word) * 8));
}

size_t CountWords(const std::byte* area, size_t size, Word pattern) {
  size_t count = 0;
  for (size_t i = 0; i + sizeof(Word) <= size; i += sizeof(Word))
    count += !std::memcmp(area + i, &pattern, sizeof(Word));
  return count;
}

void Wipe(const AllocationUnit& unit, size_t from, Word pattern) {
  if (!Tracker().wipeAll) return;
  Fill(unit.reportedAddress, from, unit.reportedSize, Tracker().randomWipe ? Host::entropy() : pattern);
}

bool ValidateGuard(const AllocationUnit& unit, const std::byte* guard, Word pattern, const char* fault) {
  // One overwritten byte spoils one of the four words, and the fault is logged once for each
  // spoiled word.
  const size_t damaged = kGuardSize / sizeof(Word) - CountWords(guard, kGuardSize, pattern);
  for (size_t i = 0; i < damaged; ++i) {
    Log("[!] A memory allocation unit was corrupt because of an %s:", fault);
    m_dumpAllocUnit(unit, "  ");
  }
  return damaged == 0;
}

// Bookkeeping.

void Forget(const AllocationUnit& unit) {
  Usage& current = Tracker().statistics.current;
  current.reportedBytes -= unit.reportedSize;
  current.actualBytes -= unit.actualSize;
  --current.units;
  Tracker().units.erase(unit.reportedAddress);
}

/// `before` is the unit that this one resizes, or an empty one.
void Remember(const AllocationUnit& unit, const AllocationUnit& before) {
  auto& [current, peak, accumulated] = Tracker().statistics;
  current.reportedBytes += unit.reportedSize;
  current.actualBytes += unit.actualSize;
  ++current.units;
  // The three peaks are kept apart and may stem from different moments. On a resize Forget has
  // already taken the old block off, so old and new are not counted together.
  peak = {std::max(peak.reportedBytes, current.reportedBytes), std::max(peak.actualBytes, current.actualBytes),
          std::max(peak.units, current.units)};
  // A resize adds just its growth: 100 to 160 bytes adds 60, and 160 to 40 adds 0, where a plain
  // difference would wrap around.
  accumulated.reportedBytes += unit.reportedSize - std::min(unit.reportedSize, before.reportedSize);
  accumulated.actualBytes += unit.actualSize - std::min(unit.actualSize, before.actualSize);
  // Even a block of 0 bytes has 64 bytes of guards, so an actual size of 0 marks a new unit.
  if (before.actualSize == 0) ++accumulated.units;
  Tracker().units[unit.reportedAddress] = unit;
}

void CountRequest(char sign, const Owner& owner, AllocationType type, size_t size) {
  const unsigned number = ++Tracker().operationCount;
  if (!Tracker().logAll) return;
  Log("[%c] %05u %8s of size 0x%08zX(%08zu) by %s", sign, number, NameOf(type), size, size,
      Describe(owner).AsCharPtr());
}

/// Gives `before`, which is empty for a new block, a block of `size` bytes. Null when the heap is exhausted.
void* Resize(const AllocationUnit before, char sign, const Owner& owner, AllocationType type, size_t size) {
  if (size > PTRDIFF_MAX - 2 * kGuardSize) return nullptr;
  // A null address makes realloc act as malloc. On failure it leaves the old block as it was, so
  // the old record must not be touched before the null test below.
  auto* block = static_cast<std::byte*>(std::realloc(before.actualAddress, size + 2 * kGuardSize));
  if (!block) return nullptr;

  // Owner, type and number come from this request, while the break marks are carried over from the
  // old record.
  const AllocationUnit unit{size + 2 * kGuardSize,
                            size,
                            block,
                            block + kGuardSize,
                            owner,
                            type,
                            before.breakOnDealloc,
                            before.breakOnRealloc,
                            Tracker().operationCount};
  // The old record is erased from the map here. Remember and Wipe still need the old sizes, which
  // is why before is a copy and not a reference.
  if (before.actualSize > 0) Forget(before);
  Remember(unit, before);
  // Growing from 100 to 160 bytes fills bytes 100 to 159, over the old suffix guard; shrinking
  // fills nothing. The guards follow last, since a new size moves the suffix, and validation has
  // to wait until they stand.
  Wipe(unit, before.reportedSize, kNewPattern);
  Fill(unit.actualAddress, 0, kGuardSize, kPrefixPattern);
  Fill(unit.reportedAddress + size, 0, kGuardSize, kSuffixPattern);

  if (Tracker().validateAll) m_validateAllAllocUnits();
  if (Tracker().logAll) Log("[%c] ---->             addr 0x%08zX", sign, AsNumber(unit.reportedAddress));
  return unit.reportedAddress;
}

// The report.

class Report {
 public:
  void Line(std::string_view text) { m_text.append(text).append("\r\n"); }
  void Rule() { Line(std::string(kWidth, '-')); }
  void Heading(const char* title) {
    Line("");
    Rule();
    Line(String::StaticFormat("| %-*s |", kWidth - 4, title));
    Rule();
  }
  void Figure(const char* label, size_t value) {
    Line(String::StaticFormat("%35s: %s", label, WithCommas(value).c_str()));
  }
  void Section(const char* title, const char* actualLabel, const Usage& usage) {
    Heading(title);
    Figure("Allocation unit count", usage.units);
    Figure("Reported to application", usage.reportedBytes);
    Figure(actualLabel, usage.actualBytes);
    Figure("Memory tracking overhead", usage.actualBytes - usage.reportedBytes);
  }
  void UnitTable() {
    Line("");
    Line("Alloc.   Addr       Size       Addr       Size                        BreakOn BreakOn");
    Line("Number Reported   Reported    Actual     Actual     Unused    Method  Dealloc Realloc Allocated by");
    Rule();
    for (const auto& [address, unit] : Tracker().units) {
      Line(String::StaticFormat("%06u 0x%08zX 0x%08zX 0x%08zX 0x%08zX 0x%08zX %-8s    %c       %c    %s", unit.number,
                                AsNumber(address), unit.reportedSize, AsNumber(unit.actualAddress), unit.actualSize,
                                m_calcUnused(unit), NameOf(unit.type), unit.breakOnDealloc ? 'Y' : 'N',
                                unit.breakOnRealloc ? 'Y' : 'N', Describe(unit.owner).AsCharPtr()));
    }
  }
  const std::string& Text() const { return m_text; }

 private:
  static constexpr int kWidth = 100;
  std::string m_text;
};

}  // namespace

void* m_allocator(const char* file, unsigned line, const char* function, AllocationType type, size_t size) {
  const Owner owner = TakeOwner(file, line, function);
  CountRequest('+', owner, type, size);
  void* address = Resize({}, '+', owner, type, size);
  if (!address) g_error("Request for allocation failed. Out of memory.");
  // The zeroes have to come after Resize, which may have filled the bytes with the new-block
  // pattern.
  if (address && type == AllocationType::Calloc) std::memset(address, 0, size);
  return address;
}

void* m_reallocator(const char* file, unsigned line, const char* function, AllocationType type, size_t size,
                    void* address) {
  // This comes before TakeOwner, since m_allocator takes the owner itself and would find the
  // pending one gone.
  if (!address) return m_allocator(file, line, function, type, size);
  const Owner owner = TakeOwner(file, line, function);
  CountRequest('~', owner, type, size);
  const AllocationUnit* unit = Find(address);
  if (!unit) {
    g_error("Request to reallocate RAM that was never allocated");
    return nullptr;
  }
  if (Tracker().logAll) Log("[~] ---->             from 0x%08zX(%08zu)", unit->reportedSize, unit->reportedSize);
  void* resized = Resize(*unit, '~', owner, type, size);
  if (!resized) g_error("Request for reallocation failed. Out of memory.");
  return resized;
}

void m_deallocator(const char* file, unsigned line, const char* function, AllocationType type, const void* address) {
  const Owner owner = TakeOwner(file, line, function);
  if (Tracker().logAll) {
    Log("[-] ----- %8s of addr 0x%08zX           by %s", NameOf(type), AsNumber(address), Describe(owner).AsCharPtr());
  }
  // Null is accepted, as by free, yet the pending owner has been used up by then.
  if (!address) return;
  if (!m_validateAddress(address)) {
    g_error("Request to deallocate RAM that was never allocated");
    return;
  }
  // A copy, because Forget erases the record and the block's actual address is needed afterwards.
  const AllocationUnit unit = *Find(address);
  Wipe(unit, 0, kFreedPattern);
  Forget(unit);
  std::free(unit.actualAddress);
  if (Tracker().validateAll) m_validateAllAllocUnits();
}

void m_setOwner(const char* file, unsigned line, const char* function) {
  Owner& owner = Tracker().nextOwner;
  if (owner.line != 0 && Tracker().logAll) {
    Log("[I] NOTE! Possible destructor chain: previous owner is %s", Describe(owner).AsCharPtr());
  }
  owner = MakeOwner(file, line, function);
}

// These four return references into the state, so a caller switches by assignment:
// m_alwaysWipeAll() = false stops the fill from the next request on.
bool& m_alwaysValidateAll() { return Tracker().validateAll; }
bool& m_alwaysLogAll() { return Tracker().logAll; }
bool& m_alwaysWipeAll() { return Tracker().wipeAll; }
bool& m_randomeWipe() { return Tracker().randomWipe; }

void m_breakOnAllocation(unsigned number) { Tracker().breakOnAllocation = number; }

// Null for an unknown address. The pointer lasts until the block is freed or resized, as both
// erase the record; the same holds for FindAllocUnit.
bool* m_breakOnDealloc(const void* address) {
  AllocationUnit* unit = Find(address);
  return unit ? &unit->breakOnDealloc : nullptr;
}

bool* m_breakOnRealloc(const void* address) {
  AllocationUnit* unit = Find(address);
  return unit ? &unit->breakOnRealloc : nullptr;
}

const AllocationUnit* FindAllocUnit(const void* address) { return Find(address); }

bool m_validateAddress(const void* address) { return Find(address) != nullptr; }

bool m_validateAllocUnit(const AllocationUnit& unit) {
  // Both guards are checked before the results are joined, so an underrun does not keep an overrun
  // out of the log.
  const bool prefixIsWhole = ValidateGuard(unit, unit.actualAddress, kPrefixPattern, "underrun");
  const bool suffixIsWhole = ValidateGuard(unit, unit.reportedAddress + unit.reportedSize, kSuffixPattern, "overrun");
  return prefixIsWhole && suffixIsWhole;
}

bool m_validateAllAllocUnits() {
  int problems = 0;
  for (const auto& [address, unit] : Tracker().units) problems += !m_validateAllocUnit(unit);
  // Remember adds one unit and Forget removes one, so the count must equal the number of records.
  if (Tracker().units.size() != Tracker().statistics.current.units) {
    Log("[!] Memory tracking hash table corrupt!");
    ++problems;
  }
  if (problems > 0) {
    Log("[!] While validting all allocation units, %d allocation unit(s) were found to have problems", problems);
  }
  return problems == 0;
}

size_t m_calcUnused(const AllocationUnit& unit) {
  // An estimate: 100 untouched bytes hold 12 whole pattern words and give 96. It relies on the
  // new-block pattern, so blocks made with wiping off or random normally show nothing unused.
  return CountWords(unit.reportedAddress, unit.reportedSize, kNewPattern) * sizeof(Word);
}

size_t m_calcAllUnused() {
  size_t unused = 0;
  for (const auto& [address, unit] : Tracker().units) unused += m_calcUnused(unit);
  return unused;
}

Statistics m_getMemoryStatistics() { return Tracker().statistics; }

void m_dumpAllocUnit(const AllocationUnit& unit, const char* prefix) {
  Log("[I] %sAddress (reported): %#010zx", prefix, AsNumber(unit.reportedAddress));
  Log("[I] %sAddress (actual)  : %#010zx", prefix, AsNumber(unit.actualAddress));
  Log("[I] %sSize (reported)   : 0x%08zX (%s)", prefix, unit.reportedSize, WithCommas(unit.reportedSize).c_str());
  Log("[I] %sSize (actual)     : 0x%08zX (%s)", prefix, unit.actualSize, WithCommas(unit.actualSize).c_str());
  Log("[I] %sOwner             : %s(%u)::%s", prefix, unit.owner.file, unit.owner.line, unit.owner.function);
  Log("[I] %sAllocation type   : %s", prefix, NameOf(unit.type));
  Log("[I] %sAllocation number : %u", prefix, unit.number);
}

bool m_dumpMemoryReport(const char* path, bool overwrite) {
  const Host::Date now = Host::localDate();
  const Statistics& statistics = Tracker().statistics;
  Report report;
  report.Heading(String::StaticFormat("Memory report for: %02d/%02d/%04d %02d:%02d:%02d", now.month, now.day, now.year,
                                      now.hour, now.minute, now.second)
                     .AsCharPtr());
  report.Section("T O T A L S", "Actual total memory in use", statistics.current);
  report.Section("P E A K S", "Actual", statistics.peak);
  report.Section("A C C U M U L A T E D", "Actual", statistics.accumulated);
  report.Heading("U N U S E D");
  report.Figure("Memory allocated but not in use", m_calcAllUnused());
  report.UnitTable();

  std::FILE* file = std::fopen(path, overwrite ? "w+b" : "ab");
  if (!file) return false;
  const bool written = std::fputs(report.Text().c_str(), file) >= 0;
  // The file is closed even after a failed write, and a failure to flush on closing counts as
  // failure too.
  return std::fclose(file) == 0 && written;
}

void DeleteStaleLog() {
  // The flag is set before the removal, so that is tried once per run.
  if (!std::exchange(Tracker().staleLogDeleted, true)) Host::removeFile(Host::writableDirectory() + "memory.log");
}

}  // namespace MemoryTracker
