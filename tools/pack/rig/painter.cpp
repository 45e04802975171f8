/*
 * Paints laid-out figures with cairo, in the colours and parts of a look. Painter has two sets of
 * overloads, one for each kind of layer: Reach measures and Paint draws, back to front. Portray
 * first measures a figure in all looks, then paints each on the same canvas and crops them alike,
 * so that one feet point fits them all. PaintStill places a pose itself and paints it in one look,
 * between a back and a front decoration.
 */
#include "pack/rig/painter.h"

#include <cairo.h>

#include "pack/rig/cel_art.h"
#include "pack/rig/pen.h"

namespace Pack::Cast {
namespace {

constexpr int kCurveSteps = 12;
constexpr double kLargestDensity = 8;
/// How much of a limb's width is out of the shade, and on which side.
constexpr double kLitShare = 0.72;
// Of length 1, so that multiplying it by a distance moves by just that many pixels.
constexpr Point kTowardsLight{0.6, -0.8};
constexpr std::uint32_t kWhite = 0xFFFFFF;

/// Paints figures in one look. `view` takes the rig's pixels to those of the image.
class Painter {
 public:
  Painter(const Rig& rig, const Look& look, Wardrobe& wardrobe, double zoom)
      : m_look(look),
        m_wardrobe(wardrobe),
        m_zoom(zoom),
        m_outline(kOutlineWidth * LineWeightAt(rig.scale) * rig.scale) {}

  Box Reach(const Figure& figure) {
    Box box;
    for (const auto& layer : figure.layers)
      box = box.Joined(std::visit([&](const auto& l) { return Reach(l); }, layer));
    return box;
  }

  void Paint(const Image& image, const Figure& figure, const Transform& view) {
    const Pen pen(image);
    for (const auto& layer : figure.layers) std::visit([&](const auto& l) { Paint(pen, l, view); }, layer);
    // Must follow all layers, as it works on what is already painted.
    if (figure.flash > 0) pen.Overexpose(figure.flash);
  }

 private:
  /// About twice as many pixels as are shown, in powers of two so that a stretched part is not rasterised anew.
  double DensityOf(const PartLayer& layer) const {
    // The longer axis decides. A part shown at 1 gives 1.3 and so density 2; one shown at 2 gives
    // 2.6 and so 4.
    const double shown = m_zoom * std::max(layer.frame.xAxis.Length(), layer.frame.yAxis.Length());
    return std::clamp(std::exp2(std::ceil(std::log2(shown * 1.3))), 1.0, kLargestDensity);
  }

  const PartPicture* PictureOf(const PartLayer& layer) {
    const Transform& frame = layer.frame;
    const std::string id = m_wardrobe.Choose(m_look, layer.part, layer.swap, layer.swapPlace);
    // Equal products mean that the frame is squashed flat. Such a matrix has no inverse, which
    // cairo needs, so the part is left out. Callers must expect null.
    if (id.empty() || frame.xAxis.x * frame.yAxis.y == frame.xAxis.y * frame.yAxis.x) return nullptr;
    return m_wardrobe.Picture(m_look, id, DensityOf(layer), layer.far);
  }

  Box Reach(const PartLayer& layer) {
    const PartPicture* picture = PictureOf(layer);
    return picture ? layer.frame.Around(picture->box) : Box{};
  }
  Box Reach(const LimbLayer& limb) const { return Reach(limb.path, std::max(limb.startWidth, limb.endWidth)); }
  Box Reach(const TrailLayer& trail) const { return Reach(trail.path, trail.width); }
  static Box Reach(const Curve& path, double width) {
    const Point half{width, width};
    // A parabola stays within the triangle of its three points, so boxes around these hold all of
    // it. The control point makes the box larger than the curve needs.
    return Box::Around(path.from, half).Joined(Box::Around(path.control, half)).Joined(Box::Around(path.to, half));
  }

  void Paint(const Pen& pen, const PartLayer& layer, const Transform& view) {
    const PartPicture* picture = PictureOf(layer);
    if (!picture) return;
    // The picture holds DensityOf pixels for each pixel of the part, so at density 4 each is drawn
    // a quarter as large.
    const double pixel = 1 / DensityOf(layer);
    pen.Enter(view * layer.frame * Transform::Of({picture->box.left, picture->box.top}, 0, {pixel, pixel}));
    pen.Paste(picture->image, {}, layer.alpha);
  }

  /// The joint's outline goes behind all else, so that the limb grows out of the body.
  void Paint(const Pen& pen, const LimbLayer& limb, const Transform& view) {
    // `share` scales the limb's width and `extra` widens it evenly, by half on either side.
    const auto band = [&](double extra, double share) {
      TraceBand(pen, limb.path, [&](double t) { return Mix(limb.startWidth, limb.endWidth, t) * share + extra; });
    };
    const auto fill = [&](const std::string& colour) {
      pen.Dip(m_wardrobe.Colour(m_look, colour));
      cairo_fill(pen);
    };
    const auto joint = [&](Point centre, double width) {
      cairo_arc(pen, centre.x, centre.y, width / 2, 0, 2 * std::numbers::pi);
    };
    const std::string shade = limb.colour + "-shade";
    pen.Enter(view);
    cairo_set_operator(pen, CAIRO_OPERATOR_DEST_OVER);
    joint(limb.path.from, limb.startWidth + 2 * m_outline);
    fill("ink");
    // Without the switch back, the band would slip behind the body as well.
    cairo_set_operator(pen, CAIRO_OPERATOR_OVER);
    band(2 * m_outline, 1);
    fill("ink");
    band(0, 1);
    fill(shade);
    if (!limb.far) {
      // An end width of 20 gives a lift of 2.8. The lit strip's half width there is 7.2, so it
      // just touches the band's edge at 10 on the lit side and leaves shade on the other.
      const double lift = limb.endWidth * (1 - kLitShare) / 2;
      pen.Enter(view * Transform::Of(kTowardsLight * lift, 0, {1, 1}));
      band(0, kLitShare);
      fill(limb.colour);
      pen.Enter(view);
    }
    // Covers the band's ink across the joint, so that no line parts limb and body.
    joint(limb.path.from, limb.startWidth);
    fill(limb.far ? shade : limb.colour);
  }

  void Paint(const Pen& pen, const TrailLayer& trail, const Transform& view) {
    const auto streak = [&](double share, std::uint32_t colour, double alpha) {
      // The width is 0 at the start, peaks near t = 0.89 and is still about 0.9 of the full width
      // at the bone.
      TraceBand(pen, trail.path, [&](double t) { return trail.width * share * std::sin(t * t * 2); });
      pen.Dip(colour, alpha);
      cairo_fill(pen);
    };
    pen.Enter(view);
    streak(1.25, m_wardrobe.Colour(m_look, "trail"), 0.85);
    streak(0.8, kWhite, 0.95);
  }

  template <class Width>
  static void TraceBand(const Pen& pen, const Curve& path, const Width& widthAt) {
    cairo_new_path(pen);
    // Steps 0 to 12 run along one edge and 13 to 25 come back along the other. Step 13 has t = 1
    // again, which closes the far end squarely.
    for (int step = 0; step <= 2 * kCurveSteps + 1; ++step) {
      const bool returning = step > kCurveSteps;
      const double t = static_cast<double>(returning ? 2 * kCurveSteps + 1 - step : step) / kCurveSteps;
      const Point edge = path.At(t) + path.NormalAt(t) * (widthAt(t) / (returning ? -2 : 2));
      cairo_line_to(pen, edge.x, edge.y);
    }
    cairo_close_path(pen);
  }

  const Look& m_look;
  Wardrobe& m_wardrobe;
  double m_zoom;
  double m_outline;
};

// The casts cut off fractions, so a box must have whole sides to fit; Portray rounds out first.
Image BlankImage(const Box& box) { return {static_cast<int>(box.Width()), static_cast<int>(box.Height())}; }

}  // namespace

Portrayal Portray(const Rig& rig, const Figure& figure, Wardrobe& wardrobe) {
  // Never empty, so that even a blank frame has a picture.
  Box reach = Box::Around({}, {1, 1});
  // Looks may have parts of different sizes, so the canvas must hold the largest.
  for (const Look& look : rig.looks) reach = reach.Joined(Painter(rig, look, wardrobe, 1).Reach(figure));
  reach = reach.RoundedOut();
  // Where the rig's origin falls on the canvas: a left edge of -31 puts it at x = 31.
  const Point feet{-reach.left, -reach.top};

  Portrayal portrayal;
  Box visible;
  for (const Look& look : rig.looks) {
    const Image& image = portrayal.looks.emplace_back(BlankImage(reach));
    Painter(rig, look, wardrobe, 1).Paint(image, figure, Transform::Of(feet, 0, {1, 1}));
    // Joined over the looks, since cropping each to its own content would shift them against each
    // other.
    visible = visible.Joined(VisibleBox(image));
  }
  // One clear pixel all round keeps the edge smooth when the game scales or turns the picture.
  const Box kept{visible.left - 1, visible.top - 1, visible.right + 1, visible.bottom + 1};
  for (Image& image : portrayal.looks) image = Crop(image, kept);
  // Cropping moves the corner, so the feet move with it: 31 with 4 columns cut becomes 27.
  portrayal.feet = feet - Point{kept.left, kept.top};
  return portrayal;
}

Image PaintStill(const Rig& rig, const Still& still, Wardrobe& wardrobe) {
  const Look& look = rig.looks[still.look];
  const Box frame{0, 0, still.size.x, still.size.y};
  const Placement placement = PlaceBones(rig, still.pose);
  // The root stands for the feet here, not for its own joint.
  const Point focus = still.focus == kRootBone ? Point{} : placement[still.focus].origin;
  // Read from the right: the focus moves to the origin, is zoomed and perhaps mirrored there, and
  // lands on `at`.
  const Transform view = Transform::Of(still.at, 0, {still.flipped ? -still.zoom : still.zoom, still.zoom}) *
                         Transform::Of(focus * -1, 0, {1, 1});

  // On an image of its own, so that the silhouette's tint does not colour the back.
  const Image figure = BlankImage(frame);
  Painter(rig, look, wardrobe, still.zoom)
      .Paint(figure, LayOut(rig, still.pose, placement, {}, still.alone ? still.focus : kRootBone), view);
  if (!still.silhouette.empty()) Pen(figure).Tint(wardrobe.Colour(look, still.silhouette), 1);

  Image image = BlankImage(frame);
  const auto decorate = [&](const std::string& part) {
    // The name goes in as the swap, in a plain frame, and the view puts the part's origin at the
    // picture's centre. The still's zoom and flip do not apply.
    const Figure decoration{{PartLayer{"", part, {}}}};
    Painter(rig, look, wardrobe, 1).Paint(image, decoration, Transform::Of(still.size * 0.5, 0, {1, 1}));
  };
  decorate(still.back);
  Pen(image).Paste(figure, {});
  decorate(still.front);
  return image;
}

}  // namespace Pack::Cast
