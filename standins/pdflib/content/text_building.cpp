/*
 * Builds page objects and text runs from plain arguments and hands each to the cache, which
 * returns the id later calls use. A text object starts without runs and gains them one at a time
 * through TextOf, which raises if the id names another kind of object.
 */
#include "standins/pdflib/content/text_building.h"

#include "standins/pdflib/content/content_cache.h"
#include "standins/pdflib/content/text_runs.h"
#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {

PageObjectId NewTextObject(ContentCache& cache) {
  return cache.NewObject({PageObjectKind::kText, Matrix{}, nullptr, TextBody{}});
}

void AppendRun(ContentCache& cache, PageObjectId text, RunSpec run) {
  if (run.font == kNullNode) Raise(ErrorCode::kBadArgument, "run without a font");
  TextRun made;
  made.font = {run.font, 0};
  made.fontSize = run.fontSize;
  made.spacing = run.spacing;
  made.matrix = run.matrix;
  // The piece is a view of `run.bytes`, and building the pieces copies it, so the run outlives the
  // argument.
  made.pieces = {{run.bytes, 0}};
  made.paint = std::move(run.paint);
  TextOf(cache, text).runs.push_back(std::move(made));
}

PageObjectId NewXObjectObject(ContentCache& cache, PageObjectKind kind, NodeId xobject,
                              const Matrix& matrix) {
  if (kind != PageObjectKind::kImage && kind != PageObjectKind::kForm)
    Raise(ErrorCode::kBadArgument, "XObject kind");
  return cache.NewObject({kind, matrix, nullptr, XObjectBody{xobject, 0}});
}

PageObjectId NewPathObject(ContentCache& cache, std::string construction, std::string painting,
                           const Matrix& matrix, std::shared_ptr<const PaintState> paint) {
  // Ends the operators with a space so that what follows cannot join the last one: "0 0 m" becomes
  // "0 0 m ", while an empty string stays empty.
  if (!construction.empty() && construction.back() != ' ') construction += ' ';
  return cache.NewObject({PageObjectKind::kPath, matrix, std::move(paint), PathBody{construction, painting}});
}

}  // namespace standins::pdflib
