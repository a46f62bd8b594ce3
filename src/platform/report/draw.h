#pragma once
// The one routine that puts a page of a report on paper or screen: the preview window, the
// printer and the PDF file all draw through it.

class QPainter;

namespace report {

struct Page;

// Draws `page` with its top-left paper corner at the painter's origin, at `pixelsPerMm`
// device pixels to the millimetre. Font sizes follow the same scale, whatever the device's
// own resolution. A text wider than its cell is cut short with "…" rather than running into
// the next cell.
void drawPage(QPainter& painter, const Page& page, double pixelsPerMm);

}  // namespace report
