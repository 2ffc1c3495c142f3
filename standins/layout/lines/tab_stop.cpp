/*
 * Maps a leader to the character it repeats; Heavy shares the underscore, and None or a value
 * outside the enum gives 0.
 */
#include "standins/layout/lines/tab_stop.h"

namespace standins::layout {

char16_t LeaderCharacter(TabLeader leader) {
  switch (leader) {
    case TabLeader::Dot:
      return u'.';
    case TabLeader::Hyphen:
      return u'-';
    case TabLeader::Underscore:
    case TabLeader::Heavy:
      return u'_';
    case TabLeader::MiddleDot:
      return u'\u00B7';
    case TabLeader::None:
      break;
  }
  return 0;
}

}  // namespace standins::layout
