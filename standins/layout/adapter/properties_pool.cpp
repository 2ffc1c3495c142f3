/*
 * Shares equal paragraph property sets. Share hashes the incoming set, compares it with the
 * records under that hash, and adds a record only when none is equal.
 */
#include "standins/layout/adapter/properties_pool.h"

#include <functional>
#include <string_view>
#include <utility>

namespace standins::layout {
namespace {

// The running seed enters each step, so the same values mixed in another order generally give
// another hash.
void Mix(size_t& seed, size_t value) { seed ^= value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2); }

// A hash of what most often tells paragraph properties apart; equality settles the rest.
size_t HashOf(const ParagraphProperties& properties) {
  size_t seed = std::hash<int32_t>{}(properties.styleId);
  Mix(seed, static_cast<size_t>(properties.alignment));
  Mix(seed, std::hash<double>{}(properties.startIndent));
  Mix(seed, std::hash<double>{}(properties.firstLineIndent));
  Mix(seed, std::hash<double>{}(properties.spaceBefore));
  Mix(seed, std::hash<double>{}(properties.spaceAfter));
  Mix(seed, std::hash<int32_t>{}(properties.listId));
  Mix(seed, properties.tabs.size());
  Mix(seed, std::hash<double>{}(properties.markStyle.size));
  if (properties.label) Mix(seed, std::hash<std::u16string_view>{}(properties.label->text));
  return seed;
}

}  // namespace

SharedProperties PropertiesPool::Share(ParagraphProperties properties) {
  std::vector<SharedProperties>& equalHash = records_[HashOf(properties)];
  for (const SharedProperties& record : equalHash) {
    // Different sets can have the same hash, so only full equality lets a record be reused.
    if (*record == properties) return record;
  }
  // Counts records, not hashes: two unequal sets under one hash add two.
  ++size_;
  return equalHash.emplace_back(std::move(properties));
}

}  // namespace standins::layout
