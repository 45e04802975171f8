/*
 * Paints the frames of a rig's chosen animations, in one look, onto a single PNG with their boxes
 * and ticks. RunContactSheet turns the storyboard into cells, Arrange decides where the feet of
 * each stand, and DrawSheet paints them. Everything in a cell is measured from the feet, so
 * picture, body and attack line up. Cells point into the storyboard, which must outlive them.
 */
#include "pack/rig/contact_sheet.h"

#include <cairo.h>

#include "pack/command.h"
#include "pack/files.h"
#include "pack/rig/painter.h"
#include "pack/rig/pen.h"
#include "pack/rig/rig_recipe.h"
#include "pack/rig/storyboard.h"

namespace Pack {
namespace {

using namespace Cast;

constexpr double kSheetWidth = 2000;
constexpr double kGap = 8;
constexpr double kCaptionHeight = 18;
constexpr std::uint32_t kPaper = 0xB9DDE8;
constexpr std::uint32_t kWriting = 0x35213C;
constexpr std::uint32_t kBodyColour = 0x1050FF;
constexpr std::uint32_t kAttackColour = 0xFF1020;

struct Cell {
  std::string caption;
  const Frame* frame;
  Image image;
  /// All that the cell shows, from the feet.
  Box extent;
  // The picture's top left corner from the feet: feet at (40, 90) in the image give (-40, -90).
  Point pictureCorner;
  /// Where the feet are on the sheet.
  Point feet = {};
};

// With no prefixes everything is wanted; "run" also picks "running".
bool IsWanted(const std::string& name, const std::vector<std::string>& prefixes) {
  return prefixes.empty() ||
         std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& p) { return name.starts_with(p); });
}

Cell MakeCell(std::string caption, const Frame& frame, Image image, Point feet) {
  const Box picture =
      Box{0, 0, static_cast<double>(image.Width()), static_cast<double>(image.Height())}.Moved(feet * -1);
  // The last box keeps the feet inside the extent and makes it at least 16 pixels wide.
  const Box extent = picture.Joined(frame.body).Joined(frame.attackBox).Joined({-kGap, -1, kGap, 0}).RoundedOut();
  return {std::move(caption), &frame, std::move(image), extent, feet * -1};
}

/// Fills rows from the left, with the feet of a row on one line, and returns the height of the sheet.
double Arrange(std::vector<Cell>& cells) {
  double top = kGap;
  for (size_t first = 0, end = 0; first < cells.size(); first = end) {
    Box row;
    // The first cell of a row is taken whatever its width; otherwise one wider than the sheet
    // would keep the outer loop from advancing.
    for (double x = kGap; end < cells.size() && (end == first || x + cells[end].extent.Width() < kSheetWidth); ++end) {
      cells[end].feet.x = x - cells[end].extent.left;
      x += cells[end].extent.Width() + kGap;
      row = row.Joined(cells[end].extent);
    }
    // The feet's height waits until the row is full, when its highest top is known: with `top` 8
    // and a row reaching 100 above the feet, they stand at 108.
    for (size_t index = first; index < end; ++index) cells[index].feet.y = top - row.top;
    top += row.Height() + kCaptionHeight + kGap;
  }
  return top;
}

void DrawCell(const Pen& pen, const Cell& cell) {
  const auto outline = [&](const Box& box, std::uint32_t colour, double alpha) {
    pen.Dip(colour, alpha);
    // Half a pixel centres the one-pixel line on whole pixels, so it is not smeared over two.
    cairo_rectangle(pen, box.left + 0.5, box.top + 0.5, box.Width(), box.Height());
    cairo_stroke(pen);
  };
  pen.Enter(Transform::Of(cell.feet, 0, {1, 1}));
  // A box without height is stroked as a line: the ground, which the picture then covers.
  outline({cell.extent.left, 0, cell.extent.right, 0}, kWriting, 0.6);
  pen.Paste(cell.image, cell.pictureCorner);
  outline({0, 0, 0, 4}, kWriting, 1);
  outline(cell.frame->body.RoundedOut(), kBodyColour, 0.35);
  outline(cell.frame->attackBox.RoundedOut(), kAttackColour, 0.9);
  pen.Dip(kWriting);
  cairo_move_to(pen, cell.extent.left, cell.extent.bottom + kCaptionHeight - 4);
  cairo_show_text(pen, cell.caption.c_str());
}

Image DrawSheet(std::vector<Cell>& cells) {
  // Arrange must run before any drawing, as it sets the feet of the cells besides giving the
  // height.
  Image sheet(static_cast<int>(kSheetWidth), static_cast<int>(Arrange(cells)));
  const Pen pen(sheet);
  pen.Dip(kPaper);
  cairo_paint(pen);
  cairo_set_line_width(pen, 1);
  cairo_set_font_size(pen, 12);
  for (const Cell& cell : cells) DrawCell(pen, cell);
  return sheet;
}

}  // namespace

void RunContactSheet(const Arguments& arguments, Diagnostics& diagnostics) {
  const std::filesystem::path content = arguments.Option("content");
  std::optional<Rig> rig = ReadRig(RigFile(content, arguments.Option("rig")), diagnostics);
  if (!rig) return;
  // Dropping the other looks before the storyboard and portraits are made leaves the wanted one at
  // index 0, where it is taken below.
  std::erase_if(rig->looks, [&](const Look& look) { return look.name != arguments.Option("look"); });
  if (rig->looks.empty())
    return diagnostics.Error({rig->sources.front()}, "no look " + Quoted(arguments.Option("look")));

  const std::shared_ptr<const SvgLibrary> library = SvgLibrary::Load(content, diagnostics);
  Wardrobe wardrobe(*rig, *library, diagnostics);
  const Storyboard storyboard = MakeStoryboard(*rig);
  std::vector<Cell> cells;
  for (const Clip& clip : storyboard.clips) {
    if (!IsWanted(clip.animation->name, arguments.words)) continue;
    for (const Frame& frame : clip.frames) {
      Portrayal portrayal = Portray(*rig, storyboard.pictures[frame.picture].figure, wardrobe);
      // Only a clip's first frame carries the name. The test compares addresses, so `frame` must
      // stay a reference.
      const std::string title = &frame == clip.frames.data() ? clip.animation->name + " " : "";
      cells.push_back(
          MakeCell(title + std::to_string(frame.ticks), frame, std::move(portrayal.looks[0]), portrayal.feet));
    }
  }
  const std::string out = arguments.Option("out");
  if (!WriteFile(out, DrawSheet(cells).ToPng())) diagnostics.Error({out}, "cannot be written");
}

}  // namespace Pack
