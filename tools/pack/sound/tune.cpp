/*
 * Checks a tune written in a subset of ABC notation, reports mistakes at their lines, and works
 * out how many seconds its loop lasts. The reader goes from before X: through the header to the
 * music, and hands each line on as a field, a %% directive or notes. Values are held to the
 * declarations near the top, which also supply the wording of messages. In the music, each voice
 * adds up its notes as exact fractions of the unit of L:, bar lines compare the sums with the
 * meter, and at the end the voices are compared with one another. Reading goes on after a mistake,
 * but a tune with one gives no result.
 */
#include "pack/sound/tune.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "platform/engine/declared.h"

namespace Pack {
namespace {

/// A message of several pieces. A chain of `+` that starts from a string of a character or two makes GCC 12 warn, at
/// -O2, of an overrun that is not there.
std::string Joined(std::initializer_list<std::string> pieces) {
  std::string text;
  for (const std::string& piece : pieces) text += piece;
  return text;
}

namespace fs = std::filesystem;

constexpr const char* kTune = "tune";
constexpr int kMostVoices = 16;
/// The shortest note that a meter or a unit may name, as 1/64.
constexpr int kShortestNote = 64;
constexpr int kSlowestTempo = 20;
constexpr int kFastestTempo = 400;

std::vector<std::string_view> Words(std::string_view text) {
  // The words are views into `text`, not copies: they last only as long as it does, and
  // ReadDirective uses their addresses to find its place in the line.
  std::vector<std::string_view> words;
  for (size_t at = text.find_first_not_of(" \t"); at != text.npos; at = text.find_first_not_of(" \t", at)) {
    const size_t end = std::min(text.find_first_of(" \t", at), text.size());
    words.push_back(text.substr(at, end - at));
    at = end;
  }
  return words;
}

std::string_view Trim(std::string_view text) {
  // The \r is cut as well, so a file with Windows line ends reads the same. Blank text gives an
  // empty view.
  const size_t first = text.find_first_not_of(" \t\r");
  return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::optional<int> WholeNumber(std::string_view text) {
  int number = 0;
  // from_chars stops at the first character that does not fit, so the end is compared too: "12x",
  // " 12" and a number too big for an int all give nothing. A minus sign is accepted, which leaves
  // the range to the callers.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

/// "3/4" as 3 and 4.
std::optional<std::pair<int, int>> Fraction(std::string_view text) {
  const size_t slash = text.find('/');
  if (slash == text.npos) return std::nullopt;
  const std::optional<int> top = WholeNumber(text.substr(0, slash));
  const std::optional<int> bottom = WholeNumber(text.substr(slash + 1));
  return top && bottom ? std::optional(std::pair(*top, *bottom)) : std::nullopt;
}

// A power of 2 has a single bit set, so taking 1 away leaves no bit in common: 8 & 7 is 0, but 6 &
// 5 is 4.
bool IsNoteValue(int note) { return note > 0 && note <= kShortestNote && (note & (note - 1)) == 0; }

bool IsMeter(std::string_view text) {
  const auto bar = Fraction(text);
  // "none" is let through by itself, as it is no fraction; ReadField then leaves the meter unset.
  return text == "none" || (bar && bar->first >= 1 && bar->first <= kShortestNote && IsNoteValue(bar->second));
}

bool IsUnit(std::string_view text) {
  const auto unit = Fraction(text);
  return unit && unit->first == 1 && IsNoteValue(unit->second);
}

bool IsTempo(std::string_view text) {
  const std::optional<int> beats = text.starts_with("1/4=") ? WholeNumber(text.substr(4)) : std::nullopt;
  return beats && *beats >= kSlowestTempo && *beats <= kFastestTempo;
}

bool IsNote(std::string_view text) {
  // A note that does not start with "loop" is a free remark. One that does must be whole, such as
  // "loop 32 beats", because ReadField takes the number from the second word without another
  // check.
  if (!text.starts_with("loop")) return true;
  const std::vector<std::string_view> words = Words(text);
  const std::optional<int> beats = words.size() == 3 ? WholeNumber(words[1]) : std::nullopt;
  return beats && *beats > 0 && words[2] == "beats";
}

bool IsOneWord(std::string_view text) { return Words(text).size() == 1; }
bool IsNothing(std::string_view text) { return Words(text).empty(); }
bool IsFourWords(std::string_view text) { return Words(text).size() == 4; }

/// Letters, each of which may be followed by a count of units.
bool IsPattern(std::string_view text, std::string_view letters) {
  if (text.empty()) return false;
  for (size_t at = 0; at < text.size(); ++at) {
    // A count is a single digit from 1 to 9 right after a letter: "d2z" passes, while "2d" and
    // "d12" fail, since their digit is then looked up among the letters.
    const bool isCount = text[at] >= '1' && text[at] <= '9' && at > 0 && !std::isdigit(text[at - 1]);
    if (!isCount && letters.find(text[at]) == text.npos) return false;
  }
  return true;
}

constexpr std::string_view kChordSteps = "fcbzghijGHIJ";
constexpr std::string_view kDrumSteps = "dz";

bool IsChordPattern(std::string_view text) { return IsOneWord(text) && IsPattern(text, kChordSteps); }

/// The pattern, then the drum of every d, then the loudness of every d.
bool IsDrumLine(std::string_view text) {
  const std::vector<std::string_view> words = Words(text);
  if (words.empty() || !IsPattern(words[0], kDrumSteps)) return false;
  // Two numbers for each d: "d2zd 36 38 90 70" has two, so it needs 1 + 2 * 2 = 5 words. The
  // numbers themselves are checked in ReadDirective.
  return words.size() == 1 + 2 * static_cast<size_t>(std::ranges::count(words[0], 'd'));
}

/// A root, a kind of chord that abc2midi knows, and perhaps another note below: "F#m", "D7", "C/E".
bool IsChordName(std::string_view text) {
  static constexpr std::string_view kKinds[] = {"",    "m",    "7", "m7", "maj7", "M7", "6",    "m6",    "aug", "+",
                                                "dim", "dim7", "9", "m9", "maj9", "11", "sus4", "7sus4", "m7b5"};
  // 2 for a name such as "Bb", 1 for "C", and 0 where no note from A to G begins.
  const auto rootLength = [](std::string_view name) -> size_t {
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return 0;
    return name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
  };
  const size_t root = rootLength(text);
  if (root == 0) return false;
  const size_t slash = text.find('/');
  if (slash != text.npos && rootLength(text.substr(slash + 1)) != text.size() - slash - 1) return false;
  // What lies between the root and the slash, or the end when there is none. "F#m" leaves "m", and
  // "C/E" leaves the empty kind, which is the first in the table.
  const std::string_view kind = text.substr(root, std::min(slash, text.size()) - root);
  return std::ranges::find(kKinds, kind) != std::end(kKinds);
}

// The header fields, before the music, with K: last.
const Engine::Declared kIndexField{kTune, "X:", "",
                                   Engine::WholeNumber(1, Engine::Rule::kNoLimit, "the tune's number, its first line")};
const Engine::Declared kTitleField{kTune, "T:", "", Engine::Text("the title")};
const Engine::Declared kNoteField{
    kTune, "N:", "",
    Engine::Form("a note; \"loop BEATS beats\", BEATS a whole number above 0, makes the tune a loop of so many "
                 "quarter notes",
                 IsNote)};
const Engine::Declared kMeterField{
    kTune, "M:", "",
    Engine::Form("none, or the bar as BEATS/NOTE such as 4/4, NOTE a power of 2 up to 64, by which bars are measured",
                 IsMeter)};
const Engine::Declared kUnitField{
    kTune, "L:", "", Engine::Form("the unit of lengths as 1/NOTE such as 1/8, NOTE a power of 2 up to 64", IsUnit)};
const Engine::Declared kTempoField{kTune, "Q:", "",
                                   Engine::Form("the tempo as 1/4=BEATS_PER_MINUTE, from 20 to 400", IsTempo)};
const Engine::Declared kKeyField{kTune, "K:", "",
                                 Engine::Word("C G D A E B F# C# F Bb Eb Ab Db Gb Cb Am Em Bm F#m C#m G#m D#m A#m Dm "
                                              "Gm Cm Fm Bbm Ebm Abm")};
// After K:, the music, in voices.
const Engine::Declared kVoiceField{
    kTune, "V:", "", Engine::WholeNumber(1, kMostVoices, "the voice of the lines below, each named once")};

// What a voice says to abc2midi, which passes a value out of range on to the synthesiser.
const Engine::Declared kProgram{kTune, "%%MIDI program", "",
                                Engine::WholeNumber(0, 127, "an instrument of General MIDI, counted from 0")};
const Engine::Declared kChannel{kTune, "%%MIDI channel", "", Engine::WholeNumber(1, 16, "10 for drums")};
const Engine::Declared kChordProgram{kTune, "%%MIDI chordprog", "",
                                     Engine::WholeNumber(0, 127, "the instrument of the chord names")};
const Engine::Declared kChordLoudness{kTune, "%%MIDI chordvol", "",
                                      Engine::WholeNumber(0, 127, "the loudness of the chord names")};
const Engine::Declared kChordPattern{
    kTune, "%%MIDI gchord", "",
    Engine::Form("a step a unit: f the root, c the chord, b both, z a rest, g h i j its notes one by one and G H I J "
                 "an octave below; a step may be followed by its count of units",
                 IsChordPattern)};
const Engine::Declared kBeat{kTune, "%%MIDI beat", "",
                             Engine::Form("4 numbers: strong medium weak period", IsFourWords)};
// A declaration with an attribute describes one number of a directive. ReadDirective checks it
// after the rule for the whole line has made sure of the count of numbers, and KnownDirectives
// leaves it out of its list.
const Engine::Declared kBeatStrong{kTune, "%%MIDI beat", "strong",
                                   Engine::WholeNumber(0, 127, "the loudness of the first note of a bar")};
const Engine::Declared kBeatMedium{kTune, "%%MIDI beat", "medium",
                                   Engine::WholeNumber(0, 127, "the loudness of the other strong notes")};
const Engine::Declared kBeatWeak{kTune, "%%MIDI beat", "weak", Engine::WholeNumber(0, 127, "the loudness of the rest")};
const Engine::Declared kBeatPeriod{kTune, "%%MIDI beat", "period",
                                   Engine::WholeNumber(1, kShortestNote, "units from one strong note to the next")};
const Engine::Declared kDrum{
    kTune, "%%MIDI drum", "",
    Engine::Form("a pattern of d (a drum) and z (a rest), each maybe followed by its count of units, then the drum of "
                 "each d, then the loudness of each d",
                 IsDrumLine)};
const Engine::Declared kDrumSound{kTune, "%%MIDI drum", "drum",
                                  Engine::WholeNumber(35, 81,
                                                      "a drum of General MIDI, from the bass drum to the "
                                                      "triangle")};
const Engine::Declared kDrumLoudness{kTune, "%%MIDI drum", "loudness", Engine::WholeNumber(0, 127, "its loudness")};
// The rule can only see the value, so whether the voice has a pattern to play is checked in
// ReadDirective.
const Engine::Declared kDrumOn{kTune, "%%MIDI drumon", "",
                               Engine::Form("nothing more, after a %%MIDI drum of the voice", IsNothing)};

// ReadNotes checks the music symbol by symbol; of this declaration it uses the meaning, to tell
// what it reads.
const Engine::Declared kMusic{
    kTune, "music", "",
    Engine::Text("notes, rests z, chords [CEG], tuplets (3, broken rhythm a>b, ties a-a, \"chord names\" and the bar "
                 "lines | |: :| :: and |]; a bar holds what the meter does, but for the first and the last")};
const Engine::Declared kChordName{kTune, "\"chord name\"", "",
                                  Engine::Form("a chord that abc2midi knows, such as G, F#m, Bb7 or C/E", IsChordName)};
const Engine::Declared kTuplet{
    kTune, "(tuplet", "",
    Engine::WholeNumber(2, 9, "notes in the time of 3 for (2, (4 and (8, of 2 for (3 and (6, else of the meter's")};

/// A length of time as a fraction of the unit of L:.
struct Length {
  // The bottom has to stay above 0, as the comparison below multiplies by it; a negative length
  // carries its sign in the top.
  int64_t top = 0;
  int64_t bottom = 1;

  static Length Of(int64_t top, int64_t bottom) {
    // Lowest terms keep the numbers small through long sums and make the text short. A top of 0
    // becomes 0/1, since gcd(0, n) is n.
    const int64_t common = std::gcd(top, bottom);
    return {top / common, bottom / common};
  }
  // 3/2 + 1/4 is (3 * 4 + 1 * 2) / (2 * 4) = 14/8, which Of brings down to 7/4.
  Length operator+(Length other) const { return Of(top * other.bottom + other.top * bottom, bottom * other.bottom); }
  Length operator-(Length other) const { return *this + Length{-other.top, other.bottom}; }
  Length operator*(Length other) const { return Of(top * other.top, bottom * other.bottom); }
  // Compares crosswise, without division, so that lengths such as 2/3 are never rounded.
  auto operator<=>(Length other) const { return top * other.bottom <=> other.top * bottom; }
  // A hand-written <=> does not bring == with it, so it is spelled out.
  bool operator==(Length other) const { return (*this <=> other) == 0; }
  bool IsZero() const { return top == 0; }
  std::string Text() const { return std::to_string(top) + (bottom == 1 ? "" : "/" + std::to_string(bottom)); }
};

/// One voice of the tune, as far as it has been read.
struct Voice {
  int number = 1;
  int line = 0;  ///< Of its V:, 0 when there is none.
  // Where mistakes that concern the voice as a whole are reported, such as its length.
  int lastLine = 0;
  // Set by notes and chords but not by rests, so a voice of rests alone is a mistake.
  bool hasNotes = false;
  bool hasDrum = false;
  bool ended = false;   ///< By |].
  bool isLost = false;  ///< After a mistake in its music, its bars are not counted.

  Length bar;  ///< What the bar being read holds so far.
  // The line of the bar's first note, as a bar may run over several lines.
  int barLine = 0;
  int bars = 0;  ///< Those that hold anything.
  /// A short bar that is not the first, which is a mistake unless it turns out to be the last.
  std::optional<std::pair<int, Length>> shortBar;
  Length played;  ///< With the repeats.
  // What a :| would play once more: the bars since the last |: or :|, or since the start of the
  // voice.
  Length sinceRepeat;

  // What the next note is held to.
  int tupletLeft = 0;
  // What each note of the tuplet is multiplied by, such as 2/3 in (3.
  Length tupletShare;
  int tupletLine = 0;
  // What the note after > or < is multiplied by, 1/2 or 3/2; empty when no such note is awaited.
  std::optional<Length> brokenNext;
  int brokenLine = 0;
  std::optional<Length> lastNote;  ///< Of the bar being read.
  int tieLine = 0;                 ///< Of a tie that waits for its note.
};

class TuneReader {
 public:
  // The path is kept by reference and must outlive the reader.
  TuneReader(const fs::path& file, Diagnostics& diagnostics) : m_file(file), m_diagnostics(diagnostics) {}

  std::optional<TuneLoop> Read(std::string_view text) {
    int number = 0;
    for (size_t start = 0; start < text.size();) {
      // The last line may lack its newline; the end of the text then closes it, and start moves
      // past the size, which ends the loop.
      const size_t end = std::min(text.find('\n', start), text.size());
      ReadLine(Trim(text.substr(start, end - start)), ++number);
      start = end + 1;
    }
    // The state is still short of Music when K: never came, or came without M: or L: before it.
    if (m_state != State::Music) return Fail(number, "a tune needs X:, M:, L: and K: before its music"), std::nullopt;
    // A voice is otherwise finished by the V: of the next one, which the last voice does not have.
    // It comes before the comparison, because it adds a bar left open to the voice's length.
    FinishVoice();
    // Lengths are compared only when nothing has failed so far, as a line given up halfway would
    // make its voice look short. The comparison can fail the tune itself, hence the second look at
    // the flag.
    if (m_isSound) CompareVoices();
    if (!m_isSound) return std::nullopt;
    if (m_loopBeats == 0) return TuneLoop{0, {m_file, 0}};
    if (m_beatsPerMinute == 0) {
      Fail(m_loopLine, "a loop needs the tempo as Q:1/4=BEATS_PER_MINUTE");
      return std::nullopt;
    }
    // Both counts are in quarter notes, so 32 beats at 120 a minute last 60 * 32 / 120 = 16
    // seconds.
    return TuneLoop{60.0 * m_loopBeats / m_beatsPerMinute, {m_file, m_loopLine}};
  }

 private:
  enum class State { BeforeIndex, Header, Music };

  void Fail(int line, const std::string& problem) {
    // The flag is never set back, while reading goes on so that one run can report several
    // mistakes.
    m_isSound = false;
    m_diagnostics.Error({m_file, line}, problem);
  }

  /// Whether the value holds to the declaration's rule; else a mistake that names `written`.
  bool Holds(const Engine::Declared& declared, std::string_view value, std::string_view written, int line) {
    const std::optional<std::string> problem = declared.ProblemWith(value);
    if (problem) Fail(line, std::string(written) + " " + *problem);
    return !problem;
  }

  void ReadLine(std::string_view line, int number) {
    if (line.empty()) {
      // Only the first blank line after X: is noted, and it is no mistake yet: blank lines at the
      // end of the file do no harm.
      if (m_state != State::BeforeIndex && m_blankLine == 0) m_blankLine = number;
      return;
    }
    // Remarks are passed over before the checks below, so they may stand above X: or after a
    // closing blank line.
    if (line.starts_with('%') && !line.starts_with("%%")) return;
    if (m_state == State::BeforeIndex && !line.starts_with("X:")) return Fail(number, "a tune begins with X:");
    // Something follows the blank line after all, so it is reported now, at its own line.
    // kReported then keeps it from being reported or noted again.
    if (m_blankLine > 0) {
      Fail(m_blankLine, "a blank line ends the tune, and abc2midi would play nothing of what follows");
      m_blankLine = kReported;
    }
    if (line.starts_with("%%")) return ReadDirective(line, number);
    // Tested before the music, so a line that opens with a letter and a colon is a field wherever
    // it stands.
    if (line.size() > 1 && std::isalpha(static_cast<unsigned char>(line[0])) && line[1] == ':') {
      return ReadField(line[0], Trim(line.substr(2)), number);
    }
    if (m_state != State::Music) return Fail(number, "the music comes after K:");
    ReadMusic(line, number);
  }

  void ReadField(char letter, std::string_view value, int line) {
    static const std::pair<char, const Engine::Declared*> kFields[] = {
        {'X', &kIndexField}, {'T', &kTitleField}, {'N', &kNoteField}, {'M', &kMeterField},
        {'L', &kUnitField},  {'Q', &kTempoField}, {'K', &kKeyField},  {'V', &kVoiceField}};
    const auto field = std::ranges::find(kFields, letter, &std::pair<char, const Engine::Declared*>::first);
    const std::string written = std::string{letter, ':'} + std::string(value);
    if (field == std::end(kFields)) return Fail(line, "the build reads no field " + std::string{letter, ':'});
    // V: belongs in the music and the other fields before it, so one comparison finds both kinds
    // of misplacement.
    if ((letter == 'V') != (m_state == State::Music)) {
      return Fail(line, letter == 'V' ? "V: comes after K:" : Joined({{letter, ':'}, " belongs before K:"}));
    }
    if (letter != 'V') {
      // Looking up a letter not met before adds it with 0, which is no line, as lines count from
      // 1.
      if (const int first = m_fieldLines[letter]) {
        return Fail(line, Joined({"a tune has one ", {letter, ':'}, ", and it is on line ", std::to_string(first)}));
      }
      // Noted before the value is checked: a wrong M: or L: still counts as written, and
      // StartMusic does not call it missing as well.
      m_fieldLines[letter] = line;
    }
    if (!Holds(*field->second, value, written, line)) {
      // The header still begins at X: and ends at K:, so that the lines after a wrong value are read as they stand.
      if (letter == 'X') m_state = State::Header;
      if (letter == 'K') StartMusic(line);
      return;
    }
    switch (letter) {
      case 'X': m_state = State::Header; break;
      case 'N':
        if (value.starts_with("loop")) {
          // The rule of the field has already required a number in second place, so the optional
          // holds one.
          m_loopBeats = *WholeNumber(Words(value)[1]);
          m_loopLine = line;
        }
        break;
      case 'M':
        // "none" is no fraction and leaves m_meter empty, which turns the measuring of bars off.
        if (const auto bar = Fraction(value)) m_meter = *bar;
        break;
      case 'L': m_unit = Fraction(value)->second; break;
      // The rule has made sure of "1/4=", whose four characters are skipped.
      case 'Q': m_beatsPerMinute = *WholeNumber(value.substr(4)); break;
      case 'K': return StartMusic(line);
      case 'V': return StartVoice(*WholeNumber(value), line);
    }
  }

  void StartMusic(int line) {
    // The length of a bar is worked out from both, so without them the state does not move on to
    // the music.
    if (!m_fieldLines['M'] || !m_fieldLines['L']) return Fail(line, "a tune needs M: and L: before K:");
    m_state = State::Music;
    // The bar in units of L:. For M:3/4 and L:1/8 that is 3 * 8 / 4 = 6.
    if (m_meter) m_barLength = Length::Of(int64_t{m_meter->first} * m_unit, m_meter->second);
  }

  Voice& CurrentVoice() {
    if (m_voices.empty()) m_voices.push_back({.hasDrum = m_hasDrum});
    return m_voices.back();
  }

  void StartVoice(int number, int line) {
    for (const Voice& voice : m_voices) {
      // Voices already finished are looked at too. The voice made for music before the first V:
      // has number 1, so a later V:1 clashes with it.
      if (voice.number != number) continue;
      const std::string first = voice.line ? "on line " + std::to_string(voice.line) : "before the first V:";
      return Fail(line, "voice " + std::to_string(number) + " is written " + first + ", and a voice is written once");
    }
    // Has to come before the new voice is added, since FinishVoice works on the last one in the
    // list.
    if (!m_voices.empty()) FinishVoice();
    m_voices.push_back({.number = number, .line = line, .lastLine = line, .hasDrum = m_hasDrum});
  }

  void ReadDirective(std::string_view text, int line) {
    const std::vector<std::string_view> words = Words(text.substr(2));
    if (words.empty() || words[0] != "MIDI" || words.size() < 2) {
      return Fail(line, "the build reads no directive " + std::string(text.substr(0, text.find(' '))));
    }
    const std::string name = "%%MIDI " + std::string(words[1]);
    const Engine::Declared* declared = Engine::Declared::Find(kTune, name);
    if (!declared) return Fail(line, "the build reads no " + name + "; it reads " + KnownDirectives());
    // words[1] is a view into `text`, so the difference of the pointers is the offset just past
    // the name: "%%MIDI program 73" leaves "73".
    const std::string_view values = Trim(text.substr(words[1].data() + words[1].size() - text.data()));
    // The steps below index by position and rely on this rule for the count of numbers: four for a
    // beat, two for each d of a drum line.
    if (!Holds(*declared, values, Trim(text), line)) return;

    const std::vector<std::string_view> numbers = Words(values);
    // Declarations are told apart by address, so what Find returns has to be the object above and
    // not a copy.
    if (declared == &kBeat) {
      const Engine::Declared* parts[] = {&kBeatStrong, &kBeatMedium, &kBeatWeak, &kBeatPeriod};
      for (size_t at = 0; at < numbers.size(); ++at) {
        Holds(*parts[at], numbers[at], std::string(parts[at]->attribute) + " " + std::string(numbers[at]), line);
      }
    } else if (declared == &kDrum) {
      // Of the 5 words in "d2zd 36 38 90 70" the first is the pattern, and (5 - 1) / 2 = 2 drums
      // follow; words 1 and 2 are held to the range of drums, 3 and 4 to that of loudness.
      const size_t drums = (numbers.size() - 1) / 2;
      for (size_t at = 1; at < numbers.size(); ++at) {
        const Engine::Declared& part = at <= drums ? kDrumSound : kDrumLoudness;
        Holds(part, numbers[at], std::string(part.attribute) + " " + std::string(numbers[at]), line);
      }
      (m_state == State::Music && !m_voices.empty() ? CurrentVoice().hasDrum : m_hasDrum) = true;
    } else if (declared == &kDrumOn &&
               !(m_state == State::Music && !m_voices.empty() ? CurrentVoice().hasDrum : m_hasDrum)) {
      // The pattern may be the voice's own or stand before the first voice, in which case each
      // voice takes over the mark when it is made.
      Fail(line, "%%MIDI drumon plays the pattern of a %%MIDI drum, and this voice has none");
    }
  }

  static std::string KnownDirectives() {
    std::string known;
    for (const Engine::Declared* declared : Engine::Declared::All()) {
      const std::string_view element = declared->element;
      // Left out are declarations of other kinds of file, fields and symbols of a tune, and single
      // numbers of a directive, which are known by an attribute that is not empty.
      if (declared->fileKind != std::string_view(kTune) || !element.starts_with("%%MIDI ") || *declared->attribute)
        continue;
      known += (known.empty() ? "" : ", ") + std::string(element);
    }
    return known;
  }

  void ReadMusic(std::string_view text, int line) {
    Voice& voice = CurrentVoice();
    if (voice.ended) return Fail(line, "voice " + std::to_string(voice.number) + " has ended with |]");
    voice.lastLine = line;
    const bool wasSound = m_isSound;
    ReadNotes(voice, text, line);
    if (wasSound && !m_isSound) voice.isLost = true;
  }

  void ReadNotes(Voice& voice, std::string_view text, int line) {
    // Each branch moves `at` past what it has read, the helpers through their reference. A mistake
    // in the notes gives up the rest of the line, since it is no longer clear where the next
    // symbol starts.
    for (size_t at = 0; at < text.size();) {
      const char letter = text[at];
      if (letter == ' ' || letter == '\t') {
        ++at;
      } else if (letter == '%') {
        return;
      } else if (letter == '"') {
        const size_t close = text.find('"', at + 1);
        if (close == text.npos) return Fail(line, "the chord name is not closed with \"");
        const std::string_view name = text.substr(at + 1, close - at - 1);
        // A chord name takes no time in the bar, and its end is known, so reading goes on even
        // after a wrong one.
        Holds(kChordName, name, "\"" + std::string(name) + "\"", line);
        at = close + 1;
      } else if (letter == '|' || letter == ':') {
        if (!ReadBarLine(voice, text, at, line)) return;
      } else if (letter == '(') {
        if (!ReadTuplet(voice, text, at, line)) return;
      } else if (letter == '>' || letter == '<') {
        // Bar lines clear lastNote, so the sign cannot reach across them; the reset below also
        // refuses a second sign straight after the first.
        if (!voice.lastNote) return Fail(line, Joined({{letter}, " stands between two notes of a bar"}));
        // The note before takes half as much again, or half; the one after what is left of the two.
        const Length half = *voice.lastNote * Length{1, 2};
        // The first note is already in the bar with its full length, so only the difference is
        // applied. For a>b of one unit each, the bar goes from 1 to 3/2 and b adds 1/2, 2 units in
        // all; a<b gives 1/2 and 3/2.
        voice.bar = letter == '>' ? voice.bar + half : voice.bar - half;
        voice.brokenNext = letter == '>' ? Length{1, 2} : Length{3, 2};
        voice.brokenLine = line;
        voice.lastNote.reset();
        ++at;
      } else if (letter == '-') {
        if (!voice.lastNote) return Fail(line, "a tie - follows a note");
        // Unlike a broken rhythm, this outlasts the bar line, as a tie may lead into the next bar.
        // FinishVoice reports one that is still open.
        voice.tieLine = line;
        ++at;
      } else if (letter == '[') {
        if (!ReadChord(voice, text, at, line)) return;
      } else if (letter == 'z') {
        ++at;
        const std::optional<Length> length = ReadLength(text, at, line);
        if (!length) return;
        // A rest fills the bar and counts in a tuplet just as a note does.
        AddNote(voice, *length, line);
        voice.tieLine = 0;
      } else if (IsNoteStart(letter)) {
        if (!ReadNote(text, at, line)) return;
        const std::optional<Length> length = ReadLength(text, at, line);
        if (!length) return;
        AddNote(voice, *length, line);
        voice.hasNotes = true;
        voice.tieLine = 0;
      } else {
        return Fail(line,
                    "the build reads no \"" + std::string(1, letter) + "\" in music; it reads " + kMusic.rule.meaning);
      }
    }
  }

  static bool IsNoteStart(char letter) {
    // An accidental counts as a start too, so that ReadNote can report one with no note behind it.
    return (letter >= 'A' && letter <= 'G') || (letter >= 'a' && letter <= 'g') || letter == '^' || letter == '_' ||
           letter == '=';
  }

  /// Accidentals, a letter and octave marks.
  bool ReadNote(std::string_view text, size_t& at, int line) {
    if (text[at] == '=') {
      ++at;
    } else {
      // At most two signs, as in ^^c; a third is then found where the letter should be, and
      // reported.
      for (int sign = 0; sign < 2 && at < text.size() && (text[at] == '^' || text[at] == '_'); ++sign) ++at;
    }
    // The space stands for the end of the text, so that the check below refuses it like any other
    // wrong character.
    const char name = at < text.size() ? text[at] : ' ';
    if (!((name >= 'A' && name <= 'G') || (name >= 'a' && name <= 'g'))) {
      Fail(line, "an accidental stands before a note from A to G or a to g");
      return false;
    }
    // Octave marks change the pitch and not the length, so they are only passed over.
    for (++at; at < text.size() && (text[at] == ',' || text[at] == '\''); ++at) {
    }
    return true;
  }

  /// "2", "3/2", "/" and "//" after a note; nothing for one unit.
  std::optional<Length> ReadLength(std::string_view text, size_t& at, int line) {
    // Three digits always fit an int, so WholeNumber gives a number below. A fourth is left in the
    // text, where ReadNotes refuses it.
    constexpr int kLongestCount = 3;  // digits
    const auto readCount = [&](int64_t fallback) {
      const size_t start = at;
      while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && at - start < kLongestCount) ++at;
      return at > start ? *WholeNumber(text.substr(start, at - start)) : fallback;
    };
    int64_t top = readCount(1);
    int64_t bottom = 1;
    // Each slash divides again, by 2 when no number follows: "3/2" is 3/2, "/" is 1/2, and "3//"
    // is 3 / (2 * 2) = 3/4.
    while (at < text.size() && text[at] == '/') {
      ++at;
      bottom *= readCount(2);
    }
    if (top == 0 || bottom == 0 || bottom > kShortestNote) {
      Fail(line, "a note lasts more than 0, and at least 1/64 of the unit");
      return std::nullopt;
    }
    return Length::Of(top, bottom);
  }

  bool ReadChord(Voice& voice, std::string_view text, size_t& at, int line) {
    const size_t start = at++;
    int notes = 0;
    bool hasLengths = false;
    while (at < text.size() && IsNoteStart(text[at])) {
      if (!ReadNote(text, at, line)) return false;
      // Lengths inside the brackets are read over and only remembered, so that the brackets are
      // checked first and the message can name the real mistake.
      for (; at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '/'); ++at) {
        hasLengths = true;
      }
      ++notes;
    }
    if (at >= text.size() || text[at] != ']' || notes == 0) {
      Fail(line, "the chord " + std::string(text.substr(start, at - start)) + " is not closed with ] after its notes");
      return false;
    }
    if (hasLengths) {
      Fail(line, "the notes of a chord take the length written after its ]");
      return false;
    }
    ++at;
    const std::optional<Length> length = ReadLength(text, at, line);
    if (!length) return false;
    // Added once however many notes it has, since they sound together; in a tuplet the chord
    // counts as one note.
    AddNote(voice, *length, line);
    voice.hasNotes = true;
    voice.tieLine = 0;
    return true;
  }

  bool ReadTuplet(Voice& voice, std::string_view text, size_t& at, int line) {
    const size_t start = ++at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    const std::string_view count = text.substr(start, at - start);
    // Refuses slurs such as (ab and the long form (3:2:3, neither of which has a meaning here.
    if (count.empty() || (at < text.size() && text[at] == ':')) {
      Fail(line, "( opens a tuplet such as (3, and the build reads no other");
      return false;
    }
    if (!Holds(kTuplet, count, "(" + std::string(count), line)) return false;
    const int notes = *WholeNumber(count);
    // Meters such as 6/8, 9/8 and 12/8, whose beats fall into threes; 3/4 is not one, hence the
    // test for more than 3.
    const bool isCompound = m_meter && m_meter->first % 3 == 0 && m_meter->first > 3;
    // 3 and 6 notes take the time of 2, and 2, 4 and 8 that of 3; 5, 7 and 9 take 3 in a compound
    // meter and 2 in others.
    const int time = notes == 3 || notes == 6 ? 2 : notes % 2 == 0 ? 3 : isCompound ? 3 : 2;
    voice.tupletLeft = notes;
    // Three notes of one unit in (3 count 2/3 each and fill 2 units together.
    voice.tupletShare = Length::Of(time, notes);
    voice.tupletLine = line;
    return true;
  }

  void AddNote(Voice& voice, Length length, int line) {
    if (voice.tupletLeft > 0) {
      length = length * voice.tupletShare;
      --voice.tupletLeft;
    }
    // The exchange empties brokenNext, so only this one note is changed. In (3a>bc the notes count
    // 1, 1/3 and 2/3, which still makes 2.
    if (voice.brokenNext) length = length * *std::exchange(voice.brokenNext, std::nullopt);
    // One more note shows that the short bar was not the last of the voice, so it is a mistake
    // after all.
    if (voice.shortBar) {
      ReportShortBar(*voice.shortBar);
      voice.shortBar.reset();
    }
    if (voice.bar.IsZero()) voice.barLine = line;
    voice.bar = voice.bar + length;
    // The length as played, after tuplet and broken rhythm, from which a following > or < takes
    // its half.
    voice.lastNote = length;
  }

  void ReportShortBar(const std::pair<int, Length>& bar) {
    Fail(bar.first, "this bar holds " + bar.second.Text() + " units of L:1/" + std::to_string(m_unit) + ", but M:" +
                        MeterText() + " holds " + m_barLength.Text() + "; only the first and the last may hold less");
  }

  std::string MeterText() const {
    return m_meter ? std::to_string(m_meter->first) + "/" + std::to_string(m_meter->second) : "none";
  }

  bool ReadBarLine(Voice& voice, std::string_view text, size_t& at, int line) {
    const std::string_view rest = text.substr(at);
    const auto is = [&](std::string_view symbol) { return rest.starts_with(symbol); };
    // A digit right after the first character would be read as an ending, and is refused before
    // the symbols are compared.
    if (rest.size() > 1 && std::isdigit(static_cast<unsigned char>(rest[1]))) {
      Fail(line, "the build reads no endings such as |1");
      return false;
    }
    if (is(":|") || is("::")) {
      // The bar has to be closed before the repeat is added, or its own length would be missing
      // from it. After two bars of 8 units, sinceRepeat is 16, and played goes from 16 to 32.
      EndBar(voice, false);
      voice.played = voice.played + voice.sinceRepeat;
      voice.sinceRepeat = {};
      // :|: and :: end one repeat and start the next, which the emptied sinceRepeat already allows
      // for.
      at += is(":|:") ? 3 : 2;
    } else if (is("|]")) {
      EndBar(voice, true);
      // ReadMusic refuses further lines of music for this voice.
      voice.ended = true;
      at += 2;
    } else if (is("|:") || is("||")) {
      EndBar(voice, false);
      // What came before |: is played once, so it is dropped from the coming repeat but stays in
      // played.
      if (is("|:")) voice.sinceRepeat = {};
      at += 2;
    } else if (is("|")) {
      // Tried after the longer symbols, as each of those that begin with | would match here too.
      EndBar(voice, false);
      at += 1;
    } else {
      Fail(line, "a : stands in a bar line, such as |: or :|");
      return false;
    }
    return true;
  }

  void EndBar(Voice& voice, bool isLast) {
    if (voice.brokenNext) Fail(voice.brokenLine, "a > or < stands between two notes of a bar");
    if (voice.tupletLeft > 0) {
      Fail(voice.tupletLine, "the tuplet lacks " + std::to_string(voice.tupletLeft) + " of its notes in its bar");
    }
    // Cleared even after a mistake, so that it does not spoil the next bar.
    voice.brokenNext.reset();
    voice.tupletLeft = 0;
    voice.lastNote.reset();
    // A bar line with nothing since the last one, such as at the start of a line or an opening |:,
    // ends no bar and is not counted.
    if (!voice.bar.IsZero()) {
      // Without a meter, or once the voice is lost, the length of a bar is not judged but still
      // goes into the totals.
      const bool isMeasured = m_meter && !voice.isLost;
      if (isMeasured && voice.bar > m_barLength) {
        Fail(voice.barLine, "this bar holds " + voice.bar.Text() + " units of L:1/" + std::to_string(m_unit) +
                                ", but M:" + MeterText() + " holds " + m_barLength.Text());
      } else if (isMeasured && voice.bar < m_barLength && voice.bars > 0) {
        // Only noted, as this may prove to be the last bar. With M:4/4 and L:1/8 a bar holds 8;
        // one of 6 waits here until AddNote meets another note and reports it. The first bar,
        // while bars is still 0, may be a pickup.
        voice.shortBar = {voice.barLine, voice.bar};
      }
      ++voice.bars;
      voice.played = voice.played + voice.bar;
      voice.sinceRepeat = voice.sinceRepeat + voice.bar;
      voice.bar = {};
    }
    // The last bar may be short, as it often makes up a whole one with a pickup at the start.
    if (isLast) voice.shortBar.reset();
  }

  void FinishVoice() {
    Voice& voice = CurrentVoice();
    // Music may stop without a bar line; what is left over is closed here as the last bar.
    if (!voice.bar.IsZero()) EndBar(voice, true);
    // No note came after this short bar, so it was the last one, even if a plain | closed it.
    voice.shortBar.reset();
    if (voice.tieLine) Fail(voice.tieLine, "the tie - leads to no note");
    if (!voice.hasNotes)
      Fail(voice.line ? voice.line : voice.lastLine, "voice " + std::to_string(voice.number) + " plays no note");
  }

  /// abc2midi makes a track of each voice, and one that ends early leaves the others to play on alone.
  void CompareVoices() {
    const Voice& first = m_voices.front();
    for (const Voice& voice : m_voices) {
      // Lengths are exact fractions, so equality needs no tolerance, and the first voice passes
      // against itself.
      if (voice.played == first.played) continue;
      Fail(voice.lastLine, "voice " + std::to_string(voice.number) + " lasts " + voice.played.Text() +
                               " units of L:1/" + std::to_string(m_unit) + " with its repeats, but voice " +
                               std::to_string(first.number) + " lasts " + first.played.Text());
    }
  }

  const fs::path& m_file;
  Diagnostics& m_diagnostics;
  // Negative, so that it passes neither for a line to report (above 0) nor for none found yet (0).
  static constexpr int kReported = -1;

  bool m_isSound = true;
  State m_state = State::BeforeIndex;
  int m_blankLine = 0;  ///< Of the first after X:, or kReported.
  std::map<char, int> m_fieldLines;
  // 0 for a tune that is not a loop, as the rule of N: allows only counts above 0.
  int m_loopBeats = 0;
  int m_loopLine = 0;
  int m_beatsPerMinute = 0;
  // Empty for M:none.
  std::optional<std::pair<int, int>> m_meter;
  // The NOTE of L:1/NOTE; lengths are counted in this unit, and messages name it.
  int m_unit = 8;
  Length m_barLength;
  bool m_hasDrum = false;  ///< Before the first voice, for all.
  std::vector<Voice> m_voices;
};

}  // namespace

std::optional<TuneLoop> ReadTune(const fs::path& file, std::string_view text, Diagnostics& diagnostics) {
  // Nothing resets a reader, so each tune gets a new one.
  return TuneReader(file, diagnostics).Read(text);
}

}  // namespace Pack
