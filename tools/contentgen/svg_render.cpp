/*
 * Rasterises SVG text held in memory: librsvg parses it and draws onto an ARGB32 cairo surface,
 * which cairo then encodes as a PNG. The stages run strictly in that order, and a parse, render or
 * write failure reported by the libraries leaves as an exception carrying a message.
 */
#include "svg_render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace contentgen {

void RenderSvgToPng(const std::string& svg, int width, int height,
                    const std::filesystem::path& png) {
  // The cap bounds memory: 8192 x 8192 pixels at 4 bytes each is 256 MiB.
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
    throw std::runtime_error("picture size out of range");
  }
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) {
    std::string message = error ? error->message : "unknown SVG error";
    if (error) g_error_free(error);
    throw std::runtime_error("SVG does not parse: " + message);
  }
  // The owners are destroyed in reverse order, context, then surface, then handle, also when a
  // throw below leaves early.
  std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handleOwner(handle, g_object_unref);

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surfaceOwner(
      surface, cairo_surface_destroy);
  cairo_t* cr = cairo_create(surface);
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> crOwner(cr, cairo_destroy);

  RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!rsvg_handle_render_document(handle, cr, &viewport, &error)) {
    std::string message = error ? error->message : "unknown render error";
    if (error) g_error_free(error);
    throw std::runtime_error("SVG does not render: " + message);
  }
  // Finishes pending drawing so the pixels are complete before they are encoded.
  cairo_surface_flush(surface);
  if (cairo_surface_write_to_png(surface, png.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + png.string());
  }
}

}  // namespace contentgen
