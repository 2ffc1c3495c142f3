/*
 * Reads a list level's font where the Font type is complete.
 */
#include "platform/word/list_templates.h"

#include "platform/word/font.h"

namespace word {

word::Font ListLevel::Font() const { return Get<word::Font>(u"Font"); }

}  // namespace word
