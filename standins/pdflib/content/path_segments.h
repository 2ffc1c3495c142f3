// A path's construction operators drawn in page space: as the segment words that
// PageEditRead::PathData gives (a 32-bit code per segment followed by its points, each point two
// 16.16 words x and y), and as construction operators again.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pdf/page_edit_read.h"
#include "standins/pdflib/content/geometry.h"

namespace standins::pdflib {

namespace path_segment = pdf::PageEditRead::PathSegment;

/// The segment words of construction operators ("m", "l", "c", "v", "y", "h", "re") drawn under
/// `ctm`. A rectangle becomes a move-to, three line-tos and a close, counter-clockwise from its
/// corner; "v" and "y" become curves with the control point they imply.
std::vector<int32_t> PathSegmentWords(std::string_view construction, const Matrix& ctm);

/// The same path as construction operators in page space ("m", "l", "c" and "h"), for drawing it
/// under the identity matrix.
std::string PathInPageSpace(const std::string& construction, const Matrix& ctm);

}  // namespace standins::pdflib
