// Where a page's marked-content sequences draw, for telling what a structure element shows.
#pragma once

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDFObjectHandle.hh>

#include <map>

namespace cli {

/// The box, in default user space, around the images and rectangles that each marked-content
/// sequence of the page (by MCID) paints; a sequence that paints neither has no box.
std::map<int, QPDFObjectHandle::Rectangle> MarkedContentBoxes(QPDFObjectHandle page);

/// Whether the two boxes share more than an edge.
bool Overlap(const QPDFObjectHandle::Rectangle& a, const QPDFObjectHandle::Rectangle& b);

}  // namespace cli
