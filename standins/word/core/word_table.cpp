/*
 * Copies an entry's getter into its empty method slot, or the reverse; entries with both or
 * neither stay unchanged.
 */
#include "standins/word/core/word_table.h"

namespace standins::word {

std::vector<com::MemberEntry> EitherWay(std::vector<com::MemberEntry> entries) {
  for (com::MemberEntry& entry : entries) {
    if (!entry.method && entry.get) entry.method = entry.get;
    if (!entry.get && entry.method) entry.get = entry.method;
  }
  return entries;
}

}  // namespace standins::word
