// The rasteriser draws what it understands of an SVG and passes over the rest without a word: a viewBox of three
// numbers leaves the picture empty, a misspelt attribute is not drawn. So every element and attribute that a picture
// may hold is declared here with the rule of its value.

#include "pack/svg_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace Pack {
namespace {

// Every declaration in this file is registered under this kind, and every lookup passes it first.
// Declared::Find(kPicture, "rect", "rx") gives the rule of one attribute, while an empty attribute
// name stands for the element itself.
constexpr const char* kPicture = "picture";
/// Attributes that any element may hold are declared on this one.
constexpr const char* kAnyElement = "any element";
// Negated, it is also the lower bound of coordinates that may lie on either side of 0, such as a
// circle's cx.
constexpr double kNoLimit = Engine::Rule::kNoLimit;
/// The largest side of a picture, in pixels; sheets are laid out within it too.
constexpr double kLargestSide = 16384;

// The characters that trimming and list separators pass over. A blank of any other kind counts as
// part of the text and makes a number list fail.
constexpr std::string_view kBlanks = " \t\r\n";

// May leave `at` at the end of the text, so callers compare it with the size before they read a
// character.
void SkipBlanks(std::string_view text, size_t& at) {
  while (at < text.size() && kBlanks.find(text[at]) != text.npos) ++at;
}

/// Blanks, with at most one comma among them.
void SkipSeparator(std::string_view text, size_t& at) {
  // Nothing at all is a valid separator too: in "10-5" the index stays on the minus, and the next
  // scan reads -5. Of two commas in a row the second is left standing, where ScanNumber finds no
  // digit, so "1,,2" is refused.
  SkipBlanks(text, at);
  if (at < text.size() && text[at] == ',') ++at;
  SkipBlanks(text, at);
}

/// Moves past a number as SVG writes them, "-1.5e3" or ".5"; false, without moving, if there is none.
bool ScanNumber(std::string_view text, size_t& at) {
  // All scanning moves this copy. `at` is set only once a whole number has been found, which is
  // how a failed scan leaves the caller's index alone.
  size_t end = at;
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
  // Moves `end` past a run of digits and tells whether there was at least one. The cast to
  // unsigned char is needed because isdigit is undefined for the negative values that a plain char
  // can have.
  const auto digits = [&] {
    const size_t start = end;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    return end > start;
  };
  bool hasDigits = digits();
  if (end < text.size() && text[end] == '.') {
    ++end;
    // digits() has to stand first: with the operands swapped, "1.5" would skip the call, as a
    // digit was already seen, and leave the 5 unread. Digits on one side of the point are enough,
    // so "5." and ".5" pass and "." does not.
    hasDigits = digits() || hasDigits;
  }
  if (!hasDigits) return false;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    // The exponent is scanned with an index of its own and taken only if digits follow the e.
    // "1e-3" is read whole, but of "1e-" only the "1" is, and the caller then meets the "e" as
    // something that is not a number.
    size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const size_t start = exponent;
    while (exponent < text.size() && std::isdigit(static_cast<unsigned char>(text[exponent]))) ++exponent;
    if (exponent > start) end = exponent;
  }
  at = end;
  return true;
}

/// The numbers of a list separated by blanks or commas; nothing if anything else stands in it.
std::optional<std::vector<double>> NumberList(std::string_view text) {
  // Empty or blank text gives an empty list and not a failure, so callers that need numbers must
  // check the count as well. As separators may be missing, "1.5.5" gives 1.5 and 0.5.
  std::vector<double> numbers;
  size_t at = 0;
  SkipBlanks(text, at);
  while (at < text.size()) {
    const size_t start = at;
    if (!ScanNumber(text, at)) return std::nullopt;
    // strtod needs a terminated string, which a view does not promise. Copying just the scanned
    // part also keeps it from reading on into what follows.
    numbers.push_back(std::strtod(std::string(text.substr(start, at - start)).c_str(), nullptr));
    SkipSeparator(text, at);
  }
  return numbers;
}

bool IsNumber(std::string_view text) {
  // Blanks around the number are accepted, as NumberList skips them; an empty text fails on the
  // count.
  const auto numbers = NumberList(text);
  return numbers && numbers->size() == 1;
}

/// A number, or a share of the whole such as "-25%".
bool IsLength(std::string_view text) { return IsNumber(text.ends_with('%') ? text.substr(0, text.size() - 1) : text); }

bool IsPositiveLength(std::string_view text) {
  // IsLength goes first, so strtod sees only text that starts with a proper number. It stops at a
  // percent sign: "25%" is compared as 25 and passes, "0%" as 0 and fails.
  return IsLength(text) && std::strtod(std::string(text).c_str(), nullptr) > 0;
}

bool IsHexColour(std::string_view text) {
  const bool isHex = text.size() > 1 && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
  // The sizes count the '#': 3, 4, 6 or 8 digits. "#12345" has size 6 and is refused though all
  // its digits are valid.
  return text.starts_with('#') && isHex &&
         (text.size() == 4 || text.size() == 5 || text.size() == 7 || text.size() == 9);
}

// Colour names of CSS are not accepted: "red" is refused, and the two words must be written in
// exactly this case.
bool IsColour(std::string_view text) { return text == "currentColor" || text == "transparent" || IsHexColour(text); }

/// "url(#id)"; whether the id exists is seen as the picture is drawn.
bool IsUrl(std::string_view text) { return text.starts_with("url(#") && text.ends_with(')') && text.size() > 6; }

// After a url(...) a fallback paint may follow, which is judged by the same function. For "url(#a)
// #fff", `close` is 6 and the rest from the first character that is not blank, "#fff", is a
// colour, so the whole passes. Each call gets a shorter text, so the recursion ends.
bool IsPaint(std::string_view text) {
  if (text == "none" || IsColour(text)) return true;
  const size_t close = text.find(')');
  if (!text.starts_with("url(") || close == text.npos) return false;
  const std::string_view fallback = text.substr(close + 1);
  const size_t first = fallback.find_first_not_of(kBlanks);
  return IsUrl(text.substr(0, close + 1)) && (first == fallback.npos || IsPaint(fallback.substr(first)));
}

// The left and top may be negative, so "-8 -8 64 64" passes. "0 0 64" fails on the count and "0 0
// 0 64" on its width.
bool IsViewBox(std::string_view text) {
  const auto numbers = NumberList(text);
  return numbers && numbers->size() == 4 && (*numbers)[2] > 0 && (*numbers)[3] > 0;
}

// The count is checked because all_of is true of an empty list, which would let a blank value
// through.
bool IsStdDeviation(std::string_view text) {
  const auto numbers = NumberList(text);
  return numbers && (numbers->size() == 1 || numbers->size() == 2) &&
         std::ranges::all_of(*numbers, [](double number) { return number >= 0; });
}

bool IsColourMatrix(std::string_view text) {
  const auto numbers = NumberList(text);
  return numbers && numbers->size() == 20;
}

// "none" is no number list, so it is accepted by itself. The test for an empty list is needed here
// too, as all_of would accept one.
bool IsDashes(std::string_view text) {
  const auto numbers = NumberList(text);
  return text == "none" ||
         (numbers && !numbers->empty() && std::ranges::all_of(*numbers, [](double number) { return number >= 0; }));
}

/// "0.4", or "40%".
bool IsShare(std::string_view text) {
  // The sign is cut off before the number is read, and the value is brought to the scale of 0 to 1
  // before it is compared. "40%" becomes 0.4 and passes; "120%" becomes 1.2 and fails, just as
  // "1.2" does.
  const bool isPercent = text.ends_with('%');
  const std::string_view number = isPercent ? text.substr(0, text.size() - 1) : text;
  if (!IsNumber(number)) return false;
  const double share = std::strtod(std::string(number).c_str(), nullptr) / (isPercent ? 100 : 1);
  return share >= 0 && share <= 1;
}

// Checks the form only. It is used for ids and for the names of filter steps, and does not look
// whether anything has that name.
bool IsOneWord(std::string_view text) { return !text.empty() && text.find_first_of(kBlanks) == text.npos; }

// A lone "#" is refused, as it names nothing. Whether the id exists is not looked up here.
bool IsReference(std::string_view text) {
  return (text.starts_with('#') && text.size() > 1) || text.starts_with("data:");
}

/// "xMidYMid slice", or "none".
bool IsAspect(std::string_view text) {
  static constexpr std::string_view kAligns[] = {"none",     "xMinYMin", "xMidYMin", "xMaxYMin", "xMinYMid",
                                                 "xMidYMid", "xMaxYMid", "xMinYMax", "xMidYMax", "xMaxYMax"};
  const size_t blank = text.find(' ');
  const std::string_view align = text.substr(0, blank);
  // Without a blank, `align` is the whole text and the fit counts as "meet". In "xMidYMid slice"
  // the blank is at 8, which leaves "slice". Exactly one space may stand between the two: a second
  // one would become part of the fit, which then matches neither word.
  const std::string_view fit = blank == text.npos ? "meet" : text.substr(blank + 1);
  return std::ranges::find(kAligns, align) != std::end(kAligns) && (fit == "meet" || fit == "slice");
}

/// A picture's path below its sheet's folder, without ".png": "icon/bone".
bool IsPicturePath(std::string_view text) {
  // ".." is refused wherever it stands, even within a name such as "a..b", and so is a backslash,
  // which leaves '/' as the separator. A space inside a name is allowed.
  return !text.empty() && !text.starts_with('/') && !text.ends_with('/') && text.find("..") == text.npos &&
         !text.ends_with(".png") && text.find_first_of("\\\t\r\n") == text.npos;
}

/// "translate(10 20) rotate(45)": the functions that SVG knows, each with as many numbers as it takes.
bool IsTransform(std::string_view text) {
  // The fewest and the most numbers that a function takes. A range cannot say that rotate takes 1
  // or 3 but not 2, so the loop below checks that case by itself.
  struct Function {
    std::string_view name;
    int fewest;
    int most;
  };
  static constexpr Function kFunctions[] = {{"matrix", 6, 6}, {"translate", 1, 2}, {"scale", 1, 2},
                                            {"rotate", 1, 3}, {"skewX", 1, 1},     {"skewY", 1, 1}};
  size_t at = 0;
  SkipBlanks(text, at);
  // Without this a blank value would skip the loop and count as valid.
  if (at == text.size()) return false;
  while (at < text.size()) {
    const size_t open = text.find('(', at);
    const size_t close = text.find(')', at);
    // Refuses a missing parenthesis and one that closes before it opens, so that the length taken
    // below, close - open - 1, cannot wrap around.
    if (open == text.npos || close == text.npos || close < open) return false;
    // Blanks between the name and its parenthesis are cut off. In "scale (2)", `open` is 6 and the
    // last character that is not blank before it is at 4, which gives the 5 letters of "scale". If
    // no name stands there, what is cut out matches no function and the text is refused.
    const std::string_view name = text.substr(at, text.find_last_not_of(kBlanks, open - 1) - at + 1);
    const auto function = std::ranges::find(kFunctions, name, &Function::name);
    const auto numbers = NumberList(text.substr(open + 1, close - open - 1));
    if (function == std::end(kFunctions) || !numbers) return false;
    const int count = static_cast<int>(numbers->size());
    if (count < function->fewest || count > function->most || (function->name == "rotate" && count == 2)) return false;
    at = close + 1;
    // Functions may be separated by blanks, by a comma or by nothing.
    SkipSeparator(text, at);
  }
  return true;
}

/// Path data: commands, each with its numbers in groups of as many as the command takes.
bool IsPathData(std::string_view text) {
  constexpr std::string_view kCommands = "MmLlHhVvCcSsQqTtAaZz";
  // Parallel to kCommands: the number at an index is how many numbers the letter at that index
  // takes. A change to one needs the same change to the other.
  constexpr int kArity[] = {2, 2, 2, 2, 1, 1, 1, 1, 6, 6, 4, 4, 4, 4, 2, 2, 7, 7, 0, 0};
  constexpr int kFirstArcFlag = 3;  // of the seven numbers of an arc, the fourth and fifth are 0 or 1
  size_t at = 0;
  SkipBlanks(text, at);
  // Data must begin by moving to a point, so "L 1 2" is refused, and so is an empty text.
  if (at == text.size() || (text[at] != 'M' && text[at] != 'm')) return false;
  while (at < text.size()) {
    const size_t command = kCommands.find(text[at]);
    if (command == kCommands.npos) return false;
    const int arity = kArity[command];
    ++at;
    SkipBlanks(text, at);
    int numbers = 0;
    // Reads numbers until something else stands there. That is normally the next command's letter,
    // which the outer loop looks up; any other character is refused there.
    for (;;) {
      const bool isArc = kCommands[command] == 'A' || kCommands[command] == 'a';
      // isArc has to be tested first: Z has an arity of 0, and the remainder by 0 is undefined.
      const bool isFlag = isArc && (numbers % arity == kFirstArcFlag || numbers % arity == kFirstArcFlag + 1);
      if (isFlag) {
        // A flag is a single character and may touch what follows. In "A5 5 0 01 3 4" the "01" is
        // two flags, which makes seven numbers; ScanNumber would take it as one and the count
        // would be six.
        if (at >= text.size() || (text[at] != '0' && text[at] != '1')) break;
        ++at;
      } else if (!ScanNumber(text, at)) {
        break;
      }
      ++numbers;
      SkipSeparator(text, at);
    }
    // A command may be followed by several groups without repeating its letter: "L 1 2 3 4" is two
    // lines. "L 1 2 3" has a group that is not full, a lone "M" has none, and "Z 1" has a number
    // where none belongs.
    if (arity == 0 ? numbers != 0 : numbers == 0 || numbers % arity != 0) return false;
  }
  return true;
}

/// "stroke-width: 5; --face: var(--red)": properties, each with its value.
bool IsDeclarations(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    // The last declaration needs no semicolon: find then gives npos, and the minimum makes that
    // the end of the text. `at` then lies one past the end, which stops the loop.
    const size_t end = std::min(text.find(';', at), text.size());
    const std::string_view declaration = text.substr(at, end - at);
    at = end + 1;
    // Empty pieces are fine, so a trailing or doubled semicolon does no harm.
    if (declaration.find_first_not_of(kBlanks) == declaration.npos) continue;
    const size_t colon = declaration.find(':');
    if (colon == declaration.npos || declaration.find_first_not_of(kBlanks, colon + 1) == declaration.npos)
      return false;
  }
  return true;
}

using Engine::Declared;
using Engine::Form;

// What every element may hold.
const Declared kAnyId{kPicture, kAnyElement, "id",
                      Engine::Text("a name, once in a file, that href=\"#id\" and url(#id) find")};
// Declarations on kAnyElement are what SvgDeclaration falls back on when an element has none of
// its own for the attribute.
const Declared kAnyClass{kPicture, kAnyElement, "class",
                         Engine::Text("names of classes that a rule of the file or of art/palette.css selects")};
// This rule sees only that each piece has a colon and a value. SvgValueProblem then has
// StyleProblem hold every property to its own rule.
const Declared kAnyStyle{kPicture, kAnyElement, "style",
                         Form("declarations \"property: value;\", each held as the attribute of its name; "
                              "\"--name: value\" sets a variable",
                              IsDeclarations)};
const Declared kAnyTransform{
    kPicture, kAnyElement, "transform",
    Form("matrix, translate, scale, rotate, skewX and skewY, each with its numbers", IsTransform)};
const Declared kAnyOpacity{kPicture, kAnyElement, "opacity", Engine::Number(0, 1)};
const Declared kAnyFill{kPicture, kAnyElement, "fill",
                        Form("none, a colour #rgb or #rrggbb, currentColor, or url(#id)", IsPaint)};
const Declared kAnyFillOpacity{kPicture, kAnyElement, "fill-opacity", Engine::Number(0, 1)};
const Declared kAnyFillRule{kPicture, kAnyElement, "fill-rule", Engine::Word("nonzero evenodd")};
const Declared kAnyStroke{kPicture, kAnyElement, "stroke",
                          Form("none, a colour #rgb or #rrggbb, currentColor, or url(#id)", IsPaint)};
const Declared kAnyStrokeWidth{kPicture, kAnyElement, "stroke-width", Engine::Number(0, kNoLimit, "units of the view")};
const Declared kAnyStrokeOpacity{kPicture, kAnyElement, "stroke-opacity", Engine::Number(0, 1)};
const Declared kAnyLineCap{kPicture, kAnyElement, "stroke-linecap", Engine::Word("butt round square")};
const Declared kAnyLineJoin{kPicture, kAnyElement, "stroke-linejoin", Engine::Word("miter round bevel")};
const Declared kAnyDashes{kPicture, kAnyElement, "stroke-dasharray",
                          Form("none, or lengths of dashes and gaps, each at least 0", IsDashes)};
const Declared kAnyClipPath{kPicture, kAnyElement, "clip-path", Form("url(#id) of a <clipPath>", IsUrl)};
const Declared kAnyMask{kPicture, kAnyElement, "mask", Form("url(#id) of a <mask>", IsUrl)};
const Declared kAnyFilter{kPicture, kAnyElement, "filter", Form("url(#id) of a <filter>", IsUrl)};
const Declared kAnyColor{kPicture, kAnyElement, "color",
                         Form("a colour #rgb or #rrggbb, for what is painted currentColor", IsColour)};

// Pictures and their places on a sheet.
const Declared kSvg{kPicture, "svg", "", Engine::Text("a picture, or a sheet of them, or a file of drawings")};
const Declared kSvgNamespace{kPicture, "svg", "xmlns", Engine::Word("http://www.w3.org/2000/svg")};
const Declared kSvgViewBox{kPicture, "svg", "viewBox",
                           Form("4 numbers: the left, the top, and a width and a height above 0", IsViewBox)};
const Declared kSvgX{kPicture, "svg", "x", Form("a number or a share N%; on a sheet only where it lies", IsLength)};
const Declared kSvgY{kPicture, "svg", "y", Form("a number or a share N%; on a sheet only where it lies", IsLength)};
const Declared kSvgAspect{kPicture, "svg", "preserveAspectRatio",
                          Form("none, or an alignment such as xMidYMid and then meet or slice", IsAspect)};
// Declares just the element. With no attributes of its own, it takes only those declared on
// kAnyElement, and CheckSvgElement reports any other.
const Declared kGroup{kPicture, "g", "", Engine::Text("drawings, as one")};
const Declared kDefinitions{kPicture, "defs", "", Engine::Text("drawings that are only used")};
const Declared kSymbol{kPicture, "symbol", "", Engine::Text("a drawing that is only used")};
const Declared kSymbolViewBox{kPicture, "symbol", "viewBox",
                              Form("4 numbers: the left, the top, and a width and a height above 0", IsViewBox)};
const Declared kStyle{kPicture, "style", "",
                      Engine::Text("CSS rules, held as the style sheet's, whose properties are held as the "
                                   "attributes of their names")};
const Declared kVariant{kPicture, "variant", "", Engine::Text("a picture of a sheet drawn again in other colours")};

// Drawing.
const Declared kUse{kPicture, "use", "", Engine::Text("a drawing of this file or of the shared art, drawn again")};
const Declared kUseHref{kPicture, "use", "href", Form("#id of this file or of the shared art", IsReference)};
const Declared kUseX{kPicture, "use", "x", Form("a number or a share N%", IsLength)};
const Declared kUseY{kPicture, "use", "y", Form("a number or a share N%", IsLength)};
const Declared kPath{kPicture, "path", "", Engine::Text("a shape")};
const Declared kPathData{
    kPicture, "path", "d",
    Form("path data: M, L, H, V, C, S, Q, T, A and Z, each with its numbers, from an M", IsPathData)};
const Declared kRect{kPicture, "rect", "", Engine::Text("a rectangle")};
const Declared kRectX{kPicture, "rect", "x", Form("a number or a share N%", IsLength)};
const Declared kRectY{kPicture, "rect", "y", Form("a number or a share N%", IsLength)};
const Declared kRectWidth{kPicture, "rect", "width", Engine::Number(0)};
const Declared kRectHeight{kPicture, "rect", "height", Engine::Number(0)};
const Declared kRectRx{kPicture, "rect", "rx", Engine::Number(0, kNoLimit, "the radius of the corners")};
const Declared kRectRy{kPicture, "rect", "ry", Engine::Number(0, kNoLimit, "the radius of the corners")};
const Declared kCircle{kPicture, "circle", "", Engine::Text("a circle")};
const Declared kCircleX{kPicture, "circle", "cx", Engine::Number(-kNoLimit)};
const Declared kCircleY{kPicture, "circle", "cy", Engine::Number(-kNoLimit)};
const Declared kCircleR{kPicture, "circle", "r", Engine::Number(0)};
const Declared kEllipse{kPicture, "ellipse", "", Engine::Text("an ellipse")};
const Declared kEllipseX{kPicture, "ellipse", "cx", Engine::Number(-kNoLimit)};
const Declared kEllipseY{kPicture, "ellipse", "cy", Engine::Number(-kNoLimit)};
const Declared kEllipseRx{kPicture, "ellipse", "rx", Engine::Number(0)};
const Declared kEllipseRy{kPicture, "ellipse", "ry", Engine::Number(0)};
const Declared kImage{kPicture, "image", "", Engine::Text("a picture within the picture, such as a cameo of the cast")};
// Only the beginning is checked. "#id", which a <use> takes, is refused here.
const Declared kImageHref{kPicture, "image", "href",
                          Form("the picture, as \"cast:RIG POSE ...\" or data:", [](std::string_view text) {
                            return text.starts_with("cast:") || text.starts_with("data:");
                          })};
const Declared kImageX{kPicture, "image", "x", Engine::Number(-kNoLimit)};
const Declared kImageY{kPicture, "image", "y", Engine::Number(-kNoLimit)};
const Declared kImageWidth{kPicture, "image", "width", Engine::Number(0)};
const Declared kImageHeight{kPicture, "image", "height", Engine::Number(0)};

// Paints and cut-outs.
const Declared kClipPath{kPicture, "clipPath", "", Engine::Text("shapes that cut out what uses them")};
const Declared kMaskElement{kPicture, "mask", "", Engine::Text("shapes whose lightness cuts out what uses them")};
const Declared kPattern{kPicture, "pattern", "", Engine::Text("a tile that fills a shape")};
// Must be above 0, unlike the sides of a <rect>, which may be 0. A share such as "25%" is
// accepted.
const Declared kPatternWidth{kPicture, "pattern", "width", Form("a length above 0", IsPositiveLength)};
const Declared kPatternHeight{kPicture, "pattern", "height", Form("a length above 0", IsPositiveLength)};
const Declared kPatternX{kPicture, "pattern", "x", Form("a number or a share N%", IsLength)};
const Declared kPatternY{kPicture, "pattern", "y", Form("a number or a share N%", IsLength)};
const Declared kPatternUnits{kPicture, "pattern", "patternUnits", Engine::Word("userSpaceOnUse objectBoundingBox")};
const Declared kPatternTransform{kPicture, "pattern", "patternTransform",
                                 Form("matrix, translate, scale, rotate, skewX and skewY", IsTransform)};
const Declared kLinear{kPicture, "linearGradient", "", Engine::Text("a paint that runs along a line")};
const Declared kLinearX1{kPicture, "linearGradient", "x1", Form("a number or a share N%", IsLength)};
const Declared kLinearY1{kPicture, "linearGradient", "y1", Form("a number or a share N%", IsLength)};
const Declared kLinearX2{kPicture, "linearGradient", "x2", Form("a number or a share N%", IsLength)};
const Declared kLinearY2{kPicture, "linearGradient", "y2", Form("a number or a share N%", IsLength)};
const Declared kLinearUnits{kPicture, "linearGradient", "gradientUnits",
                            Engine::Word("userSpaceOnUse objectBoundingBox")};
const Declared kRadial{kPicture, "radialGradient", "", Engine::Text("a paint that spreads from a point")};
const Declared kRadialX{kPicture, "radialGradient", "cx", Form("a number or a share N%", IsLength)};
const Declared kRadialY{kPicture, "radialGradient", "cy", Form("a number or a share N%", IsLength)};
const Declared kRadialR{kPicture, "radialGradient", "r", Form("a length above 0", IsPositiveLength)};
const Declared kRadialUnits{kPicture, "radialGradient", "gradientUnits",
                            Engine::Word("userSpaceOnUse objectBoundingBox")};
const Declared kStop{kPicture, "stop", "", Engine::Text("a colour of a gradient")};
const Declared kStopOffset{kPicture, "stop", "offset", Form("a share from 0 to 1, or from 0% to 100%", IsShare)};
const Declared kStopColour{kPicture, "stop", "stop-color", Form("a colour #rgb or #rrggbb, or currentColor", IsColour)};
const Declared kStopOpacity{kPicture, "stop", "stop-opacity", Engine::Number(0, 1)};

// Filters.
const Declared kFilter{kPicture, "filter", "", Engine::Text("steps that change what uses it")};
const Declared kFilterX{kPicture, "filter", "x", Form("a number or a share N%", IsLength)};
const Declared kFilterY{kPicture, "filter", "y", Form("a number or a share N%", IsLength)};
const Declared kFilterWidth{kPicture, "filter", "width", Form("a length above 0", IsPositiveLength)};
const Declared kFilterHeight{kPicture, "filter", "height", Form("a length above 0", IsPositiveLength)};
const Declared kFilterColours{kPicture, "filter", "color-interpolation-filters", Engine::Word("auto sRGB linearRGB")};
// Shared by the `in` and `in2` attributes of the steps below. Their rule, IsOneWord, looks at the
// form alone and does not search the filter for a step with that result.
constexpr const char* kFilterInput = "SourceGraphic, SourceAlpha or the result of a step before";
const Declared kComposite{kPicture, "feComposite", "", Engine::Text("a step that lays one input on another")};
const Declared kCompositeIn{kPicture, "feComposite", "in", Form(kFilterInput, IsOneWord)};
const Declared kCompositeIn2{kPicture, "feComposite", "in2", Form(kFilterInput, IsOneWord)};
const Declared kCompositeOperator{kPicture, "feComposite", "operator", Engine::Word("over in out atop xor")};
const Declared kCompositeResult{kPicture, "feComposite", "result", Form("a name for later steps", IsOneWord)};
const Declared kMatrix{kPicture, "feColorMatrix", "", Engine::Text("a step that mixes the channels anew")};
const Declared kMatrixIn{kPicture, "feColorMatrix", "in", Form(kFilterInput, IsOneWord)};
const Declared kMatrixValues{kPicture, "feColorMatrix", "values",
                             Form("20 numbers: a row of 5 for each of red, green, blue and alpha", IsColourMatrix)};
const Declared kMatrixResult{kPicture, "feColorMatrix", "result", Form("a name for later steps", IsOneWord)};
const Declared kFlood{kPicture, "feFlood", "", Engine::Text("a step that fills with one colour")};
const Declared kFloodColour{kPicture, "feFlood", "flood-color", Form("a colour #rgb or #rrggbb", IsColour)};
const Declared kFloodOpacity{kPicture, "feFlood", "flood-opacity", Engine::Number(0, 1)};
const Declared kFloodResult{kPicture, "feFlood", "result", Form("a name for later steps", IsOneWord)};
const Declared kOffset{kPicture, "feOffset", "", Engine::Text("a step that shifts its input")};
const Declared kOffsetIn{kPicture, "feOffset", "in", Form(kFilterInput, IsOneWord)};
const Declared kOffsetX{kPicture, "feOffset", "dx", Engine::Number(-kNoLimit)};
const Declared kOffsetY{kPicture, "feOffset", "dy", Engine::Number(-kNoLimit)};
const Declared kOffsetResult{kPicture, "feOffset", "result", Form("a name for later steps", IsOneWord)};
const Declared kBlur{kPicture, "feGaussianBlur", "", Engine::Text("a step that blurs its input")};
const Declared kBlurIn{kPicture, "feGaussianBlur", "in", Form(kFilterInput, IsOneWord)};
const Declared kBlurDeviation{kPicture, "feGaussianBlur", "stdDeviation",
                              Form("1 or 2 numbers, each at least 0: how far it blurs", IsStdDeviation)};
const Declared kBlurResult{kPicture, "feGaussianBlur", "result", Form("a name for later steps", IsOneWord)};
const Declared kBlend{kPicture, "feBlend", "", Engine::Text("a step that blends two inputs")};
const Declared kBlendIn{kPicture, "feBlend", "in", Form(kFilterInput, IsOneWord)};
const Declared kBlendIn2{kPicture, "feBlend", "in2", Form(kFilterInput, IsOneWord)};
const Declared kBlendMode{kPicture, "feBlend", "mode", Engine::Word("normal multiply screen darken lighten")};
const Declared kBlendResult{kPicture, "feBlend", "result", Form("a name for later steps", IsOneWord)};

// An id and a class name or select an element and are not values that it is drawn with, so
// SvgPropertyDeclaration does not let a style set them.
bool IsDrawnAsValue(std::string_view attribute) { return attribute != "id" && attribute != "class"; }

/// "element: problem" for each property of a style that breaks the rule of the attribute of its name.
std::optional<std::string> StyleProblem(std::string_view element, std::string_view style) {
  // Stops at the first problem, so a style with two mistakes reports the second once the first is
  // mended.
  for (size_t at = 0; at < style.size();) {
    const size_t end = std::min(style.find(';', at), style.size());
    const std::string_view declaration = style.substr(at, end - at);
    at = end + 1;
    const size_t colon = declaration.find(':');
    // SvgValueProblem has already held the style to IsDeclarations, so a piece without a colon is
    // a blank one.
    if (colon == declaration.npos) continue;
    // Gives an empty view for text that is all blanks; without that case, the npos from the search
    // would be used as a start and substr would throw.
    const auto trim = [](std::string_view text) {
      const size_t first = text.find_first_not_of(kBlanks);
      return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    };
    const std::string_view property = trim(declaration.substr(0, colon));
    const std::string_view value = trim(declaration.substr(colon + 1));
    // A variable may hold anything, and a value with var( is not known until the variable is
    // replaced, so neither can be held to a rule here.
    if (property.starts_with("--") || value.find("var(") != value.npos) continue;
    // Uses the lookup for properties, not the one for attributes, so "id", "class" and "style"
    // inside a style are reported as nothing that a picture draws.
    const Declared* declared = SvgPropertyDeclaration(element, property);
    if (!declared) return "the style's " + std::string(property) + " is nothing that a picture draws";
    if (const auto problem = declared->ProblemWith(value))
      return "the style's " + std::string(property) + " " + *problem;
  }
  return std::nullopt;
}

}  // namespace

// This and the next three stand outside the unnamed namespace, unlike the declarations above, so
// they can be shared with other files. Sides are whole pixels from 1 to 16384.
const Engine::Declared kSvgWidth{kPicture, "svg", "width",
                                 Engine::WholeNumber(1, kLargestSide, "pixels, of which the picture is made")};
const Engine::Declared kSvgHeight{kPicture, "svg", "height",
                                  Engine::WholeNumber(1, kLargestSide, "pixels, of which the picture is made")};
const Engine::Declared kSvgDataFile{
    kPicture, "svg", "data-file",
    Form("the picture's path below the sheet's folder, without .png, where an id cannot name it", IsPicturePath)};
// Holds the value to one word only; whether the sheet has a picture with that id is not looked up
// here.
const Engine::Declared kVariantOf{kPicture, "variant", "of", Form("the id of a picture of this sheet", IsOneWord)};

const Engine::Declared* SvgDeclaration(std::string_view element, std::string_view attribute) {
  // The element's own declaration wins over the common one. For a <rect>, "rx" is found at once,
  // while "fill" is found on the second try, on kAnyElement. Null means that the element may not
  // hold the attribute.
  const Declared* own = Declared::Find(kPicture, element, attribute);
  return own ? own : Declared::Find(kPicture, kAnyElement, attribute);
}

std::optional<std::string> SvgValueProblem(std::string_view element, std::string_view attribute,
                                           std::string_view value) {
  const Declared* declared = SvgDeclaration(element, attribute);
  // No problem is also the answer for an attribute that is not declared. Callers who must tell the
  // two apart ask SvgDeclaration first, as CheckSvgElement does.
  if (!declared) return std::nullopt;
  if (attribute == "style") {
    // The form is checked before the properties, as StyleProblem passes over pieces without a
    // colon and relies on this to have refused them.
    if (const auto problem = declared->ProblemWith(value)) return problem;
    return StyleProblem(element, value);
  }
  return declared->ProblemWith(value);
}

const Engine::Declared* SvgPropertyDeclaration(std::string_view element, std::string_view property) {
  // "style" has a declaration as an attribute but cannot be a property within a style, so it is
  // ruled out along with "id" and "class".
  if (!IsDrawnAsValue(property) || property == "style") return nullptr;
  // An empty element means that the kind is not known, and the search below is used instead.
  if (!element.empty()) return SvgDeclaration(element, property);
  // A rule that selects by class may reach an element of any kind.
  if (const Declared* declared = SvgDeclaration(kAnyElement, property)) return declared;
  // Reached for a property that only certain elements have, such as "stop-color". If several
  // elements declare it, the first in the order of All() supplies the rule, even where theirs
  // differ.
  for (const Declared* declared : Declared::All()) {
    // Declarations of other file kinds may be in the same list, so the kind is compared too. The
    // string_view makes this a comparison of the characters and not of pointers.
    if (declared->fileKind == std::string_view(kPicture) && declared->attribute == property) return declared;
  }
  return nullptr;
}

// kAnyElement only stands in for all elements in the declarations, so it is not accepted as the
// name of one.
bool IsSvgElement(std::string_view element) { return element != kAnyElement && Declared::Find(kPicture, element); }

// Judges this one element and its attributes, not its children, so a caller that wants a whole
// tree checked must visit each node. Unlike StyleProblem it goes on after a mistake and reports
// every faulty attribute.
void CheckSvgElement(const XmlNode& node, const std::filesystem::path& file, Diagnostics& diagnostics) {
  if (!Declared::Find(kPicture, node.name)) {
    // An unknown element gives one error and its attributes are left alone, as there are no rules
    // of its own to hold them to.
    return diagnostics.Error({file, node.line}, "<" + node.name + "> is nothing that a picture holds");
  }
  for (const XmlNode::Attribute& attribute : node.attributes) {
    // An attribute whose line is 0 is reported at the line of its element.
    const Place place{file, attribute.line ? attribute.line : node.line};
    // The name is checked even if the value holds a var(, as no variable can change it. Only the
    // check of the value is put off for those.
    if (!SvgDeclaration(node.name, attribute.name)) {
      diagnostics.Error(place, "<" + node.name + "> has no attribute " + attribute.name);
    } else if (attribute.value.find("var(") == std::string::npos) {
      const auto problem = SvgValueProblem(node.name, attribute.name, attribute.value);
      // At most 40 characters of the value are quoted, which keeps the message short for values
      // such as long path data.
      if (problem) diagnostics.Error(place, attribute.name + "=\"" + attribute.value.substr(0, 40) + "\" " + *problem);
    }
  }
}

}  // namespace Pack
