/*
 * Lays the pictures out in list order on a twelve-column grid and writes the result as one PNG
 * through cairo. Each cell holds a checkerboard, so that transparent areas show, the picture
 * centred on it and a strip below for its path. A picture that fails to load still takes up its
 * cell, whereas a sheet that cannot be written ends in an exception.
 */
#include "contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>

namespace contentgen {

namespace {

constexpr int kCell = 200;
constexpr int kThumb = 168;
constexpr int kLabel = 30;
constexpr int kColumns = 12;

// Tiles in the last row and column are cut to the remaining size. At 168 with a step of 12 exactly
// 14 tiles fit, so the cut matters only for other sizes.
void Checker(cairo_t* cr, double x, double y, double size) {
  const double step = 12;
  for (int i = 0; i * step < size; ++i) {
    for (int j = 0; j * step < size; ++j) {
      const bool dark = (i + j) % 2;
      cairo_set_source_rgb(cr, dark ? 0.80 : 0.92, dark ? 0.80 : 0.92, dark ? 0.84 : 0.95);
      cairo_rectangle(cr, x + i * step, y + j * step, std::min(step, size - i * step),
                      std::min(step, size - j * step));
      cairo_fill(cr);
    }
  }
}

}  // namespace

void WriteContactSheet(const std::filesystem::path& root, const std::vector<std::string>& pictures,
                       const std::filesystem::path& sheet) {
  const int count = static_cast<int>(pictures.size());
  // Rounds up: 13 pictures give (13 + 11) / 12 = 2 rows. An empty list still gets one row, so the
  // surface has a height.
  const int rows = std::max(1, (count + kColumns - 1) / kColumns);
  const int width = kColumns * kCell;
  const int height = rows * (kCell + kLabel);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  // A new image surface is all zero, which is black in RGB24, so the white has to be painted.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_select_font_face(cr, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);

  for (int index = 0; index < count; ++index) {
    const double cx = (index % kColumns) * kCell;
    const double cy = (index / kColumns) * (kCell + kLabel);
    const double tx = cx + (kCell - kThumb) / 2.0;
    const double ty = cy + (kCell - kThumb) / 2.0;
    Checker(cr, tx, ty, kThumb);

    const std::filesystem::path file = root / pictures[index];
    cairo_surface_t* picture = cairo_image_surface_create_from_png(file.c_str());
    // Cairo returns an error surface rather than null on failure, so the destroy call below suits
    // both branches.
    if (cairo_surface_status(picture) == CAIRO_STATUS_SUCCESS) {
      const int pw = cairo_image_surface_get_width(picture);
      const int ph = cairo_image_surface_get_height(picture);
      // The cap of 1 keeps small pictures at their own size; a 336 by 168 picture is scaled by
      // 0.5.
      const double scale = std::min(1.0, std::min(kThumb / double(pw), kThumb / double(ph)));
      cairo_save(cr);
      cairo_translate(cr, tx + (kThumb - pw * scale) / 2, ty + (kThumb - ph * scale) / 2);
      cairo_scale(cr, scale, scale);
      cairo_set_source_surface(cr, picture, 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
      cairo_restore(cr);
    } else {
      cairo_set_source_rgb(cr, 0.9, 0.1, 0.1);
      cairo_set_line_width(cr, 6);
      cairo_move_to(cr, tx, ty);
      cairo_line_to(cr, tx + kThumb, ty + kThumb);
      cairo_move_to(cr, tx + kThumb, ty);
      cairo_line_to(cr, tx, ty + kThumb);
      cairo_stroke(cr);
    }
    cairo_surface_destroy(picture);

    // The label: the resource path, shrunk until it fits the cell.
    std::string label = pictures[index];
    double size = 13;
    cairo_text_extents_t ext;
    // The size drops after measuring, so ext belongs to the font size still set. The smallest size
    // tried is 6.5, and a path too wide even then runs over its cell.
    do {
      cairo_set_font_size(cr, size);
      cairo_text_extents(cr, label.c_str(), &ext);
      size -= 0.5;
    } while (ext.width > kCell - 6 && size > 6);
    cairo_set_source_rgb(cr, 0.36, 0.23, 0.37);
    cairo_move_to(cr, cx + (kCell - ext.width) / 2, cy + kCell + 14);
    cairo_show_text(cr, label.c_str());
  }
  cairo_destroy(cr);
  // The status is kept so that the surface is released before the throw.
  const cairo_status_t status = cairo_surface_write_to_png(surface, sheet.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + sheet.string());
}

}  // namespace contentgen
