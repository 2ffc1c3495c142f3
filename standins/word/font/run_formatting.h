// The formatting of runs as it applies, and the runs that a span of a story covers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "standins/document/model/character_properties.h"

namespace standins::document {
class Document;
class Paragraph;
class Story;
}  // namespace standins::document

namespace standins::word {

/// A run's formatting after styles and defaults, with theme fonts and colours made concrete.
document::CharacterProperties ResolvedRun(const document::Document& document,
                                          const document::Paragraph& paragraph,
                                          const document::CharacterProperties* direct);

/// The direct formatting of the character at `position` (null for plain text); a paragraph mark
/// gives the mark's formatting.
const document::CharacterProperties* DirectFormattingAt(const document::Story& story, int32_t position);

/// Told of each run's resolved formatting in turn; answers false to stop the walk.
using RunVisitor = std::function<bool(const document::CharacterProperties& run)>;

/// Hands `visit` the resolved formatting of each run that [start, end) of `story` touches, in
/// order, one at a time, so that a walk over a long span holds a single run's properties.
void VisitRunsOf(const document::Document& document, const document::Story& story, int32_t start, int32_t end,
                 const RunVisitor& visit);

/// The resolved formatting of each run that [start, end) of `story` touches, in order.
std::vector<document::CharacterProperties> RunsOf(const document::Document& document,
                                                  const document::Story& story, int32_t start, int32_t end);

/// The character shading that every run of [start, end) of `story` carries alike, its closing
/// paragraph mark aside; none when a run has none or another one.
std::optional<document::Shading> UniformRunShading(const document::Document& document,
                                                   const document::Story& story, int32_t start, int32_t end);

}  // namespace standins::word
