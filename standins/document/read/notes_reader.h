// Reading the footnotes, endnotes and comments parts into their stories.
#pragma once

#include <string>

namespace standins::document {

struct ReadContext;

/// Reads the notes part of `partName` ("footnotes" or "endnotes" part) into its story.
void ReadNotes(ReadContext& context, const std::string& partName, bool footnotes);
/// Reads the comments part into the comments story.
void ReadComments(ReadContext& context, const std::string& partName);
/// Orders the notes and comments stories by where their references stand in the main text.
void OrderByReferences(ReadContext& context);

}  // namespace standins::document
